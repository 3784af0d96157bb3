#pragma once
// kannen: prints the solution list, or the steps of one of its lines, for four volumes.

#include "DiagramFile.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

// Exit statuses of kannen.
enum KannenStatus
{
    KannenOk = 0,
    KannenFailure = 1,
    KannenUsageError = 2
};

// A command line read once, before anything runs: what kannen is asked to do.
struct KannenRequest
{
    enum class Action
    {
        Run,        // print the list, or the steps of `pick`, and write `image`
        Help,       // print `text`
        Version,    // print the version
        UsageError, // `text` is the message
    };
    struct Image
    {
        QString path;
        DiagramFormat format = DiagramFormat::Png;
        QSize size{713, 685}; // as the window's paint box
    };

    Action action = Action::UsageError;
    std::string text;
    std::int32_t capA = 1; // the volumes, each >= 1
    std::int32_t capB = 1;
    std::int32_t capC = 1;
    std::int32_t goal = 1;
    std::optional<std::int32_t> pick; // the 1-based solution line, >= 1
    std::optional<Image> image;
};

// Reads `arguments` (the program name first, as QCoreApplication::arguments() gives them). Needs
// no application object, so the program can choose one by the request.
[[nodiscard]] KannenRequest readKannenRequest(const QStringList &arguments);

// Runs `request`. Results go to `out`, messages to `err`; on a usage error nothing reaches
// `out`. Writing an image needs a QGuiApplication.
[[nodiscard]] int runKannen(const KannenRequest &request, std::ostream &out, std::ostream &err);

// Both in one: reads `arguments`, then runs them.
[[nodiscard]] int runKannen(const QStringList &arguments, std::ostream &out, std::ostream &err);
