#pragma once
// Tooltips that show their text as it is. A tooltip is a label that reads its text as HTML
// wherever Qt::mightBeRichText() takes it for HTML, so a typed "<b>" would turn the tooltip bold
// and an "<img>" would load a picture.

#include <QString>

// `text` as a tooltip shows it literally, line breaks kept: unchanged where Qt reads it as plain
// text anyway, else escaped into HTML that keeps its blanks and lines. Empty stays empty (no
// tooltip).
[[nodiscard]] QString plainToolTip(const QString &text);
