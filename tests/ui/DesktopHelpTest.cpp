// The guide and the "Über" box, and the windows' titles.

#include "DesktopTest.h"

class DesktopHelpTest : public DesktopTest
{
    Q_OBJECT

private slots:
    // Hilfe › Anleitung opens the guide in a window of its own; it and the "Über" box say what
    // the program shows, and the box no longer says the list holds every reachable state.
    void guideAndAboutSayWhatIsShown_data()
    {
        QTest::addColumn<bool>("guide"); // else the "Über" box
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("present");
        QTest::newRow("the puzzle") << true << "Kanne A ist voll" << true;
        QTest::newRow("hatching") << true << "Schraffiert" << true;
        QTest::newRow("goal lines") << true << "Linien des Zielvolumens" << true;
        QTest::newRow("path") << true << "nummerierten gelben Kreisen" << true;
        QTest::newRow("step ring") << true << "roten Ring" << true;
        QTest::newRow("game rings") << true << "türkisen Ringe" << true;
        QTest::newRow("fixed runs") << true << "A → B → C → A und A → C → B → A" << true;
        QTest::newRow("shortest ways key") << true << "Kürzeste Wege</b> (Ansicht, Strg+K)" << true;
        QTest::newRow("game key") << true << "Selbst umfüllen (Strg+G)" << true;
        QTest::newRow("undo keys") << true << "Strg+Z" << true;
        QTest::newRow("hint key") << true << "Tipp" << true;
        QTest::newRow("pouring by the cans")
            << true << "Klicke erst die Kanne an, aus der du gießt" << true;
        QTest::newRow("dragging a can") << true << "ziehe die eine auf die andere" << true;
        QTest::newRow("series and stars")
            << true << "Ansicht › Rätselreihe spielt zehn Rätsel" << true;
        QTest::newRow("next puzzle key") << true << "„Nächstes Rätsel“ (N)" << true;
        QTest::newRow("finder") << true << "Datei › Rätsel suchen … findet Rätsel" << true;
        QTest::newRow("worksheet of several puzzles")
            << true << "Datei › Arbeitsblatt mit mehreren Rätseln … nimmt mehrere Rätsel" << true;
        QTest::newRow("learning package") << true << "Lernpaket speichern" << true;
        QTest::newRow("no tapping at a desk") << true << "Tippe" << false;
        QTest::newRow("about: fixed runs")
            << false << "die die zwei festen Umfüllfolgen erreichen" << true;
        QTest::newRow("about: not every state")
            << false << "listet jede erreichbare Verteilung" << false;
    }

    void guideAndAboutSayWhatIsShown()
    {
        QFETCH(bool, guide);
        QFETCH(QString, phrase);
        QFETCH(bool, present);
        QString text;
        if (guide) {
            action("actionGuide")->trigger();
            const auto *window = m_form->findChild<GuideWindow *>();
            QVERIFY(window);
            QVERIFY(window->isVisible());
            QVERIFY(window->isWindow());
            // The HTML for markup, the text as shown for the words.
            text = phrase.contains(u'<') ? guideHtml() : window->text();
            // Asked again, the same window comes to the front.
            action("actionGuide")->trigger();
            QCOMPARE(m_form->findChildren<GuideWindow *>().size(), 1);
        } else {
            action("actionAbout")->trigger();
            text = m_abouts.value(0);
        }
        QVERIFY2(text.contains(phrase) == present, qPrintable(text));
    }

