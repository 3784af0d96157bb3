// Printing the worksheet when the printer cannot take it: the print dialog is answered with a PDF
// file that cannot be written, and the one message box that follows names it.

#include "DocumentCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

// Runs printWorksheet() once for each data row, with printingTo() standing in for the desktop's
// dialogs: the print function picks a PDF target and accepts, and the warning function collects
// messages in m_warnings. One row can be written and must leave a PDF and no warning. The other
// three fail for different reasons and must leave exactly one warning and no file. initTestCase()
// has to lay out the temporary folder first, because two of the failures depend on what lies in
// it.
class PrintFailureTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir; // holds "folder.pdf/" and "plain"
    QStringList m_warnings;

    // The dialogs of a user who prints to the file `target`.
    DesktopDialogs printingTo(const QString &target)
    {
        DesktopDialogs dialogs;
        // The target is captured by value because this function is returned inside `dialogs` and
        // outlives the parameter.
        dialogs.print = [target](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(target);
            return true;
        };
        // Title and text are joined with a bar so that one string comparison checks both.
        dialogs.warning = [this](const QString &title, const QString &text) {
            m_warnings << title + u'|' + text;
        };
        return dialogs;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.pdf")));
        QFile plain(m_dir.filePath(QStringLiteral("plain")));
        // Opening for writing creates the file; "plain/w.pdf" then fails because a file stands
        // where a folder is needed.
        QVERIFY(plain.open(QIODevice::WriteOnly));
    }

    // Runs before every data row, so one row's warning is not counted in the next.
    void init() { m_warnings.clear(); }

    void oneWarningNamesThePrinter_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("printed");
        QTest::newRow("writable file") << QStringLiteral("w.pdf") << true;
        QTest::newRow("no such folder") << QStringLiteral("missing/w.pdf") << false;
        QTest::newRow("a folder") << QStringLiteral("folder.pdf") << false;
        QTest::newRow("file as folder") << QStringLiteral("plain/w.pdf") << false;
    }

    void oneWarningNamesThePrinter()
    {
        QFETCH(QString, target);
        QFETCH(bool, printed);
        const QString path = m_dir.filePath(target);
        printWorksheet(printingTo(path), std::vector{sheetOf(DiagramVolumes{8, 5, 3, 4}, nullptr)});
        if (printed) {
            QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(u'\n')));
            QFile pdf(path);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QVERIFY(pdf.readAll().startsWith("%PDF-"));
            return;
        }
        QCOMPARE(m_warnings.size(), 1);
        QCOMPARE(m_warnings.front(),
                 QStringLiteral("Arbeitsblatt drucken|Das Arbeitsblatt konnte nicht gedruckt "
                                "werden.\n\nDrucker: %1")
                     .arg(QDir::toNativeSeparators(path)));
        // isFile() rather than exists(), since the "a folder" row's path does exist, as a
        // directory.
        QVERIFY(!QFileInfo(path).isFile());
    }
};

QTEST_MAIN(PrintFailureTest)
#include "PrintFailureTest.moc"
