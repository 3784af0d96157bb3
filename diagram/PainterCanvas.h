#pragma once
// The canvas over a QPainter: an off-screen QImage for the window, an SVG or PDF device for
// kannen. On an image the figures hit exactly the pixels the canvas conventions name; with a
// device pixel ratio above 1 each logical pixel is a block of device pixels and the lines run
// at the finer resolution, so a high-density picture is the sharp version of the same one. On
// a vector device figures run through the centres of the same logical pixels. Texts come as
// UTF-8 and are drawn with Qt's fonts.
#include "SettingsCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <cstdint>
#include <optional>

class PainterCanvas final : public SettingsCanvas
{
public:
    // `painter` is active and outlives the canvas, which sets its pen, brush and font.
    explicit PainterCanvas(QPainter &painter);

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const Point> points) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Ring(int x, int y, double inner, double outer) override;
    void TextOut(int x, int y, const std::string &text) override;
    [[nodiscard]] int TextWidth(const std::string &text) override;
    [[nodiscard]] int TextHeight(const std::string &text) override;

private:
    // Pen and brush reach the painter only before Qt draws: a path sets them four times per
    // step, mostly for lines that do not go through Qt.
    void syncPenAndBrush();
    [[nodiscard]] QBrush brush() const;
    void penOrBrushChanged() override { m_painterOutOfDate = true; }
    void fontChanged() override;
    [[nodiscard]] const QFontMetrics &metrics();
    // Where a figure through pixel (x, y) is drawn: the pixel itself on the exact grid, its
    // centre otherwise.
    [[nodiscard]] QPointF through(int x, int y) const;
    [[nodiscard]] QRectF boxLessRightAndBottom(int x1, int y1, int x2, int y2) const;
    // The pen's line written straight into the image: Qt's own thin lines cost several times
    // as much, and a path of thousands of steps has to fit into a frame.
    void rasterLine(QPoint from, QPoint to);

    // A path draws the same disc thousands of times: on an image it is drawn once into a tile
    // and the tile copied, which gives the same pixels at a fraction of the cost.
    struct EllipseTile
    {
        QSize box;
        Color penColor;
        int penWidth;
        PenStyle penStyle;
        Color brushColor;
        BrushStyle brushStyle;
        QImage image;
    };
    [[nodiscard]] const QImage &ellipseTile(QSize box);
    // The device pixel in which logical pixel v begins.
    [[nodiscard]] std::int64_t device(std::int64_t v) const;

    // Step numbers are digits only; they are measured and drawn without shaping each text.
    struct DigitGlyphs
    {
        QRawFont font;
        quint32 glyph[10] = {};
        qreal advance[10] = {};
    };
    [[nodiscard]] const DigitGlyphs *digitGlyphs(const std::string &text);

    QPainter &m_painter;
    // On an SVG device a cross hatch is drawn as lines, not as a pattern.
    bool m_hatchAsLines = false;
    QImage *m_image = nullptr; // the device, when its pixels can be written directly
    qreal m_scale = 0;         // then its device pixels per logical pixel, at least 1
    bool m_pixelGrid;          // one device pixel per logical pixel, no transformation

    bool m_painterOutOfDate = true;
    QFont m_font;
    std::optional<QFontMetrics> m_metrics;
    std::optional<DigitGlyphs> m_digits;
    std::optional<EllipseTile> m_ellipseTile;
    QList<quint32> m_glyphs;
    QList<QPointF> m_glyphPositions;
    QGlyphRun m_glyphRun;
    QPoint m_penPosition;
};
