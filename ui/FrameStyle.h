#pragma once
// Frames of one pixel that stay whole at fractional scales. A frame line one logical pixel wide
// falls across device pixels at 125 % or 150 %, and the contents painted beside it cover what
// is left of it; this style draws the frames of the text box and the lists on whole device
// pixels that the contents leave free. At whole scales, and with any style but Fusion, it draws as
// the style it wraps.

#include <QProxyStyle>

class FrameStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Wraps the application's style; the widgets that use it do not own it.
    explicit FrameStyle(QObject *parent = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
