// kannen's argument handling on arbitrary command lines. The first byte of an input sets how
// much output the standard output takes before it fails (0 to 127 bytes when its top bit is set,
// no limit otherwise); the rest, split at zero bytes, are the arguments. Checked: the status is
// 0, 1 or 2; status 2 prints nothing and one German "kannen: " line on the error stream, which
// names unknown options as they were typed; status 1 comes exactly from a failed output and says
// so; status 0 writes no message and only the lines the program prints (text, JSON Lines or the
// finder's table). A diagram is not drawn: the job kannen hands over is checked instead.

#include "FuzzCheck.h"
#include "KannenCli.h"
#include "NumberReading.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <regex>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// Volumes above this make a run slow without reaching new code; such inputs are skipped.
constexpr std::int32_t kLargestVolume = 30;

// An output that takes `limit` bytes and then fails, as a full disk or a closed pipe does.
class LimitedBuffer final : public std::streambuf
{
public:
    explicit LimitedBuffer(std::size_t limit) : m_limit(limit) {}

    [[nodiscard]] const std::string &written() const { return m_written; }
    [[nodiscard]] bool hasFailed() const { return m_failed; }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }

    std::streamsize xsputn(const char *s, std::streamsize n) override
    {
        const std::size_t taken = std::min(static_cast<std::size_t>(n), m_limit - m_written.size());
        m_written.append(s, taken);
        m_failed = m_failed || taken < static_cast<std::size_t>(n);
        return static_cast<std::streamsize>(taken);
    }

private:
    std::size_t m_limit;
    std::string m_written;
    bool m_failed = false;
};

bool isProgramLine(const std::string &line)
{
    static const std::regex solution(
        R"(\((0|[1-9][0-9]*),(0|[1-9][0-9]*),(0|[1-9][0-9]*)\)\t(0|[1-9][0-9]*) Umfüllungen)");
    static const std::regex step(R"((\t(0|[1-9][0-9]*)){3})");
    static const std::regex number("(0|[1-9][0-9]*)");
    static const std::regex json(
        R"(\{"state":\[N,N,N\],"pours":N\}|\{"index":N,"state":\[N,N,N\]\})");
    static const std::regex puzzle(
        R"(N\tN\tN\tN\tN|\{"capA":N,"capB":N,"capC":N,"goal":N,"pours":N\})");
    // Numbers become N, so the patterns stay readable.
    const std::string shape = std::regex_replace(line, number, "N");
    return line == "keine Lösungsmöglichkeit" || line == "capA\tcapB\tcapC\tgoal\tpours" ||
           std::regex_match(line, solution) || std::regex_match(line, step) ||
           std::regex_match(shape, json) || std::regex_match(shape, puzzle);
}

std::size_t characterCount(const std::string &utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    }));
}

bool isHelpOrVersion(const std::string &out)
{
    return out.rfind("Aufruf: ", 0) == 0 || out.rfind("kannen ", 0) == 0;
}

bool holdsAQuote(const std::vector<std::string> &arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](const std::string &argument) {
        return argument.find('\'') != std::string::npos;
    });
}

// Every message is German: no English words outside the quoted arguments, in kannen's quotes or
// in the „…“ of a puzzle list's texts. Where an argument holds a quote mark, where its quotes
// begin and end cannot be told: all from the first quote mark to the last is taken as quoted.
bool isGerman(std::string message, const std::vector<std::string> &arguments)
{
    static const std::regex quoted("'[^']*'|„[^“]*“");
    static const std::regex english(
        R"(\b(usage|missing|unknown|unexpected|cannot|is not|does not|needs|there is|see|value|)"
        R"(line|whole|number|volume|output)\b)",
        std::regex::icase);
    if (holdsAQuote(arguments) && message.find('\'') != message.rfind('\''))
        message.erase(message.find('\''), message.rfind('\'') - message.find('\'') + 1);
    return !std::regex_search(std::regex_replace(message, quoted, "''"), english);
}

