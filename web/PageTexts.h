#pragma once
// The page's words for the guide and the "Über" box, which are the window's texts
// (ProgramTexts.h), as are the game's status, the descriptions and the worksheet's texts.

#include "ProgramTexts.h"

// The page's buttons and keys, as the guide and the "Über" box name them; Alt+N starts a game
// anew, since browsers keep Ctrl+N for a new window.
[[nodiscard]] CommandWords pageCommandWords();
