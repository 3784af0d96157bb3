/*
 * Keeps four texts and four up-down ranges, tied together only by the edit's index. Setting a text
 * leaves the up-down's position alone, and a step reads the text but changes only the position.
 * The stepped number therefore counts in volumes() only once the caller hands the returned text to
 * setText().
 */
#include "VolumeEdits.h"

#include "NumberReading.h"
#include "UpDownStep.h"

#include <cassert>
#include <utility>

// Each position starts at the number its text shows; the first range begins at 3, the others at 1.
VolumeEdits::VolumeEdits()
    : m_texts{"8", "5", "3", "4"}, m_upDowns{{{3, 15, 8}, {1, 15, 5}, {1, 15, 3}, {1, 15, 4}}}
{
}

const std::string &VolumeEdits::text(int edit) const
{
    assert(edit >= 0 && edit < kEdits);
    return m_texts[std::size_t(edit)];
}

void VolumeEdits::setText(int edit, std::string text)
{
    assert(edit >= 0 && edit < kEdits);
    m_texts[std::size_t(edit)] = std::move(text);
}

void VolumeEdits::setVolumes(const DiagramVolumes &volumes)
{
    const std::int32_t numbers[] = {volumes.capA, volumes.capB, volumes.capC, volumes.goal};
    for (int edit = 0; edit < kEdits; ++edit)
        m_texts[std::size_t(edit)] = std::to_string(numbers[edit]);
}

std::string VolumeEdits::upDownStep(int edit, int delta)
{
    assert(edit >= 0 && edit < kEdits);
    UpDownRange &upDown = m_upDowns[std::size_t(edit)];
    // With the range 1 to 15, "20" is first held to 15, so a step of -1 gives 14 and +1 stays at
    // 15.
    upDown.position =
        steppedPosition(upDown.min, upDown.max, upDown.position, m_texts[std::size_t(edit)], delta);
    return std::to_string(upDown.position);
}

const VolumeEdits::UpDownRange &VolumeEdits::upDown(int edit) const
{
    assert(edit >= 0 && edit < kEdits);
    return m_upDowns[std::size_t(edit)];
}

DiagramVolumes VolumeEdits::volumes() const
{
    return {ReadVolume(m_texts[0]), ReadVolume(m_texts[1]), ReadVolume(m_texts[2]),
            ReadVolume(m_texts[3])};
}

bool VolumeEdits::isReadable(int edit) const
{
    assert(edit >= 0 && edit < kEdits);
    return readsAsVolume(m_texts[std::size_t(edit)]);
}

bool VolumeEdits::allReadable() const
{
    for (int edit = 0; edit < kEdits; ++edit) {
        if (!isReadable(edit))
            return false;
    }
    return true;
}

std::optional<std::string> VolumeEdits::unreadable() const
{
    return unreadableVolume(m_texts);
}
