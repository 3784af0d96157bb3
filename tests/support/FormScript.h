#pragma once
// Scripts of what a person does (tests/scripts/form-scripts.txt), read once and run through any
// face of the form: the form itself, the window, the page. After each "check" a face says what
// it shows, and the faces must agree.

#include "KannenForm.h"
#include "PuzzleSeries.h"
#include "WorksheetTexts.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace formscript {

struct Action
{
    std::string verb;
    std::vector<std::string> words; // after the verb, split at blanks
    std::string rest;               // everything after the verb and one blank
    int line = 0;                   // in the script file, for messages
};

struct Script
{
    std::string name;
    std::vector<Action> actions;
    // Whether a face without an address can run it.
    [[nodiscard]] bool opensLinks() const
    {
        for (const Action &action : actions) {
            if (action.verb == "open")
                return true;
        }
        return false;
    }
};

inline std::vector<Script> readScripts(std::istream &in)
{
    std::vector<Script> scripts;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        if (text.empty() || text.front() == '#')
            continue;
        Action action;
        action.line = number;
        const std::size_t blank = text.find(' ');
        action.verb = text.substr(0, blank);
        action.rest = blank == std::string::npos ? std::string() : text.substr(blank + 1);
        std::istringstream words(action.rest);
        for (std::string word; words >> word;)
            action.words.push_back(word);
        if (action.verb == "script") {
            scripts.push_back({action.rest, {}});
            continue;
        }
        if (scripts.empty())
            throw std::runtime_error("line " + std::to_string(number) + ": no script yet");
        scripts.back().actions.push_back(std::move(action));
    }
    return scripts;
}

inline std::vector<Script> readScriptFile(const std::string &path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return readScripts(in);
}

// What a face shows of one list.
struct ListShown
{
    std::int64_t count = 0;
    std::int64_t selected = -1;
    std::int64_t caret = -1;
    std::string line; // the selected line, empty without one
    friend bool operator==(const ListShown &, const ListShown &) = default;
};

// What a face shows at a check. A face without an address shows no link; the game hides the
// solution list, which shows nothing then.
struct Shown
{
    ListShown solutions;
    ListShown steps;
    std::string solutionsCaption;
    std::string stepsCaption;
    std::string task;
    std::optional<std::string> link;
    std::string answer; // the worksheet's answer, as its key says it
    friend bool operator==(const Shown &, const Shown &) = default;
};

