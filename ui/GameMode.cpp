/*
 * Connects the window's controls to the pouring game that the form holds. Menu commands, letter
 * keys, the cans and clicks in the diagram go through playRound and play, which change the form
 * and then call m_show, all inside the error handler. showGame is the way back: it reads the form
 * and brings commands, panel, focus and cans in line with it, so it has to run after each change.
 * The game's state stays in the form; what is remembered here is whether the controls are shown,
 * and the focus and focus policy to put back afterwards.
 */
#include "GameMode.h"

#include "CansView.h"
#include "CommandActions.h"
#include "ListBox.h"
#include "PaintBox.h"
#include "QtPaintValues.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QToolButton>

namespace {

// Where the game panel goes: the place of the solution list and its caption, which the game
// hides, so no control of the window moves.
constexpr QRect kGamePanelGeometry(24, 256, 217, 140);
constexpr int kButtonHeight = 24;

QAction *makeAction(QObject *parent, const char *name, const QString &text,
                    const QString &buttonText, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, parent);
    action->setObjectName(QLatin1String(name));
    // A text-only tool button shows its action's icon text, so this is the short label on the
    // panel while a menu shows the full text.
    action->setIconText(buttonText);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // Gives, for example, "Tipp (H)". The ampersand that marks the menu letter is taken out, as a
    // tooltip would show it.
    if (!shortcut.isEmpty())
        action->setToolTip(QStringLiteral("%1 (%2)").arg(
            QString(text).remove(u'&'), shortcut.toString(QKeySequence::NativeText)));
    return action;
}

} // namespace

GameMode::GameMode(const Controls &controls, KannenForm &form, std::function<void()> show,
                   ErrorBox errorBox, QObject *parent)
    : QObject(parent), m_controls(controls), m_form(form), m_show(std::move(show)),
      m_errorBox(std::move(errorBox))
{
    // The actions come first, because buildPanel makes a button for each command.
    createActions();
    buildPanel();
    m_controls.diagram->installEventFilter(this);
}

void GameMode::createActions()
{
    QWidget *form = m_controls.form;
    m_toggle = makeAction(this, "actionSelfPour", QStringLiteral("&Selbst umfüllen"), {}, {});
    m_toggle->setCheckable(true);
    m_undo = makeAction(this, "actionUndoPour", QStringLiteral("Rück&gängig"),
                        QStringLiteral("Zurück"), QKeySequence::Undo);
    m_redo = makeAction(this, "actionRedoPour", QStringLiteral("&Wiederholen"),
                        QStringLiteral("Vor"), QKeySequence::Redo);
    // Ctrl+Y redoes too, as on the page, where the platform's Redo is another key.
    QList<QKeySequence> redoKeys = m_redo->shortcuts();
    // The check keeps the key from being listed twice on platforms whose Redo is Ctrl+Y already.
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    // The tooltip was made from the first key alone, so it goes on naming the platform's.
    m_redo->setShortcuts(redoKeys);
    m_restart = makeAction(this, "actionRestartGame", QStringLiteral("Ne&u beginnen"),
                           QStringLiteral("Neu"), QKeySequence::New);
    m_hint = makeAction(this, "actionHint", QStringLiteral("&Tipp"), QStringLiteral("Tipp"),
                        QKeySequence(Qt::Key_H));
    for (QAction *action : commands()) {
        action->setEnabled(false);
        action->setVisible(false);
        // A window shortcut works only once its action belongs to a widget of that window.
        form->addAction(action);
    }
    // A command acts on the round; the window shows it again.
    const auto command = [this](QAction *action, bool (GameRound::*act)()) {
        // act is copied into the connection, since the helper lambda is gone by the time an action
        // is triggered.
        connect(action, &QAction::triggered, this,
                [this, act] { playRound([act](GameRound &round) { (round.*act)(); }); });
    };
    command(m_undo, &GameRound::undo);
    command(m_redo, &GameRound::redo);
    command(m_restart, &GameRound::restart);
    command(m_hint, &GameRound::hint);

    // Esc drops a first letter that waits for its second.
    auto *cancel = new QShortcut(QKeySequence(Qt::Key_Escape), form);
    cancel->setObjectName(QStringLiteral("cancelLetter"));
    cancel->setContext(Qt::WindowShortcut);
    // Off until showControls turns on everything in m_pourKeys, so Escape keeps its usual use
    // outside the game.
    cancel->setEnabled(false);
    connect(cancel, &QShortcut::activated, this,
            [this] { playRound([](GameRound &round) { round.cancelLetter(); }); });
    m_pourKeys.push_back(cancel);

    // Two letters pour: the source can's, then the target can's. An edit with the focus takes
    // its letters itself, so hexadecimal volumes can still be typed.
    for (const Can can : {Can::A, Can::B, Can::C}) {
        const QChar letter(u'A' + int(can));
        auto *shortcut = new QShortcut(QKeySequence(QString(letter)), form);
        shortcut->setObjectName(QStringLiteral("canKey") + letter);
        shortcut->setContext(Qt::WindowShortcut);
        // Off outside the game like Escape, so the bare letters do nothing there.
        shortcut->setEnabled(false);
        connect(shortcut, &QShortcut::activated, this, [this, can] { canKey(can); });
        m_pourKeys.push_back(shortcut);
    }
}

