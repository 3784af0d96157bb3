#pragma once
// "Selbst umfüllen": the player pours by hand on the diagram. While the mode is on, the diagram
// rings the current state and the states one pour away, a click on one of them or two letters
// (source, then target can) pour; the step list holds the played steps, the task text area the
// game's status, and a panel with undo, redo, "Neu beginnen", "Tipp" and a picture of the cans
// takes the place of the solution list. Everything the mode holds lives here; leaving it gives
// the window back as it was.

#include "DiagramVolumes.h"
#include "ErrorBox.h"
#include "GameSession.h"
#include "LatticeDiagram.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CansView;
class ListBox;
class PaintBox;
class QAction;
class QLabel;
class QPlainTextEdit;
class QShortcut;
class QWidget;
class StepListModel;

class GameMode : public QObject
{
    Q_OBJECT
public:
    // The window's controls the mode changes while it is on.
    struct Controls
    {
        QWidget *form;
        QWidget *panel;           // Panel1, which the game panel goes into
        QPlainTextEdit *task;     // Memo1
        QLabel *solutionsCaption; // Label3, hidden with the list it heads
        ListBox *solutions;       // LBox1
        QLabel *stepsCaption;     // Label5
        ListBox *steps;           // LBox2
        StepListModel *stepLines; // LBox2's model
        PaintBox *diagram;        // PaintB1
    };
    // `volumes` reads the edits; `unreadable` says which of them holds no volume, if one does;
    // `repaint` draws the diagram at once. An exception escaping one of the mode's handlers (a
    // command, a letter, a click) is shown by `errorBox`, as the window's own handlers' are.
    GameMode(const Controls &controls, std::function<DiagramVolumes()> volumes,
             std::function<std::optional<std::string>()> unreadable, std::function<void()> repaint,
             ErrorBox errorBox, QObject *parent = nullptr);

    // The checkable "Selbst umfüllen"; the window connects its toggles.
    [[nodiscard]] QAction *toggleAction() const { return m_toggle; }
    [[nodiscard]] QAction *undoAction() const { return m_undo; }
    [[nodiscard]] QAction *redoAction() const { return m_redo; }
    [[nodiscard]] QAction *restartAction() const { return m_restart; }
    [[nodiscard]] QAction *hintAction() const { return m_hint; }
    // Undo, redo, "Neu beginnen" and "Tipp", shown and working only while the mode is on.
    [[nodiscard]] std::vector<QAction *> commands() const
    {
        return {m_undo, m_redo, m_restart, m_hint};
    }

    [[nodiscard]] bool isActive() const { return m_active; }
    // The game being played; null while the mode is off or a volume does not read.
    [[nodiscard]] const PouringGame *game() const { return m_session.game(); }

    // What the window showed before the mode, to give back when it ends.
    struct Before
    {
        DiagramVolumes volumes;
        int selectedStep = -1; // the row selected in LBox2, -1 for none
    };
    // Starts the mode with a new game for the current volumes and gives the game the focus.
    void enter();
    // Ends the mode: the panel goes, the specified controls come back with their texts. The
    // window then restores its lists from what this returns.
    Before leave();
    // The volumes changed during play: a new game, or, while a volume does not read, none.
    void newGame();

    // The rings of the current state and the targets, for the diagram's picture; nothing while
    // the mode is off.
    [[nodiscard]] DiagramOverlay marks() const;
    // Changes whenever marks() would paint something else; 0 while the mode is off.
    [[nodiscard]] std::uint64_t marksRevision() const { return m_active ? m_marksRevision : 0; }

    // Pours, if the mode is on and the pour moves something; the window then shows the result.
    bool pour(Pour pour);
    // A can's letter typed: the first names the source, the next one the target, and then it
    // pours. The same letter twice keeps the source.
    void canKey(Can can);
    // Pours into the target nearest to `point` of the diagram, if one is near enough.
    bool pourAt(QPoint point);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPanel();
    void createActions();
    // Shows the session: the played steps, the status, the cans, the commands and the rings.
    void showGame();
    // `handler` as a handler of the mode: what escapes it goes to the error box.
    void handle(const std::function<void()> &handler) const;
    // The letters and the game's keys act on the game: the diagram takes the focus.
    void focusGame();

    Controls m_controls;
    std::function<DiagramVolumes()> m_volumes;
    std::function<std::optional<std::string>()> m_unreadable;
    std::function<void()> m_repaint;
    ErrorBox m_errorBox;

    QAction *m_toggle = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QAction *m_restart = nullptr;
    QAction *m_hint = nullptr;
    std::vector<QShortcut *> m_pourKeys;
    QWidget *m_gamePanel = nullptr;
    CansView *m_cans = nullptr;

    // The mode's state: whether it is on, the round played (a game while it is on and the
    // volumes read), and what to give back.
    bool m_active = false;
    GameSession m_session;
    std::uint64_t m_marksRevision = 0;
    Before m_before;
    QString m_taskText;
    QString m_stepsCaptionText;
    Qt::FocusPolicy m_diagramFocusPolicy = Qt::NoFocus;
    QPointer<QWidget> m_focusBefore;
};
