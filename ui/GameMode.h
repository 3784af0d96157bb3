#pragma once
// "Selbst umfüllen" in the window: the player pours by hand on the diagram. While the mode is on,
// the diagram rings the current state and the states one pour away, a click on one of them or two
// letters (source, then target can) pour; the step list holds the played steps, the task text
// area the game's status, and a panel with undo, redo, "Neu beginnen", "Tipp" and a picture of
// the cans takes the place of the solution list. The round is the form's; this is its controls:
// the panel, the commands and keys, the clicks and the focus. Leaving it gives the window back
// as it was.

#include "ErrorBox.h"
#include "KannenForm.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <vector>

class CansView;
class ListBox;
class PaintBox;
class QAction;
class QLabel;
class QPlainTextEdit;
class QShortcut;
class QWidget;

class GameMode : public QObject
{
    Q_OBJECT
public:
    // The window's controls the mode changes while it is on.
    struct Controls
    {
        QWidget *form;
        QWidget *panel;           // Panel1, which the game panel goes into
        QPlainTextEdit *task;     // Memo1, which scrolls while it shows the status
        QLabel *solutionsCaption; // Label3, hidden with the list it heads
        ListBox *solutions;       // LBox1
        ListBox *steps;           // LBox2
        PaintBox *diagram;        // PaintB1
    };
    // Plays the round of `form`; `show` shows the form after a move (the window's whole update).
    // An exception escaping one of the mode's handlers (a command, a letter, a click) is shown
    // by `errorBox`, as the window's own handlers' are.
    GameMode(const Controls &controls, KannenForm &form, std::function<void()> show,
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

    [[nodiscard]] bool isActive() const { return m_form.isGameMode(); }
    // The game being played; null while the mode is off or a volume does not read.
    [[nodiscard]] const PouringGame *game() const { return m_form.game(); }

    // Turns the form's game on with the controls for it, and gives the game the focus.
    void enter();
    // Gives the controls back and turns the form's game off; the focus goes back where it was.
    void leave();
    // Shows the round as the form holds it: the cans, the commands, the newest step in view.
    void showGame();
    // A button for `next` ("Nächstes Rätsel") below the commands while the form offers it.
    void addSeriesNext(QAction *next);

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
    // The cans below `buttonRows` rows of buttons.
    void placeCans(int buttonRows);
    void createActions();
    // `handler` as a handler of the mode: what escapes it goes to the error box.
    void handle(const std::function<void()> &handler) const;
    // Acts on the form and shows it.
    void play(const std::function<void(KannenForm &form)> &move);
    // A move of the form's round, played through the form, which then is shown.
    void playRound(const std::function<void(GameRound &round)> &move);
    // The letters and the game's keys act on the game: the diagram takes the focus.
    void focusGame();
    // The game's panel, commands and keys in place of the solution list, or the list back; the
    // focus goes to the game, and back where it was.
    void showControls(bool on);

    Controls m_controls;
    KannenForm &m_form;
    std::function<void()> m_show;
    ErrorBox m_errorBox;

    QAction *m_toggle = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QAction *m_restart = nullptr;
    QAction *m_hint = nullptr;
    std::vector<QShortcut *> m_pourKeys;
    QWidget *m_gamePanel = nullptr;
    CansView *m_cans = nullptr;
    QWidget *m_seriesNext = nullptr; // its button, once added

    // What the controls were before the mode, to give back.
    Qt::FocusPolicy m_diagramFocusPolicy = Qt::NoFocus;
    QPointer<QWidget> m_focusBefore;
    bool m_controlsShown = false;
};
