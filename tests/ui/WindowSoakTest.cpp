// A soak of the main window: thousands of random user events (typing, erasing, pasting, arrow
// clicks and keys, list selections by mouse, keyboard and wheel) in an order fixed by a seed.
// After every event the window must show what a fresh computation for its current texts gives:
// the solution lines, the steps of the chosen line and the diagram of both, painted at once.
//
// Environment: KANNEN_SOAK_SEED; KANNEN_SOAK_EVENTS and KANNEN_SOAK_SECONDS, the run stops at
// whichever limit comes first; KANNEN_TEST_SLOWDOWN stretches the time limits of one event and
// one paint (TestTiming.h).

#include "DiagramImage.h"
#include "ListBox.h"
#include "ListLines.h"
#include "LiteralReference.h"
#include "NumberReading.h"
#include "PaintBox.h"
#include "SolutionSearch.h"
#include "SolutionSteps.h"
#include "TestTiming.h"
#include "Tform1.h"
#include "UpDown.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The largest volume the soak types: every text it leaves in an edit, also on the way through
// a typed number, reads as at most this. The search answers in closed form, so any 32-bit
// volume goes; a smaller bound keeps a soak within reach of a literal search.
constexpr std::int32_t kLargestVolume = std::numeric_limits<std::int32_t>::max();
// Up to this volume the lists are checked against the literal runs of SolveTarget as well.
constexpr std::int32_t kLiteralVolume = 40;
// Solution lines compared after each event, from the first.
constexpr int kComparedLines = 600;
// Step lists up to this length are compared line by line, longer ones by a sample.
constexpr int kComparedSteps = 600;
// Longer lists are compared at five fixed rows plus this many random ones, 21 rows in all, so a
// list of any length costs about the same to check.
constexpr int kSampledSteps = 16;
// Time for one event (the search, the steps and the paints it causes) and for one diagram, in
// a release build on a shared machine.
constexpr qint64 kEventLimitMs = 1500;
// Holds for the one rendering that checkDiagram times itself. The window's own painting counts
// towards kEventLimitMs instead. Both limits pass through timeLimitMs before they are compared.
constexpr qint64 kPaintLimitMs = 500;
// Events listed when a check fails.
constexpr int kHistoryShown = 30;

// These three apply when the matching environment variable is unset or unusable, see setting. With
// the last two, a run ends after 20000 events or 45 seconds, whichever comes first.
constexpr qint64 kDefaultSeed = 20240611;
constexpr qint64 kDefaultEvents = 20000;
constexpr qint64 kDefaultSeconds = 45;

// Reads a positive whole number from the environment. An unset variable, text that is not a
// number, zero and negative values all give the fallback, so KANNEN_SOAK_SEED=0 runs with the
// default seed.
qint64 setting(const char *name, qint64 fallback)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok && value > 0 ? value : fallback;
}

// Goes through ReadVolume, so that the expected values rest on the same reading of a text wherever
// the soak needs one: in fits and in checkWindow.
std::int32_t volumeOf(const QString &text)
{
    return ReadVolume(text.toStdString());
}

// The array follows the edits, Edit1 to Edit4, which stand for capA, capB, capC and the goal in
// that order. texts and randomSetup keep to the same order.
DiagramVolumes volumesOf(const std::array<QString, 4> &texts)
{
    return {volumeOf(texts[0]), volumeOf(texts[1]), volumeOf(texts[2]), volumeOf(texts[3])};
}

// All four volumes must be small, the goal included: 40, 40, 40, 40 still gets the literal
// comparison, 3, 5, 8, 41 does not.
bool isLiteral(const DiagramVolumes &v)
{
    return std::max({v.capA, v.capB, v.capC, v.goal}) <= kLiteralVolume;
}

// Quotes a text for a failure message. Solution lines contain tabs, and the edits may hold spaces
// and tabs, so without the quotes and the escape two differing texts could look alike in the
// report.
QString shown(const QString &text)
{
    QString escaped = text;
    escaped.replace(u'\t', QStringLiteral("\\t"));
    return u'"' + escaped + u'"';
}

QString shown(const std::string &text)
{
    return shown(QString::fromStdString(text));
}

// Asks the model for a single row, so a check pays only for the rows it compares, even in a list
// with millions of lines.
QString rowText(const QAbstractItemModel *model, int row)
{
    return model->index(row, 0).data(Qt::DisplayRole).toString();
}

// Types `text` key by key. Qt Test's keyClicks takes ASCII only; other characters come as the
// key events a keyboard layout with that character would send.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

// A new kind needs an entry in kKindNames, because the summary looks names up with at(), which
// throws for a missing key. It also needs a weight in kKindWeights to be drawn, and a case in
// editEvent or listEvent, or in randomEvent itself.
enum class Kind
{
    Type,
    Erase,
    Retype,
    Paste,
    ArrowClick,
    ArrowKey,
    ListClick,
    ListKey,
    Wheel,
    Setup
};

const std::map<Kind, const char *> kKindNames{
    {Kind::Type, "type"},
    {Kind::Erase, "erase"},
    {Kind::Retype, "retype"},
    {Kind::Paste, "paste"},
    {Kind::ArrowClick, "arrow click"},
    {Kind::ArrowKey, "arrow key"},
    {Kind::ListClick, "list click"},
    {Kind::ListKey, "list key"},
    {Kind::Wheel, "wheel"},
    {Kind::Setup, "setup"},
};

