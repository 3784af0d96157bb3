// The page's C++ as the browser sees it: one KannenForm, its values handed out as plain
// JavaScript values. Counts and line numbers cross as doubles, exact far beyond 2^31 lines.

#include "BrowserCanvas.h"
#include "CansPicture.h"
#include "DiagramBox.h"
#include "KannenForm.h"
#include "LatticeDiagram.h"
#include "LearningPackage.h"
#include "PageTexts.h"
#include "PuzzleSearch.h"
#include "WorksheetTexts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <utility>

using emscripten::val;

namespace {

// The array is filled by calling JavaScript's own push once for every line, in order. An empty
// vector gives an empty array, not null, so the page can walk the result without testing it first.
val lineArray(const std::vector<std::string> &lines)
{
    val array = val::array();
    for (const std::string &line : lines)
        array.call<void>("push", line);
    return array;
}

// The position is the can's number: A at 0, B at 1, C at 2, the numbers canOf reads back.
// gameState and gameTargets both hand states out in this form, so a change of order has to reach
// the readers of both.
val stateArray(const CanState &state)
{
    val array = val::array();
    array.call<void>("push", state.A);
    array.call<void>("push", state.B);
    array.call<void>("push", state.C);
    return array;
}

// B and C have to be named exactly; any other number, such as 0, -1 or 7, is read as A. The
// callers therefore hold a real can afterwards and need no range check.
Can canOf(int index)
{
    return index == 1 ? Can::B : index == 2 ? Can::C : Can::A;
}

double solutionCount(const KannenForm &page)
{
    return double(page.lists().solutionCount());
}

// Both numbers are cut to whole ones and have to be zero or more: a double of -1 or below has no
// defined conversion to std::uint64_t. The same holds for stepLines and searchLines.
val solutionLines(KannenForm &page, double first, double count)
{
    return lineArray(page.lists().solutionLines(std::uint64_t(first), std::uint64_t(count)));
}

double stepCount(const KannenForm &page)
{
    return double(page.lists().stepCount());
}

val stepLines(const KannenForm &page, double first, double count)
{
    return lineArray(page.lists().stepLines(std::uint64_t(first), std::uint64_t(count)));
}

// The row crosses as a signed number, so a negative one arrives as it was sent and is left to
// LBox1Click. A fraction is cut towards zero: 3.7 selects row 3.
void selectSolution(KannenForm &page, double row)
{
    page.LBox1Click(std::int64_t(row));
}

double selectedSolution(const KannenForm &page)
{
    return double(page.lists().selectedSolution());
}

// The mark is set through the form itself, while markedStep reads it back from the form's lists.
// Selecting a solution is split in the same way.
void markStep(KannenForm &page, double row)
{
    page.markStep(std::int64_t(row));
}

double markedStep(const KannenForm &page)
{
    return double(page.lists().markedStep());
}

// The lists by number: 0 the solutions, 1 the steps.
KannenForm::List listOf(int list)
{
    // Any number but 1 means the solutions, so a number out of range still names a list.
    return list == 1 ? KannenForm::List::Steps : KannenForm::List::Solutions;
}

double caret(const KannenForm &page, int list)
{
    return double(page.lists().caret(listOf(list)));
}

void listFocus(KannenForm &page, int list, bool byPointer)
{
    page.listFocus(listOf(list), byPointer);
}

// The key by its name in the browser's KeyboardEvent.key; other keys do nothing.
bool listKey(KannenForm &page, int list, const std::string &key, int visibleRows)
{
    // The table is static, so it is not rebuilt for each key. Because key is a std::string, the
    // comparison below is of characters, capitals included: "arrowup" finds no row.
    static const std::pair<const char *, KannenForm::ListKey> kKeys[] = {
        {"ArrowUp", KannenForm::ListKey::Up},    {"ArrowDown", KannenForm::ListKey::Down},
        {"PageUp", KannenForm::ListKey::PageUp}, {"PageDown", KannenForm::ListKey::PageDown},
        {"Home", KannenForm::ListKey::Home},     {"End", KannenForm::ListKey::End}};
    for (const auto &[name, move] : kKeys) {
        if (key == name) {
            page.listKey(listOf(list), move, visibleRows);
            // True says that the key is one of the six, not that the caret moved, for the form's
            // own answer is not looked at. The caller can use it to decide whether the browser
            // should still act on the key.
            return true;
        }
    }
    return false;
}

bool isReadable(const KannenForm &page, int edit)
{
    return page.edits().isReadable(edit);
}

val volumes(const KannenForm &page)
{
    const DiagramVolumes v = page.volumes();
    val array = val::array();
    // The order is fixed for the page: the capacities of A, B and C at 0 to 2, the goal at 3. Cans
    // of 8, 5 and 3 with the goal 4 give [8, 5, 3, 4].
    for (const std::int32_t volume : {v.capA, v.capB, v.capC, v.goal})
        array.call<void>("push", volume);
    return array;
}

// The game as the page shows it: its counts, its state, and the pours it offers.
val gameState(const KannenForm &page)
{
    const PouringGame *game = page.game();
    // Without a game the whole value is null, so the page has one test to make and never meets an
    // object with half its fields.
    if (!game)
        return val::null();
    val state = val::object();
    state.set("pours", double(game->pours()));
    state.set("hints", double(game->hintsUsed()));
    state.set("state", stateArray(game->state()));
    state.set("solved", game->isSolved());
    val moves = val::array();
    for (const PouringGame::Move &move : page.round().moves()) {
        // Each move needs an object of its own. push stores a reference, so one object filled
        // again and again would leave every entry showing the last move. The entry's "state" is
        // what the cans hold after the pour.
        val entry = val::object();
        entry.set("from", int(move.pour.from));
        entry.set("into", int(move.pour.into));
        entry.set("state", stateArray(move.to));
        moves.call<void>("push", entry);
    }
    state.set("moves", moves);
    return state;
}

// A command of the round (undo, redo, …), played through the form.
template<auto Command> void played(KannenForm &page)
{
    // Command is a pointer to a member function fixed at compile time, which makes
    // played<&GameRound::undo> an ordinary function of the form that embind can register as a
    // method. What the command returns is dropped.
    page.play([](GameRound &round) { (round.*Command)(); });
}

// Reading goes through page.round(), changing through page.play, which lends the lambda a
// GameRound it may alter. A new command of the round belongs in play as well, not on a reference
// obtained some other way.
void canKey(KannenForm &page, int can)
{
    page.play([can](GameRound &round) { round.canKey(canOf(can)); });
}

void canTap(KannenForm &page, int can)
{
    page.play([can](GameRound &round) { round.canTap(canOf(can)); });
}

// The point is judged against a picture of the given size, so width and height have to be those
// last passed to paintCans; otherwise the tap is matched with cans that stand elsewhere on the
// screen.
void cansTap(KannenForm &page, int x, int y, int width, int height)
{
    page.play([&](GameRound &round) { round.cansTap({x, y}, {width, height}); });
}

void cansDrag(KannenForm &page, int fromX, int fromY, int toX, int toY, int width, int height)
{
    // The lambda refers to this function's own parameters, which is sound because play is expected
    // to run it before returning and not to keep it. pour and pourAt lean on the same rule to get
    // their results out.
    page.play([&](GameRound &round) {
        round.cansDrag({fromX, fromY}, {toX, toY}, {width, height});
    });
}

std::string canLabelOf(const KannenForm &page, int can)
{
    const std::optional<CansScene> cans = page.round().cans();
    // Taking the number through canOf first keeps the index on a real can: 7 reads the label of A
    // instead of reaching past the labels. Without a scene the label is the empty string.
    return cans ? cans->labels[int(canOf(can))] : std::string();
}

std::string cansDescriptionOf(const KannenForm &page)
{
    const std::optional<CansScene> cans = page.round().cans();
    return cans ? cans->description : std::string();
}

// The can chosen first, 0 to 2, or -1.
int chosenCan(const KannenForm &page)
{
    const std::optional<Can> chosen = page.round().chosenCan();
    return chosen ? int(*chosen) : -1;
}

bool pour(KannenForm &page, int from, int into)
{
    // The result leaves the lambda through this variable. It starts as false, so if play does not
    // run the lambda the answer is that nothing was poured.
    bool poured = false;
    page.play([&](GameRound &round) { poured = round.pour({canOf(from), canOf(into)}); });
    return poured;
}

// Three counters are offered side by side: this one for the page, listRevision for the solution
// list and stepsRevision for the steps. A caller can compare each with the number it saw last and
// fetch just the part that has moved on.
double revision(const KannenForm &page)
{
    return double(page.revision());
}

double listRevision(const KannenForm &page)
{
    return double(page.lists().listRevision());
}

double stepsRevision(const KannenForm &page)
{
    return double(page.lists().stepsRevision());
}

// The pictures, painted onto the surface the page has begun (painter.js).
void paintPageDiagram(const KannenForm &page, int width, int height)
{
    // The canvas lives for one painting. Its constructor already sends the font to the surface, so
    // the page must have begun the surface before this call, not merely before the first figure.
    BrowserCanvas canvas;
    page.PaintB1Paint(canvas, {width, height});
}

void paintPageCans(const KannenForm &page, int width, int height)
{
    // The canvas is made before the scene is looked up, so a begun surface is needed even when
    // there are no cans to draw. In that case no figure is painted.
    BrowserCanvas canvas;
    if (const std::optional<CansScene> cans = page.round().cans())
        paintCans(canvas, {width, height}, *cans);
}

// A click or tap at (x, y) of the window's diagram box, which the page shows at `shownScale`
// screen pixels to a pixel of the box.
bool pourAt(KannenForm &page, int x, int y, double shownScale)
{
    bool poured = false;
    page.play([&](GameRound &round) {
        // x and y are already pixels of the box, not of the screen; the scale serves the reach
        // alone. At a scale of 0.5, for instance, 20 pixels of the box cover 10 on the screen, and
        // reachFor is told so.
        poured = round.pourAt({x, y}, kWindowDiagramBox, GameRound::reachFor(shownScale));
    });
    return poured;
}

val gameTargets(const KannenForm &page, int width, int height)
{
    val targets = val::array();
    // The two lists are walked with one index, so targetPoints has to give a point for every move
    // and in the same order. The moves also come in the order of gameState's "moves", which lets
    // the page match entries by position.
    const std::vector<PouringGame::Move> moves = page.round().moves();
    const std::vector<Point> points = page.round().targetPoints({width, height});
    for (std::size_t i = 0; i < moves.size(); ++i) {
        val target = val::object();
        target.set("state", stateArray(moves[i].to));
        target.set("x", points[i].x);
        target.set("y", points[i].y);
        targets.call<void>("push", target);
    }
    return targets;
}

// One puzzle's worksheet: its texts and the answer's table of at most `capacity` rows.
val sheetValue(const PuzzleSheet &sheet, double capacity)
{
    val value = val::object();
    value.set("task", sheet.texts.task);
    value.set("diagram", sheet.texts.diagram);
    value.set("volumes", sheet.texts.volumes);
    value.set("answer", sheet.texts.answer);
    val rows = val::array();
    // The answer may be absent or have no steps, and both cases skip the table. "note" is then not
    // set at all and reads as undefined in JavaScript, while "rows" is set in every case.
    if (sheet.answer && sheet.answer->size() > 0) {
        // The capacity is cut to a whole number of rows and must not be negative. The table's note
        // is written by answerTable along with the rows, so both speak of the same limit.
        const AnswerTable table = answerTable(*sheet.answer, std::uint64_t(capacity));
        for (const std::array<std::string, 4> &row : table.rows) {
            val cells = val::array();
            for (const std::string &cell : row)
                cells.call<void>("push", cell);
            rows.call<void>("push", cells);
        }
        value.set("note", table.note);
    }
    // Set outside the condition, so a sheet without an answer carries an empty array and the page
    // can loop over it unchecked.
    value.set("rows", rows);
    return value;
}

// The worksheet of the edits' puzzle.
val worksheet(KannenForm &page, double capacity)
{
    return sheetValue(page.sheet(), capacity);
}

// The worksheet of several puzzles: what does not read in the list, or a sheet for each puzzle
// with its headings and the list its answer comes from.
val puzzleSheets(KannenForm &page, double capacity)
{
    const PuzzleList list = page.puzzleList();
    val result = val::object();
    // "error" and "sheets" are both set whatever the list holds, so the page tells the cases apart
    // by their contents and not by which field exists.
    result.set("error", list.error);
    val values = val::array();
    for (const PuzzleSheet &sheet : sheets(list.puzzles)) {
        // The fields shared with the single worksheet come from sheetValue; the headings and the
        // source are added to the same object here. A field wanted on both kinds of sheet belongs
        // in sheetValue.
        val value = sheetValue(sheet, capacity);
        value.set("title", sheet.title);
        value.set("answerTitle", sheet.answerTitle);
        value.set("source", sheet.source);
        values.call<void>("push", value);
    }
    result.set("sheets", values);
    return result;
}

// The diagram of puzzle `index` of the list: blank for the task, with the answer's path for
// the key.
void paintPuzzleDiagram(KannenForm &page, int index, int width, int height, bool withAnswer)
{
    // The list is read anew for every painting, so the index counts in the list as it stands now.
    // If its text changed after puzzleSheets was called, the same index may mean another puzzle.
    const PuzzleList list = page.puzzleList();
    // An index outside the list returns before a canvas is made, so the surface is left untouched.
    if (index < 0 || std::size_t(index) >= list.puzzles.size())
        return;
    // sheetOf counts puzzles from 1, the page from 0: index 0 in a list of five is passed on as
    // number 1 of 5.
    const PuzzleSheet sheet =
        sheetOf(list.puzzles[std::size_t(index)], std::size_t(index) + 1, list.puzzles.size());
    BrowserCanvas canvas;
    ::paintDiagram(canvas, {width, height}, withAnswer ? sheet.key : sheet.task);
}

// The worksheet's diagrams: blank for the task, with the answer's path for the key.
void paintWorksheetDiagram(KannenForm &page, int width, int height, bool withAnswer)
{
    const PuzzleSheet sheet = page.sheet();
    BrowserCanvas canvas;
    ::paintDiagram(canvas, {width, height}, withAnswer ? sheet.key : sheet.task);
}

// --- "Rätselreihe" -------------------------------------------------------------------------------

// The series being played: its puzzles, its progress to keep and its line; null without one.
val seriesState(const KannenForm &page)
{
    const PuzzleSeries *series = page.seriesPlay().series();
    if (!series)
        return val::null();
    val state = val::object();
    state.set("text", series->text());
    state.set("progress", series->progressText());
    state.set("line", series->progressLine());
    return state;
}

// The state of the command the page names (its buttons' names in main.js), as the form gives
// it: {enabled, checked}; undefined for a name that is none.
val commandState(const KannenForm &page, const std::string &name)
{
    // The names are a contract with the page's script. A new command needs its row here before the
    // page can ask for it; until then its name gives undefined.
    static constexpr std::pair<std::string_view, Command> kNames[] = {
        {"ShortestWays", Command::ShortestWays},
        {"DistanceMap", Command::DistanceMap},
        {"Game", Command::Game},
        {"Series", Command::Series},
        {"SeriesNext", Command::SeriesNext},
        {"SeriesStartOver", Command::SeriesStartOver},
        {"Undo", Command::Undo},
        {"Redo", Command::Redo},
        {"Restart", Command::Restart},
        {"Hint", Command::Hint},
        {"Edits", Command::Edits},
        {"Worksheets", Command::Worksheets},
        {"PuzzleList", Command::PuzzleList},
    };
    for (const auto &[named, command] : kNames) {
        if (named != name)
            continue;
        // The form is asked at the moment of the call and nothing is kept, so the page has to ask
        // again after anything that may enable or check a command.
        const CommandState state = page.command(command);
        val result = val::object();
        result.set("enabled", state.enabled);
        result.set("checked", state.checked);
        return result;
    }
    // Undefined, not null or a disabled state, so a misspelt name does not pass for a command that
    // is merely unavailable.
    return val::undefined();
}

// "Reihe neu": the question before starting over (empty for none), its box's title and button.
val seriesStartOverAsk(const KannenForm &page)
{
    val result = val::object();
    result.set("question", page.seriesPlay().startOverQuestion());
    // Made into a std::string because that is a type embind turns into a JavaScript string.
    result.set("title", std::string(SeriesPlay::kStartOverTitle));
    result.set("yes", std::string(SeriesPlay::kStartOverYes));
    return result;
}

// --- the learning package ----------------------------------------------------------------------

val packageOf(const PuzzleSeries &series)
{
    // A series without puzzles has no package. The null passes through formPackage and
    // puzzleListPackage, so callers of either must expect it.
    if (series.size() == 0)
        return val::null();
    const LearningPackage package = learningPackage(series);
    val result = val::object();
    result.set("title", package.title);
    result.set("fileName", package.fileName);
    result.set("link", package.link);
    // The series' own text travels beside the parts made from it, so the page need not take it out
    // of the link or the manifest.
    result.set("series", series.text());
    result.set("manifest", package.manifest);
    // The page is the same constant for every package; what differs from one series to the next is
    // in the other fields.
    result.set("page", std::string(kPackagePage));
    return result;
}

// The package of the series being played, else of the edits' puzzle; `error` alone says why
// there is none.
val formPackage(const KannenForm &page)
{
    // The problem is asked for first, and packageSeries is called only when it is empty. The page
    // can thus get three kinds of answer: an object with "error" alone, a full package, or null
    // for an empty series.
    if (const std::string problem = page.packageProblem(); !problem.empty()) {
        val refused = val::object();
        refused.set("error", problem);
        return refused;
    }
    return packageOf(page.packageSeries());
}

// The package of the typed list of puzzles; null when it does not read.
val puzzleListPackage(const KannenForm &page)
{
    const std::optional<PuzzleSeries> series = page.puzzleListSeries();
    // Null has two causes here: the list does not read, or it reads as a series of no puzzles,
    // which packageOf refuses.
    return series ? packageOf(*series) : val::null();
}

// What the platform hears of the series being played; null without one.
val platformReportOf(const KannenForm &page, const std::string &statusBefore,
                     const std::string &scoreBefore)
{
    const PuzzleSeries *series = page.seriesPlay().series();
    if (!series)
        return val::null();
    const PlatformReport report = platformReport(*series, statusBefore, scoreBefore);
    val result = val::object();
    result.set("lessonStatus", report.lessonStatus);
    result.set("score", report.score);
    result.set("suspendData", report.suspendData);
    result.set("exit", report.exit);
    return result;
}

// --- "Rätsel suchen": the search runs in a worker with a core of its own, the table on the page -

PuzzleSearch::Inputs searchInputs(const std::string &maxCapacity, const std::string &pours,
                                  bool shortest, bool withoutMirrors)
{
    // The values are matched with the fields of Inputs by position. The two flags stand next to
    // each other and would swap without a compiler error, so the order here has to follow the
    // struct. Capacity and pours stay text; reading them is left to PuzzleSearch.
    return {maxCapacity, pours, shortest, withoutMirrors};
}

void startSearch(PuzzleSearch &search, const std::string &maxCapacity, const std::string &pours,
                 bool shortest, bool withoutMirrors)
{
    search.start(searchInputs(maxCapacity, pours, shortest, withoutMirrors));
}

// The counts leave one search as doubles, and showFound takes such an array into another.
// Positions are kept on both ways, so count i arrives as count i; whole numbers stay exact up to
// 2^53.
val searchCounts(const PuzzleSearch &search)
{
    val counts = val::array();
    for (const std::uint64_t count : search.countsData())
        counts.call<void>("push", double(count));
    return counts;
}

void showFound(PuzzleSearch &search, const std::string &maxCapacity, const std::string &pours,
               bool shortest, bool withoutMirrors, const val &counts, double searched)
{
    std::vector<std::uint64_t> data;
    // The length is read once, then each element is fetched from JavaScript as a double, the form
    // searchCounts gave it. The elements have to be numbers of zero or more.
    const auto length = counts["length"].as<unsigned>();
    for (unsigned i = 0; i < length; ++i)
        data.push_back(std::uint64_t(counts[i].as<double>()));
    // The inputs have to be those the counts were made with, since the counts themselves say
    // nothing about them.
    search.showFound(searchInputs(maxCapacity, pours, shortest, withoutMirrors), data,
                     std::size_t(searched));
}

// The table's lines: the five cells of a row between TABs.
val searchLines(PuzzleSearch &search, double first, double count)
{
    val lines = val::array();
    for (const FoundPuzzle &row : search.rows(std::uint64_t(first), std::uint64_t(count))) {
        std::string line;
        // A TAB goes before each cell except at the start, which is recognised by the line still
        // being empty: "8", "5" and "3" become 8 TAB 5 TAB 3. The parentheses are needed, as +
        // binds more tightly than the choice.
        for (const std::string &cell : PuzzleSearch::cells(row))
            line += (line.empty() ? "" : "\t") + cell;
        lines.call<void>("push", line);
    }
    return lines;
}

// Row `row` opened in the form: its volumes, and the list its pours were counted in.
void openFoundPuzzle(KannenForm &page, PuzzleSearch &search, double row)
{
    // One row is asked for as a range of length 1, so a row that is no longer in the table comes
    // back as an empty vector and the form stays as it is.
    const std::vector<FoundPuzzle> rows = search.rows(std::uint64_t(row), 1);
    if (rows.empty())
        return;
    page.openPuzzle(search.puzzle(rows.front()));
}

// Row `row` added to the form's worksheet of several puzzles.
void addFoundPuzzle(KannenForm &page, PuzzleSearch &search, double row)
{
    // The vector of one row is passed on whole, because puzzleListOf takes a list of rows.
    const std::vector<FoundPuzzle> rows = search.rows(std::uint64_t(row), 1);
    if (!rows.empty())
        page.addToPuzzleList(search.puzzleListOf(rows));
}

// The guide, speaking of tapping where the page is pointed at with a finger.
std::string pageGuide(const KannenForm &page)
{
    // A copy of the page's words, in which only the touch flag is changed to suit the form's
    // present state.
    CommandWords words = pageCommandWords();
    words.touch = page.isTouch();
    return guideHtml(words);
}

// This takes no form, so unlike the guide it keeps the touch flag as pageCommandWords gives it.
std::string pageAbout()
{
    return aboutText(pageCommandWords(), KANNEN_VERSION, {});
}

// A box the diagram is drawn for, as { width, height }.
val boxObject(Size box)
{
    val object = val::object();
    object.set("width", box.width);
    object.set("height", box.height);
    return object;
}

} // namespace

