#pragma once
// "Rätsel suchen …": the finder's inputs, its search in the background with progress and a way
// to stop it, and its table, hardest first; a chosen row opens its puzzle in the window, chosen
// rows go onto a worksheet. What the search finds and says is PuzzleSearch's; the dialog shows it.

#include "PuzzleSearch.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <thread>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class PuzzleRowsModel;
class PuzzleRowsView;

class PuzzleFinderDialog : public QDialog
{
    Q_OBJECT

public:
    // `open` opens a puzzle in the window; `worksheet` takes a list of puzzles for a worksheet.
    PuzzleFinderDialog(std::function<void(const WorksheetPuzzle &)> open,
                       std::function<void(const std::string &)> worksheet, QWidget *parent);
    // A search still running is stopped and waited for; the table lets go of its rows.
    ~PuzzleFinderDialog() override;

    [[nodiscard]] const PuzzleSearch &search() const { return m_search; }

private:
    void startOrStop();
    void searchEnded();
    void showSearch();
    void showInputs();
    [[nodiscard]] PuzzleSearch::Inputs inputs() const;
    [[nodiscard]] std::vector<FoundPuzzle> chosenRows() const;
    void openRow(int row);

    std::function<void(const WorksheetPuzzle &)> m_open;
    std::function<void(const std::string &)> m_worksheet;
    PuzzleSearch m_search;
    std::thread m_thread;
    QLineEdit *m_maxCapacity = nullptr;
    QLineEdit *m_pours = nullptr;
    QCheckBox *m_shortest = nullptr;
    QCheckBox *m_withoutMirrors = nullptr;
    QLabel *m_inputError = nullptr;
    QPushButton *m_start = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_status = nullptr;
    PuzzleRowsView *m_table = nullptr;
    PuzzleRowsModel *m_rows = nullptr;
    QPushButton *m_openRow = nullptr;
    QPushButton *m_toWorksheet = nullptr;
    QTimer *m_poll = nullptr;
};
