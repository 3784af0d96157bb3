#pragma once
// A small picture of the three cans for the pouring game: each can drawn to the scale of the
// largest capacity, filled to its contents, its letter above it and contents / capacity below.

#include "CanState.h"
#include "Canvas.h"
#include "Pour.h"

inline constexpr Color clAqua = rgb(0, 255, 255);

// Paints the picture into a box of `box` pixels, on a white ground. `state` fits `caps`.
void paintCans(Canvas &canvas, Size box, const Capacities &caps, const CanState &state);
