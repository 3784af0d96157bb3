#pragma once
// The main window: the diagram on the left, the inputs and the two lists on the right. The window
// keeps no data of its own: every handler reads the edits and the lists again when it runs.

#include "CanState.h"
#include "DesktopDialogs.h"
#include "DiagramImage.h"
#include "ErrorBox.h"
#include "ListKind.h"
#include "PaintBox.h"
#include "VolumeCheck.h"

#include <QFont>
#include <QString>
#include <array>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class GameMode;
class GuideWindow;
class ListBox;
class MainMenu;
class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class SolutionListModel;
class SolutionSequence;
class StepSequence;
class StepListModel;
class UpDown;

class Tform1 : public QWidget
{
    Q_OBJECT
public:
    // Builds the window with its controls and its menu bar above them, binds each up-down to its
    // edit and runs FormCreate. An exception escaping a handler is shown by `errorBox`, by
    // default the standard error box; the menu's dialogs are `dialogs`, by default the
    // platform's.
    explicit Tform1(ErrorBox errorBox = {}, DesktopDialogs dialogs = {}, QWidget *parent = nullptr);

    // "Verdana" at a character height of 12 pixels; where it is missing, the installed
    // sans-serif closest to it.
    [[nodiscard]] static QFont formFont();

    // Runs the solution search once for the initial volumes.
    void FormCreate();
    // A volume changed: new solution lines, an empty step list, the diagram painted at once.
    void rm1Change();
    // The selected solution line changed: its steps into LBox2, the diagram painted at once.
    void LBox1Click();
    // Shows the diagram for the current volumes and step lines at once, made anew when they
    // changed.
    void PaintB1Paint();

    // "Selbst umfüllen" on or off; off gives back the lists and the picture of before.
    void setGameMode(bool on);
    [[nodiscard]] GameMode *gameMode() const { return m_game; }

    // The checkable action "Kürzeste Wege" (Ctrl+K), off at start; the Ansicht menu shows it.
    [[nodiscard]] QAction *shortestWaysAction() const { return m_shortestWaysAction; }
    // The menu bar; a mode of the window adds its entry to the Ansicht menu.
    [[nodiscard]] MainMenu *menu() const { return m_menu; }

public slots:
    // On: LBox1 lists the shortest ways, LBox2 and the diagram show a shortest way to the
    // selected line. Off: the fixed runs as always. Either way the list is made afresh.
    void setShortestWays(bool on);

private:
    void buildControls();
    // Centred on the screen's available area; a window that does not fit opens at its top left.
    void placeOnScreen();
    void wireEvents();
    void wireMenu();
    [[nodiscard]] QImage renderDiagramImage(const PaintBox::Key &key);
    [[nodiscard]] DiagramVolumes volumes() const;
    // The four edits' texts, capacities first.
    [[nodiscard]] VolumeTexts volumeTexts() const;
    // The solution list's tooltip: why it holds no solution, when it holds none.
    void explainList();
    // The step selected in LBox2, which the diagram marks.
    [[nodiscard]] std::optional<std::uint64_t> markedStep() const;
    // The menu's commands.
    void saveDiagramFile();
    void saveWorksheetFile();
    void printWorksheetPages();
    void copySelection();
    void copyDiagram();
    void showGuide();
    void showAbout();
    // The steps of the selected solution line, or of the first one; null when there is none.
    [[nodiscard]] std::unique_ptr<StepSequence> worksheetAnswer() const;
    [[nodiscard]] std::function<void()> guarded(void (Tform1::*handler)());

    ErrorBox m_errorBox;
    DesktopDialogs m_dialogs;
    MainMenu *m_menu = nullptr;
    QScrollArea *m_scroll = nullptr; // around the client area on a screen too small for it
    QPointer<QWidget> m_lastFocus; // the control that had the focus last
    SolutionListModel *m_solutions = nullptr;
    StepListModel *m_steps = nullptr;
    ListKind m_listKind = ListKind::FixedRuns; // which list LBox1 shows: the state the mode adds
    QAction *m_shortestWaysAction = nullptr;
    GameMode *m_game = nullptr;
    QPointer<GuideWindow> m_guide; // made when first asked for

    // The controls, named as the window's design names them.
    PaintBox *PaintB1 = nullptr;
    QWidget *Panel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLineEdit *Edit4 = nullptr;
    UpDown *UpDown1 = nullptr;
    UpDown *UpDown2 = nullptr;
    UpDown *UpDown3 = nullptr;
    UpDown *UpDown4 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    ListBox *LBox1 = nullptr;
    ListBox *LBox2 = nullptr;
};
