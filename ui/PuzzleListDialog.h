#pragma once
// "Arbeitsblatt mit mehreren Rätseln …": the list of puzzles typed or handed over from the
// finder, what does not read in it, and the worksheet printed or saved as a PDF. The list and
// its reading are the form's; the dialog shows them.

#include "DesktopDialogs.h"

#include <QDialog>
#include <functional>

class KannenForm;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class PuzzleListDialog : public QDialog
{
    Q_OBJECT

public:
    // `change` runs a change of the form as the window runs its handlers (errors shown once).
    // `play` plays the list as a series.
    PuzzleListDialog(KannenForm &form, const DesktopDialogs &dialogs,
                     std::function<void(const std::function<void(KannenForm &)> &)> change,
                     std::function<void()> play, QWidget *parent);

    // Shows what the form holds now: the list as typed and whether it reads.
    void showForm();

private:
    void print();
    void save();

    KannenForm &m_form;
    const DesktopDialogs &m_dialogs;
    std::function<void(const std::function<void(KannenForm &)> &)> m_change;
    QPlainTextEdit *m_list = nullptr;
    QLabel *m_error = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_play = nullptr;
    std::function<void()> m_playSeries;
    bool m_showing = false;
};