void GameMode::buildPanel()
{
    m_gamePanel = new QWidget(m_controls.panel);
    m_gamePanel->setObjectName(QStringLiteral("GamePanel"));
    m_gamePanel->setAccessibleName(QStringLiteral("Selbst umfüllen"));
    m_gamePanel->setGeometry(kGamePanelGeometry);
    const int width = kGamePanelGeometry.width();
    const std::vector<QAction *> actions = commands();
    const int count = int(actions.size());
    for (int i = 0; i < count; ++i) {
        auto *button = new QToolButton(m_gamePanel);
        button->setObjectName(actions[i]->objectName() + QStringLiteral("Button"));
        button->setDefaultAction(actions[i]);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Each edge is computed from i, which spreads the rounding: four buttons on 217 pixels
        // start at 0, 54, 108 and 162. All but the last give up 3 pixels as a gap, and the last
        // ends exactly at the panel's edge.
        const int left = i * width / count;
        button->setGeometry(left, 0, (i + 1) * width / count - left - (i + 1 < count ? 3 : 0),
                            kButtonHeight);
    }
    // A click anywhere on the panel, buttons and cans included, hands the keys to the game.
    for (QWidget *child : m_gamePanel->findChildren<QWidget *>())
        child->installEventFilter(this);
    m_cans = new CansView(m_gamePanel);
    // The loop above ran before the view existed, so the view gets its filter here. Its can
    // controls need none, because the mouse passes through them.
    m_cans->installEventFilter(this);
    // A tap chooses a can, a second pours into it; a can dragged onto another pours too.
    const auto box = [this] { return toSize(m_cans->size()); };
    // The size is read at each gesture and not once, because placeCans changes it when the series
    // button takes a row.
    connect(m_cans, &CansView::tapped, this, [this, box](QPoint point) {
        playRound([&](GameRound &round) { round.cansTap(toPoint(point), box()); });
    });
    connect(m_cans, &CansView::dragged, this, [this, box](QPoint from, QPoint to) {
        playRound([&](GameRound &round) { round.cansDrag(toPoint(from), toPoint(to), box()); });
    });
    connect(m_cans, &CansView::canPressed, this,
            [this](Can can) { playRound([can](GameRound &round) { round.canTap(can); }); });
    m_cans->setObjectName(QStringLiteral("CansView"));
    placeCans(1);
    m_gamePanel->hide();
}

void GameMode::placeCans(int buttonRows)
{
    // A row takes 24 pixels and a gap of 4: one row leaves the cans 112 of the panel's 140 pixels,
    // two rows leave 84.
    const int top = buttonRows * (kButtonHeight + 4);
    const QRect place(0, top, kGamePanelGeometry.width(), kGamePanelGeometry.height() - top);
    if (m_cans->geometry() != place)
        m_cans->setGeometry(place);
}

// The button fills the second row and stays hidden until showGame finds a next puzzle on offer. It
// installs the event filter itself, because the loop in buildPanel has already run.
void GameMode::addSeriesNext(QAction *next)
{
    auto *button = new QToolButton(m_gamePanel);
    button->setObjectName(next->objectName() + QStringLiteral("Button"));
    button->setDefaultAction(next);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setGeometry(0, kButtonHeight + 4, kGamePanelGeometry.width(), kButtonHeight);
    button->installEventFilter(this);
    button->hide();
    m_seriesNext = button;
}

void GameMode::enter()
{
    // A repeated call neither sets the form again nor shows the window again.
    if (m_form.isGameMode())
        return;
    play([](KannenForm &form) { form.setGameMode(true); });
}

void GameMode::leave()
{
    if (m_form.isGameMode())
        play([](KannenForm &form) { form.setGameMode(false); });
}

