// "Rätsel suchen …" in the window: the table's rows against kannen --find's for the same
// choices, a search stopped with the rows it found, a row opened in the window and rows put on a
// worksheet.

#include "FormTest.h"
#include "KannenForm.h"
#include "MainMenu.h"
#include "PuzzleFinderDialog.h"
#include "PuzzleListDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>

class PuzzleFinderTest : public FormTest
{
    Q_OBJECT

private:
    PuzzleFinderDialog *m_dialog = nullptr;

    void openFinder()
    {
        showNewForm();
        m_form->menu()->finderAction()->trigger();
        m_dialog = m_form->findChild<PuzzleFinderDialog *>(QStringLiteral("PuzzleFinderDialog"));
        QVERIFY(m_dialog);
    }
    template<typename T> T *part(const char *name) const
    {
        T *found = m_dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void search(const QString &maxCapacity, const QString &pours, bool shortest)
    {
        part<QLineEdit>("finderMaxCapacity")->setText(maxCapacity);
        part<QLineEdit>("finderPours")->setText(pours);
        part<QCheckBox>("finderShortest")->setChecked(shortest);
        part<QPushButton>("finderStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->search().isRunning() &&
                                     part<QPushButton>("finderStart")->text() == QStringLiteral("&Suchen"),
                                 60000);
    }
    // The table's rows as kannen --find writes them, without its head.
    QStringList tableLines() const
    {
        const QAbstractItemModel *model = part<QTableView>("finderTable")->model();
        QStringList lines;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->index(r, c).data().toString();
            lines << cells.join(u'\t');
        }
        return lines;
    }
    static QStringList kannenFind(const QStringList &arguments)
    {
        QProcess kannen;
        kannen.start(QStringLiteral(KANNEN_PROGRAM), QStringList{"--find"} + arguments);
        kannen.waitForFinished(120000);
        QStringList lines = QString::fromUtf8(kannen.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        if (!lines.isEmpty())
            lines.removeFirst(); // the head
        return lines;
    }

private slots:
    void rowsAreKannenFinds_data()
    {
        QTest::addColumn<QString>("maxCapacity");
        QTest::addColumn<QString>("pours");
        QTest::addColumn<bool>("shortest");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("FixedRunsUpTo15") << "15" << "" << false << QStringList{"--max-capacity", "15"};
        QTest::newRow("ShortestWaysUpTo25From5To9")
            << "25" << "5-9" << true
            << QStringList{"--max-capacity", "25", "--pours", "5-9", "--shortest"};
        QTest::newRow("NoneAt40Pours") << "12" << "40" << false
                                       << QStringList{"--max-capacity", "12", "--pours", "40"};
    }
    void rowsAreKannenFinds()
    {
        QFETCH(QString, maxCapacity);
        QFETCH(QString, pours);
        QFETCH(bool, shortest);
        QFETCH(QStringList, arguments);
        openFinder();
        search(maxCapacity, pours, shortest);
        QCOMPARE(tableLines(), kannenFind(arguments));
    }

    void aStoppedSearchKeepsItsRowsAndTheWindowAnswers()
    {
        openFinder();
        part<QLineEdit>("finderMaxCapacity")->setText(QStringLiteral("200"));
        auto *start = part<QPushButton>("finderStart");
        start->click();
        QTRY_VERIFY(m_dialog->search().progress() > 0.01);
        // The window goes on taking events while the search runs.
        m_form->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("9"));
        QCOMPARE(m_form->form().text(0), std::string("9"));
        QVERIFY(m_dialog->search().isRunning());
        QVERIFY(!part<QLineEdit>("finderMaxCapacity")->isEnabled());
        start->click();
        QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->search().isRunning() && start->text() == QStringLiteral("&Suchen"), 30000);
        QVERIFY(!m_dialog->search().isComplete());
        QVERIFY2(part<QLabel>("finderStatus")->text().startsWith(QStringLiteral("Angehalten nach Kanne A = ")),
                 qPrintable(part<QLabel>("finderStatus")->text()));
        QVERIFY(part<QTableView>("finderTable")->model()->rowCount() > 0);
    }

    void aRowOpensAndRowsGoOnAWorksheet()
    {
        openFinder();
        search(QStringLiteral("12"), QStringLiteral(""), true);
        QTableView *table = part<QTableView>("finderTable");
        const QStringList lines = tableLines();
        table->selectRow(0);
        part<QPushButton>("finderOpen")->click();
        const QStringList first = lines.front().split(u'\t');
        for (int i = 0; i < 4; ++i)
            QCOMPARE(QString::fromStdString(m_form->form().text(i)), first[i]);
        QVERIFY(m_form->form().isShortestWays());

        table->selectionModel()->select(table->model()->index(2, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        part<QPushButton>("finderWorksheet")->click();
        auto *list = m_form->findChild<PuzzleListDialog *>(QStringLiteral("PuzzleListDialog"));
        QVERIFY(list && list->isVisible());
        const QStringList third = lines[2].split(u'\t');
        QCOMPARE(list->findChild<QPlainTextEdit *>(QStringLiteral("puzzleList"))->toPlainText(),
                 QStringLiteral("%1 %2 %3 %4 kurz; %5 %6 %7 %8 kurz")
                     .arg(first[0], first[1], first[2], first[3], third[0], third[1], third[2], third[3]));
    }

    void cleanup() { m_form.reset(); }
};

QTEST_MAIN(PuzzleFinderTest)
#include "PuzzleFinderTest.moc"
