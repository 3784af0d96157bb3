#pragma once
// What the "Über Kannenspiel" box says in the window.

#include "ProgramTexts.h"

#include <QString>

inline const QString kAboutTitle = QString::fromUtf8(kAboutBoxTitle);

// The program's name and version, what it does, and its licence, with Qt's.
[[nodiscard]] QString aboutText();