// Relative frequencies: edits and list selections about evenly. A setup pastes four volumes of
// a kind that single keystrokes seldom reach (long lists, the largest volumes), edit by edit.
const std::vector<std::pair<Kind, int>> kKindWeights{
    {Kind::Type, 20},       {Kind::Erase, 8},    {Kind::Retype, 10},    {Kind::Paste, 5},
    {Kind::ArrowClick, 12}, {Kind::ArrowKey, 8}, {Kind::ListClick, 16}, {Kind::ListKey, 16},
    {Kind::Wheel, 5},       {Kind::Setup, 2},
};

// One user action, drawn first and run later. The description is fixed when the event is drawn, so
// the history can name it before it runs. run captures its values by copy, since an event may wait
// in m_pending after the function that built it has returned. The widgets it points to belong to
// the window, so it may only run while m_form lives.
struct Event
{
    Kind kind;
    QString description;
    std::function<void()> run;
};

} // namespace

// Drives the real window and compares it with results computed afresh. soak draws an event through
// randomEvent, runs it, lets the window paint and calls checkWindow, which passes the current
// volumes and the chosen line on to checkSolutions, checkSteps and checkDiagram. Each check
// returns an empty string when all is well and otherwise a description of the first difference,
// which report completes with the seed, the edits and the latest events. Between events the class
// remembers the line chosen last and the inputs of the last picture.
class WindowSoakTest : public QObject
{
    Q_OBJECT

private:
    // Random choices, all from one generator with a fixed seed.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    // Both ends are included, and low must not exceed high. The 64-bit type lets callers work with
    // sums and differences near the 32-bit limit without overflow.
    std::int64_t between(std::int64_t low, std::int64_t high)
    {
        return std::uniform_int_distribution<std::int64_t>(low, high)(m_random);
    }
    // below gives 0 to 99, so chance(15) holds for the 15 values 0 to 14.
    bool chance(int percent) { return below(100) < percent; }
    // The list must not be empty, as below needs at least one value to choose from. Repeating an
    // item in the list makes it likelier.
    template<typename T> T pick(const std::vector<T> &items)
    {
        return items[std::size_t(below(int(items.size())))];
    }

    [[nodiscard]] QString randomText();
    [[nodiscard]] QChar randomChar();
    [[nodiscard]] std::optional<Event> randomEvent();
    [[nodiscard]] std::optional<Event> editEvent(Kind kind, int which);
    [[nodiscard]] std::optional<Event> listEvent(Kind kind);
    [[nodiscard]] Event pasteEvent(int which, const QString &pasted);
    [[nodiscard]] std::array<QString, 4> randomSetup();
    [[nodiscard]] static bool fits(const QStringList &texts);
    [[nodiscard]] std::array<QString, 4> texts() const;

    // The checks take the volumes already read, so that all parts of one check work from the same
    // four numbers. For the two that take expected, null means that no line has been chosen since
    // the last search.
    [[nodiscard]] QString checkSolutions(const DiagramVolumes &v) const;
    [[nodiscard]] QString checkSteps(const DiagramVolumes &v, const StepSequence *expected) const;
    [[nodiscard]] QString checkDiagram(const DiagramVolumes &v, const StepSequence *expected);
    [[nodiscard]] QString checkWindow(int textChanges);
    [[nodiscard]] QString report(int index, const QString &problem) const;

    // Every draw moves this generator on, so adding, removing or reordering a draw changes what a
    // given seed produces from there on. The standard fixes the engine's output but not that of
    // the distributions, so a seed repeats a run only with the same standard library.
    std::mt19937_64 m_random;
    std::unique_ptr<Tform1> m_form;
    // This and the widget pointers below are found by object name in soak and belong to the
    // window. They are valid only between that lookup and the reset of m_form.
    std::array<QLineEdit *, 4> m_edits{};
    std::array<UpDown *, 4> m_upDowns{};
    ListBox *m_lbox1 = nullptr;
    ListBox *m_lbox2 = nullptr;
    PaintBox *m_paintBox = nullptr;
    // Filled by the callback handed to the window and never cleared: a single message makes the
    // next checkWindow fail.
    QStringList m_errors;
    // One description for each event, in order, so an entry's position is the event's index in
    // soak.
    QStringList m_history;
    std::deque<Event> m_pending; // the rest of a setup

    // The solution line whose steps LBox2 must hold: the last one selected since the last search.
    std::optional<QString> m_chosen;
    // The diagram last checked and what it was painted for.
    qint64 m_lastImageKey = 0;
    // The volumes and the chosen line are kept beside the image key so that checkDiagram can tell
    // a picture that is rightly unchanged from one that should have been replaced.
    std::array<std::int32_t, 4> m_paintedVolumes{};
    std::optional<QString> m_paintedChosen;

    // Figures for the summary.
    qint64 m_slowestPaintMs = 0;
    int m_longestSolutionList = 0;
    int m_longestStepList = 0;

private slots:
    void soak();
};

