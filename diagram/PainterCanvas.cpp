#include "PainterCanvas.h"

#include "QtPaintValues.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Qt's raster engine keeps coordinates in fixed point; points far off the picture (only a step
// line that no run wrote can give them) are pulled in along their line before drawing.
constexpr double kFarAway = 1 << 22;

bool clipToNearField(QPointF &from, QPointF &to)
{
    double t0 = 0.0;
    double t1 = 1.0;
    const double d[2] = {to.x() - from.x(), to.y() - from.y()};
    const double p[2] = {from.x(), from.y()};
    for (int axis = 0; axis < 2; ++axis) {
        for (const double bound : {-kFarAway, kFarAway}) {
            const double inside = bound < 0 ? p[axis] - bound : bound - p[axis];
            const double rate = bound < 0 ? -d[axis] : d[axis];
            if (rate == 0.0) {
                if (inside < 0.0)
                    return false;
                continue;
            }
            const double t = inside / rate;
            if (rate < 0.0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
    }
    if (t0 > t1)
        return false;
    const QPointF start = from;
    from = start + t0 * QPointF(d[0], d[1]);
    to = start + t1 * QPointF(d[0], d[1]);
    return true;
}

bool isFar(QPointF p)
{
    return std::abs(p.x()) > kFarAway || std::abs(p.y()) > kFarAway;
}

bool isFar(QPoint p)
{
    return isFar(QPointF(p));
}

// Qt's cross hatch sets the pixels (x, y) with x - y or x + y + 1 a multiple of 8, counted from
// the painter's origin: through their centres run the lines x - y = 8k and x + y = 8k. Lines as
// wide as a pixel's share of such a diagonal cover the same part of the area.
constexpr int kHatchSpacing = 8;
const double kHatchWidth = std::sqrt(0.5);

// The parts of the hatch lines inside `polygon` (even-odd, as Qt fills it), in `color`.
void drawHatchLines(QPainter &painter, const QPolygonF &polygon, Color color)
{
    if (polygon.size() < 3)
        return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(color), kHatchWidth, Qt::SolidLine, Qt::FlatCap));
    std::vector<double> crossings;
    for (const int slope : {1, -1}) {
        // Along a line of this slope, x - slope * y is constant.
        const auto level = [slope](QPointF p) { return p.x() - slope * p.y(); };
        double low = level(polygon.front());
        double high = low;
        for (const QPointF &p : polygon) {
            low = std::min(low, level(p));
            high = std::max(high, level(p));
        }
        for (double c = std::ceil(low / kHatchSpacing) * kHatchSpacing; c <= high;
             c += kHatchSpacing) {
            crossings.clear();
            for (qsizetype i = 0; i < polygon.size(); ++i) {
                const QPointF p = polygon[i];
                const QPointF q = polygon[(i + 1) % polygon.size()];
                if ((level(p) <= c) == (level(q) <= c))
                    continue;
                const double t = (c - level(p)) / (level(q) - level(p));
                crossings.push_back(p.x() + t * (q.x() - p.x()));
            }
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                const double x0 = crossings[i];
                const double x1 = crossings[i + 1];
                if (x1 > x0)
                    painter.drawLine(QPointF(x0, slope * (x0 - c)), QPointF(x1, slope * (x1 - c)));
            }
        }
    }
    painter.restore();
}

} // namespace

PainterCanvas::PainterCanvas(QPainter &painter) : m_painter(painter)
{
    // SVG viewers differ in how they read a pattern (Qt's own renderer draws none); the hatch
    // goes into the file as lines, which all of them draw.
    m_hatchAsLines = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::SVG;
    QPaintDevice *device = painter.device();
    if (device && device->devType() == QInternal::Image && painter.worldTransform().isIdentity()) {
        auto *image = static_cast<QImage *>(device);
        const qreal ratio = image->devicePixelRatio();
        if ((image->format() == QImage::Format_RGB32 ||
             image->format() == QImage::Format_ARGB32_Premultiplied) &&
            ratio >= 1.0 && ratio <= 16.0) {
            m_image = image;
            m_scale = ratio;
        }
    }
    m_pixelGrid = m_scale == 1.0;
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // Hatches in logical pixels, so a high-density picture has the same hatch, only sharper.
    m_painter.setRenderHint(QPainter::NonCosmeticBrushPatterns, true);
    m_painter.setBackgroundMode(Qt::TransparentMode); // hatch gaps keep what lies beneath
    syncPenAndBrush();
    fontChanged();
}

