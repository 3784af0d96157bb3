#pragma once
// Hilfe › Anleitung: a short guide in a window of its own, beside the main window, that stays
// open while the user tries what it says.

#include <QWidget>

class QTextBrowser;

class GuideWindow : public QWidget
{
    Q_OBJECT
public:
    explicit GuideWindow(QWidget *parent = nullptr);

    // The guide's text as it is shown.
    [[nodiscard]] QString text() const;

private:
    QTextBrowser *m_browser = nullptr;
};

// The guide: the puzzle, what the diagram shows, the two lists, the game and its keys (HTML).
[[nodiscard]] QString guideHtml();
