// The window's actions and menus, and the menu's commands: files, the worksheet, copying, the
// guide and the "Über" box.

#include "Tform1.h"

#include "AboutText.h"
#include "DocumentCommands.h"
#include "GameMode.h"
#include "GuideWindow.h"
#include "ListBox.h"
#include "MainMenu.h"
#include "PuzzleFinderDialog.h"
#include "PuzzleListDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

// Runs after createControls, since the loop at the end uses the edits, and before createMenus,
// which puts these actions into the menu and connects the series ones. The window is the parent of
// every action made here.
void Tform1::createActions()
{
    // The caption serves as the text only until createMenus replaces it with one that has a
    // mnemonic.
    m_shortestWaysAction = new QAction(QString::fromStdString(m_form.solutionsCaption()), this);
    m_shortestWaysAction->setObjectName(QStringLiteral("shortestWaysAction"));
    m_shortestWaysAction->setCheckable(true);
    m_shortestWaysAction->setShortcut(kShortestWaysKey);
    // A shortcut acts only through a widget that holds its action. Adding it to the window itself
    // makes the key work there without depending on the menu entry.
    addAction(m_shortestWaysAction);
    m_seriesAction = new QAction(QStringLiteral("Rätsel&reihe"), this);
    m_seriesAction->setObjectName(QStringLiteral("seriesAction"));
    m_seriesAction->setCheckable(true);
    m_seriesNextAction = new QAction(QStringLiteral("&Nächstes Rätsel"), this);
    m_seriesNextAction->setObjectName(QStringLiteral("seriesNextAction"));
    m_seriesNextAction->setShortcut(kSeriesNextKey);
    m_seriesNextAction->setToolTip(QStringLiteral("Nächstes Rätsel (%1)")
                                       .arg(kSeriesNextKey.toString(QKeySequence::NativeText)));
    m_seriesStartOverAction = new QAction(QStringLiteral("Reihe neu &beginnen"), this);
    m_seriesStartOverAction->setObjectName(QStringLiteral("seriesStartOverAction"));
    m_distanceMapAction = new QAction(QStringLiteral("&Entfernungen"), this);
    m_distanceMapAction->setObjectName(QStringLiteral("distanceMapAction"));
    m_distanceMapAction->setCheckable(true);
    m_distanceMapAction->setShortcut(kDistanceMapKey);
    addAction(m_distanceMapAction);
    for (QLineEdit *edit : {Edit1, Edit2, Edit3, Edit4})
        edit->installEventFilter(this);
}

