// Qt's own texts in German: key names, the file and print dialogs.

#include "DesktopTest.h"

class DesktopQtTextsTest : public DesktopTest
{
    Q_OBJECT

private slots:
    // Qt's own texts read German: key names, the file and print dialogs.
    void qtTextsInGerman_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        QTest::newRow("key name")
            << QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText) << "Strg+S";
        QTest::newRow("shifted key")
            << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toString(QKeySequence::NativeText)
            << "Strg+Umschalt+Z";
        QTest::newRow("overwrite question")
            << QCoreApplication::translate("QFileDialog",
                                           "%1 already exists.\nDo you want to replace it?")
                   .arg("x.png")
                   .section(u'\n', 0, 0)
            << "Die Datei x.png existiert bereits.";
        QTest::newRow("print dialog")
            << QCoreApplication::translate("QPrintDialog", "Print") << "Drucken";
    }

    void qtTextsInGerman()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }
};

QTEST_MAIN(DesktopQtTextsTest)
#include "DesktopQtTextsTest.moc"