void PainterCanvas::syncPenAndBrush()
{
    if (!m_painterOutOfDate)
        return;
    m_painterOutOfDate = false;
    if (penStyle() == PenStyle::psClear)
        m_painter.setPen(Qt::NoPen);
    else // flat ends: a line ends where its end pixel begins
        m_painter.setPen(QPen(QColor(penColor()), std::max(penWidth(), 1), Qt::SolidLine,
                              Qt::FlatCap, Qt::MiterJoin));
    m_painter.setBrush(brush());
}

QBrush PainterCanvas::brush() const
{
    switch (brushStyle()) {
    case BrushStyle::bsSolid:
        return QBrush(QColor(brushColor()), Qt::SolidPattern);
    case BrushStyle::bsDiagCross:
        return QBrush(QColor(brushColor()), Qt::DiagCrossPattern);
    case BrushStyle::bsClear:
        break;
    }
    return QBrush(Qt::NoBrush);
}

void PainterCanvas::fontChanged()
{
    m_font = QFont(QString::fromStdString(fontName()));
    m_font.setStyleHint(QFont::SansSerif);
    m_font.setPixelSize(fontPixelSize());
    m_painter.setFont(m_font);
    m_metrics.reset();
    m_digits.reset();
}

const QFontMetrics &PainterCanvas::metrics()
{
    if (!m_metrics)
        m_metrics.emplace(m_font, m_painter.device());
    return *m_metrics;
}

QPointF PainterCanvas::through(int x, int y) const
{
    return m_pixelGrid ? QPointF(x, y) : QPointF(x + 0.5, y + 0.5);
}

QRectF PainterCanvas::boxLessRightAndBottom(int x1, int y1, int x2, int y2) const
{
    // A figure through the pixels x1 .. x2 - 1 and y1 .. y2 - 1.
    return QRectF(through(x1, y1), through(x2 - 1, y2 - 1)).normalized();
}

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    syncPenAndBrush();
    const QRect area = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
    if (m_hatchAsLines && brushStyle() == BrushStyle::bsDiagCross)
        drawHatchLines(m_painter, QPolygonF(QRectF(area.topLeft(), area.size())), brushColor());
    else if (brushStyle() != BrushStyle::bsClear)
        m_painter.fillRect(area, m_painter.brush());
    if (penStyle() != PenStyle::psClear) {
        const QBrush brush = m_painter.brush();
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(boxLessRightAndBottom(x1, y1, x2, y2));
        m_painter.setBrush(brush);
    }
}

void PainterCanvas::Polygon(std::span<const Point> points)
{
    syncPenAndBrush();
    QPolygonF polygon;
    polygon.reserve(qsizetype(points.size()));
    for (const Point &p : points)
        polygon << through(p.x, p.y);
    if (m_hatchAsLines && brushStyle() == BrushStyle::bsDiagCross) {
        drawHatchLines(m_painter, polygon, brushColor());
        if (penStyle() != PenStyle::psClear) {
            const QBrush brush = m_painter.brush();
            m_painter.setBrush(Qt::NoBrush);
            m_painter.drawPolygon(polygon);
            m_painter.setBrush(brush);
        }
        return;
    }
    if (!m_image || penStyle() == PenStyle::psClear) {
        m_painter.drawPolygon(polygon);
        return;
    }
    // The border as lines from corner to corner, each one starting where the previous stops,
    // so every corner pixel is drawn; Qt's own border can leave one out.
    const QPen pen = m_painter.pen();
    m_painter.setPen(Qt::NoPen);
    m_painter.drawPolygon(polygon);
    m_painter.setPen(pen);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPoint from = toQPoint(points[i]);
        const QPoint to = toQPoint(points[(i + 1) % points.size()]);
        if (from != to && !isFar(from) && !isFar(to))
            rasterLine(from, to);
    }
}

void PainterCanvas::MoveTo(int x, int y)
{
    m_penPosition = QPoint(x, y);
}

void PainterCanvas::LineTo(int x, int y)
{
    const QPoint from = m_penPosition;
    m_penPosition = QPoint(x, y);
    if (penStyle() == PenStyle::psClear || from == m_penPosition)
        return;
    QPointF start = through(from.x(), from.y());
    QPointF end = through(x, y);
    const bool far = isFar(start) || isFar(end);
    if (m_image && !far) {
        rasterLine(from, m_penPosition);
        return;
    }
    if (!m_pixelGrid) {
        // Drawn through pixel centres the line would cover half of its end pixel; moved back
        // by half a pixel along its main axis it covers its first pixel and stops short of
        // the last, as on the exact grid. An even width lies across the pixel boundary
        // before its centre line, as the grid places it.
        const QPointF d = end - start;
        const bool xMajor = std::abs(d.x()) >= std::abs(d.y());
        QPointF back = 0.5 * d / std::max(std::abs(d.x()), std::abs(d.y()));
        if (std::max(penWidth(), 1) % 2 == 0)
            back += xMajor ? QPointF(0, 0.5) : QPointF(0.5, 0);
        start -= back;
        end -= back;
    }
    if (far && !clipToNearField(start, end))
        return;
    syncPenAndBrush();
    m_painter.drawLine(start, end);
}

