#include "KannenCli.h"

#include <iostream>
#include <new>
#include <unistd.h>

int main(int argc, char *argv[])
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv, argv + argc);
    KannenEnvironment environment;
    environment.progressBar = isatty(STDERR_FILENO) == 1;
    try {
        return runKannen(arguments, std::cout, std::cerr, environment);
    } catch (const std::bad_alloc &) {
        // A list too long for memory ends with a message, not with an abort and a core dump.
        std::cerr << "kannen: out of memory\n";
        return KannenFailure;
    }
}