// The quoted names are what JavaScript calls, and renaming one breaks the page without an error
// from the C++ compiler. A free function whose first parameter is the form or the search becomes a
// method: the object it is called on fills that parameter, and the remaining ones are the
// JavaScript arguments.
EMSCRIPTEN_BINDINGS(kannenspiel)
{
    emscripten::function("guideHtml", &pageGuide);
    emscripten::function("aboutText", &pageAbout);
    // embind does not accept a bare lambda; optional_override wraps one that captures nothing so
    // that its signature can be read.
    emscripten::function(
        "diagramBox", emscripten::optional_override([] { return boxObject(kWindowDiagramBox); }));
    emscripten::function("sheetDiagramBox",
                         emscripten::optional_override([] { return boxObject(kSheetDiagramBox); }));
    // An object made with new in JavaScript lives on the C++ heap and is not freed by the garbage
    // collector as a matter of course; the page has to call delete() on one it no longer needs.
    emscripten::class_<KannenForm>("KannenForm")
        .constructor<>()
        .function("FormCreate", &KannenForm::FormCreate)
        .function("text", &KannenForm::text)
        .function("setText", &KannenForm::setText)
        .function("UpDownStep", &KannenForm::UpDownStep)
        .function("volumes", &volumes)
        .function("isReadable", &isReadable)
        .function("cancelLetter", &played<&GameRound::cancelLetter>)
        .function("setTouch", &KannenForm::setTouch)
        .function("setShortestWays", &KannenForm::setShortestWays)
        .function("isShortestWays", &KannenForm::isShortestWays)
        .function("setDistanceMap", &KannenForm::setDistanceMap)
        .function("isDistanceMap", &KannenForm::isDistanceMap)
        .function("solutionsCaption", &KannenForm::solutionsCaption)
        .function("solutionsMeaning", &KannenForm::solutionsMeaning)
        .function("noSolutionReason", &KannenForm::noSolutionReason)
        .function("solutionCount", &solutionCount)
        .function("solutionLines", &solutionLines)
        .function("LBox1Click", &selectSolution)
        .function("caret", &caret)
        .function("listFocus", &listFocus)
        .function("listKey", &listKey)
        .function("copyText", emscripten::optional_override([](const KannenForm &page, int list) {
                      return page.lists().copyText(listOf(list));
                  }))
        .function("selectedSolution", &selectedSolution)
        .function("stepCount", &stepCount)
        .function("stepLines", &stepLines)
        .function("stepsCaption", &KannenForm::stepsCaption)
        .function("stepsName", &KannenForm::stepsName)
        .function("gameAnnouncement", emscripten::optional_override([](const KannenForm &page) {
                      return page.round().announcement();
                  }))
        .function("gameAnnouncements", emscripten::optional_override([](const KannenForm &page) {
                      return double(page.round().announcements());
                  }))
        .function("markStep", &markStep)
        .function("markedStep", &markedStep)
        .function("taskText", &KannenForm::taskText)
        .function("diagramDescription", &KannenForm::diagramDescription)
        .function("setGameMode", &KannenForm::setGameMode)
        .function("isGameMode", &KannenForm::isGameMode)
        .function("game", &gameState)
        .function("canKey", &canKey)
        .function("pour", &pour)
        .function("canTap", &canTap)
        .function("cansTap", &cansTap)
        .function("cansDrag", &cansDrag)
        .function("canLabel", &canLabelOf)
        .function("chosenCan", &chosenCan)
        .function("undo", &played<&GameRound::undo>)
        .function("redo", &played<&GameRound::redo>)
        .function("restart", &played<&GameRound::restart>)
        .function("hint", &played<&GameRound::hint>)
        .function("cansDescription", &cansDescriptionOf)
        .function("link", &KannenForm::link)
        .function("openLink",
                  emscripten::optional_override([](KannenForm &page, const std::string &fragment) {
                      // The fragment arrives as a std::string, which lives until openLink has
                      // returned.
                      page.openLink(fragment);
                  }))
        .function("linkError", &KannenForm::linkError)
        .function("PaintB1Paint", &paintPageDiagram)
        .function("paintCans", &paintPageCans)
        .function("pourAt", &pourAt)
        .function("gameTargets", &gameTargets)
        .function("worksheet", &worksheet)
        .function("paintWorksheetDiagram", &paintWorksheetDiagram)
        .function("setPuzzleListText", &KannenForm::setPuzzleListText)
        .function("puzzleListText", &KannenForm::puzzleListText)
        .function("puzzleSheets", &puzzleSheets)
        .function("paintPuzzleDiagram", &paintPuzzleDiagram)
        .function("revision", &revision)
        .function("listRevision", &listRevision)
        .function("stepsRevision", &stepsRevision)
        .function("openFoundPuzzle", &openFoundPuzzle)
        .function("startBuiltInSeries", emscripten::optional_override([](KannenForm &page) {
                      page.startSeries(PuzzleSeries::builtIn());
                  }))
        .function("seriesState", &seriesState)
        .function("startSeriesFromPuzzleList", &KannenForm::startSeriesFromPuzzleList)
        .function("seriesRestore", &KannenForm::seriesRestore)
        .function("endSeries", &KannenForm::endSeries)
        .function("seriesNext", &KannenForm::seriesNext)
        .function("seriesStartOver", &KannenForm::seriesStartOver)
        .function("seriesStartOverAsk", &seriesStartOverAsk)
        .function("setGraded", &KannenForm::setGraded)
        .function("commandState", &commandState)
        .function("learningPackage", &formPackage)
        .function("puzzleListPackage", &puzzleListPackage)
        .function("platformReport", &platformReportOf)
        .function("addFoundPuzzle", &addFoundPuzzle);

    emscripten::function("platformTimespan", &platformTimespan);
    emscripten::function("platformNotSent", emscripten::optional_override(
                                                [] { return std::string(kPlatformNotSent); }));
    emscripten::function(
        "searchInputError",
        emscripten::optional_override(
            [](const std::string &maxCapacity, const std::string &pours, bool shortest) {
                // The choice about mirrors is not among the arguments, so false fills the fourth
                // field of the inputs.
                return PuzzleSearch::inputError(searchInputs(maxCapacity, pours, shortest, false));
            }));
    emscripten::function("searchWithoutMirrorsLabel", emscripten::optional_override([] {
                             return std::string(PuzzleSearch::kWithoutMirrors);
                         }));
    emscripten::class_<PuzzleSearch>("PuzzleSearch")
        .constructor<>()
        .function("start", &startSearch)
        .function("advance", emscripten::optional_override([](PuzzleSearch &search, int batches) {
                      // The number of batches must not be negative: -1 would turn into the largest
                      // std::size_t. Small numbers return sooner, which gives the worker the
                      // chance to answer between calls.
                      return search.advance(std::size_t(batches));
                  }))
        .function("stop", &PuzzleSearch::stop)
        .function("isRunning", &PuzzleSearch::isRunning)
        .function("isComplete", &PuzzleSearch::isComplete)
        .function("progress", &PuzzleSearch::progress)
        .function("statusText", &PuzzleSearch::statusText)
        .function("counts", &searchCounts)
        .function("searchedBatches", emscripten::optional_override([](const PuzzleSearch &search) {
                      return double(search.searchedBatches());
                  }))
        .function("showFound", &showFound)
        .function("rowCount", emscripten::optional_override([](const PuzzleSearch &search) {
                      return double(search.rowCount());
                  }))
        .function("lines", &searchLines);
}
