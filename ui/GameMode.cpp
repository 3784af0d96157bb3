#include "GameMode.h"

#include "CansView.h"
#include "ListBox.h"
#include "PaintBox.h"
#include "QtPaintValues.h"
#include "StepListModel.h"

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
    action->setIconText(buttonText);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    if (!shortcut.isEmpty())
        action->setToolTip(
            QStringLiteral("%1 (%2)").arg(text, shortcut.toString(QKeySequence::NativeText)));
    return action;
}

} // namespace

GameMode::GameMode(const Controls &controls, std::function<DiagramVolumes()> volumes,
                   std::function<std::optional<std::string>()> unreadable,
                   std::function<void()> repaint, ErrorBox errorBox, QObject *parent)
    : QObject(parent), m_controls(controls), m_volumes(std::move(volumes)),
      m_unreadable(std::move(unreadable)), m_repaint(std::move(repaint)),
      m_errorBox(std::move(errorBox))
{
    createActions();
    buildPanel();
    m_controls.diagram->installEventFilter(this);
}

void GameMode::createActions()
{
    QWidget *form = m_controls.form;
    m_toggle = makeAction(this, "actionSelfPour", QStringLiteral("&Selbst umfüllen"), {}, {});
    m_toggle->setCheckable(true);
    m_undo = makeAction(this, "actionUndoPour", QStringLiteral("Rückgängig"),
                        QStringLiteral("Zurück"), QKeySequence::Undo);
    m_redo = makeAction(this, "actionRedoPour", QStringLiteral("Wiederholen"),
                        QStringLiteral("Vor"), QKeySequence::Redo);
    m_restart = makeAction(this, "actionRestartGame", QStringLiteral("Neu beginnen"),
                           QStringLiteral("Neu"), QKeySequence::New);
    m_hint = makeAction(this, "actionHint", QStringLiteral("Tipp"), QStringLiteral("Tipp"),
                        QKeySequence(Qt::Key_H));
    for (QAction *action : commands()) {
        action->setEnabled(false);
        action->setVisible(false);
        form->addAction(action);
    }
    // A command acts on the round; the window shows it again when something changed.
    const auto command = [this](QAction *action, bool (GameSession::*act)()) {
        connect(action, &QAction::triggered, this, [this, act] {
            handle([this, act] {
                if ((m_session.*act)())
                    showGame();
            });
        });
    };
    command(m_undo, &GameSession::undo);
    command(m_redo, &GameSession::redo);
    command(m_restart, &GameSession::restart);
    command(m_hint, &GameSession::hint);

    // Two letters pour: the source can's, then the target can's. An edit with the focus takes
    // its letters itself, so hexadecimal volumes can still be typed.
    for (const Can can : {Can::A, Can::B, Can::C}) {
        const QChar letter(u'A' + int(can));
        auto *shortcut = new QShortcut(QKeySequence(QString(letter)), form);
        shortcut->setObjectName(QStringLiteral("canKey") + letter);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setEnabled(false);
        connect(shortcut, &QShortcut::activated, this,
                [this, can] { handle([this, can] { canKey(can); }); });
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
        const int left = i * width / count;
        button->setGeometry(left, 0, (i + 1) * width / count - left - (i + 1 < count ? 3 : 0),
                            kButtonHeight);
    }
    // A click anywhere on the panel, buttons and cans included, hands the keys to the game.
    for (QWidget *child : m_gamePanel->findChildren<QWidget *>())
        child->installEventFilter(this);
    m_cans = new CansView(m_gamePanel);
    m_cans->installEventFilter(this);
    m_cans->setObjectName(QStringLiteral("CansView"));
    m_cans->setGeometry(0, kButtonHeight + 4, width,
                        kGamePanelGeometry.height() - kButtonHeight - 4);
    m_gamePanel->hide();
}