void GameMode::showControls(bool on)
{
    // Only a change may go on. A second call with true would overwrite m_focusBefore with the
    // game's own focus and the saved policy with ClickFocus, and leaving could no longer restore
    // either.
    if (on == m_controlsShown)
        return;
    m_controlsShown = on;
    for (QShortcut *shortcut : m_pourKeys)
        shortcut->setEnabled(on);
    for (QAction *action : commands()) {
        action->setVisible(on);
        // Switching on leaves the commands disabled at first; showGame then enables those that the
        // form allows.
        if (!on)
            action->setEnabled(false);
    }
    m_gamePanel->setVisible(on);
    m_controls.solutionsCaption->setVisible(!on);
    m_controls.solutions->setVisible(!on);
    if (on) {
        m_focusBefore = QApplication::focusWidget();
        m_diagramFocusPolicy = m_controls.diagram->focusPolicy();
        m_controls.diagram->setFocusPolicy(Qt::ClickFocus);
        focusGame();
        return;
    }
    // The focus goes back only if the diagram still has it, so a user who has meanwhile moved to
    // an edit is not pulled away.
    const bool gameHadFocus = m_controls.diagram->hasFocus();
    m_controls.diagram->setFocusPolicy(m_diagramFocusPolicy);
    if (gameHadFocus && m_focusBefore)
        m_focusBefore->setFocus(Qt::OtherFocusReason);
}

bool GameMode::pour(Pour p)
{
    if (!m_form.game())
        return false;
    // Stays false when the move throws, as the error handler ends the exception. One thrown later,
    // while the window is shown again, leaves the result of the pour as it is.
    bool poured = false;
    playRound([&](GameRound &round) { poured = round.pour(p); });
    return poured;
}

void GameMode::canKey(Can can)
{
    playRound([can](GameRound &round) { round.canKey(can); });
}

bool GameMode::pourAt(QPoint point)
{
    if (!m_form.game())
        return false;
    bool poured = false;
    playRound([&](GameRound &round) {
        // The size goes along with the point because both are in pixels of the paint box as it
        // stands now, which may have been resized since the last click.
        poured = round.pourAt(toPoint(point), toSize(m_controls.diagram->size()));
    });
    return poured;
}

void GameMode::play(const std::function<void(KannenForm &form)> &move)
{
    // Move and display share one handler: a move that throws skips m_show, so the window is not
    // shown again for it.
    handle([&] {
        move(m_form);
        m_show();
    });
}

void GameMode::playRound(const std::function<void(GameRound &round)> &move)
{
    play([&](KannenForm &form) { form.play(move); });
}

void GameMode::showGame()
{
    // However the game began or ended (the toggle, a series, a link), its controls follow it.
    showControls(m_form.isGameMode());
    // Runs after showControls, so the form has the last word on what is enabled.
    showCommands(m_form, {{m_toggle, Command::Game},
                          {m_undo, Command::Undo},
                          {m_redo, Command::Redo},
                          {m_restart, Command::Restart},
                          {m_hint, Command::Hint}});
    if (!m_form.isGameMode())
        return;
    const PouringGame *game = m_form.game();
    if (game) {
        // Scrolls to the last step, so the newest pour is in view. A list without a model counts
        // as empty and has no row to scroll to.
        const int rows = m_controls.steps->model() ? m_controls.steps->model()->rowCount() : 0;
        if (rows > 0)
            m_controls.steps->scrollTo(m_controls.steps->model()->index(rows - 1, 0));
        // Without a scene the view keeps the one it had.
        if (const std::optional<CansScene> cans = m_form.round().cans())
            m_cans->setCans(*cans);
    }
    // While a series runs its next puzzle is a button below the commands, the cans below it.
    const bool offersNext = m_seriesNext && m_form.seriesPlay().offersNext();
    // Null until addSeriesNext has been called; offersNext is then false and the cans are placed
    // below a single row.
    if (m_seriesNext)
        m_seriesNext->setVisible(offersNext);
    placeCans(offersNext ? 2 : 1);
    // Without a game (a volume does not read) there is nothing to pour: no cans, no commands.
    m_cans->setVisible(game != nullptr);
}

// An edit with the focus would take A, B and C as typed text, so the game moves the focus to the
// diagram. Outside the game the call does nothing.
void GameMode::focusGame()
{
    if (m_form.isGameMode())
        m_controls.diagram->setFocus(Qt::OtherFocusReason);
}

void GameMode::handle(const std::function<void()> &handler) const
{
    runHandler(m_errorBox, handler);
}

bool GameMode::eventFilter(QObject *watched, QEvent *event)
{
    // Outside the game the filter changes nothing, so the diagram handles its clicks as usual.
    if (!m_form.isGameMode() || event->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    focusGame();
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (watched == m_controls.diagram && mouse->button() == Qt::LeftButton) {
        const QPoint point = mouse->position().toPoint();
        pourAt(point);
        // A left click in the diagram is used up whether or not it poured, so the paint box does
        // not act on it as well. Presses elsewhere, and other mouse buttons, go on to their
        // widgets, which still need them.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
