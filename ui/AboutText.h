#pragma once
// What the "Über Kannenspiel" box says.

#include <QString>

inline const QString kAboutTitle = QStringLiteral("Über Kannenspiel");

// The program's name and version, one sentence on what it does, and its licence.
[[nodiscard]] QString aboutText();
