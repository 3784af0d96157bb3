// Renders an SVG into a square PNG: kannen_render_icon SVG PNG SIZE.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    bool sizeRead = false;
    // Four arguments, because the program's own name counts as the first. With any other number
    // the size stays 0 and sizeRead false, which leads to the usage text and exit code 2; later
    // failures return 1.
    const int size = arguments.size() == 4 ? arguments[3].toInt(&sizeRead) : 0;
    if (!sizeRead || size < 1) {
        std::fputs("usage: kannen_render_icon SVG PNG SIZE\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(arguments[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "kannen_render_icon: cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before the drawing is laid over
    // it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    // The painter has to finish before the image is saved.
    painter.end();
    if (!image.save(arguments[2], "PNG")) {
        std::fprintf(stderr, "kannen_render_icon: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
