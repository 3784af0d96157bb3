#pragma once
// A small picture of the three cans for the pouring game: each can drawn to the scale of the
// largest capacity, filled to its contents, its letter above it and contents / capacity below.

#include "CanState.h"
#include "Canvas.h"
#include "Pour.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

inline constexpr Color clAqua = rgb(0, 255, 255);

// The frame around a can that holds the goal once the game is won.
inline constexpr Color clReachedGreen = rgb(0, 160, 0);
inline constexpr int kReachedFrameWidth = 3;

// The frame around the can chosen first, which waits for the can to pour into.
inline constexpr Color clChosenCan = rgb(230, 120, 0);

// What the picture shows, and what it says of itself to assistive technology: the cans of
// `caps` holding `state`; with `reachedGoal` the game is won and the cans that hold that volume
// are framed; `chosen` waits for the can to pour into. `labels` name each can as a control
// ("Kanne A, 8 von 8"), `description` the whole picture.
struct CansScene
{
    Capacities caps;
    CanState state{1, 0, 0};
    std::optional<std::int32_t> reachedGoal;
    std::optional<Can> chosen;
    std::array<std::string, 3> labels;
    std::string description;

    friend bool operator==(const CansScene &, const CansScene &) = default;
};

// Paints the picture into a box of `box` pixels, on a white ground. `state` fits `caps`. With
// `reachedGoal`, each can that holds that volume is framed in green; `chosen` is framed in
// orange.
void paintCans(Canvas &canvas, Size box, const Capacities &caps, const CanState &state,
               std::optional<std::int32_t> reachedGoal = {}, std::optional<Can> chosen = {});
// The same for a scene.
void paintCans(Canvas &canvas, Size box, const CansScene &scene);

// The can whose column of a picture of `box` pixels holds `point`: a third of the width each,
// the whole height, so that a finger finds it; nothing outside the picture.
[[nodiscard]] std::optional<Can> canAt(Size box, Point point);
