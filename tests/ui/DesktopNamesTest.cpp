// The names screen readers hear, and the diagram's description of the path.

#include "DesktopTest.h"

// Compares what Qt's accessibility layer reports for the window's controls with fixed German
// texts. The name check runs once per data row and finds its widget by object name. The
// description check is one sequence: it reads PaintB1's text before a choice, after choosing a
// solution, and after choosing a step. It builds on volumes 8, 5, 3 and goal 4 being set when the
// test begins.
class DesktopNamesTest : public DesktopTest
{
    Q_OBJECT

private slots:
    void accessibleNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("Edit1") << "Edit1"
                               << "Volumen Kanne A";
        QTest::newRow("Edit2") << "Edit2"
                               << "Volumen Kanne B";
        QTest::newRow("Edit3") << "Edit3"
                               << "Volumen Kanne C";
        QTest::newRow("Edit4") << "Edit4"
                               << "Zielvolumen";
        QTest::newRow("UpDown1") << "UpDown1"
                                 << "Volumen Kanne A einstellen";
        QTest::newRow("UpDown4") << "UpDown4"
                                 << "Zielvolumen einstellen";
        QTest::newRow("Memo1") << "Memo1"
                               << "Aufgabe";
        QTest::newRow("LBox1") << "LBox1"
                               << "Lösungsmöglichkeiten";
        QTest::newRow("LBox2") << "LBox2"
                               << "Schritte der ausgewählten Lösung";
        QTest::newRow("PaintB1") << "PaintB1"
                                 << "Diagramm";
    }

    void accessibleNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        QWidget *widget = control<QWidget>(name.toLatin1().constData());
        // Gives a null pointer for an object without an accessible interface, hence the check
        // before it is used.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), accessibleName);
    }

    void diagramDescriptionFollowsThePath()
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(PaintB1());
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Graphic);
        QString text = iface->text(QAccessible::Description);
        QVERIFY2(text.contains(QLatin1String("Kanne A 8, Kanne B 5, Kanne C 3 und Zielvolumen 4")),
                 qPrintable(text));
        // Has to run before the first click, because choosing a solution adds the path to the
        // description.
        QVERIFY(!text.contains(QLatin1String("Weg")));
        // Rows count from 0, so this is the third solution, (1,4,3) with 6 pours.
        clickRow(LBox1(), 2);
        text = iface->text(QAccessible::Description);
        QVERIFY2(text.contains(QStringLiteral("Weg mit 6 Umfüllungen von (8,0,0) nach (1,4,3)")),
                 qPrintable(text));
        // Row 0 of the step list is the start (8,0,0), so the row number equals the step number.
        clickRow(LBox2(), 1);
        text = iface->text(QAccessible::Description);
        QVERIFY2(text.contains(QLatin1String("Markiert: Schritt 1, (3,5,0)")), qPrintable(text));
    }
};

QTEST_MAIN(DesktopNamesTest)
#include "DesktopNamesTest.moc"
