#pragma once
// Starting kannen-render, the program that draws the diagram files. It alone loads Qt's painting,
// so kannen's text output starts as fast as a plain C++ program.

#include "RenderJob.h"

#include <iosfwd>
#include <optional>
#include <string>

// Where the running program reads its own file from.
inline constexpr const char *kSelfLink = "/proc/self/exe";

// kannen-render as installed beside the running program: the folder of the file `selfLink` points
// to, joined with a relative path fixed at build time (never looked up in PATH or the
// environment). Nothing when the link cannot be read: a relative path would be taken from the
// current folder, and start whatever program lies there.
[[nodiscard]] std::optional<std::string> renderProgramPath(const std::string &selfLink = kSelfLink);

// Runs kannen-render on `job` without a shell and waits for it. Its answer is passed on: 0, or 1
// and its messages. When it cannot be found, started or its libraries loaded, ends by a signal,
// or ends otherwise (another status, or 1 without a word), `err` says so in one line of kannen's
// own and the result is 1.
[[nodiscard]] int runRenderProgram(const RenderJob &job, std::ostream &err,
                                   const std::string &selfLink = kSelfLink);
