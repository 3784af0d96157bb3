#include "KannenCli.h"

#include <csignal>
#include <iostream>
#include <new>
#include <signal.h>
#include <unistd.h>

namespace {

// Ends the program by SIGINT, as Ctrl-C ends others, so that a shell running it in a loop or a
// script stops too. What was found is written before.
void dieByInterrupt()
{
    std::cout.flush();
    std::signal(SIGINT, SIG_DFL);
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    sigprocmask(SIG_UNBLOCK, &interrupt, nullptr);
    std::raise(SIGINT);
}

} // namespace

int main(int argc, char *argv[])
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv, argv + argc);
    KannenEnvironment environment;
    environment.progressBar = isatty(STDERR_FILENO) == 1;
    try {
        const int status = runKannen(arguments, std::cout, std::cerr, environment);
        if (status == KannenInterrupted)
            dieByInterrupt();
        return status;
    } catch (const std::bad_alloc &) {
        // A list too long for memory ends with a message, not with an abort and a core dump.
        std::cerr << kOutOfMemoryMessage;
        return KannenFailure;
    }
}
