// The diagram's SVG file as viewers draw it: Qt's own SVG renderer and librsvg show what the PNG
// shows, the hatched areas included.

#include "CaseNames.h"
#include "DiagramFile.h"
#include "GuiApplication.h"
#include "ImagePixels.h"
#include "SolutionSteps.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testsupport::PrintTo;

const QSize kBox(713, 685);
constexpr int kBlock = 16;
const QRgb kLime = qRgb(0, 255, 0);
const QRgb kSilver = qRgb(192, 192, 192);
const QRgb kBlack = qRgb(0, 0, 0);

QImage drawnByQt(const QString &svg)
{
    QImage image(kBox, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(kBox)));
    return image;
}

QImage drawnByLibrsvg(const QString &svg)
{
    QProcess process;
    process.start(QStringLiteral(KANNEN_RSVG_CONVERT),
                  {"-b", "white", "-w", QString::number(kBox.width()), "-h",
                   QString::number(kBox.height()), svg});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QImage::fromData(process.readAllStandardOutput(), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

// The aligned block of the image with the most pixels of `color`, and none of `without`.
QPoint blockRichestIn(const QImage &image, QRgb color, std::optional<QRgb> without = {})
{
    QPoint best;
    int most = 0;
    for (int y = 0; y + kBlock <= image.height(); y += kBlock / 2) {
        for (int x = 0; x + kBlock <= image.width(); x += kBlock / 2) {
            int count = 0;
            bool excluded = false;
            for (int dy = 0; dy < kBlock; ++dy)
                for (int dx = 0; dx < kBlock; ++dx) {
                    const QRgb pixel = at(image, x + dx, y + dy);
                    count += pixel == color;
                    excluded = excluded || (without && pixel == *without);
                }
            if (!excluded && count > most) {
                most = count;
                best = QPoint(x, y);
            }
        }
    }
    EXPECT_GT(most, 0) << "no block of that colour";
    return best;
}

// The mean colour of the block at `corner`, grown by `margin` on each side.
std::array<double, 3> meanOf(const QImage &image, QPoint corner, int margin = 0)
{
    std::array<double, 3> sum{};
    int count = 0;
    for (int y = corner.y() - margin; y < corner.y() + kBlock + margin; ++y)
        for (int x = corner.x() - margin; x < corner.x() + kBlock + margin; ++x) {
            const QRgb pixel = image.pixel(x, y);
            sum[0] += qRed(pixel);
            sum[1] += qGreen(pixel);
            sum[2] += qBlue(pixel);
            ++count;
        }
    for (double &channel : sum)
        channel /= count;
    return sum;
}

void expectNear(const std::array<double, 3> &drawn, const std::array<double, 3> &png,
                double tolerance, const char *where)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(drawn[std::size_t(i)], png[std::size_t(i)], tolerance)
            << where << ", channel " << i;
}

struct Viewer
{
    const char *name;
    std::function<QImage(const QString &)> draw;
};

class SvgFileTest : public testing::TestWithParam<Viewer>
{
protected:
    void SetUp() override { ensureGuiApplication(); }
    QTemporaryDir m_dir;
};

TEST_P(SvgFileTest, DrawnAsThePng)
{
    // Both overflow regions hatched, and a path with its numbered discs.
    const DiagramVolumes volumes{8, 5, 3, 4};
    const std::unique_ptr<StepSequence> steps = solutionSteps(8, 5, 3, CanState{1, 4, 3});
    const QString png = m_dir.filePath("d.png");
    const QString svg = m_dir.filePath("d.svg");
    ASSERT_EQ(writeDiagramFile(png, DiagramFormat::Png, kBox, volumes, steps.get()), std::nullopt);
    ASSERT_EQ(writeDiagramFile(svg, DiagramFormat::Svg, kBox, volumes, steps.get()), std::nullopt);
    const QImage expected = QImage(png).convertToFormat(QImage::Format_RGB32);
    const QImage drawn = GetParam().draw(svg);
    ASSERT_EQ(drawn.size(), kBox);

    // Inside a hatched area: lime lines over a quarter of it in the PNG. Drawn with smoothed
    // edges the lines may come out a little lighter, yet nearer the PNG than to the white of a
    // viewer that leaves the area empty.
    const QPoint hatch = blockRichestIn(expected, kLime);
    const std::array<double, 3> hatchInPng = meanOf(expected, hatch);
    expectNear(meanOf(drawn, hatch), hatchInPng, (255 - hatchInPng[0]) / 2, "hatch");
    // Outside it, on the lattice.
    const QPoint lattice = blockRichestIn(expected, kSilver, kLime);
    expectNear(meanOf(drawn, lattice), meanOf(expected, lattice), 12, "lattice");
    // On a caption; the glyphs may lie a pixel apart.
    const QPoint caption = blockRichestIn(expected, kBlack, kSilver);
    expectNear(meanOf(drawn, caption, 4), meanOf(expected, caption, 4), 30, "caption");
}

INSTANTIATE_TEST_SUITE_P(Viewers, SvgFileTest,
                         testing::Values(Viewer{"Qt", drawnByQt},
                                         Viewer{"Librsvg", drawnByLibrsvg}),
                         testsupport::caseName);

} // namespace
