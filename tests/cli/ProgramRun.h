#pragma once
// Runs the kannen program itself, so bytes, encoding, exit status and the libraries it loads are
// the real ones.

#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char **environ;

struct Outcome
{
    int status = -1; // the exit status, -1 after a signal
    int signal = 0;  // the signal that ended the program, 0 when it exited
    std::string out;
    std::string err;
    pid_t pid = 0;
};

struct ProgramRun
{
    // The arguments go to the program byte for byte (a QProcess would recode them as UTF-8).
    std::vector<std::string> arguments;
    // Standard output goes to this file when one is given (and is then not read back).
    const char *stdoutPath = nullptr;
    // Above 0: the program may write files of at most that many bytes, as a full disk would.
    rlim_t fileSizeLimit = 0;
    // Added to the environment, each NAME=VALUE.
    std::vector<std::string> environment;
    // Standard error goes to this file when one is given (a terminal, say) and is not read back.
    const char *stderrPath = nullptr;
    // Sends SIGINT after this long, as Ctrl-C does.
    std::optional<std::chrono::milliseconds> interruptAfter;
    // Signals the program starts with ignored, as a parent that ignores them leaves them.
    std::vector<int> ignoredSignals;
    // Above 0: the program's address space is limited to that many bytes.
    rlim_t addressSpaceLimit = 0;
    // Another copy of kannen to run (one with another drawing program beside it, say).
    std::string program = KANNEN_PROGRAM;
};

inline std::string fileText(const QString &path)
{
    std::ifstream file(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline Outcome runProgram(ProgramRun run)
{
    const QTemporaryDir dir;
    const QString outPath = run.stdoutPath ? QString(run.stdoutPath) : dir.filePath("out");
    const QString errPath = run.stderrPath ? QString(run.stderrPath) : dir.filePath("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.toLocal8Bit().constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.toLocal8Bit().constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string &program = run.program;
    std::vector<char *> argv{program.data()};
    for (std::string &argument : run.arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (char **variable = environ; *variable; ++variable)
        envp.push_back(*variable);
    for (std::string &variable : run.environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    // Limits and ignored signals are inherited: past the file size limit a write fails with
    // EFBIG (SIGXFSZ ignored) instead of ending the program. All are restored at once.
    if (run.fileSizeLimit > 0)
        run.ignoredSignals.push_back(SIGXFSZ);
    std::vector<std::pair<int, void (*)(int)>> handlers;
    for (const int ignored : run.ignoredSignals)
        handlers.emplace_back(ignored, signal(ignored, SIG_IGN));
    const std::pair<int, rlim_t> limits[] = {{RLIMIT_FSIZE, run.fileSizeLimit},
                                             {RLIMIT_AS, run.addressSpaceLimit}};
    std::vector<std::pair<int, rlimit>> before;
    for (const auto &[resource, limit] : limits) {
        if (limit == 0)
            continue;
        rlimit old{};
        getrlimit(resource, &old);
        before.emplace_back(resource, old);
        const rlimit limited{limit, old.rlim_max};
        setrlimit(resource, &limited);
    }
    // SIGINT and SIGCHLD start with their default action, however the test itself was started
    // (a shell leaves SIGINT ignored in a background job), unless the run ignores them.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int number : {SIGINT, SIGCHLD}) {
        if (std::find(run.ignoredSignals.begin(), run.ignoredSignals.end(), number) ==
            run.ignoredSignals.end())
            sigaddset(&defaults, number);
    }
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    for (const auto &[resource, old] : before)
        setrlimit(resource, &old);
    for (const auto &[number, handler] : handlers)
        signal(number, handler);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program;
        return {};
    }

    int wait = 0;
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(60);
    bool interrupted = false;
    while (waitpid(pid, &wait, WNOHANG) == 0) {
        const auto now = std::chrono::steady_clock::now();
        if (run.interruptAfter && !interrupted && now > start + *run.interruptAfter) {
            kill(pid, SIGINT);
            interrupted = true;
        }
        if (now > deadline) {
            ADD_FAILURE() << "kannen did not finish";
            kill(pid, SIGKILL);
            waitpid(pid, &wait, 0);
            return {};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (run.interruptAfter && !interrupted)
        ADD_FAILURE() << "kannen finished before it could be interrupted";
    return {WIFEXITED(wait) ? WEXITSTATUS(wait) : -1, WIFSIGNALED(wait) ? WTERMSIG(wait) : 0,
            run.stdoutPath ? "" : fileText(outPath), run.stderrPath ? "" : fileText(errPath), pid};
}

inline Outcome runProgram(std::vector<std::string> arguments, const char *stdoutPath = nullptr,
                          rlim_t fileSizeLimit = 0)
{
    ProgramRun run;
    run.arguments = std::move(arguments);
    run.stdoutPath = stdoutPath;
    run.fileSizeLimit = fileSizeLimit;
    return runProgram(std::move(run));
}
