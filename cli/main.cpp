#include "KannenCli.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <iostream>
#include <memory>
#include <new>

namespace {

// Qt's notes about the desktop session (no runtime directory, no display) say nothing about
// the file kannen writes; only errors reach standard error besides kannen's own messages.
void keepOnlyErrors(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "kannen: " << message.toLocal8Bit().constData() << std::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    std::ios::sync_with_stdio(false);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const KannenRequest request = readKannenRequest(arguments);
    // Only a diagram needs fonts and painting; it is drawn off screen, so no display is used.
    std::unique_ptr<QCoreApplication> app;
    if (request.image) {
        qInstallMessageHandler(keepOnlyErrors);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName("kannen");
    try {
        return runKannen(request, std::cout, std::cerr);
    } catch (const std::bad_alloc &) {
        // A list too long for memory ends with a message, not with an abort and a core dump.
        std::cerr << "kannen: out of memory\n";
        return KannenFailure;
    }
}