// Draws one of sixteen equally likely cases: five give a plain small number, the last gives an
// empty text, and the others give signs, blanks, leading zeros, hexadecimal forms, malformed text
// and numbers at or beyond the edge of the range. The result may be unusable for the current
// bound, so callers pass it through fits first.
QString WindowSoakTest::randomText()
{
    switch (below(16)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        return QString::number(between(1, 20));
    case 5:
        return QString::number(between(0, kLargestVolume));
    case 6:
        return (chance(50) ? u'+' : u'-') + QString::number(between(0, 20));
    case 7:
        return QString(below(3) + 1, u' ') + QString::number(between(1, 20));
    case 8:
        return pick<QString>({"5 ", "1 2", "8\t", " ", "  "});
    case 9:
        return QStringLiteral("00") + QString::number(between(0, 20));
    case 10: {
        // Base 16 yields lower-case digits, so half of the texts are turned to upper case: 171
        // becomes "ab" or "AB" behind one of the five prefixes.
        const QString digits = QString::number(between(0, 255), 16);
        return pick<QString>({"$", "0x", "0X", "x", "X"}) +
               (chance(50) ? digits.toUpper() : digits);
    }
    case 11:
        return pick<QString>({"a", "abc", "z9", "9z", "ü", "-", "+", "$", "0x", "x", "--5", "+-3",
                              "5-", "1e3", "0,5", "½", "$G", "0x-1", "٣"});
    case 12:
        // Beyond the 32-bit range, or not positive: each reads as 1.
        return pick<QString>({"2147483648", "-2147483649", "4294967296", "99999999999",
                              "123456789012345678901234567890", "$100000000", "0x1FFFFFFFF", "-0",
                              "$80000000", "$FFFFFFFF", "-2147483648", "0xFFFFFFFF"});
    case 13:
        // In range but large: used only where the bound allows them.
        return pick<QString>(
            {"2147483647", "2147483646", "$7FFFFFFF", "0x7fffffff", "1073741824", "1000000000",
             "65536", "46341",
             QString::number(between(16, std::numeric_limits<std::int32_t>::max()))});
    case 14:
        return QString::number(between(1, 20)) + pick<QString>({"0", "00", "000000"});
    default:
        return {};
    }
}

// Six in ten characters are digits, so that typing mostly yields numbers. The rest are signs, a
// blank, prefix characters, letters inside and outside the hexadecimal range and one character
// beyond ASCII, which takes the second branch of typeText.
QChar WindowSoakTest::randomChar()
{
    static const QString others = QStringLiteral("-+ $xXaAfFgzü0");
    return chance(60) ? QChar(u'0' + below(10)) : others[below(int(others.size()))];
}

std::array<QString, 4> WindowSoakTest::texts() const
{
    return {m_edits[0]->text(), m_edits[1]->text(), m_edits[2]->text(), m_edits[3]->text()};
}

// Whether an edit may pass through these texts; the other edits already hold fitting ones.
bool WindowSoakTest::fits(const QStringList &texts)
{
    // volumeOf returns a 32-bit number, so with kLargestVolume at the 32-bit maximum every text
    // passes. Once the bound is lowered, events that would exceed it are turned down here and
    // drawn again.
    return std::all_of(texts.begin(), texts.end(),
                       [](const QString &text) { return volumeOf(text) <= kLargestVolume; });
}

// Builds an event for one edit or its arrows from the text the edit holds now. A position drawn
// here is right only while that text stands, so the event must run before any other. soak does so;
// only paste events, which do not depend on the old text, are ever queued. No event is returned if
// a text on the way would not fit.
std::optional<Event> WindowSoakTest::editEvent(Kind kind, int which)
{
    QLineEdit *edit = m_edits[std::size_t(which)];
    UpDown *upDown = m_upDowns[std::size_t(which)];
    const QString name = edit->objectName();
    const QString text = edit->text();
    switch (kind) {
    case Kind::Type: {
        // One more than the length, because the cursor can also stand behind the last character.
        // For "12" the position is 0, 1 or 2.
        const int at = below(int(text.size()) + 1);
        const QChar c = randomChar();
        if (!fits({QString(text).insert(at, c)}))
            return std::nullopt;
        return Event{kind, QStringLiteral("%1: type '%2' at %3").arg(name, c).arg(at), [=] {
                         edit->setFocus();
                         // A selection still present would be replaced by the character, and the
                         // edit would end up with a text other than the one passed to fits.
                         edit->deselect();
                         edit->setCursorPosition(at);
                         typeText(edit, QString(c));
                     }};
    }
    case Kind::Erase: {
        const bool backspace = chance(50);
        const int at = below(int(text.size()) + 1);
        // Works out the text the key will leave. With "12" and the cursor at 1, Backspace leaves
        // "2" and Delete leaves "1". Backspace at the start and Delete at the end change nothing;
        // they still run, and the window must then stay as it was.
        QString after = text;
        if (backspace && at > 0)
            after.remove(at - 1, 1);
        else if (!backspace && at < text.size())
            after.remove(at, 1);
        if (!fits({after}))
            return std::nullopt;
        return Event{kind,
                     QStringLiteral("%1: %2 at %3")
                         .arg(name, QLatin1String(backspace ? "Backspace" : "Delete"))
                         .arg(at),
                     [=] {
                         edit->setFocus();
                         edit->deselect();
                         edit->setCursorPosition(at);
                         QTest::keyClick(edit, backspace ? Qt::Key_Backspace : Qt::Key_Delete);
                     }};
    }
    case Kind::Retype: {
        // Typed over the selected text: the search runs for every prefix on the way.
        const QString typed = randomText();
        // Holds the whole text first, then each shorter beginning: "120" gives "120", "1" and
        // "12". An empty text gives just itself, as the loop does not run.
        QStringList prefixes{typed};
        for (int length = 1; length < typed.size(); ++length)
            prefixes << typed.left(length);
        if (!fits(prefixes))
            return std::nullopt;
        return Event{kind, QStringLiteral("%1: retype %2").arg(name, shown(typed)), [=] {
                         edit->setFocus();
                         edit->selectAll();
                         // With nothing to type no key would be sent and the old text would stay,
                         // so the selected text is deleted instead.
                         if (typed.isEmpty())
                             QTest::keyClick(edit, Qt::Key_Delete);
                         else
                             typeText(edit, typed);
                     }};
    }
    case Kind::Paste: {
        const QString pasted = randomText();
        if (!fits({pasted}))
            return std::nullopt;
        return pasteEvent(which, pasted);
    }
    // The arrow events have no text to check beforehand, because the window works out the new
    // value itself. checkWindow reads the edits afterwards, so it needs no prediction of that
    // value.
    case Kind::ArrowClick: {
        const bool up = chance(50);
        return Event{kind,
                     QStringLiteral("%1: %2 arrow")
                         .arg(upDown->objectName(), QLatin1String(up ? "up" : "down")),
                     [=] {
                         QTest::mouseClick(up ? upDown->upButton() : upDown->downButton(),
                                           Qt::LeftButton);
                     }};
    }
    case Kind::ArrowKey: {
        const bool up = chance(50);
        return Event{
            kind, QStringLiteral("%1: %2 key").arg(name, QLatin1String(up ? "Up" : "Down")), [=] {
                edit->setFocus();
                QTest::keyClick(edit, up ? Qt::Key_Up : Qt::Key_Down);
            }};
    }
    default:
        return std::nullopt;
    }
}

