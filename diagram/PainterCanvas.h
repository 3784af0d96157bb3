#pragma once
// The canvas over a QPainter: an off-screen QImage for the window, an SVG or PDF device for
// kannen. On an image of device pixel ratio 1 the figures hit exactly the pixels the canvas
// conventions name; on a scaled image or a vector device they are drawn through the centres of
// the same logical pixels, so a high-density picture is the sharp version of the same one.

#include "Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <optional>

class PainterCanvas final : public Canvas
{
public:
    // `painter` is active and outlives the canvas, which sets its pen, brush and font.
    explicit PainterCanvas(QPainter &painter);

    void setPenColor(QRgb color) override;
    void setPenWidth(int width) override;
    void setPenStyle(PenStyle style) override;
    void setBrushColor(QRgb color) override;
    void setBrushStyle(BrushStyle style) override;
    void setFontName(const QString &name) override;
    void setFontSize(int points) override;
    void setFontEscapement(int tenthsOfDegree) override;

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const QPoint> points) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const QString &text) override;
    [[nodiscard]] int TextWidth(const QString &text) override;
    [[nodiscard]] int TextHeight(const QString &text) override;

private:
    // Pen and brush reach the painter only before Qt draws: a path sets them four times per
    // step, mostly for lines that do not go through Qt.
    void syncPenAndBrush();
    void changeFont();
    [[nodiscard]] const QFontMetrics &metrics();
    // Where a figure through pixel (x, y) is drawn: the pixel itself on the exact grid, its
    // centre otherwise.
    [[nodiscard]] QPointF through(int x, int y) const;
    [[nodiscard]] QRectF boxLessRightAndBottom(int x1, int y1, int x2, int y2) const;
    // The pen's line written straight into the image: Qt's own thin lines cost several times
    // as much, and a path of thousands of steps has to fit into a frame.
    void rasterLine(QPoint from, QPoint to);

    // Step numbers are digits only; they are measured and drawn without shaping each text.
    struct DigitGlyphs
    {
        QRawFont font;
        quint32 glyph[10] = {};
        qreal advance[10] = {};
    };
    [[nodiscard]] const DigitGlyphs *digitGlyphs(const QString &text);

    QPainter &m_painter;
    bool m_pixelGrid;
    QImage *m_image = nullptr; // the device, when its pixels can be written directly

    QRgb m_penColor = clBlack;
    int m_penWidth = 1;
    PenStyle m_penStyle = PenStyle::psSolid;
    QRgb m_brushColor = clWhite;
    BrushStyle m_brushStyle = BrushStyle::bsSolid;
    bool m_painterOutOfDate = true;
    QString m_fontName = QStringLiteral("Tahoma");
    int m_fontSize = 8;
    int m_fontEscapement = 0;
    QFont m_font;
    std::optional<QFontMetrics> m_metrics;
    std::optional<DigitGlyphs> m_digits;
    QList<quint32> m_glyphs;
    QList<QPointF> m_glyphPositions;
    QGlyphRun m_glyphRun;
    QPoint m_penPosition;
};
