/*
 * Turns HTML-looking text into markup that displays it literally.
 */
#include "PlainToolTip.h"

#include <QTextDocument>

QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Only the text is escaped; the paragraph must stay markup for `pre` to work.
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}
