#pragma once

#include <QIcon>

// Three milk cans, 64 x 64 pixels, for the window and the task bar.
[[nodiscard]] QIcon applicationIcon();

// The program's names, which its settings' file is named by too, and its icon.
void nameApplication();
