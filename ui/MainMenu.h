#pragma once
// The window's menu bar: Datei, Bearbeiten, Ansicht and Hilfe, with mnemonics and the
// platform's standard shortcuts. It holds the actions; the window connects them.

#include "ProgramTexts.h"

#include <QKeySequence>
#include <QMenuBar>

// The keys of the two modes. Each acts from every control: an edit keeps Ctrl with some letters
// for its own commands (Ctrl+U deletes its text), which are left to it.
inline const QKeySequence kShortestWaysKey{Qt::CTRL | Qt::Key_K};
inline const QKeySequence kDistanceMapKey{Qt::CTRL | Qt::Key_E};
inline const QKeySequence kGameKey{Qt::CTRL | Qt::Key_G};
// "Nächstes Rätsel" while a series is played: a letter of its own, as H is the hint's; no menu,
// game or edit command has it, and an edit with the focus keeps it for its text.
inline const QKeySequence kSeriesNextKey{Qt::Key_N};

// The menu's words and keys for the guide and the "Über" box, the keys as the menu shows them
// and HTML-escaped.
[[nodiscard]] CommandWords windowCommandWords();

class MainMenu : public QMenuBar
{
    Q_OBJECT
public:
    explicit MainMenu(QWidget *parent = nullptr);

    [[nodiscard]] QAction *saveDiagramAction() const { return m_saveDiagram; }
    [[nodiscard]] QAction *printWorksheetAction() const { return m_printWorksheet; }
    [[nodiscard]] QAction *saveWorksheetAction() const { return m_saveWorksheet; }
    [[nodiscard]] QAction *puzzleListAction() const { return m_puzzleList; }
    [[nodiscard]] QAction *finderAction() const { return m_finder; }
    [[nodiscard]] QAction *openSeriesAction() const { return m_openSeries; }
    [[nodiscard]] QAction *saveSeriesAction() const { return m_saveSeries; }
    [[nodiscard]] QAction *quitAction() const { return m_quit; }
    [[nodiscard]] QAction *copyAction() const { return m_copy; }
    [[nodiscard]] QAction *copyDiagramAction() const { return m_copyDiagram; }
    [[nodiscard]] QAction *guideAction() const { return m_guide; }
    [[nodiscard]] QAction *aboutAction() const { return m_about; }

    // Adds a mode to the Ansicht menu, which the bar shows only once it holds one.
    void addViewAction(QAction *action);
    [[nodiscard]] QMenu *viewMenu() const { return m_view; }

private:
    QAction *m_saveDiagram = nullptr;
    QAction *m_printWorksheet = nullptr;
    QAction *m_saveWorksheet = nullptr;
    QAction *m_puzzleList = nullptr;
    QAction *m_finder = nullptr;
    QAction *m_openSeries = nullptr;
    QAction *m_saveSeries = nullptr;
    QAction *m_quit = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_copyDiagram = nullptr;
    QAction *m_guide = nullptr;
    QAction *m_about = nullptr;
    QMenu *m_view = nullptr;
};