inline std::string jsonString(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char kHex[] = "0123456789abcdef";
                out += "\\u00";
                out += kHex[(c >> 4) & 0xF];
                out += kHex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

inline std::string toJson(const ListShown &list)
{
    return "{\"count\":" + std::to_string(list.count) +
           ",\"selected\":" + std::to_string(list.selected) +
           ",\"caret\":" + std::to_string(list.caret) + ",\"line\":" + jsonString(list.line) + "}";
}

inline std::string toJson(const Shown &shown)
{
    return "{\"solutions\":" + toJson(shown.solutions) + ",\"steps\":" + toJson(shown.steps) +
           ",\"solutionsCaption\":" + jsonString(shown.solutionsCaption) +
           ",\"stepsCaption\":" + jsonString(shown.stepsCaption) +
           ",\"task\":" + jsonString(shown.task) +
           ",\"link\":" + (shown.link ? jsonString(*shown.link) : std::string("null")) +
           ",\"answer\":" + jsonString(shown.answer) + "}";
}

// A list's key as a script names it: Up, Down, PageUp, PageDown, Home or End, with Ctrl held
// when "Ctrl+" stands before it.
struct ListKeyName
{
    bool ctrl = false;
    std::string name;
};

inline ListKeyName listKeyName(const std::string &key)
{
    static constexpr std::string_view kCtrl = "Ctrl+";
    if (key.starts_with(kCtrl))
        return {true, key.substr(kCtrl.size())};
    return {false, key};
}

// A face that a script acts on.
class Face
{
public:
    virtual ~Face() = default;
    virtual void type(int edit, const std::string &text) = 0;
    virtual void step(int edit, int delta) = 0;
    virtual void choose(KannenForm::List list, std::int64_t row) = 0;
    virtual void focus(KannenForm::List list) = 0;
    virtual void key(KannenForm::List list, const std::string &key) = 0;
    virtual void shortestWays(bool on) = 0;
    virtual void game(bool on) = 0;
    virtual void series(bool on) = 0; // the built-in series, from its start
    virtual void letter(char can) = 0;
    virtual void command(const std::string &name) = 0; // hint, undo, redo
    virtual void open(const std::string &fragment) = 0;
    [[nodiscard]] virtual Shown shown() = 0;
};

// Runs `script` on `face`, handing what it shows at each check to `checked` (its number from 0
// and the line of the check in the script file).
inline void run(const Script &script, Face &face,
                const std::function<void(int check, int line, const Shown &shown)> &checked)
{
    const auto listOf = [](const std::string &word) {
        return word == "1" ? KannenForm::List::Steps : KannenForm::List::Solutions;
    };
    int checks = 0;
    for (const Action &a : script.actions) {
        const auto word = [&](std::size_t i) -> const std::string & {
            if (i >= a.words.size())
                throw std::runtime_error("line " + std::to_string(a.line) + ": too few words");
            return a.words[i];
        };
        if (a.verb == "type") {
            const std::string &edit = word(0);
            face.type(std::stoi(edit),
                      a.rest.size() > edit.size() ? a.rest.substr(edit.size() + 1) : std::string());
        } else if (a.verb == "step") {
            face.step(std::stoi(word(0)), std::stoi(word(1)));
        } else if (a.verb == "choose") {
            face.choose(listOf(word(0)), std::stoll(word(1)));
        } else if (a.verb == "focus") {
            face.focus(listOf(word(0)));
        } else if (a.verb == "key") {
            face.key(listOf(word(0)), word(1));
        } else if (a.verb == "shortest") {
            face.shortestWays(word(0) == "on");
        } else if (a.verb == "game") {
            face.game(word(0) == "on");
        } else if (a.verb == "series") {
            face.series(word(0) == "on");
        } else if (a.verb == "pour") {
            face.letter(word(0).at(0));
            face.letter(word(1).at(0));
        } else if (a.verb == "hint" || a.verb == "undo" || a.verb == "redo") {
            face.command(a.verb);
        } else if (a.verb == "open") {
            face.open(a.rest);
        } else if (a.verb == "check") {
            checked(checks++, a.line, face.shown());
        } else {
            throw std::runtime_error("line " + std::to_string(a.line) + ": unknown " + a.verb);
        }
    }
}

// What the form itself says at a check: every face must show this.
inline Shown formShown(const KannenForm &form, bool withLink)
{
    const auto list = [&](KannenForm::List which) {
        ListShown shown;
        const bool solutions = which == KannenForm::List::Solutions;
        shown.count =
            std::int64_t(solutions ? form.lists().solutionCount() : form.lists().stepCount());
        shown.selected = solutions ? form.lists().selectedSolution() : form.lists().markedStep();
        shown.caret = form.lists().caret(which);
        if (shown.selected >= 0)
            shown.line = (solutions ? form.lists().solutionLines(std::uint64_t(shown.selected), 1)
                                    : form.lists().stepLines(std::uint64_t(shown.selected), 1))
                             .front();
        return shown;
    };
    Shown shown;
    if (!form.isGameMode())
        shown.solutions = list(KannenForm::List::Solutions);
    shown.steps = list(KannenForm::List::Steps);
    shown.solutionsCaption = form.solutionsCaption();
    shown.stepsCaption = form.stepsCaption();
    shown.task = form.taskText();
    if (withLink)
        shown.link = form.link();
    const std::unique_ptr<StepSequence> answer = form.worksheetAnswer();
    shown.answer = worksheetTexts(form.volumes(), answer.get()).answer;
    return shown;
}

// The form as a face of its own: each action as the faces hand it on.
class FormFace final : public Face
{
public:
    FormFace() { m_form.FormCreate(); }

    void type(int edit, const std::string &text) override { m_form.setText(edit, text); }
    void step(int edit, int delta) override { m_form.UpDownStep(edit, delta); }
    void choose(KannenForm::List list, std::int64_t row) override
    {
        if (list == KannenForm::List::Solutions)
            m_form.LBox1Click(row);
        else
            m_form.markStep(row);
    }
    void focus(KannenForm::List list) override { m_form.listFocus(list, false); }
    // Ctrl moves as the key alone does: Ctrl+Home to the first line, Ctrl+End to the last.
    void key(KannenForm::List list, const std::string &key) override
    {
        static const std::pair<const char *, KannenForm::ListKey> kKeys[] = {
            {"Up", KannenForm::ListKey::Up},         {"Down", KannenForm::ListKey::Down},
            {"PageUp", KannenForm::ListKey::PageUp}, {"PageDown", KannenForm::ListKey::PageDown},
            {"Home", KannenForm::ListKey::Home},     {"End", KannenForm::ListKey::End}};
        for (const auto &[name, move] : kKeys) {
            if (listKeyName(key).name == name) {
                m_form.listKey(list, move, list == KannenForm::List::Solutions ? 8 : 10);
                return;
            }
        }
        throw std::runtime_error("no list key " + key);
    }
    void shortestWays(bool on) override { m_form.setShortestWays(on); }
    void game(bool on) override { m_form.setGameMode(on); }
    void series(bool on) override
    {
        if (on)
            m_form.startSeries(PuzzleSeries::builtIn());
        else
            m_form.endSeries();
    }
    void letter(char can) override
    {
        m_form.play([can](GameRound &round) { round.canKey(Can(can - 'A')); });
    }
    void command(const std::string &name) override
    {
        m_form.play([&name](GameRound &round) {
            if (name == "hint")
                round.hint();
            else if (name == "undo")
                round.undo();
            else
                round.redo();
        });
    }
    void open(const std::string &fragment) override { m_form.openLink(fragment); }
    [[nodiscard]] Shown shown() override { return formShown(m_form, true); }

private:
    KannenForm m_form;
};

} // namespace formscript
