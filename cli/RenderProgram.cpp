#include "RenderProgram.h"

#include "FailureReason.h"
#include "Printable.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <ostream>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

std::optional<std::string> renderProgramPath(const std::string &selfLink)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink(selfLink, error);
    if (error || !self.is_absolute())
        return std::nullopt;
    return (self.parent_path() / KANNEN_RENDER_RELATIVE).lexically_normal().string();
}

namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    [[nodiscard]] int get() const { return m_fd; }
    void reset()
    {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

// posix_spawn's file actions, released when they go out of scope.
class SpawnActions
{
public:
    SpawnActions() { posix_spawn_file_actions_init(&m_actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&m_actions); }
    SpawnActions(const SpawnActions &) = delete;
    SpawnActions &operator=(const SpawnActions &) = delete;

    [[nodiscard]] posix_spawn_file_actions_t *get() { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
};

int cannotStart(std::ostream &err, const std::string &program, int error)
{
    err << "kannen: kann " << quotedPath(program) << " nicht starten: " << failureReason(error)
        << '\n';
    return 1;
}

// A parent may leave SIGCHLD ignored; the child would then be reaped by the system and never be
// waited for. While it lives, SIGCHLD has its default action.
class DefaultChildSignal
{
public:
    DefaultChildSignal()
    {
        struct sigaction action = {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        sigaction(SIGCHLD, &action, &m_previous);
    }
    ~DefaultChildSignal() { sigaction(SIGCHLD, &m_previous, nullptr); }
    DefaultChildSignal(const DefaultChildSignal &) = delete;
    DefaultChildSignal &operator=(const DefaultChildSignal &) = delete;

private:
    struct sigaction m_previous = {};
};

} // namespace

int runRenderProgram(const RenderJob &job, std::ostream &err, const std::string &selfLink)
{
    const std::optional<std::string> found = renderProgramPath(selfLink);
    if (!found) {
        err << "kannen: findet das Zeichenprogramm nicht, " << quotedPath(selfLink)
            << " ist nicht lesbar\n";
        return 1;
    }
    std::string program = *found;
    std::vector<std::string> arguments = renderArguments(job);
    std::vector<char *> argv{program.data()};
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return cannotStart(err, program, errno);
    Descriptor readEnd(ends[0]);
    Descriptor writeEnd(ends[1]);

    // Nothing to read and nothing to print; its messages come back through the pipe.
    SpawnActions actions;
    posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(actions.get(), 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(actions.get(), writeEnd.get(), 2);
    const DefaultChildSignal childSignal;
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), actions.get(), nullptr, argv.data(), environ);
    writeEnd.reset();
    if (spawned != 0)
        return cannotStart(err, program, spawned);

    std::string messages;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(readEnd.get(), buffer, sizeof buffer);
        if (got > 0)
            messages.append(buffer, std::size_t(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    int status = 0;
    pid_t waited = 0;
    do
        waited = waitpid(pid, &status, 0);
    while (waited < 0 && errno == EINTR);
    if (waited < 0) {
        err << messages;
        return cannotStart(err, program, errno);
    }
    // Its own answers: 0 once the file is written, 1 after its message saying why. Anything else
    // is not its answer but the loader's (127: a library could not be loaded, in the loader's
    // English) or a death; kannen says so itself.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == 0 || (code == 1 && !messages.empty())) {
        err << messages;
        return code;
    }
    if (code == 127)
        err << "kannen: kann " << quotedPath(program)
            << " nicht starten: seine Bibliotheken lassen sich nicht laden\n";
    else if (WIFSIGNALED(status))
        err << "kannen: " << quotedPath(program) << " ist abgebrochen (Signal " << WTERMSIG(status)
            << ")\n";
    else
        err << "kannen: " << quotedPath(program) << " ist gescheitert (Status " << code << ")\n";
    return 1;
}
