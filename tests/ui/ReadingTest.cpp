// What the window says of how it reads its edits: a text that is not a volume is marked and the
// task box says which and what is used instead; why the list holds no solution shows where the
// line is chosen; with every text readable the window is what it was.

#include "FormTest.h"
#include "ListBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

class ReadingTest : public FormTest
{
    Q_OBJECT

private:
    QLineEdit *edit(int i) const
    {
        return control<QLineEdit>(QStringLiteral("Edit%1").arg(i + 1).toLatin1().constData());
    }
    QString task() const { return control<QPlainTextEdit>("Memo1")->toPlainText(); }
    void retype(int i, const QString &text)
    {
        edit(i)->selectAll();
        QTest::keyClicks(edit(i), text);
        if (text.isEmpty())
            QTest::keyClick(edit(i), Qt::Key_Delete);
    }
    QLabel *reason() const { return control<QLabel>("ListReason"); }

private slots:
    void init() { showNewForm(); }
    void cleanup() { m_form.reset(); }

    void unreadableEditIsMarkedAndNamed()
    {
        // The focus away from the solution list, whose caret frame a new list drops, as it is
        // while a user types into an edit.
        LBox1()->clearFocus();
        const QImage before = m_form->grab().toImage();
        const QColor base = edit(0)->palette().color(QPalette::Base);
        retype(3, QStringLiteral("4a"));
        QVERIFY(edit(3)->palette().color(QPalette::Base) != base);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(edit(i)->palette().color(QPalette::Base), base);
        QCOMPARE(task(), QStringLiteral("Zielvolumen: „4a“ ist kein Volumen (erlaubt: 1 bis "
                                        "2147483647) – gerechnet wird mit 1."));
        QVERIFY(!edit(3)->accessibleDescription().isEmpty());
        // Mended, the window is what it was, pixel for pixel.
        retype(3, QStringLiteral("4"));
        QCOMPARE(edit(3)->palette().color(QPalette::Base), base);
        QVERIFY(edit(3)->accessibleDescription().isEmpty());
        QVERIFY(m_form->grab().toImage() == before);
    }

    // "keine Lösungsmöglichkeit" chosen says why in the empty step list, the edits' texts shown
    // as they stand.
    void choosingNoSolutionSaysWhy()
    {
        retype(0, QStringLiteral("<b>2</b>"));
        QVERIFY(!reason()->isVisible());
        QTest::mouseClick(LBox1()->viewport(), Qt::LeftButton, {}, QPoint(20, 7));
        QVERIFY(reason()->isVisible());
        QCOMPARE(reason()->text(), QString::fromStdString(m_form->form().noSolutionReason()));
        QVERIFY2(reason()->text().startsWith(QStringLiteral("Kanne A: „<b>2</b>“")),
                 qPrintable(reason()->text()));
        QCOMPARE(reason()->textFormat(), Qt::PlainText);
        // A new list, or a line with solutions, and the step list is a list again.
        retype(0, QStringLiteral("8"));
        QVERIFY(!reason()->isVisible());
    }
};

QTEST_MAIN(ReadingTest)
#include "ReadingTest.moc"
