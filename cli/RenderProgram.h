#pragma once
// Starting kannen-render, the program that draws the diagram files. It alone loads Qt's painting,
// so kannen's text output starts as fast as a plain C++ program.

#include "RenderJob.h"

#include <iosfwd>
#include <string>

// kannen-render as installed beside the running program: its own executable's folder joined with
// a relative path fixed at build time (never looked up in PATH or the environment).
[[nodiscard]] std::string renderProgramPath();

// Runs kannen-render on `job` without a shell and waits for it. Its messages are passed on to
// `err` and its exit status is returned; when it cannot be started or ends by a signal, `err`
// says so and the result is 1.
[[nodiscard]] int runRenderProgram(const RenderJob &job, std::ostream &err);
