/*
 * Answers the tooltip events of watched line edits with the edit's whole text, but only while that
 * text does not fit. The width is measured anew at each event, so a changed text, font or size
 * needs no bookkeeping.
 */
#include "CutOffToolTip.h"

#include "PlainToolTip.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace {

// Pixels QLineEdit keeps free on either side of its text, inside its contents.
constexpr int kEditTextMargin = 2;

} // namespace

CutOffToolTip::CutOffToolTip(QObject *parent) : QObject(parent) {}

void CutOffToolTip::watch(QLineEdit *edit)
{
    edit->installEventFilter(this);
}

bool CutOffToolTip::isCutOff(const QLineEdit &edit)
{
    // The option describes the edit as the style expects it, so the style returns the contents
    // rectangle for the edit's present size and frame.
    QStyleOptionFrame frame;
    frame.initFrom(&edit);
    frame.rect = edit.rect();
    frame.lineWidth = edit.hasFrame()
                          ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &edit)
                          : 0;
    const QRect contents = edit.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, &edit)
                               .marginsRemoved(edit.textMargins());
    // Contents 60 pixels wide leave room for 56; a text of exactly 56 still fits.
    const int room = contents.width() - 2 * kEditTextMargin;
    return edit.fontMetrics().horizontalAdvance(edit.text()) > room;
}

bool CutOffToolTip::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit || event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    if (isCutOff(*edit))
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                           plainToolTip(edit->text()), edit);
    else
        QToolTip::hideText();
    // Handled in both cases, so the edit does not go on to show a tooltip of its own.
    return true;
}
