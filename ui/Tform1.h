#pragma once
// The main window: the diagram on the left, the inputs and the two lists on the right. A face of
// the form (KannenForm): the controls hand every event to the form and show what it says; the
// window keeps no state of its own beyond its widgets.
//
// The window's work is split by job: Tform1.cpp builds the window and shows the form,
// Tform1Controls.cpp makes the controls, Tform1Screen.cpp fits the window to the screen,
// Tform1Menu.cpp holds the menu's commands and Tform1Modes.cpp the two modes.

#include "DesktopDialogs.h"
#include "DiagramImage.h"
#include "ErrorBox.h"
#include "KannenForm.h"
#include "PaintBox.h"

#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class GameMode;
class GuideWindow;
class PuzzleFinderDialog;
class PuzzleListDialog;
class ListBox;
class MainMenu;
class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class SolutionListModel;
class StepListModel;
class UpDown;

class Tform1 : public QWidget
{
    Q_OBJECT
public:
    // Builds the window with its controls and its menu bar above them, binds each up-down to its
    // edit and runs the form's FormCreate. An exception escaping a handler is shown by
    // `errorBox`, by default the standard error box; the menu's dialogs are `dialogs`, by default
    // the platform's.
    explicit Tform1(ErrorBox errorBox = {}, DesktopDialogs dialogs = {}, QWidget *parent = nullptr);
    // The controls and models read the form: they go before it.
    ~Tform1() override;

    // "Verdana" at a character height of 12 pixels; where it is missing, the installed
    // sans-serif closest to it.
    [[nodiscard]] static QFont formFont();

    // The form the window shows.
    [[nodiscard]] const KannenForm &form() const { return m_form; }

    // "Selbst umfüllen" on or off; off gives back the lists and the picture of before.
    void setGameMode(bool on);
    [[nodiscard]] GameMode *gameMode() const { return m_game; }

    // The checkable action "Kürzeste Wege" (Ctrl+K), off at start; the Ansicht menu shows it.
    [[nodiscard]] QAction *shortestWaysAction() const { return m_shortestWaysAction; }
    [[nodiscard]] QAction *distanceMapAction() const { return m_distanceMapAction; }
    [[nodiscard]] QAction *seriesAction() const { return m_seriesAction; }
    [[nodiscard]] QAction *seriesNextAction() const { return m_seriesNextAction; }
    [[nodiscard]] QAction *seriesStartOverAction() const { return m_seriesStartOverAction; }
    // Plays the series a file lists (a worksheet's list of puzzles); false, after a message box,
    // when it cannot be read.
    bool openSeriesFile(const QString &path);
    // The menu bar; a mode of the window adds its entry to the Ansicht menu.
    [[nodiscard]] MainMenu *menu() const { return m_menu; }

public slots:
    // On: LBox1 lists the shortest ways, LBox2 and the diagram show a shortest way to the
    // selected line. Off: the fixed runs as always. The chosen state stays chosen where the
    // other list holds it too.
    void setShortestWays(bool on);
    void setDistanceMap(bool on);
    // "Rätselreihe": on plays the built-in series (or the one opened from a file) from where the
    // settings left it; off leaves the game as it is. Its progress goes into the settings.
    void setSeries(bool on);

protected:
    // An edit keeps the window's mode keys from taking the keys it has commands for itself.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Tform1Controls.cpp
    void createControls();
    // Tform1Screen.cpp: centred on the screen's available area; a window that does not fit
    // opens at its top left, its client area scrolling.
    void fitClientArea(QWidget *client);
    void placeOnScreen();
    // Tform1Menu.cpp
    void createActions();
    void createMenus();
    void saveDiagramFile();
    void saveWorksheetFile();
    void printWorksheetPages();
    void openPuzzleList();
    void openFinder();
    void openSeries();
    void saveSeries();
    void startSeries(PuzzleSeries series);
    void keepSeriesProgress();
    void copySelection();
    void copyDiagram();
    void showGuide();
    void showAbout();

    void wireEvents();
    // Runs `change` on the form as a handler (what escapes goes to the error box), then shows
    // what the form says.
    void act(const std::function<void(KannenForm &form)> &change);
    // Shows the form: the edits, the lists and their choices, the texts, the game and the
    // diagram, each only where it changed.
    void showForm();
    void showChoice(ListBox *list, std::int64_t selected, std::int64_t caret);
    void showReadable(QLineEdit *edit, bool readable);
    // The selection of a list changed by the user (mouse, keys the list keeps).
    void listChosen(KannenForm::List list);
    void listKey(KannenForm::List list, ListBox *box, int key);
    // The diagram for the form's state, shown at once (made anew when it changed).
    void showDiagram();
    [[nodiscard]] QImage renderDiagramImage(const PaintBox::Key &key);
    [[nodiscard]] std::function<void()> guarded(void (Tform1::*handler)());

    ErrorBox m_errorBox;
    DesktopDialogs m_dialogs;
    KannenForm m_form;
    // What the controls show of the form, so a change shows only what changed.
    std::uint64_t m_shownList = 0;
    std::uint64_t m_shownSteps = 0;
    std::uint64_t m_shownAnnouncements = 0; // the game's announcements spoken
    bool m_showing = false; // the form's choices are being shown: the lists' signals are ours

    MainMenu *m_menu = nullptr;
    QScrollArea *m_scroll = nullptr; // around the client area on a screen too small for it
    QPointer<QWidget> m_lastFocus;   // the control that had the focus last
    SolutionListModel *m_solutions = nullptr;
    StepListModel *m_steps = nullptr;
    QAction *m_shortestWaysAction = nullptr;
    QAction *m_distanceMapAction = nullptr;
    QAction *m_seriesAction = nullptr;
    QAction *m_seriesNextAction = nullptr;
    QAction *m_seriesStartOverAction = nullptr;
    GameMode *m_game = nullptr;
    QPointer<GuideWindow> m_guide;           // made when first asked for
    QPointer<PuzzleListDialog> m_puzzleList; // made when first asked for
    QPointer<PuzzleFinderDialog> m_finder;   // made when first asked for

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
    QLabel *m_listReason = nullptr; // in LBox2: why LBox1 holds no solution, once that is chosen
};