    // The guide opens beside the window where the screen has room for it, and never over the
    // window's menu (tests/ui/ScreenFitTest.cpp on small screens).
    void guideOpensBesideTheWindow()
    {
        action("actionGuide")->trigger();
        auto *guide = m_form->findChild<GuideWindow *>();
        QVERIFY(guide);
        QVERIFY(QTest::qWaitForWindowExposed(guide));
        const QRect available = m_form->screen()->availableGeometry();
        const QRect placed = guide->frameGeometry();
        QVERIFY(available.contains(placed));
        QVERIFY2(!placed.intersects(m_form->frameGeometry()),
                 qPrintable(QStringLiteral("guide %1,%2 %3x%4")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height())));
        QCOMPARE(placed.top(), m_form->frameGeometry().top());
        QVERIFY(guide->width() >= 280);
        // Moved by the user, it stays there when asked for again.
        guide->close();
        guide->move(placed.topLeft() + QPoint(30, 20));
        action("actionGuide")->trigger();
        QVERIFY(guide->isVisible());
        QCOMPARE(guide->frameGeometry().topLeft(), placed.topLeft() + QPoint(30, 20));
    }

    void guideClosesByKey_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    }

    void guideClosesByKey()
    {
        QFETCH(QKeySequence, key);
        action("actionGuide")->trigger();
        auto *guide = m_form->findChild<GuideWindow *>();
        QVERIFY(guide);
        QApplication::setActiveWindow(guide);
        QTRY_COMPARE(QApplication::activeWindow(), guide);
        auto *text = guide->findChild<QWidget *>(QStringLiteral("GuideText"));
        QTest::keySequence(text, key);
        QTRY_VERIFY(!guide->isVisible());
        QVERIFY(m_form->isVisible());
        action("actionGuide")->trigger();
        QVERIFY(guide->isVisible());
    }

    // Each window names the program once: the platform adds the application's display name to a
    // title that does not end with it. On X11 the title is read back from the display.
    void windowTitles_data()
    {
        QTest::addColumn<bool>("guide");
        QTest::addColumn<QString>("shown");
        QTest::newRow("window") << false << "Kannenspiel";
        QTest::newRow("guide") << true << "Anleitung – Kannenspiel";
    }

    void windowTitles()
    {
        QFETCH(bool, guide);
        QFETCH(QString, shown);
        QWidget *window = m_form.get();
        if (guide) {
            action("actionGuide")->trigger();
            window = m_form->findChild<GuideWindow *>();
            QVERIFY(window);
        }
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QString title = window->windowTitle();
        const QString name = QGuiApplication::applicationDisplayName();
        QString onScreen = title.endsWith(name) ? title : title + QStringLiteral(" — ") + name;
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            if (QLatin1String(KANNEN_XPROP).isEmpty())
                QSKIP("no xprop to read the title back");
            const QString property =
                runTool(KANNEN_XPROP, {"-id", QString::number(window->winId()), "_NET_WM_NAME"});
            onScreen = property.section(u'"', 1, -2);
        }
        QCOMPARE(onScreen, shown);
    }

    // The "Über" box wraps its text well before its right edge.
    void aboutBoxKeepsAMarginAtItsRightEdge()
    {
        const std::unique_ptr<QMessageBox> box = aboutBox(m_form.get(), kAboutTitle, aboutText());
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QImage shot = box->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        const auto *buttons = box->findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        // The text's ink, above the buttons.
        int rightmost = -1;
        for (int y = 0; y < int(buttons->geometry().top() * ratio); ++y)
            for (int x = rightmost + 1; x < shot.width(); ++x)
                if (qGray(shot.pixel(x, y)) < 128)
                    rightmost = x;
        QVERIFY(rightmost > shot.width() / 2);
        const qreal margin = (shot.width() - 1 - rightmost) / ratio;
        QVERIFY2(margin >= 20, qPrintable(QStringLiteral("%1 px").arg(margin)));
        box->accept();
    }

    void aboutAndQuit()
    {
        action("actionAbout")->trigger();
        QCOMPARE(m_abouts.size(), 1);
        QVERIFY(m_abouts[0].startsWith(kAboutTitle + u'|'));
        QVERIFY(m_abouts[0].contains(QStringLiteral("Kannenspiel " KANNEN_VERSION)));
        QVERIFY(m_abouts[0].contains(QStringLiteral("Lizenz")));
        action("actionQuit")->trigger();
        QVERIFY(!m_form->isVisible());
    }
};

QTEST_MAIN(DesktopHelpTest)
#include "DesktopHelpTest.moc"