void GameMode::enter()
{
    if (m_active)
        return;
    m_active = true;
    const QModelIndexList selected = m_controls.steps->selectionModel()
                                         ? m_controls.steps->selectionModel()->selectedIndexes()
                                         : QModelIndexList{};
    m_before = {m_volumes(), selected.isEmpty() ? -1 : selected.front().row()};
    m_taskText = m_controls.task->toPlainText();
    m_stepsCaptionText = m_controls.stepsCaption->text();
    m_focusBefore = QApplication::focusWidget();
    m_diagramFocusPolicy = m_controls.diagram->focusPolicy();
    // The status can outgrow the task text's box: it scrolls while the game shows it.
    m_controls.task->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_controls.diagram->setFocusPolicy(Qt::ClickFocus);

    m_controls.solutionsCaption->hide();
    m_controls.solutions->hide();
    m_gamePanel->show();
    m_controls.stepsCaption->setText(
        QStringLiteral("Gespielte Schritte\nKanne  A          B          C"));
    for (QAction *action : commands()) {
        action->setVisible(true);
        action->setEnabled(true);
    }
    for (QShortcut *shortcut : m_pourKeys)
        shortcut->setEnabled(true);
    newGame();
    focusGame();
}

GameMode::Before GameMode::leave()
{
    if (!m_active)
        return m_before;
    m_active = false;
    m_session.stop();
    for (QShortcut *shortcut : m_pourKeys)
        shortcut->setEnabled(false);
    for (QAction *action : commands()) {
        action->setEnabled(false);
        action->setVisible(false);
    }
    m_gamePanel->hide();
    m_controls.solutionsCaption->show();
    m_controls.solutions->show();
    m_controls.task->setPlainText(m_taskText);
    m_controls.stepsCaption->setText(m_stepsCaptionText);
    m_controls.task->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const bool gameHadFocus = m_controls.diagram->hasFocus();
    m_controls.diagram->setFocusPolicy(m_diagramFocusPolicy);
    if (gameHadFocus && m_focusBefore)
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    return m_before;
}

void GameMode::newGame()
{
    m_session.start(m_volumes(), m_unreadable());
    showGame();
}

bool GameMode::pour(Pour p)
{
    if (!m_session.game())
        return false;
    const bool poured = m_session.pour(p);
    showGame();
    return poured;
}

void GameMode::canKey(Can can)
{
    if (m_session.canKey(can))
        showGame();
}

bool GameMode::pourAt(QPoint point)
{
    if (!m_session.game())
        return false;
    const bool poured = m_session.pourAt(toPoint(point), toSize(m_controls.diagram->size()));
    if (poured)
        showGame();
    return poured;
}

void GameMode::showGame()
{
    const PouringGame *game = m_session.game();
    std::vector<CanState> played;
    if (game)
        played.assign(game->steps().begin(), game->steps().end());
    m_controls.stepLines->setSteps(std::make_unique<ListedSteps>(std::move(played)));
    if (game) {
        const QModelIndex last = m_controls.stepLines->index(m_controls.stepLines->rowCount() - 1);
        m_controls.steps->scrollTo(last);
        m_cans->setCans(game->capacities(), game->state(),
                        game->isSolved() ? std::optional(game->goal()) : std::nullopt);
    }
    // Without a game (a volume does not read) there is nothing to pour: no cans, no commands.
    m_cans->setVisible(game != nullptr);
    m_controls.task->setPlainText(QString::fromStdString(m_session.statusText()));
    const GameSession::Commands enabled = m_session.commands();
    m_undo->setEnabled(enabled.undo);
    m_redo->setEnabled(enabled.redo);
    m_restart->setEnabled(enabled.restart);
    m_hint->setEnabled(enabled.hint);
    ++m_marksRevision;
    m_repaint();
}

void GameMode::focusGame()
{
    if (m_active)
        m_controls.diagram->setFocus(Qt::OtherFocusReason);
}

DiagramOverlay GameMode::marks() const
{
    return m_session.marks();
}

void GameMode::handle(const std::function<void()> &handler) const
{
    runHandler(m_errorBox, handler);
}

bool GameMode::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_active || event->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    focusGame();
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (watched == m_controls.diagram && mouse->button() == Qt::LeftButton) {
        const QPoint point = mouse->position().toPoint();
        handle([this, point] { pourAt(point); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}
