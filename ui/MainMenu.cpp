/*
 * Builds a menu bar in German once, in the constructor: each menu and action is made by a small
 * helper that also gives it an object name, and the pointers are kept for the class's getters. No
 * action does anything yet, since nothing is connected here. The view menu starts empty and hidden
 * until addViewAction() fills it. The free function at the end turns the same menu paths and
 * shortcuts into text, so its words have to follow the titles set in the constructor.
 */
#include "MainMenu.h"

namespace {

QMenu *namedMenu(QMenuBar *bar, const char *name, const QString &title)
{
    QMenu *menu = bar->addMenu(title);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QAction *namedAction(QMenu *menu, const char *name, const QString &text,
                     const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    // The default is an empty sequence, which leaves the action without a shortcut.
    action->setShortcut(shortcut);
    return action;
}

} // namespace

MainMenu::MainMenu(QWidget *parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MainMenu"));
    setAccessibleName(QStringLiteral("Menüleiste"));

    // Within a menu each mnemonic letter is used once: here S, D, P, M, R, F, C and B. A new entry
    // needs a free letter, or pressing it only moves between the two.
    QMenu *file = namedMenu(this, "menuDatei", QStringLiteral("&Datei"));
    m_saveDiagram = namedAction(file, "actionSaveDiagram", QStringLiteral("Diagramm &speichern …"),
                                QKeySequence::Save);
    file->addSeparator();
    m_printWorksheet = namedAction(file, "actionPrintWorksheet",
                                   QStringLiteral("Arbeitsblatt &drucken …"), QKeySequence::Print);
    m_saveWorksheet = namedAction(file, "actionSaveWorksheet",
                                  QStringLiteral("Arbeitsblatt als &PDF speichern …"));
    m_puzzleList = namedAction(file, "actionPuzzleList",
                               QStringLiteral("Arbeitsblatt mit &mehreren Rätseln …"));
    m_finder = namedAction(file, "actionFinder", QStringLiteral("&Rätsel suchen …"));
    file->addSeparator();
    m_openSeries = namedAction(file, "actionOpenSeries", QStringLiteral("Rätselreihe ö&ffnen …"));
    m_saveSeries =
        namedAction(file, "actionSaveSeries", QStringLiteral("Rätselreihe spei&chern …"));
    file->addSeparator();
    m_quit = namedAction(file, "actionQuit", QStringLiteral("&Beenden"), QKeySequence::Quit);
    // The role lets Qt move the entry to the application menu on macOS; elsewhere it stays here.
    m_quit->setMenuRole(QAction::QuitRole);

    QMenu *edit = namedMenu(this, "menuBearbeiten", QStringLiteral("&Bearbeiten"));
    m_copy = namedAction(edit, "actionCopy", QStringLiteral("&Kopieren"), QKeySequence::Copy);
    m_copyDiagram = namedAction(edit, "actionCopyDiagram", QStringLiteral("&Diagramm kopieren"),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));

    m_view = namedMenu(this, "menuAnsicht", QStringLiteral("&Ansicht"));
    // A bar shows a menu through its menuAction(), so hiding that action hides the title.
    m_view->menuAction()->setVisible(false);

    QMenu *help = namedMenu(this, "menuHilfe", QStringLiteral("&Hilfe"));
    m_guide =
        namedAction(help, "actionGuide", QStringLiteral("&Anleitung"), QKeySequence::HelpContents);
    m_about = namedAction(help, "actionAbout", QStringLiteral("Ü&ber Kannenspiel"));
    m_about->setMenuRole(QAction::AboutRole);
}

void MainMenu::addViewAction(QAction *action)
{
    m_view->addAction(action);
    m_view->menuAction()->setVisible(true);
}

CommandWords windowCommandWords()
{
    // NativeText follows the platform: Ctrl+K reads "Ctrl+K" on Windows and "⌘K" on macOS.
    const auto keyName = [](const QKeySequence &key) {
        return key.toString(QKeySequence::NativeText).toHtmlEscaped().toStdString();
    };
    // The paths repeat menu titles without their ampersands, so "Datei › Rätsel suchen …" must
    // change together with the text of m_finder.
    return {.shortestWays = "Ansicht › Kürzeste Wege",
            .shortestWaysHint = "Ansicht, " + keyName(kShortestWaysKey),
            .distancesHint = "Ansicht, " + keyName(kDistanceMapKey),
            .selfPour = "Ansicht › Selbst umfüllen",
            .selfPourKey = keyName(kGameKey),
            .undoKey = keyName(QKeySequence(QKeySequence::Undo)),
            .redoKey = keyName(QKeySequence(QKeySequence::Redo)),
            .restartKey = keyName(QKeySequence(QKeySequence::New)),
            .surface = "das Fenster",
            .volumesPlace = "oben rechts",
            .finder = "Datei › Rätsel suchen …",
            .puzzleList = "Datei › Arbeitsblatt mit mehreren Rätseln …",
            .playList = "„Als Rätselreihe spielen“",
            .series = "Ansicht › Rätselreihe",
            .seriesNextKey = keyName(kSeriesNextKey),
            .package = "Die Webseite des Kannenspiels speichert mit „Lernpaket speichern“"};
}