// One change for the whole text, also for numbers whose prefixes would be too large.
Event WindowSoakTest::pasteEvent(int which, const QString &pasted)
{
    QLineEdit *edit = m_edits[std::size_t(which)];
    return Event{Kind::Paste,
                 QStringLiteral("%1: paste %2 over all").arg(edit->objectName(), shown(pasted)),
                 [=] {
                     // The clipboard is filled when the event runs, not when it is built. A setup
                     // builds up to four pastes at once, and filling it early would leave each of
                     // them pasting the last text.
                     QGuiApplication::clipboard()->setText(pasted);
                     edit->setFocus();
                     // With everything selected, the paste replaces the old text in one change, so
                     // no mixture of old and new text is ever searched.
                     edit->selectAll();
                     QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                 }};
}

// Returns the four texts in the order of the edits. They are pasted one after another, so the
// window also passes through mixtures of the old and the new volumes, and each of these is checked
// like any other state.
std::array<QString, 4> WindowSoakTest::randomSetup()
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    const auto number = [](std::int64_t value) { return QString::number(value); };
    switch (below(6)) {
    case 0: {
        // capC and the goal small, A and B about equal: a solution line for nearly every A.
        const std::int64_t a = between(300, 20'000);
        return {number(a), number(a - between(0, 2)), number(between(1, 3)), number(between(1, 3))};
    }
    case 1:
        return {number(kMax), pick<QString>({"2147483646", "1073741824", "2", "1"}),
                pick<QString>({"1", "2", "3"}), pick<QString>({"1", "2", "1073741823"})};
    case 2: {
        const std::int64_t a = between(1 << 20, kMax);
        const std::int64_t b = between(1, a);
        const std::int64_t c = between(1, a);
        // The goals are picked from values tied to the volumes just drawn. As b is at most a, a -
        // b + 1 lies between 1 and a: 2,000,000 and 500,000 give 1,500,001.
        return {number(a), number(b), number(c),
                number(pick<std::int64_t>({between(1, a), 1, b, c, a - b + 1, a}))};
    }
    case 3:
        return pick<std::array<QString, 4>>({{"2147483647", "2147483647", "2147483647", "1"},
                                             {"$7FFFFFFF", "0x7fffffff", "2147483647", "1"},
                                             {"2147483647", "46341", "46340", "1"},
                                             {"2147483647", "2147483646", "2147483645", "2"}});
    case 4:
        return {number(between(3, 15)), number(between(1, 15)), number(between(1, 15)),
                number(between(1, 15))};
    default: {
        const std::int64_t a = between(100, 100'000);
        return {number(a), number(between(1, a)), number(between(1, a)), number(between(1, a))};
    }
    }
}

std::optional<Event> WindowSoakTest::listEvent(Kind kind)
{
    ListBox *list = m_lbox1;
    QWidget *viewport = list->viewport();
    switch (kind) {
    case Kind::ListClick: {
        // Anywhere in the list, also below its last line; now and then with Ctrl, which takes
        // the selection away from a selected line.
        const QPoint at(below(viewport->width()), below(viewport->height()));
        const bool control = chance(15);
        // The top row belongs in the description because the same point hits another line once the
        // list has been scrolled.
        return Event{kind,
                     QStringLiteral("LBox1: %1click at (%2,%3), top row %4")
                         .arg(QLatin1String(control ? "Ctrl+" : ""))
                         .arg(at.x())
                         .arg(at.y())
                         .arg(list->topRow()),
                     [=] {
                         list->setFocus();
                         QTest::mouseClick(viewport, Qt::LeftButton,
                                           control ? Qt::ControlModifier : Qt::NoModifier, at);
                     }};
    }
    case Kind::ListKey: {
        // Pairs a key with its modifiers and the name used in the report; Space appears twice,
        // with and without Ctrl.
        struct Key
        {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char *name;
        };
        static const std::vector<Key> keys{
            {Qt::Key_Down, Qt::NoModifier, "Down"},
            {Qt::Key_Up, Qt::NoModifier, "Up"},
            {Qt::Key_Home, Qt::NoModifier, "Home"},
            {Qt::Key_End, Qt::NoModifier, "End"},
            {Qt::Key_PageDown, Qt::NoModifier, "PgDown"},
            {Qt::Key_PageUp, Qt::NoModifier, "PgUp"},
            {Qt::Key_Space, Qt::NoModifier, "Space"},
            {Qt::Key_Space, Qt::ControlModifier, "Ctrl+Space"},
            {Qt::Key_ParenLeft, Qt::NoModifier, "("},
            {Qt::Key_K, Qt::NoModifier, "k"},
        };
        const Key key = pick(keys);
        return Event{kind, QStringLiteral("LBox1: key %1").arg(QLatin1String(key.name)), [=] {
                         list->setFocus();
                         // The two characters are sent as typed text through keyClicks. The
                         // remaining keys go by key code, which is also the way to send a modifier
                         // with them.
                         if (key.key == Qt::Key_ParenLeft)
                             QTest::keyClicks(list, QStringLiteral("("));
                         else if (key.key == Qt::Key_K)
                             QTest::keyClicks(list, QStringLiteral("k"));
                         else
                             QTest::keyClick(list, key.key, key.modifiers);
                     }};
    }
    case Kind::Wheel: {
        const int notches = pick<int>({-3, -1, 1, 3});
        return Event{kind, QStringLiteral("LBox1: wheel %1").arg(notches), [=] {
                         const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
                         // Qt counts 120 units for one notch of a wheel, and a negative vertical
                         // value turns it towards the user. Three notches therefore become -360
                         // and move the list down, minus one becomes 120 and moves it up. The
                         // event can live on the stack, as sendEvent delivers it before returning.
                         QWheelEvent wheel(at, viewport->mapToGlobal(at), {},
                                           QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                                           Qt::NoScrollPhase, false);
                         QApplication::sendEvent(viewport, &wheel);
                     }};
    }
    default:
        return std::nullopt;
    }
}

// Picks a kind by weight and has the matching function build the event. It may return nothing when
// the drawn text does not fit; soak then simply draws again.
std::optional<Event> WindowSoakTest::randomEvent()
{
    int total = 0;
    for (const auto &[kind, weight] : kKindWeights)
        total += weight;
    int ticket = below(total);
    Kind kind = Kind::Type;
    for (const auto &[candidate, weight] : kKindWeights) {
        // Each kind owns a stretch of tickets as long as its weight, in the order of the table.
        // Ticket 25 is past the 20 of Type, leaving 5, which is below the 8 of Erase, so Erase is
        // chosen. The total is summed from the table, so weights can change without touching this
        // code.
        if (ticket < weight) {
            kind = candidate;
            break;
        }
        ticket -= weight;
    }
    switch (kind) {
    case Kind::ListClick:
    case Kind::ListKey:
    case Kind::Wheel:
        return listEvent(kind);
    case Kind::Setup: {
        const std::array<QString, 4> texts = randomSetup();
        for (int which = 0; which < 4; ++which) {
            if (fits({texts[std::size_t(which)]}))
                m_pending.push_back(pasteEvent(which, texts[std::size_t(which)]));
        }
        if (m_pending.empty())
            return std::nullopt;
        // The first paste runs now and the rest wait in m_pending, which soak empties before it
        // draws anything new. soak calls this function only while the queue is empty, so the front
        // is the first paste of this very setup.
        Event first = std::move(m_pending.front());
        m_pending.pop_front();
        // Only the first paste is relabelled, so the summary counts a whole setup once under its
        // own name and its other pastes as pastes.
        first.kind = Kind::Setup;
        return first;
    }
    default:
        return editEvent(kind, below(4));
    }
}

// Compares LBox1 with new searches for the same volumes: the number of lines, up to kComparedLines
// from the top, the last line and, for small volumes, each line against the literal search. A
// sequence is used up as it is read, so each purpose gets its own.
QString WindowSoakTest::checkSolutions(const DiagramVolumes &v) const
{
    const QAbstractItemModel *model = m_lbox1->model();
    const int rows = model->rowCount();
    if (rows == 0)
        return QStringLiteral("LBox1 is empty");
    // The lines as the list shows them: one line for each solution, or the one line saying
    // there is none.
    const std::unique_ptr<SolutionSequence> fresh = searchSolutions(v.capA, v.capB, v.capC, v.goal);
    // Skipping as far as possible runs to the end, and the number of solutions passed over is the
    // total.
    const std::uint64_t total = searchSolutions(v.capA, v.capB, v.capC, v.goal)->skip(UINT64_MAX);
    // Without a solution the list still shows the one line saying so: a total of 0 expects 1 line.
    const std::uint64_t lines = std::max<std::uint64_t>(total, 1);
    // A model counts its rows in an int, so a longer list is expected to show just the largest int
    // of rows.
    if (std::uint64_t(rows) != std::min<std::uint64_t>(lines, std::numeric_limits<int>::max()))
        return QStringLiteral("LBox1 has %1 lines, the search %2").arg(rows).arg(lines);
    const int compared = std::min(rows, kComparedLines);
    for (int row = 0; row < compared; ++row) {
        // If the search finds nothing, the first call already gives no solution, and row 0 is
        // compared with the line that says so.
        const std::optional<Solution> solution = fresh->next();
        const std::string line = solution ? solutionLine(*solution) : std::string(kNoSolutionLine);
        if (rowText(model, row) != QString::fromStdString(line))
            return QStringLiteral("LBox1 line %1 is %2, the search gives %3")
                .arg(row)
                .arg(shown(rowText(model, row)), shown(line));
    }
    // The last line, read by a jump to it.
    if (total > 1 && rows > compared) {
        const std::unique_ptr<SolutionSequence> last =
            searchSolutions(v.capA, v.capB, v.capC, v.goal);
        (void)last->skip(std::uint64_t(rows - 1));
        // There is always a solution to read here: rows is at most the total, so skipping rows - 1
        // of them leaves at least one.
        const std::string line = solutionLine(*last->next());
        if (rowText(model, rows - 1) != QString::fromStdString(line))
            return QStringLiteral("LBox1 ends with %1, the search gives %2")
                .arg(shown(rowText(model, rows - 1)), shown(line));
    }
    if (isLiteral(v)) {
        const std::vector<Solution> literal = literalSolutionLines(v.capA, v.capB, v.capC, v.goal);
        if (std::size_t(total) != literal.size())
            return QStringLiteral("LBox1 has %1 solutions, the literal search %2")
                .arg(total)
                .arg(literal.size());
        // With no solutions this loop does nothing; the line saying so has been compared above.
        for (std::size_t row = 0; row < literal.size(); ++row) {
            const std::string line = solutionLine(literal[row]);
            if (rowText(model, int(row)) != QString::fromStdString(line))
                return QStringLiteral("LBox1 line %1 is %2, the literal search gives %3")
                    .arg(row)
                    .arg(shown(rowText(model, int(row))), shown(line));
        }
    }
    return {};
}

// Compares LBox2 with the expected steps. checkWindow must have ruled out a chosen line without
// steps before calling this: when expected is set, m_chosen is set too, and the code below reads
// it without asking.
QString WindowSoakTest::checkSteps(const DiagramVolumes &v, const StepSequence *expected) const
{
    const QAbstractItemModel *model = m_lbox2->model();
    const int rows = model->rowCount();
    if (!expected) {
        return rows == 0 ? QString()
                         : QStringLiteral("LBox2 holds %1 lines, none chosen").arg(rows);
    }
    const std::uint64_t size = expected->size();
    const int shownRows = int(std::min<std::uint64_t>(size, std::numeric_limits<int>::max()));
    if (rows != shownRows)
        return QStringLiteral("LBox2 holds %1 lines, the steps of %2 are %3")
            .arg(rows)
            .arg(shown(*m_chosen))
            .arg(size);

    // The chosen line itself says how the steps run: N pours from the start to its target.
    const std::optional<CanState> target = readSolutionTarget(m_chosen->toStdString());
    // Takes what follows the first tab, and of that the part before the first blank, which is the
    // number of pours. The steps include the starting state, so a line announcing 6 pours needs 7
    // steps.
    const QString count = m_chosen->section(u'\t', 1).section(u' ', 0, 0);
    if (!target || count.toULongLong() + 1 != size)
        return QStringLiteral("%1 steps for the line %2").arg(size).arg(shown(*m_chosen));
    // The steps must begin with capA in the first can and nothing in the others, and end at the
    // state the chosen line names. The test of size keeps size - 1 from wrapping round.
    if (size > 0 &&
        (expected->state(0) != CanState{v.capA, 0, 0} || expected->state(size - 1) != *target))
        return QStringLiteral("the steps of %1 run from %2 to %3")
            .arg(shown(*m_chosen), shown(stepLine(expected->state(0))),
                 shown(stepLine(expected->state(size - 1))));

    std::vector<int> sample;
    if (rows <= kComparedSteps) {
        for (int row = 0; row < rows; ++row)
            sample.push_back(row);
    } else {
        // The fixed rows cover both ends and the middle. More than kComparedSteps rows are present
        // here, so all five exist; a random row that repeats one of them does no harm.
        sample = {0, 1, rows / 2, rows - 2, rows - 1};
        // A generator of its own, seeded with the row count, keeps the check from drawing on
        // m_random, so the events of a seed do not depend on what is compared. Lists of equal
        // length are sampled at the same rows.
        std::mt19937 spread{std::uint32_t(rows)};
        for (int i = 0; i < kSampledSteps; ++i)
            sample.push_back(std::uniform_int_distribution<int>(0, rows - 1)(spread));
    }
    for (const int row : sample) {
        const QString line = QString::fromStdString(stepLine(expected->state(std::uint64_t(row))));
        if (rowText(model, row) != line)
            return QStringLiteral("LBox2 line %1 is %2, the steps give %3")
                .arg(row)
                .arg(shown(rowText(model, row)), shown(line));
    }
    if (isLiteral(v)) {
        const StepList literal = literalSolutionSteps(v.capA, v.capB, v.capC, *target);
        if (std::uint64_t(literal.size()) != size)
            return QStringLiteral("%1 steps for %2, the literal runs give %3")
                .arg(size)
                .arg(shown(*m_chosen))
                .arg(literal.size());
        for (int row = 0; row < rows; ++row) {
            if (rowText(model, row) != QString::fromStdString(literal[std::size_t(row)]))
                return QStringLiteral("LBox2 line %1 is %2, the literal runs give %3")
                    .arg(row)
                    .arg(shown(rowText(model, row)), shown(literal[std::size_t(row)]));
        }
    }
    return {};
}

QString WindowSoakTest::checkDiagram(const DiagramVolumes &v, const StepSequence *expected)
{
    const QImage &image = m_paintBox->image();
    const qreal ratio = m_paintBox->devicePixelRatioF();
    // The size is in device-independent pixels: at a ratio of 2 the image itself is 1426 by 1370
    // pixels, and those are the figures the message shows.
    if (image.isNull() || image.deviceIndependentSize().toSize() != QSize(713, 685) ||
        image.devicePixelRatio() != ratio)
        return QStringLiteral("the diagram is %1 × %2 at ratio %3")
            .arg(image.width())
            .arg(image.height())
            .arg(image.devicePixelRatio());
    // A picture already checked needs no second look, unless what it shows has changed since:
    // the paint box makes a picture anew only then.
    const std::array<std::int32_t, 4> volumes{v.capA, v.capB, v.capC, v.goal};
    // The key stays the same as long as the image has not been replaced or altered. The comparison
    // goes by volumes, not by texts, so an edit that reads as the same number as before may keep
    // its picture. A new picture for unchanged inputs is allowed too and is simply compared below.
    if (image.cacheKey() == m_lastImageKey) {
        if (volumes != m_paintedVolumes || m_chosen != m_paintedChosen)
            return QStringLiteral("the diagram was not painted anew");
        return {};
    }
    m_lastImageKey = image.cacheKey();
    m_paintedVolumes = volumes;
    m_paintedChosen = m_chosen;

    QElapsedTimer timer;
    timer.start();
    const QImage fresh = renderDiagram(m_paintBox->size(), v, expected, ratio);
    // Only this rendering is timed. soak compares the maximum with the limit after each event.
    m_slowestPaintMs = std::max(m_slowestPaintMs, timer.elapsed());
    // Images are compared pixel by pixel, so the fresh one must have the same size and ratio, and
    // renderDiagram must draw the same inputs identically each time.
    if (fresh != image)
        return QStringLiteral("the diagram differs from one painted for the current inputs");
    return {};
}

// Checks the whole window after one event; textChanges is the number of text changes that event
// caused. The order matters: m_chosen is brought up to date first, since the steps and the diagram
// are judged by it, and the steps are checked before the diagram that is drawn from them.
QString WindowSoakTest::checkWindow(int textChanges)
{
    if (!m_errors.isEmpty())
        return QStringLiteral("error box: ") + m_errors.join(u'\n');

    const QModelIndexList selected = m_lbox1->selectionModel()->selectedRows();
    if (selected.size() > 1)
        return QStringLiteral("%1 lines selected in LBox1").arg(selected.size());
    // A changed text starts a new search, which must clear the selection and the steps. The old
    // choice is dropped before anything is compared with it.
    if (textChanges > 0) {
        m_chosen.reset();
        if (!selected.isEmpty())
            return QStringLiteral("a new search left line %1 selected").arg(selected[0].row());
    }
    // An empty selection leaves m_chosen alone: after a Ctrl+click has taken the selection away,
    // LBox2 and the diagram must still show the line chosen before.
    if (!selected.isEmpty()) {
        const QString line = selected[0].data(Qt::DisplayRole).toString();
        // Choosing the line without a solution keeps the steps as they were.
        if (line.startsWith(u'('))
            m_chosen = line;
    }

    const DiagramVolumes v = volumesOf(texts());
    if (QString problem = checkSolutions(v); !problem.isEmpty())
        return problem;
    const std::optional<CanState> target =
        m_chosen ? readSolutionTarget(m_chosen->toStdString()) : std::nullopt;
    const std::unique_ptr<StepSequence> expected =
        target ? solutionSteps(v.capA, v.capB, v.capC, *target) : nullptr;
    // Reached when the chosen line names no readable target or solutionSteps yields nothing for
    // it. Returning here keeps checkSteps from taking the null for "nothing chosen".
    if (m_chosen && !expected)
        return QStringLiteral("no steps for %1").arg(shown(*m_chosen));
    if (QString problem = checkSteps(v, expected.get()); !problem.isEmpty())
        return problem;
    m_longestSolutionList = std::max(m_longestSolutionList, m_lbox1->model()->rowCount());
    m_longestStepList = std::max(m_longestStepList, m_lbox2->model()->rowCount());
    return checkDiagram(v, expected.get());
}

// Puts together all that is needed to repeat a failure. The edits are read now, so they show the
// state after the failing event. An index of -1 stands for the check before the first event.
QString WindowSoakTest::report(int index, const QString &problem) const
{
    const std::array<QString, 4> now = texts();
    QString text = QStringLiteral("after event %1 (seed %2): %3\nedits: %4 %5 %6 %7\nlast events:")
                       .arg(index)
                       .arg(setting("KANNEN_SOAK_SEED", kDefaultSeed))
                       .arg(problem, shown(now[0]), shown(now[1]), shown(now[2]), shown(now[3]));
    // Starts kHistoryShown entries before the end, or at 0 for a shorter history: with 100 events
    // it lists #70 to #99.
    for (qsizetype i = std::max<qsizetype>(0, m_history.size() - kHistoryShown);
         i < m_history.size(); ++i)
        text += QStringLiteral("\n  #%1 %2").arg(i).arg(m_history[i]);
    return text;
}

// Sets up the window, runs events until a limit is reached and prints a summary. The first failed
// check ends the run at once, because later events would start from a state already known to be
// wrong.
void WindowSoakTest::soak()
{
    const qint64 seed = setting("KANNEN_SOAK_SEED", kDefaultSeed);
    const qint64 maxEvents = setting("KANNEN_SOAK_EVENTS", kDefaultEvents);
    const qint64 maxMs = setting("KANNEN_SOAK_SECONDS", kDefaultSeconds) * 1000;
    // Must come before the first draw, or the seed would not determine the whole run.
    m_random.seed(std::uint64_t(seed));

    // The window reports errors through this callback, which only collects them; checkWindow turns
    // them into a failure after the event.
    m_form = std::make_unique<Tform1>([this](const QString &text) { m_errors << text; });
    m_form->show();
    // The diagram check reads the picture the paint box has made, so the window must be on screen
    // and able to paint before anything is compared.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    for (int i = 0; i < 4; ++i) {
        m_edits[std::size_t(i)] =
            m_form->findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(i + 1));
        m_upDowns[std::size_t(i)] =
            m_form->findChild<UpDown *>(QStringLiteral("UpDown%1").arg(i + 1));
        QVERIFY(m_edits[std::size_t(i)] && m_upDowns[std::size_t(i)]);
    }
    m_lbox1 = m_form->findChild<ListBox *>(QStringLiteral("LBox1"));
    m_lbox2 = m_form->findChild<ListBox *>(QStringLiteral("LBox2"));
    m_paintBox = m_form->findChild<PaintBox *>(QStringLiteral("PaintB1"));
    QVERIFY(m_lbox1 && m_lbox2 && m_paintBox);
    // From here on, any warning of Qt (a model misused, a painter left active) fails the soak.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    int textChanges = 0;
    int selectionChanges = 0;
    // The signal comes for each change of an edit, whether by key, paste or arrow. Retyping an
    // edit with "120" counts three, one for each prefix.
    for (QLineEdit *edit : m_edits)
        connect(edit, &QLineEdit::textChanged, this, [&textChanges] { ++textChanges; });
    // Counted for the summary only. checkWindow looks at the selection itself.
    connect(m_lbox1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [&selectionChanges] { ++selectionChanges; });

    QVERIFY2(checkWindow(0).isEmpty(), qPrintable(report(-1, checkWindow(0))));

    std::map<Kind, int> counts;
    qint64 slowestEventMs = 0;
    QString slowestEvent;
    int searches = 0;
    int selections = 0;
    QElapsedTimer clock;
    clock.start();
    int index = 0;
    // The limits are looked at between events, so a run may end with part of a setup still queued.
    for (; index < maxEvents && clock.elapsed() < maxMs; ++index) {
        std::optional<Event> event;
        if (!m_pending.empty()) {
            event = std::move(m_pending.front());
            m_pending.pop_front();
        }
        while (!event)
            event = randomEvent();
        // Noted before the event runs, so the last entry of a report is the event that led to the
        // failure.
        m_history << event->description;
        ++counts[event->kind];

        // Reset just before the event, so that the counts cover this event alone; a leftover text
        // change would make checkWindow drop a choice that still stands.
        textChanges = 0;
        selectionChanges = 0;
        QElapsedTimer timer;
        timer.start();
        event->run();
        QCoreApplication::processEvents(); // the paints the event asked for
        // Taken after processEvents, so the time includes the painting, but not the checks that
        // follow.
        const qint64 eventMs = timer.elapsed();
        if (eventMs > slowestEventMs) {
            slowestEventMs = eventMs;
            slowestEvent = event->description;
        }
        searches += textChanges;
        selections += selectionChanges;

        const QString problem = checkWindow(textChanges);
        if (!problem.isEmpty())
            QFAIL(qPrintable(report(index, problem)));
        if (eventMs > timeLimitMs(kEventLimitMs))
            QFAIL(qPrintable(report(index, QStringLiteral("the event took %1 ms").arg(eventMs))));
        // This is the maximum of the whole run, but as it is tested after every event, the first
        // one to exceed the limit is reported with the event that caused it.
        if (m_slowestPaintMs > timeLimitMs(kPaintLimitMs))
            QFAIL(qPrintable(
                report(index, QStringLiteral("a diagram took %1 ms").arg(m_slowestPaintMs))));
    }

    QString kinds;
    for (const auto &[kind, count] : counts)
        kinds += QStringLiteral(" %1 %2,").arg(QLatin1String(kKindNames.at(kind))).arg(count);
    // Each entry ends with a comma, as in " type 3, erase 1,", and the last one is removed.
    kinds.chop(1);
    qInfo().noquote() << QStringLiteral(
                             "soak: seed %1, %2 events in %3 s (%4 searches, %5 selections);%6; "
                             "slowest event %7 ms (%8), slowest diagram %9 ms; longest lists "
                             "%10 solution and %11 step lines")
                             .arg(seed)
                             .arg(index)
                             .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1)
                             .arg(searches)
                             .arg(selections)
                             .arg(kinds)
                             .arg(slowestEventMs)
                             .arg(slowestEvent)
                             .arg(m_slowestPaintMs)
                             .arg(m_longestSolutionList)
                             .arg(m_longestStepList);
    // A run without a single event would have shown nothing, so it fails instead of passing.
    QVERIFY(index > 0);
    // Destroys the window while the counters that the connections above refer to, and the list its
    // error callback writes to, still exist.
    m_form.reset();
}

// Supplies main with a QApplication and runs the private slots as tests. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(WindowSoakTest)
#include "WindowSoakTest.moc"
