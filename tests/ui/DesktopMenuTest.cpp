// The menu: its entries, their letters and keys, the keyboard, and each menu key from each edit.

#include "DesktopTest.h"

// Checks the window's menu by looking up actions and widgets by object name, then comparing them
// with tables or sending them real key presses. Qt Test runs a slot ending in _data first, then
// calls the slot of the same name once per row, where QFETCH reads the values by column name. The
// uniqueness tests switch on the game and the series before collecting letters and keys. The
// keyboard tests first make the window active, and set the output path before pressing a key that
// writes a file.
class DesktopMenuTest : public DesktopTest
{
    Q_OBJECT

private slots:
    void menuActions_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        // A standard key resolves to the platform's own binding, so the expected value follows the
        // platform just as the action's shortcut does.
        QTest::newRow("save") << "&Datei"
                              << "actionSaveDiagram"
                              << "Diagramm &speichern …" << QKeySequence(QKeySequence::Save);
        QTest::newRow("print") << "&Datei"
                               << "actionPrintWorksheet"
                               << "Arbeitsblatt &drucken …" << QKeySequence(QKeySequence::Print);
        // An empty sequence is an expectation too: the row fails if the entry ever gains a
        // shortcut.
        QTest::newRow("worksheet pdf") << "&Datei"
                                       << "actionSaveWorksheet"
                                       << "Arbeitsblatt als &PDF speichern …" << QKeySequence();
        QTest::newRow("quit") << "&Datei"
                              << "actionQuit"
                              << "&Beenden" << QKeySequence(QKeySequence::Quit);
        QTest::newRow("copy") << "&Bearbeiten"
                              << "actionCopy"
                              << "&Kopieren" << QKeySequence(QKeySequence::Copy);
        QTest::newRow("copy diagram")
            << "&Bearbeiten"
            << "actionCopyDiagram"
            << "&Diagramm kopieren" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
        QTest::newRow("shortest ways") << "&Ansicht"
                                       << "shortestWaysAction"
                                       << "&Kürzeste Wege" << QKeySequence(Qt::CTRL | Qt::Key_K);
        QTest::newRow("self pour") << "&Ansicht"
                                   << "actionSelfPour"
                                   << "&Selbst umfüllen" << QKeySequence(Qt::CTRL | Qt::Key_G);
        QTest::newRow("guide") << "&Hilfe"
                               << "actionGuide"
                               << "&Anleitung" << QKeySequence(QKeySequence::HelpContents);
        QTest::newRow("about") << "&Hilfe"
                               << "actionAbout"
                               << "Ü&ber Kannenspiel" << QKeySequence();
    }

    void menuActions()
    {
        QFETCH(QString, menu);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        QAction *found = action(name.toLatin1().constData());
        QCOMPARE(found->text(), text);
        QCOMPARE(found->shortcut(), shortcut);
        QVERIFY(found->isEnabled());
        const QList<QMenu *> menus = m_form->findChildren<QMenu *>();
        // Finds the menu by membership, so an entry moved to another menu fails on the title
        // comparison below.
        const auto owner = std::find_if(menus.begin(), menus.end(), [&](const QMenu *m) {
            return m->actions().contains(found);
        });
        // QVERIFY leaves the function on failure, which keeps the end iterator from being
        // dereferenced in the next lines.
        QVERIFY(owner != menus.end());
        QCOMPARE((*owner)->title(), menu);
        QVERIFY((*owner)->menuAction()->isVisible());
    }

    // Within a menu each entry has a letter of its own, with every entry shown (the game's
    // commands and the series' too), so a letter typed in the open menu chooses one entry.
    void menuLettersAreUnique_data()
    {
        QTest::addColumn<QString>("menu");
        for (const char *menu : {"menuDatei", "menuBearbeiten", "menuAnsicht", "menuHilfe"})
            QTest::newRow(menu) << menu;
    }

    void menuLettersAreUnique()
    {
        QFETCH(QString, menu);
        // setChecked states the wanted mode, where trigger would toggle whatever is set.
        action("actionSelfPour")->setChecked(true);
        action("seriesAction")->trigger();
        std::map<QKeySequence, QString> letters;
        for (QAction *entry : control<QMenu>(menu.toLatin1().constData())->actions()) {
            if (entry->isSeparator())
                continue;
            // A hidden entry fails here instead of being passed over, so the setup above must
            // reveal the whole menu.
            QVERIFY2(entry->isVisible(), qPrintable(entry->text()));
            // The mnemonic is the Alt combination of the letter after the ampersand: "&Kopieren"
            // gives Alt+K. A text without an ampersand gives an empty sequence.
            const QKeySequence letter = QKeySequence::mnemonic(entry->text());
            QVERIFY2(!letter.isEmpty(), qPrintable(entry->text() + " has no letter"));
            // On a duplicate, emplace keeps the first entry and returns its position, so the
            // message can name both entries that want the letter.
            const auto [at, added] = letters.emplace(letter, entry->text());
            QVERIFY2(added, qPrintable(entry->text() + " has the letter of " + at->second));
        }
    }

    // No two of the window's commands share a key, the game's letters included.
    void commandKeysAreUnique()
    {
        action("actionSelfPour")->setChecked(true);
        action("seriesAction")->trigger();
        std::map<QKeySequence, QString> keys;
        // Actions and shortcut objects go through this one lambda into one map, so a clash between
        // the two kinds is found as well.
        const auto add = [&](const QKeySequence &key, const QString &owner) {
            // Without this, owners that have no key would all collide on the empty sequence.
            if (key.isEmpty())
                return;
            // Meeting a key again under the same owner text is accepted, as when one action lists
            // a key twice.
            const auto [at, added] = keys.emplace(key, owner);
            QVERIFY2(added || at->second == owner,
                     qPrintable(key.toString() + ": " + owner + " and " + at->second));
        };
        for (const QAction *command : m_form->findChildren<QAction *>()) {
            // shortcuts() also yields the alternative keys, which shortcut() would leave out.
            for (const QKeySequence &key : command->shortcuts())
                add(key, command->objectName() + command->text());
        }
        for (const QShortcut *shortcut : m_form->findChildren<QShortcut *>())
            add(shortcut->key(), shortcut->objectName());
        // Proves that the series' command was really among those collected. at() throws if nothing
        // holds the key, so a missing command cannot pass unnoticed.
        QCOMPARE(keys.at(kSeriesNextKey),
                 action("seriesNextAction")->objectName() + action("seriesNextAction")->text());
    }

    void menuBarAboveTheClientArea()
    {
        const auto *bar = control<MainMenu>("MainMenu");
        const QWidget *client = control<QWidget>("ClientPanel");
        // QRect's bottom() is the last row inside the rectangle, hence the 1: a bar 22 pixels high
        // at the top has its bottom at 21, and the client area starts at 22.
        QCOMPARE(bar->geometry().bottom() + 1, client->geometry().top());
        QCOMPARE(client->size(), QSize(976, 685));
        // The bar's height comes on top of the client area and is read from the bar, because it
        // varies with style and font.
        QCOMPARE(m_form->size(), QSize(976, 685 + bar->height()));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
        QStringList titles;
        for (QAction *entry : bar->actions())
            if (entry->isVisible())
                titles << entry->text();
        QCOMPARE(titles, QStringList({"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"}));
        // The mode's entry switches the mode.
        QAction *mode = action("shortestWaysAction");
        mode->trigger();
        QVERIFY(mode->isChecked());
        QCOMPARE(control<QLabel>("Label3")->text(), QStringLiteral("Kürzeste Wege"));
        mode->trigger();
        QCOMPARE(control<QLabel>("Label3")->text(), QStringLiteral("Lösungsmöglichkeiten"));

        // An Ansicht menu without entries is not shown; its first entry shows it.
        MainMenu empty;
        QVERIFY(!empty.viewMenu()->menuAction()->isVisible());
        QAction entry(QStringLiteral("Modus"));
        empty.addViewAction(&entry);
        QVERIFY(empty.viewMenu()->menuAction()->isVisible());
    }

    void menuByKeyboard()
    {
        QApplication::setActiveWindow(m_form.get());
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        auto *fileMenu = control<QMenu>("menuDatei");
        // Alt+D is the mnemonic of "&Datei". It goes to the focused widget, as a typed key would,
        // and needs the active window from above.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(fileMenu->isVisible());
        QTest::keyClick(fileMenu, Qt::Key_Escape);
        // The menu has to be gone before the next key, since an open popup takes keyboard input
        // for itself.
        QTRY_VERIFY(!fileMenu->isVisible());
        // The shortcut reaches the action from the focused list.
        m_saveAs = file("keyboard.png");
        QTest::keyClick(LBox1(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFile::exists(m_saveAs));
    }

    // Every menu key acts from every edit and leaves the volume as it was: none is one of the
    // edit's own keys (Ctrl+K and Ctrl+U delete an edit's text).
    void menuKeysFromEachEdit_data()
    {
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("actionName");
        // Four edits times nine commands make 36 rows, named like "Edit1, actionQuit".
        for (const char *edit : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
            for (const char *name : {"actionSaveDiagram", "actionPrintWorksheet", "actionQuit",
                                     "actionCopy", "actionCopyDiagram", "shortestWaysAction",
                                     "distanceMapAction", "actionSelfPour", "actionGuide"})
                QTest::addRow("%s, %s", edit, name) << edit << name;
        }
    }

    void menuKeysFromEachEdit()
    {
        QFETCH(QString, editName);
        QFETCH(QString, actionName);
        // The platform's keys: X11 desktops have more of them, and more that an edit takes.
        const QKeySequence key = action(actionName.toLatin1().constData())->shortcut();
        // A standard key may have no binding on a platform. Pressing an empty sequence would do
        // nothing, and the check at the end would then fail for no good reason.
        if (key.isEmpty())
            QSKIP("this platform has no key for this command");
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        auto *edit = control<QLineEdit>(editName.toLatin1().constData());
        QTest::mouseClick(edit, Qt::LeftButton);
        // Selecting the whole text serves two checks: copying must yield exactly the volume, and a
        // key that the edit took as typing or deleting would change the text visibly.
        edit->selectAll();
        const QString volume = edit->text();
        // Both paths are set whatever the row, so the commands that write a file have their target
        // before the key is pressed.
        m_saveAs = file("key.png");
        m_printTo = file("key.pdf");
        QTest::keySequence(edit, key);
        QCOMPARE(edit->text(), volume);
        // Maps each action to a check of its visible effect. The lambdas capture by reference and
        // run after the key press, so they see the state it left. A command added to the data
        // table needs an entry here too, or at() throws.
        const std::map<QString, std::function<bool()>> acted{
            {"actionSaveDiagram", [&] { return QFile::exists(m_saveAs); }},
            {"actionPrintWorksheet", [&] { return QFile::exists(m_printTo); }},
            {"actionQuit", [&] { return !m_form->isVisible(); }},
            {"actionCopy", [&] { return QApplication::clipboard()->text() == volume; }},
            {"actionCopyDiagram", [&] { return !QApplication::clipboard()->image().isNull(); }},
            {"shortestWaysAction", [&] { return action("shortestWaysAction")->isChecked(); }},
            {"distanceMapAction", [&] { return action("distanceMapAction")->isChecked(); }},
            {"actionSelfPour", [&] { return m_form->gameMode()->isActive(); }},
            {"actionGuide",
             [&] {
                 // The lookup gives null while no guide window exists, so the check then returns
                 // false instead of dereferencing it.
                 const auto *guide = m_form->findChild<QWidget *>(QStringLiteral("GuideWindow"));
                 return guide && guide->isVisible();
             }},
        };
        QVERIFY(acted.at(actionName)());
    }
};

// Generates main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(DesktopMenuTest)
#include "DesktopMenuTest.moc"