// An unknown option is named as it was typed, up to a "=": each name the message quotes is such
// a word among the arguments. Names shown with escapes or cut short, and names holding a quote
// mark, are not compared.
bool namesTypedOptions(const std::string &message, const std::vector<std::string> &arguments)
{
    std::string names = message.substr(0, message.find(" (siehe "));
    const std::size_t length = names.size();
    for (const std::string start :
         {"kannen: unbekannte Option '", "kannen: unbekannte Optionen: '"}) {
        if (names.rfind(start, 0) == 0)
            names.erase(0, start.size());
    }
    if (names.size() == length || names.empty() || names.back() != '\'' || holdsAQuote(arguments) ||
        names.find('\\') != std::string::npos || names.find("...") != std::string::npos ||
        names.find("\uFFFD") != std::string::npos)
        return true;
    names.pop_back();
    for (std::size_t begin = 0; begin <= names.size();) {
        const std::size_t end = std::min(names.find("', '", begin), names.size());
        const std::string name = names.substr(begin, end - begin);
        const bool typed =
            std::any_of(arguments.begin() + 1, arguments.end(), [&](const std::string &argument) {
                return argument.substr(0, argument.find('=')) == name;
            });
        if (!typed || name.empty() || name[0] != '-')
            return false;
        begin = end + 4;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return -1;
    const std::size_t limit = data[0] & 0x80 ? data[0] & 0x7f : std::string::npos;
    const std::string_view rest(reinterpret_cast<const char *>(data + 1), size - 1);

    std::vector<std::string> arguments{"kannen"};
    for (std::size_t begin = 0; !rest.empty() && begin <= rest.size();) {
        std::size_t end = rest.find('\0', begin);
        if (end == std::string_view::npos)
            end = rest.size();
        const std::string argument(rest.substr(begin, end - begin));
        const ParsedInteger number = ParseInteger(argument);
        if (number.complete && number.value > kLargestVolume)
            return -1;
        arguments.push_back(argument);
        begin = end + 1;
    }

    LimitedBuffer outBuffer(limit);
    std::ostream out(&outBuffer);
    std::ostringstream err;
    KannenEnvironment environment;
    environment.draw = [&](const RenderJob &job, std::ostream &) {
        FUZZ_CHECK(diagramFormatOf(job.path).has_value(), shown(rest));
        FUZZ_CHECK(readRenderArguments(renderArguments(job)) == job, shown(rest));
        return 0;
    };
    const int status = runKannen(arguments, out, err, environment);
    const std::string &written = outBuffer.written();
    const std::string message = err.str();
    const std::string context = "arguments " + shown(rest) + ", status " + std::to_string(status) +
                                ", out " + shown(written) + ", err " + shown(message);

    switch (status) {
    case KannenUsageError:
        FUZZ_CHECK(written.empty(), context);
        FUZZ_CHECK(message.rfind("kannen: ", 0) == 0, context);
        FUZZ_CHECK(message.find('\n') == message.size() - 1, context);
        FUZZ_CHECK(characterCount(message) < 300, context);
        FUZZ_CHECK(isGerman(message, arguments), context);
        FUZZ_CHECK(namesTypedOptions(message, arguments), context);
        break;
    case KannenFailure:
        FUZZ_CHECK(outBuffer.hasFailed(), context);
        FUZZ_CHECK(message == "kannen: kann die Ausgabe nicht schreiben\n", context);
        break;
    case KannenOk:
        FUZZ_CHECK(!outBuffer.hasFailed(), context);
        FUZZ_CHECK(message.empty(), context);
        if (!isHelpOrVersion(written)) {
            std::istringstream lines(written);
            for (std::string line; std::getline(lines, line);)
                FUZZ_CHECK(isProgramLine(line), context << ", line " << shown(line));
        }
        break;
    default:
        FUZZ_CHECK(false, context);
    }
    return 0;
}
