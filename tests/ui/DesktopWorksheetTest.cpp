// The worksheet, printed and saved as PDF, in both modes and without a solution.

#include "DesktopTest.h"

// Triggers the worksheet commands and reads the written PDF back: page 1 holds the task, page 2
// the answer. The base class answers the dialogs from m_printTo and m_saveAs, so the path has to
// be set before the action is triggered.
class DesktopWorksheetTest : public DesktopTest
{
    Q_OBJECT

private slots:
    void worksheet_data()
    {
        QTest::addColumn<bool>("print");
        QTest::addColumn<int>("row"); // the selected solution, -1 for none
        QTest::addColumn<QString>("answer");
        // With none chosen, the line with the fewest pours, not the first.
        QTest::newRow("pdf, none chosen") << false << -1 << "(1,4,3) mit 6 Umfüllungen";
        // Row 0 takes 7 pours, more than the best line's 6, so this passes only if the selection
        // outranks the shortest solution.
        QTest::newRow("pdf, selected solution") << false << 0 << "(4,4,0) mit 7 Umfüllungen";
        QTest::newRow("printed, selected solution") << true << 1 << "(4,1,3) mit 7 Umfüllungen";
    }

    void worksheet()
    {
        QFETCH(bool, print);
        QFETCH(int, row);
        QFETCH(QString, answer);
        if (row >= 0)
            clickRow(LBox1(), row);
        const QString path = file("sheet.pdf");
        if (print) {
            // Left empty, as init() sets it, this would cancel the print dialog and no file would
            // be written.
            m_printTo = path;
            action("actionPrintWorksheet")->trigger();
        } else {
            m_saveAs = path;
            action("actionSaveWorksheet")->trigger();
        }
        // Checked before the file is read, so that a reported problem appears with its own text.
        QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(u'\n')));
        QCOMPARE(pdfPages(path), 2);
        QVERIFY(pdfPageText(path, 1).contains(QLatin1String("Kanne A fasst 8 Liter")));
        const QString key = pdfPageText(path, 2);
        QVERIFY2(key.contains(answer), qPrintable(key));
    }

    void worksheetFollowsTheShortestWaysMode()
    {
        // 7, 5, 3 and goal 2: the fixed runs reach (0,5,2) in 5 pours, the shortest way in 2.
        retype("Edit1", "7");
        // B and C keep 5 and 3. The short way is A into B, (2,5,0), then A into C, (0,5,2).
        retype("Edit4", "2");
        action("shortestWaysAction")->trigger();
        const QAbstractItemModel *model = LBox1()->model();
        int row = 0;
        while (row < model->rowCount() &&
               model->index(row, 0).data().toString() != solution(0, 5, 2, 2))
            ++row;
        // Without a matching row the loop ends at rowCount(), and the click below would land on no
        // line.
        QVERIFY(row < model->rowCount());
        clickRow(LBox1(), row);
        m_saveAs = file("shortest.pdf");
        action("actionSaveWorksheet")->trigger();
        const QString key = pdfPageText(m_saveAs, 2);
        QVERIFY2(key.contains(QStringLiteral("(0,5,2) mit 2 Umfüllungen")), qPrintable(key));
    }

    void worksheetWithoutSolution()
    {
        // Can A holds only 8 in all, so no can ever contains 9.
        retype("Edit4", "9");
        m_saveAs = file("none");
        action("actionSaveWorksheet")->trigger();
        const QString path = file("none.pdf"); // the extension is added
        QCOMPARE(pdfPages(path), 2);
        QVERIFY(pdfPageText(path, 2).contains(QStringLiteral("keine Lösungsmöglichkeit")));
    }
};

QTEST_MAIN(DesktopWorksheetTest)
#include "DesktopWorksheetTest.moc"
