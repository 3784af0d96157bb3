// The up-down bound to an edit, on a small fixture: range 1..15, position 5.

#include "UpDown.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <limits>
#include <memory>

// Drives an up-down control and the line edit bound to it through clicks, keys and direct step
// calls, and compares the edit's text afterwards. Qt Test runs init and cleanup around each test
// and each data row, so every case starts from a fresh, still unbound pair. A test binds the two
// itself, because binding may already write to the edit. The two step tests take their rows from
// the _data slot of the same name.
class UpDownTest : public QObject
{
    Q_OBJECT

private:
    // Owns both children below; resetting it deletes them, so their raw pointers hold only until
    // cleanup.
    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_edit = nullptr;
    UpDown *m_upDown = nullptr;

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_edit = new QLineEdit(QStringLiteral("5"), m_window.get());
        m_upDown = new UpDown(m_window.get());
        // The 22 pixel height is what arrowsTakeNoFocus later expects to be split into 11 and 11.
        m_upDown->setGeometry(41, 0, 16, 22);
        m_upDown->setRange(1, 15);
        m_upDown->setPosition(5);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void bindingWritesOnlyADifferentText()
    {
        QSignalSpy changes(m_edit, &QLineEdit::textChanged);
        m_upDown->setBuddy(m_edit);
        QCOMPARE(changes.count(), 0);
        m_edit->setText(QStringLiteral("7"));
        m_upDown->setBuddy(m_edit);
        QCOMPARE(m_edit->text(), QStringLiteral("5"));
        // One change comes from setText to 7, the other from the second binding writing 5 back;
        // the first binding found 5 already there and raised none.
        QCOMPARE(changes.count(), 2);
    }

    void steps_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("changes"); // change events raised by the step
        QTest::newRow("up from the position") << "5" << +1 << "6" << 1;
        QTest::newRow("down from a typed number") << "9" << -1 << "8" << 1;
        QTest::newRow("up at Max changes nothing") << "15" << +1 << "15" << 0;
        QTest::newRow("down at Min changes nothing") << "1" << -1 << "1" << 0;
        // 40 is first brought to Max, 15, and then stepped down to 14; stepping from 40 itself
        // would end at 15.
        QTest::newRow("typed above Max, down") << "40" << -1 << "14" << 1;
        QTest::newRow("typed above Max, up: held at Max") << "40" << +1 << "15" << 1;
        QTest::newRow("typed below Min, up") << "-3" << +1 << "2" << 1;
        QTest::newRow("hexadecimal typed") << "$A" << +1 << "11" << 1;
        QTest::newRow("no number: from the position") << "abc" << -1 << "4" << 1;
        QTest::newRow("empty: from the position") << "" << +1 << "6" << 1;
        // The first digits typed, such as 9, are valid numbers, yet the step starts from 5: typing
        // alone must not move the position.
        QTest::newRow("beyond 32 bits: from the position") << "99999999999" << +1 << "6" << 1;
    }

    void steps()
    {
        QFETCH(QString, typed);
        QFETCH(int, delta);
        QFETCH(QString, expected);
        QFETCH(int, changes);
        m_upDown->setBuddy(m_edit);
        m_edit->clear();
        QTest::keyClicks(m_edit, typed);
        QCOMPARE(m_edit->text(), typed); // typing is never limited
        // Created after the typing so that it counts only the changes of the step.
        QSignalSpy spy(m_edit, &QLineEdit::textChanged);
        QTest::mouseClick(delta > 0 ? m_upDown->upButton() : m_upDown->downButton(),
                          Qt::LeftButton);
        QCOMPARE(m_edit->text(), expected);
        QCOMPARE(spy.count(), changes);
    }

    // Ranges that reach the ends of int: a step past them stays at the end.
    void stepsAtTheEndsOfInt_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("expected");
        const int top = std::numeric_limits<int>::max();
        const int bottom = std::numeric_limits<int>::min();
        QTest::newRow("up at INT_MAX") << 1 << top << "2147483647" << +1 << "2147483647";
        // Hexadecimal for 2147483646, one below the end, so this step must still move.
        QTest::newRow("up to INT_MAX") << 1 << top << "$7FFFFFFE" << +1 << "2147483647";
        QTest::newRow("down at INT_MIN") << bottom << 0 << "-2147483648" << -1 << "-2147483648";
        QTest::newRow("down from INT_MIN + 1")
            << bottom << 0 << "-2147483647" << -1 << "-2147483648";
    }

    void stepsAtTheEndsOfInt()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, typed);
        QFETCH(int, delta);
        QFETCH(QString, expected);
        m_upDown->setRange(min, max);
        m_upDown->setBuddy(m_edit);
        m_edit->setText(typed);
        // Plain int addition would overflow here in the rows that start at an end, which is
        // undefined behaviour in C++.
        m_upDown->step(delta);
        QCOMPARE(m_edit->text(), expected);
    }

    void keysInTheEditStep()
    {
        m_upDown->setBuddy(m_edit);
        m_edit->setFocus();
        QTest::keyClick(m_edit, Qt::Key_Up);
        QTest::keyClick(m_edit, Qt::Key_Up);
        QCOMPARE(m_edit->text(), QStringLiteral("7"));
        QTest::keyClick(m_edit, Qt::Key_Down);
        QCOMPARE(m_edit->text(), QStringLiteral("6"));
        // Other keys still reach the edit.
        QTest::keyClick(m_edit, Qt::Key_Backspace);
        // Backspace removes the single digit 6 and leaves the edit empty.
        QCOMPARE(m_edit->text(), QString());
    }

    void arrowsTakeNoFocus()
    {
        // With no focus policy, a click on an arrow leaves the focus in the edit.
        QCOMPARE(m_upDown->focusPolicy(), Qt::NoFocus);
        QCOMPARE(m_upDown->upButton()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(m_upDown->downButton()->focusPolicy(), Qt::NoFocus);
        // The up arrow takes the upper half.
        QCOMPARE(m_upDown->upButton()->geometry(), QRect(0, 0, 16, 11));
        QCOMPARE(m_upDown->downButton()->geometry(), QRect(0, 11, 16, 11));
    }
};

QTEST_MAIN(UpDownTest)
#include "UpDownTest.moc"