std::int64_t PainterCanvas::device(std::int64_t v) const
{
    return static_cast<std::int64_t>(std::floor(m_scale * double(v) + 1e-9));
}

void PainterCanvas::rasterLine(QPoint from, QPoint to)
{
    // In device pixels: steps along the longer axis from the first logical pixel up to but not
    // including the last one; the other coordinate is rounded from the exact line, half-way
    // up. The pen covers its width in logical pixels across the shorter axis, the extra one of
    // an even width going up or left as Qt places wide lines.
    const bool xMajor =
        std::abs(device(to.x()) - device(from.x())) >= std::abs(device(to.y()) - device(from.y()));
    const std::int64_t majorFrom = xMajor ? from.x() : from.y();
    const std::int64_t majorTo = xMajor ? to.x() : to.y();
    const std::int64_t majorStep = majorTo < majorFrom ? -1 : 1;
    // A backward line starts in the last device pixel of its first logical pixel.
    const std::int64_t major0 = majorStep > 0 ? device(majorFrom) : device(majorFrom + 1) - 1;
    const std::int64_t majorEnd = majorStep > 0 ? device(majorTo) : device(majorTo + 1) - 1;
    const std::int64_t steps = std::abs(majorEnd - major0);
    if (steps == 0)
        return;
    const std::int64_t minor0 = device(xMajor ? from.y() : from.x());
    const std::int64_t minorDelta = device(xMajor ? to.y() : to.x()) - minor0;
    const std::int64_t majorSize = xMajor ? m_image->width() : m_image->height();
    const std::int64_t minorSize = xMajor ? m_image->height() : m_image->width();

    // Only the steps whose major coordinate lies inside the image.
    std::int64_t first = 0;
    std::int64_t last = steps - 1;
    if (majorStep > 0) {
        first = std::max(first, -major0);
        last = std::min(last, majorSize - 1 - major0);
    } else {
        first = std::max(first, major0 - (majorSize - 1));
        last = std::min(last, major0);
    }
    if (first > last)
        return;

    const int lineWidth = std::max(penWidth(), 1);
    const std::int64_t width = std::max<std::int64_t>(std::llround(m_scale * lineWidth), 1);
    const std::int64_t lowOffset = -std::llround(m_scale * (lineWidth / 2));
    const QRgb color = 0xff000000u | penColor();
    uchar *const bits = m_image->bits();
    const std::int64_t stride = m_image->bytesPerLine();

    // minor = minor0 + floor((2 s minorDelta + steps) / (2 steps)), kept as quotient and
    // remainder while s grows; it moves by one at most, or two where a scale of the device
    // makes the shorter axis a pixel longer.
    const std::int64_t denominator = 2 * steps;
    const std::int64_t increment = 2 * minorDelta;
    std::int64_t remainder = 2 * first * minorDelta + steps;
    std::int64_t quotient = remainder / denominator;
    remainder %= denominator;
    if (remainder < 0) {
        remainder += denominator;
        --quotient;
    }
    for (std::int64_t s = first; s <= last; ++s) {
        const std::int64_t major = major0 + s * majorStep;
        const std::int64_t low = std::max<std::int64_t>(minor0 + quotient + lowOffset, 0);
        const std::int64_t high = std::min(minor0 + quotient + lowOffset + width, minorSize);
        if (xMajor) {
            uchar *column = bits + major * 4;
            for (std::int64_t m = low; m < high; ++m)
                *reinterpret_cast<QRgb *>(column + m * stride) = color;
        } else {
            QRgb *row = reinterpret_cast<QRgb *>(bits + major * stride);
            for (std::int64_t m = low; m < high; ++m)
                row[m] = color;
        }
        remainder += increment;
        while (remainder >= denominator) {
            remainder -= denominator;
            ++quotient;
        }
        while (remainder < 0) {
            remainder += denominator;
            --quotient;
        }
    }
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    syncPenAndBrush();
    const QRectF shape = boxLessRightAndBottom(x1, y1, x2, y2);
    const QSize box(std::abs(x2 - x1), std::abs(y2 - y1));
    // A hatch depends on where it lies; such a brush is drawn in place.
    if (!m_image || brushStyle() == BrushStyle::bsDiagCross || box.width() > 256 ||
        box.height() > 256) {
        m_painter.drawEllipse(shape);
        return;
    }
    // At the device pixel where the box begins, so the tile is copied pixel for pixel.
    m_painter.drawImage(
        QPointF(device(std::min(x1, x2)) / m_scale, device(std::min(y1, y2)) / m_scale),
        ellipseTile(box));
}

