#pragma once
// The four edits of the volumes: each text as typed, and the range and position of the up-down
// bound to it. Which volume a text reads as, and whether it reads at all, is VolumeCheck's; the
// edits only hold the texts and step the up-downs.

#include "DiagramVolumes.h"
#include "VolumeCheck.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class VolumeEdits
{
public:
    static constexpr int kEdits = 4; // capA, capB, capC, goal

    struct UpDownRange
    {
        std::int32_t min;
        std::int32_t max;
        std::int32_t position;
    };

    // The window's start: 8, 5 and 3 with the goal 4.
    VolumeEdits();

    // 0 <= edit < kEdits.
    [[nodiscard]] const std::string &text(int edit) const;
    [[nodiscard]] const VolumeTexts &texts() const { return m_texts; }
    void setText(int edit, std::string text);
    void setTexts(const VolumeTexts &texts) { m_texts = texts; }
    // The volumes written out as numbers, as if typed.
    void setVolumes(const DiagramVolumes &volumes);

    // The up-down's arrow: one step (+1 or -1) from the edit's number held within the up-down's
    // range, or from its last position when the edit holds no number. The up-down takes the new
    // position; the text it writes into the edit is returned, the edit's own text stays.
    [[nodiscard]] std::string upDownStep(int edit, int delta);
    [[nodiscard]] const UpDownRange &upDown(int edit) const;

    // The volumes as ReadVolume reads the texts, each at least 1.
    [[nodiscard]] DiagramVolumes volumes() const;
    // Whether the edit's text reads as a volume of its own, and whether all four do.
    [[nodiscard]] bool isReadable(int edit) const;
    [[nodiscard]] bool allReadable() const;
    // The first text that does not, named, with the range of volumes; nothing when all read.
    [[nodiscard]] std::optional<std::string> unreadable() const;

private:
    VolumeTexts m_texts;
    std::array<UpDownRange, kEdits> m_upDowns;
};
