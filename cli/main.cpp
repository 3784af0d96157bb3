#include "KannenCli.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <iostream>
#include <memory>

int main(int argc, char *argv[])
{
    std::ios::sync_with_stdio(false);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Only a diagram needs fonts and painting; it is drawn off screen, so no display is used.
    std::unique_ptr<QCoreApplication> app;
    if (kannenWritesImage(arguments)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName("kannen");
    return runKannen(QCoreApplication::arguments(), std::cout, std::cerr);
}