void PainterCanvas::Ring(int x, int y, double inner, double outer)
{
    // Aliased, a filled path covers the pixels whose centres lie inside it, on every device.
    const QPointF centre = QPointF(x, y) + QPointF(0.5, 0.5);
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(centre, outer, outer);
    ring.addEllipse(centre, inner, inner);
    syncPenAndBrush();
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    m_painter.drawPath(ring);
    m_painter.restore();
}

const QImage &PainterCanvas::ellipseTile(QSize box)
{
    const auto &t = m_ellipseTile;
    if (t && t->box == box && t->penColor == penColor() && t->penWidth == penWidth() &&
        t->penStyle == penStyle() && t->brushColor == brushColor() && t->brushStyle == brushStyle())
        return t->image;
    QImage image(
        QSize(int(std::ceil(box.width() * m_scale)), int(std::ceil(box.height() * m_scale))),
        QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(m_scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(m_painter.renderHints());
    painter.setPen(m_painter.pen());
    painter.setBrush(m_painter.brush());
    painter.drawEllipse(boxLessRightAndBottom(0, 0, box.width(), box.height()));
    painter.end();
    m_ellipseTile = EllipseTile{box,          penColor(),   penWidth(),      penStyle(),
                                brushColor(), brushStyle(), std::move(image)};
    return m_ellipseTile->image;
}

const PainterCanvas::DigitGlyphs *PainterCanvas::digitGlyphs(const std::string &text)
{
    if (text.empty() || fontEscapement() != 0 || !m_image)
        return nullptr;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return nullptr;
    }
    if (!m_digits) {
        DigitGlyphs digits;
        digits.font = QRawFont::fromFont(m_font);
        const QList<quint32> glyphs =
            digits.font.glyphIndexesForString(QStringLiteral("0123456789"));
        if (glyphs.size() != 10)
            return nullptr;
        const QFontMetricsF fm(m_font, m_painter.device());
        for (int d = 0; d < 10; ++d) {
            digits.glyph[d] = glyphs[d];
            digits.advance[d] = fm.horizontalAdvance(QChar(u'0' + d));
        }
        m_digits = digits;
    }
    return &*m_digits;
}

void PainterCanvas::TextOut(int x, int y, const std::string &text)
{
    const QFontMetrics &fm = metrics();
    const int cellWidth = TextWidth(text);
    m_painterOutOfDate = true; // the text is drawn with a pen of its own
    if (const DigitGlyphs *digits = digitGlyphs(text)) {
        if (brushStyle() == BrushStyle::bsSolid)
            m_painter.fillRect(QRect(x, y, cellWidth, fm.height()), QColor(brushColor()));
        m_glyphs.clear();
        m_glyphPositions.clear();
        qreal advance = 0;
        for (const char c : text) {
            const int d = c - '0';
            m_glyphs << digits->glyph[d];
            m_glyphPositions << QPointF(advance, fm.ascent());
            advance += digits->advance[d];
        }
        m_glyphRun.setRawFont(digits->font);
        m_glyphRun.setGlyphIndexes(m_glyphs);
        m_glyphRun.setPositions(m_glyphPositions);
        m_painter.setPen(QColor(clBlack));
        m_painter.drawGlyphRun(QPointF(x, y), m_glyphRun);
        return;
    }
    m_painter.save();
    m_painter.translate(x, y);
    if (fontEscapement() != 0)
        m_painter.rotate(-fontEscapement() / 10.0); // counter-clockwise on a y-down surface
    if (brushStyle() == BrushStyle::bsSolid)
        m_painter.fillRect(QRect(0, 0, cellWidth, fm.height()), QColor(brushColor()));
    m_painter.setPen(QColor(clBlack));
    m_painter.drawText(QPoint(0, fm.ascent()), QString::fromStdString(text));
    m_painter.restore();
}

int PainterCanvas::TextWidth(const std::string &text)
{
    if (const DigitGlyphs *digits = digitGlyphs(text)) {
        // Digits are not kerned, so their advances add up to the shaped width.
        qreal width = 0;
        for (const char c : text)
            width += digits->advance[c - '0'];
        return qRound(width);
    }
    return metrics().horizontalAdvance(QString::fromStdString(text));
}

int PainterCanvas::TextHeight(const std::string &text)
{
    (void)text;
    return metrics().height();
}
