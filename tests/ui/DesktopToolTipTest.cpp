// Tooltips for cut-off texts, shown as plain text, and a typed volume in them.

#include "DesktopTest.h"

// Sends tooltip events straight to Edit1 and to the solution list's viewport, then reads what
// QToolTip shows; one test checks plainToolTip() alone, without those controls. Comparisons of
// typed markup go through shownToolTip(), so they judge what a reader would see and not the
// escaped source. QToolTip is shared by the whole application, so a test hides its tooltip and
// waits until it is gone before it goes on; one left open would satisfy the next visibility check
// by itself.
class DesktopToolTipTest : public DesktopTest
{
    Q_OBJECT

private slots:
    void toolTips()
    {
        // A number wider than its edit.
        auto *edit = control<QLineEdit>("Edit1");
        QVERIFY(!CutOffToolTip::isCutOff(*edit));
        retype("Edit1", "2147483647");
        QVERIFY(CutOffToolTip::isCutOff(*edit));
        const QPoint inside(5, 5);
        // sendEvent() delivers the event at once, so no hovering and no wake-up delay is needed.
        // It carries the position twice: within the widget and on the screen.
        QHelpEvent editHelp(QEvent::ToolTip, inside, edit->mapToGlobal(inside));
        QApplication::sendEvent(edit, &editHelp);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("2147483647"));
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());

        // A solution line wider than its list, and one that fits.
        retype("Edit2", "4");
        retype("Edit3", "2147483646");
        retype("Edit4", "2147483647");
        const QString longLine = LBox1()->model()->index(0, 0).data().toString();
        // 4294967297 is 2^32 + 1, so this line also needs a pour count wider than 32 bits.
        QCOMPARE(longLine, QStringLiteral("(2147483647,0,0)\t4294967297 Umfüllungen"));
        QWidget *viewport = LBox1()->viewport();
        const QPoint onLine(20, LBox1()->itemHeight() / 2);
        QHelpEvent listHelp(QEvent::ToolTip, onLine, viewport->mapToGlobal(onLine));
        QApplication::sendEvent(viewport, &listHelp);
        QTRY_VERIFY(QToolTip::isVisible());
        // The row's text holds a tab between state and count; the tooltip shows two blanks in its
        // place.
        QCOMPARE(QToolTip::text(), QStringLiteral("(2147483647,0,0)  4294967297 Umfüllungen"));
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());

        retype("Edit1", "8");
        retype("Edit2", "5");
        retype("Edit3", "3");
        retype("Edit4", "4");
        QHelpEvent shortHelp(QEvent::ToolTip, onLine, viewport->mapToGlobal(onLine));
        QApplication::sendEvent(viewport, &shortHelp);
        // A plain check is enough: the event has been handled when sendEvent() returns, and the
        // earlier tooltip was seen to vanish.
        QVERIFY(!QToolTip::isVisible());
    }

    // A tooltip shows its text as it is, whatever HTML it looks like.
    void plainToolTips_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("tags and a picture") << "<b>fett</b><img src=x>";
        QTest::newRow("an entity") << "&lt;i&gt; bleibt";
        QTest::newRow("a paragraph over lines") << "<p>zwei\nZeilen</p>";
        // HTML would drop the leading blanks and merge the double ones, so escaping the tags alone
        // would fail here.
        QTest::newRow("blanks kept") << "  <i>eingerückt</i>   und  weit";
        QTest::newRow("signs of comparison") << "a < b > c";
        // Qt::mightBeRichText() looks for a tag only before the first line break, so this counts
        // as plain text and must come back unchanged.
        QTest::newRow("tag on the second line") << "erste\n<b>zweite</b>";
        QTest::newRow("empty") << "";
    }

    void plainToolTips()
    {
        QFETCH(QString, text);
        const QString tip = plainToolTip(text);
        const ShownToolTip shown = shownToolTip(tip);
        QCOMPARE(shown.text, text);
        QVERIFY(!shown.bold);
        QVERIFY(!shown.image);
        // An entry here would mean that the layout had asked for the picture, even if none could
        // be drawn.
        QCOMPARE(shown.loaded, QStringList());
        // Text that Qt reads as plain anyway stays as it was.
        if (!Qt::mightBeRichText(text))
            QCOMPARE(tip, text);
    }

    // A typed volume reaches two tooltips: the list's, which says why it is empty, and the
    // edit's, which shows a cut-off text whole.
    void typedTextInToolTips()
    {
        const QString typed = QStringLiteral("<b>fett</b><img src=x>");
        retype("Edit1", typed);
        QWidget *viewport = LBox1()->viewport();
        const QPoint onList(20, 50);
        QHelpEvent listHelp(QEvent::ToolTip, onList, viewport->mapToGlobal(onList));
        QApplication::sendEvent(viewport, &listHelp);
        QTRY_VERIFY(QToolTip::isVisible());
        ShownToolTip shown = shownToolTip(QToolTip::text());
        // Only the start is compared, because the reason follows the quoted text.
        QVERIFY2(shown.text.startsWith(QStringLiteral("Kanne A: „") + typed + u'“'),
                 qPrintable(shown.text));
        QVERIFY(!shown.bold);
        QVERIFY(!shown.image);
        QCOMPARE(shown.loaded, QStringList());
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());

        auto *edit = control<QLineEdit>("Edit1");
        // The edit's tooltip is for cut-off text, so the typed text must be too wide for the edit.
        QVERIFY(CutOffToolTip::isCutOff(*edit));
        const QPoint inside(5, 5);
        QHelpEvent editHelp(QEvent::ToolTip, inside, edit->mapToGlobal(inside));
        QApplication::sendEvent(edit, &editHelp);
        QTRY_VERIFY(QToolTip::isVisible());
        shown = shownToolTip(QToolTip::text());
        QCOMPARE(shown.text, typed);
        QVERIFY(!shown.bold);
        QVERIFY(!shown.image);
        QCOMPARE(shown.loaded, QStringList());
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }
};

QTEST_MAIN(DesktopToolTipTest)
#include "DesktopToolTipTest.moc"
