#pragma once
// The one typeface of the window and the worksheet: "Verdana", and where it is missing the
// installed sans-serif closest to it. DejaVu Sans descends from Bitstream Vera, drawn to the same
// wide, open proportions.

#include <QFont>
#include <QStringList>

// The program's font at `pixelSize` pixels (points, where the painter draws in points).
[[nodiscard]] inline QFont programFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Bitstream Vera Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}
