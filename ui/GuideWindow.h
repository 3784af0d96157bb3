#pragma once
// Hilfe › Anleitung: a short guide in a window of its own, beside the main window, that stays
// open while the user tries what it says. Esc and Ctrl+W close it.

#include <QWidget>

class QTextBrowser;

class GuideWindow : public QWidget
{
    Q_OBJECT
public:
    explicit GuideWindow(QWidget *parent = nullptr);

    // The guide's text as it is shown.
    [[nodiscard]] QString text() const;

    // Shows the guide and brings it to the front. The first time, it opens beside `window`
    // (placed as guideFrame() says, on `window`'s screen); after that it stays where the user
    // leaves it. `keepClear` is `window`'s menu bar in global coordinates.
    void showBeside(const QWidget &window, const QRect &keepClear);

private:
    QTextBrowser *m_browser = nullptr;
    bool m_placed = false;
};

// The frame of a window of `size` (plus `frame` around it) that opens beside the window framed
// by `beside`, within `area`: on the side with more room, its top level with `beside`'s, as wide
// as the room there allows down to `minimumWidth`. Where neither side has that room, at the
// area's right edge below `keepClear`, so it covers part of the window but not its menu.
[[nodiscard]] QRect guideFrame(const QRect &beside, const QRect &keepClear, const QRect &area,
                               QSize size, const QMargins &frame, int minimumWidth);

// The guide: the puzzle, what the diagram shows, the two lists, the game and its keys (HTML).
[[nodiscard]] QString guideHtml();
