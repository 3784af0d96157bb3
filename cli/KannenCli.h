#pragma once
// kannen: prints the solution list, or the steps of one of its lines, for four volumes.

#include <QStringList>
#include <iosfwd>

// Exit statuses of kannen.
enum KannenStatus
{
    KannenOk = 0,
    KannenFailure = 1,
    KannenUsageError = 2
};

// Whether `arguments` ask for a diagram file, which needs a QGuiApplication rather than a
// QCoreApplication; a rough look before the application object exists.
[[nodiscard]] bool kannenWritesImage(const QStringList &arguments);

// Runs kannen on `arguments` (the program name first, as QCoreApplication::arguments() gives
// them). Results go to `out`, messages to `err`; on a usage error nothing reaches `out`.
[[nodiscard]] int runKannen(const QStringList &arguments, std::ostream &out, std::ostream &err);
