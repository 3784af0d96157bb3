#pragma once
// One round of "Selbst umfüllen" as the window and the page play it: the game, the note on what
// the player last did at the current state, the target of the pour the last hint named, and the
// least pours from the start; or, while a volume does not read, no game and the reason. The
// controls around it (buttons, keys, lists, the cans) only show what this holds, and hand it
// every move through the form.

#include "CansPicture.h"
#include "DiagramVolumes.h"
#include "GameMarks.h"
#include "GameTexts.h"
#include "LatticeDiagram.h"
#include "PouringGame.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class GameRound
{
public:
    // A new game for `volumes`; none while `unreadable` names a volume that does not read.
    void start(const DiagramVolumes &volumes, std::optional<std::string> unreadable = {});
    // Back to no game and no note.
    void stop();

    // The game being played; null before start(), after stop() and while a volume does not read.
    [[nodiscard]] const PouringGame *game() const { return m_game ? &*m_game : nullptr; }

    // Pours, unless the goal is reached, and says whether it poured; a pour that moves nothing
    // is noted as refused, so the status changes either way while a game runs.
    bool pour(Pour pour);
    // The rest return whether what the round shows changed.
    // A can's letter: the first names the source, the next one the target, and then it pours.
    // The same letter twice keeps the source.
    bool canKey(Can can);
    // Drops a source letter that waits for its target; whether there was one.
    bool cancelLetter();
    // The can chosen first, waiting for the one to pour into (by a tap or its letter).
    [[nodiscard]] std::optional<Can> chosenCan() const { return m_note.source; }
    bool undo();
    bool redo();
    bool restart();
    // Names the next pour of a shortest way and marks its target; nothing once solved, and
    // nothing where no pours reach the goal (the status says so from the start).
    bool hint();
    // Pours into the target nearest to `click` in a diagram of `box` pixels, if one lies near
    // enough (`reach` pixels of the box: more where a finger taps a diagram shown smaller);
    // whether it poured. A click that pours nothing drops a waiting first letter.
    bool pourAt(Point click, Size box, int reach = kTargetClickRadius);
    // The reach for pourAt where the diagram is shown at `shownScale` screen pixels to its own:
    // the window's kTargetClickRadius, and at least a finger's kFingerReach screen pixels where
    // it is shown smaller; every target where it is shown at no size.
    [[nodiscard]] static int reachFor(double shownScale);
    // A tap or a click on a can: the first chooses it, a second can pours the first into it, the
    // first again drops it.
    void canTap(Can can);
    // A tap on the cans' picture of `box` pixels at `point`: on a can as canTap, elsewhere it
    // drops a chosen can.
    void cansTap(Point point, Size box);
    // A can dragged onto another in the picture pours the one into the other; a drag that ends
    // on the can it began on taps it.
    void cansDrag(Point from, Point to, Size box);

    // The pours offered: none once the goal is reached (until an undo or a new start).
    [[nodiscard]] std::vector<PouringGame::Move> moves() const;
    // Where the states of moves() lie in a diagram of `box` pixels, in their order.
    [[nodiscard]] std::vector<Point> targetPoints(Size box) const;

    // Which of the game's commands can act now.
    struct Commands
    {
        bool undo = false;
        bool redo = false;
        bool restart = false;
        bool hint = false;
    };
    [[nodiscard]] Commands commands() const;

    // Whether the player points with a finger: the status speaks of tapping then.
    void setTouch(bool touch)
    {
        m_touch = touch;
        changed();
    }
    [[nodiscard]] bool isTouch() const { return m_touch; }
    // The status: the game's, or which volume to mend; in a series a success is told briefly.
    [[nodiscard]] std::string statusText(GameStatusPlace place = GameStatusPlace::OnItsOwn) const;
    // What a screen reader announces of the last pour, undo, redo, new start, hint, refusal or
    // letter (the status's last line says the same: "A in B: A 3, B 5, C 0"); empty before the
    // first and without a game.
    [[nodiscard]] std::string announcement() const;
    // Counts the announcements made, so that a face speaks the same words again when they come
    // again (a pour taken back and poured again twice).
    [[nodiscard]] std::uint64_t announcements() const { return m_announcements; }
    // The rings of the current state and the targets; nothing without a game.
    [[nodiscard]] DiagramOverlay marks() const;
    // The cans picture as the faces show it, with its labels and its description; the goal is
    // framed only once solved. Nothing without a game.
    [[nodiscard]] std::optional<CansScene> cans() const;

    // Counts every change of what the round shows (the game, the note, the status), so that the
    // form shows the game again only after a move that changed it.
    [[nodiscard]] std::uint64_t revision() const { return m_revision; }

private:
    void clearNote();
    // What the round shows changed.
    void changed() { ++m_revision; }
    // A pour, undo, redo or new start done: noted, and announced.
    void noteDone(GameAction action, std::optional<Pour> pour);
    // A hint, a refusal or a letter noted: announced.
    void announce() { ++m_announcements; }

    std::optional<PouringGame> m_game;
    std::optional<std::string> m_unreadable;
    GameNote m_note;
    std::optional<CanState> m_hinted;
    PourHint m_fewest;
    bool m_touch = false;
    std::uint64_t m_announcements = 0;
    std::uint64_t m_revision = 0;
};