// Qt sends ShortcutOverride before it looks for a matching shortcut. A control that accepts the
// event gets the key as ordinary input and the shortcut stays silent. Catching the event here
// keeps the edit from accepting it for the three mode keys; every other key and event goes the
// normal way.
bool Tform1::eventFilter(QObject *watched, QEvent *event)
{
    // On X11 an edit claims Ctrl+E (the end of the line, as Emacs has it) before the window's
    // shortcuts see it; the mode keys act from every control, and End goes to the line's end.
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit *>(watched)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The combination includes the modifiers, so the match is exact: a mode key pressed with
        // an additional Shift is left to the edit.
        const QKeySequence pressed(key->keyCombination());
        for (const QKeySequence &mode : {kShortestWaysKey, kDistanceMapKey, kGameKey}) {
            if (pressed == mode) {
                // Both lines are needed: true keeps the event from the edit, and the ignored event
                // tells Qt that nobody claims the key, so the shortcut is tried next.
                event->ignore();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Needs m_menu, made by fitClientArea, the actions of createActions, and m_game. The view entries
// are added in the order in which they are to be listed.
void Tform1::createMenus()
{
    connect(m_menu->saveDiagramAction(), &QAction::triggered, this,
            guarded(&Tform1::saveDiagramFile));
    connect(m_menu->printWorksheetAction(), &QAction::triggered, this,
            guarded(&Tform1::printWorksheetPages));
    connect(m_menu->saveWorksheetAction(), &QAction::triggered, this,
            guarded(&Tform1::saveWorksheetFile));
    connect(m_menu->puzzleListAction(), &QAction::triggered, this,
            guarded(&Tform1::openPuzzleList));
    connect(m_menu->finderAction(), &QAction::triggered, this, guarded(&Tform1::openFinder));
    connect(m_menu->quitAction(), &QAction::triggered, this, &QWidget::close);
    connect(m_menu->copyAction(), &QAction::triggered, this, guarded(&Tform1::copySelection));
    connect(m_menu->copyDiagramAction(), &QAction::triggered, this, guarded(&Tform1::copyDiagram));
    connect(m_menu->guideAction(), &QAction::triggered, this, guarded(&Tform1::showGuide));
    connect(m_menu->aboutAction(), &QAction::triggered, this, guarded(&Tform1::showAbout));
    // The mode's entry, with a letter for the keyboard; the list's caption keeps its own text.
    m_shortestWaysAction->setText(QStringLiteral("&Kürzeste Wege"));
    m_menu->addViewAction(m_shortestWaysAction);
    m_menu->addViewAction(m_distanceMapAction);
    m_menu->addViewAction(m_seriesAction);
    m_menu->addViewAction(m_seriesNextAction);
    m_menu->addViewAction(m_seriesStartOverAction);
    // toggled also fires when code changes the check mark, not only on a click. setSeries returns
    // at once when the form already has the wanted state, so an entry updated from the form does
    // not start the change again.
    connect(m_seriesAction, &QAction::toggled, this,
            [this](bool on) { runHandler(m_errorBox, [this, on] { setSeries(on); }); });
    connect(m_seriesNextAction, &QAction::triggered, this,
            [this] { act([](KannenForm &form) { form.seriesNext(); }); });
    connect(m_seriesStartOverAction, &QAction::triggered, this, [this] {
        // An empty question means that there is nothing to confirm and the series starts over at
        // once. Otherwise anything but a yes leaves the series as it is.
        const std::string question = m_form.seriesPlay().startOverQuestion();
        if (!question.empty() && !m_dialogs.question(QString::fromUtf8(SeriesPlay::kStartOverTitle),
                                                     QString::fromStdString(question),
                                                     QString::fromUtf8(SeriesPlay::kStartOverYes)))
            return;
        act([](KannenForm &form) { form.seriesStartOver(); });
    });
    connect(m_menu->openSeriesAction(), &QAction::triggered, this, guarded(&Tform1::openSeries));
    connect(m_menu->saveSeriesAction(), &QAction::triggered, this, guarded(&Tform1::saveSeries));
    // The game: its entry, and while it runs its commands below it.
    QAction *game = m_game->toggleAction();
    game->setShortcut(kGameKey);
    m_menu->addViewAction(game);
    m_menu->viewMenu()->addSeparator();
    for (QAction *command : m_game->commands())
        m_menu->viewMenu()->addAction(command);
    m_game->addSeriesNext(m_seriesNextAction);
    // Remembers the last focused control for copySelection. `now` is null when the application
    // loses the focus, and isAncestorOf is false for widgets in other windows, so neither that
    // case nor a dialog overwrites the remembered control; the menu bar is left out by name.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now != m_menu && isAncestorOf(now))
            m_lastFocus = now;
    });
}

void Tform1::saveDiagramFile()
{
    // The same size goes to the file and to the painting, so the drawing fills the picture just as
    // it fills the paint box.
    const QSize box = PaintB1->size();
    // The file shows what the window shows; its name and title are the edits' volumes.
    saveDiagram(m_dialogs, box, m_form.volumes(),
                [&](QPainter &painter) { paintDiagram(painter, box, m_form.diagram()); });
}

void Tform1::saveWorksheetFile()
{
    // The span only points at `sheet`, a list of one, so the sheet needs a name and must live
    // until the call returns.
    const PuzzleSheet sheet = m_form.sheet();
    saveWorksheet(m_dialogs, std::span(&sheet, 1));
}

void Tform1::printWorksheetPages()
{
    const PuzzleSheet sheet = m_form.sheet();
    printWorksheet(m_dialogs, std::span(&sheet, 1));
}

void Tform1::openPuzzleList()
{
    // Made at the first opening and then kept, with the window as its parent. showForm runs at
    // every opening, not just the first, ahead of showing and raising the dialog.
    if (!m_puzzleList)
        m_puzzleList = new PuzzleListDialog(
            m_form, m_dialogs, [this](const auto &change) { act(change); },
            [this] {
                // Without a series from the form nothing is started, and one already running goes
                // on.
                if (std::optional<PuzzleSeries> series = m_form.puzzleListSeries())
                    startSeries(std::move(*series));
            },
            this);
    m_puzzleList->showForm();
    m_puzzleList->show();
    m_puzzleList->raise();
    m_puzzleList->activateWindow();
}

void Tform1::openFinder()
{
    // The dialog outlives this call, so the two callbacks capture only the window and receive the
    // puzzle or the list as an argument.
    if (!m_finder) {
        const auto open = [this](const WorksheetPuzzle &puzzle) {
            act([&puzzle](KannenForm &form) { form.openPuzzle(puzzle); });
        };
        // The text goes into the form first, so that the list dialog's showForm already finds the
        // new puzzles there.
        const auto worksheet = [this](const std::string &list) {
            act([&list](KannenForm &form) { form.setPuzzleListText(list); });
            openPuzzleList();
        };
        m_finder = new PuzzleFinderDialog(open, worksheet, this);
    }
    m_finder->show();
    m_finder->raise();
    m_finder->activateWindow();
}

// What is copied depends on the control: an edit or the memo gives its selection, a list the text
// the form composes for it, the paint box its picture.
void Tform1::copySelection()
{
    // The control that had the focus last: opening the menu from the keyboard moves the focus
    // to the menu bar until the menu closes.
    QWidget *focus = QApplication::focusWidget();
    // The remembered control steps in when nothing has the focus, when the focus is in another
    // window, and when it is on the menu bar. If that is null too, no branch below matches and the
    // clipboard stays unchanged.
    if (!focus || !isAncestorOf(focus) || focus == m_menu)
        focus = m_lastFocus;
    // copy() does nothing without a selection, so the clipboard then keeps what it had.
    if (auto *edit = qobject_cast<QLineEdit *>(focus))
        edit->copy();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(focus))
        memo->copy();
    else if (focus == LBox1 || focus == LBox2)
        QApplication::clipboard()->setText(QString::fromStdString(m_form.lists().copyText(
            focus == LBox1 ? KannenForm::List::Solutions : KannenForm::List::Steps)));
    else if (focus == PaintB1)
        copyDiagram();
}

void Tform1::copyDiagram()
{
    QApplication::clipboard()->setImage(PaintB1->image());
}

void Tform1::showGuide()
{
    if (!m_guide)
        m_guide = new GuideWindow(this);
    // The menu bar's rectangle is passed in screen coordinates, because the guide is placed
    // against it from outside this window's own coordinate system.
    m_guide->showBeside(*this, QRect(m_menu->mapToGlobal(QPoint(0, 0)), m_menu->size()));
}

void Tform1::showAbout()
{
    m_dialogs.about(kAboutTitle, aboutText());
}
