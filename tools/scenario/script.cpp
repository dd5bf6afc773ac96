/*
 * Turns scenario text into steps and plays them on a session, writing out the trace as it grows.
 * parse() looks each verb up in one table of shapes, checks the arguments and stops at the first
 * bad line, so run() converts arguments without testing them again. run() matches verbs by name a
 * second time, so a new verb needs a row in the table, a check if its arguments are limited, and a
 * branch in run().
 */
#include "tools/scenario/script.h"

#include "data/holder_fields.h"
#include "engine/number_text.h"
#include "shell/player_info.h"

#include <istream>
#include <map>
#include <ostream>
#include <sstream>

namespace qv::scenario {

const char* const kHelp = R"(usage: quorvelle-scenario [--demo] [SCRIPT]

Runs a script on the headless platform and prints what the program did, one event a line:
"<tick> <event>". Reads SCRIPT, or standard input without one. --demo runs a small demonstration
library instead of the app.

Steps, one a line ('#' starts a comment):
  arch TEXT            the processor architecture (before the first running step)
  record NAME TEXT     a saved record before start ("" for an empty text)
  random R1 R2 ...     random numbers in [0, 1) handed out in turn
  tick N               run N frames (N from 0 to 1000000)
  tap NAME             tap the shown, bound button whose instance name or handler name is NAME
  press X Y            pointer down at a stage point; move X Y, release X Y likewise
                       (X and Y from -10000 to 10000; the stage is 800 by 480)
  key back             the back key
  activate             the app comes to the front; deactivate likewise
  network up|down      the maker's site answers, or not
  location ADDRESS     the newest advert view moves to ADDRESS
  show PATH            frame, label, playing, visible, x, y and text of the clip at PATH
                       (instance names from the root, "a/b/c")
  fields               the player-info holder's fields

Events printed: sound RECORDING VOLUME, stop-all, record NAME PROPERTY "TEXT", log TEXT,
keep-awake, exit, browser ADDRESS, probe start|stop, webview create|load|show|hide|destroy,
aborted PATH frame N: REASON (an action or handler ended by a path that does not resolve or a
label that is missing), and the answers of show, fields and tap.
A malformed line is reported with its line number, and nothing runs (exit status 2).
)";

namespace {

// The argument counts are inclusive. `beforeStart` marks the steps that do not start the program;
// parse() refuses them after the first running step, except `random`, which may stand anywhere.
struct Shape {
    std::size_t minArgs;
    std::size_t maxArgs;
    bool beforeStart;
};

const std::map<std::string, Shape>& shapes() {
    static const std::map<std::string, Shape> table = {
        {"arch", {1, 1, true}},     {"record", {1, 2, true}},     {"random", {1, 1000, true}},
        {"tick", {1, 1, false}},    {"tap", {1, 1, false}},       {"press", {2, 2, false}},
        {"move", {2, 2, false}},    {"release", {2, 2, false}},   {"key", {1, 1, false}},
        {"activate", {0, 0, false}}, {"deactivate", {0, 0, false}}, {"network", {1, 1, false}},
        {"location", {1, 1, false}}, {"show", {1, 1, false}},     {"fields", {0, 0, false}},
    };
    return table;
}

// Limits that keep every number a step takes within what the runner hands on.
constexpr int kMostTicks = 1'000'000;
constexpr double kFarthestPoint = 10'000;

bool isNumber(const std::string& s) {
    if (s.empty()) return false;
    return numtext::read(s).has_value();
}

// Looks for the point and the sign in the text, not in the value, so "3.0" and "-0" are refused
// although their values would fit. The upper limit also keeps the cast to int in run() within
// range.
bool isCount(const std::string& s) {
    if (!isNumber(s) || s.find('.') != std::string::npos || s[0] == '-') return false;
    return *numtext::read(s) <= kMostTicks;
}

// Both ends are allowed. Written as two comparisons that must hold, so a value that is not a
// number would be refused as well.
bool isCoordinate(const std::string& s) {
    if (!isNumber(s)) return false;
    const double v = *numtext::read(s);
    return v >= -kFarthestPoint && v <= kFarthestPoint;
}

// Indexes the arguments without looking at their count, so parse() must check the count first.
// Returns the message for the first problem, or nothing; verbs with no limits on their arguments
// fall through to nothing.
std::optional<std::string> checkArgs(const Step& s) {
    const auto& v = s.verb;
    const auto& a = s.args;
    if (v == "tick") {
        if (!isCount(a[0])) return "tick needs a count from 0 to " + std::to_string(kMostTicks);
    } else if (v == "press" || v == "move" || v == "release") {
        if (!isCoordinate(a[0]) || !isCoordinate(a[1])) return v + " needs two numbers from -10000 to 10000";
    } else if (v == "key") {
        if (a[0] != "back") return "the only key is back";
    } else if (v == "network") {
        if (a[0] != "up" && a[0] != "down") return "network is up or down";
    } else if (v == "random") {
        for (const auto& r : a) {
            const auto n = numtext::read(r);
            // Zero is allowed and one is not, so "0" and "0.999" pass and "1" fails.
            if (r.empty() || !n || *n < 0 || *n >= 1) return "random numbers lie in [0, 1)";
        }
    }
    return std::nullopt;
}

} // namespace

std::variant<Script, ParseError> parse(std::istream& in) {
    Script script;
    std::string text;
    int number = 0;
    bool running = false;
    while (std::getline(in, text)) {
        // Counts blank and comment lines as well, so a reported number matches the line in the
        // script.
        ++number;
        // Cuts at the first '#' wherever it stands, even inside a record's text: `record a b#c`
        // keeps "b".
        if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        Step step;
        step.line = number;
        if (!(words >> step.verb)) continue;
        if (step.verb == "record") {
            // The text is the rest of the line; "" stands for an empty one.
            std::string name;
            if (!(words >> name)) return ParseError{number, "record needs a name"};
            std::string rest;
            std::getline(words, rest);
            // Only the spaces before the text are dropped; those inside and after it belong to the
            // record. With no text at all the record is empty, just as with "".
            const auto start = rest.find_first_not_of(' ');
            rest = start == std::string::npos ? "" : rest.substr(start);
            if (rest == "\"\"") rest.clear();
            step.args = {name, rest};
        } else {
            for (std::string w; words >> w;) step.args.push_back(w);
        }
        const auto shape = shapes().find(step.verb);
        if (shape == shapes().end()) return ParseError{number, "unknown step \"" + step.verb + "\""};
        // `record` has been given exactly two arguments above, so this test matters for the other
        // verbs.
        if (step.args.size() < shape->second.minArgs || step.args.size() > shape->second.maxArgs)
            return ParseError{number, "wrong number of arguments for " + step.verb};
        if (auto problem = checkArgs(step)) return ParseError{number, *problem};
        // `random` is let through because it merely queues numbers, which is useful in the middle
        // of a run too.
        if (shape->second.beforeStart && running && step.verb != "random")
            return ParseError{number, step.verb + " must come before the first running step"};
        if (!shape->second.beforeStart) running = true;
        script.steps.push_back(std::move(step));
    }
    return script;
}

namespace {

// Writes trace lines once each. `printed_` is the index of the first line not yet written, which
// works as long as the trace only grows while the printer lives.
class Printer {
public:
    Printer(Session& s, std::ostream& out) : s_(s), out_(out) {}
    void flush() {
        const auto& lines = s_.trace().lines();
        for (; printed_ < lines.size(); ++printed_) out_ << lines[printed_].tick << ' ' << lines[printed_].text << '\n';
    }
    void say(const std::string& text) {
        // Events that came before the answer must be printed before it, so the pending lines go
        // out first.
        flush();
        out_ << s_.runtime().ticks() << ' ' << text << '\n';
    }

private:
    Session& s_;
    std::ostream& out_;
    std::size_t printed_ = 0;
};

} // namespace

// The abort listener is added before the session starts, so that aborts during the start are
// traced too. It stays registered after this returns and refers to the session, not to the
// printer.
void run(const Script& script, Session& session, std::ostream& out) {
    Printer p(session, out);
    // An action that ends on an abort is traced where it happens, among the other events.
    session.runtime().aborts().onAdd(
        [&session](const AbortedAction& a) { session.trace().add("aborted " + placeAndReason(a)); });
    // Starts the program at the first step that needs it running, and does nothing on later calls.
    // `arch`, `record` and `random` do not come through here, so their settings are in place
    // before the start.
    auto startIfNeeded = [&] {
        if (!session.started()) session.start();
    };
    for (const Step& step : script.steps) {
        const auto& v = step.verb;
        const auto& a = step.args;
        if (v == "arch") {
            session.setArchitecture(a[0]);
        } else if (v == "record") {
            session.presetRecord(a[0], a[1]);
        } else if (v == "random") {
            // The optional is read without a test because checkArgs() has refused whatever does
            // not read as a number. The same holds for the ticks and coordinates below.
            for (const auto& r : a) session.queueRandom(*numtext::read(r));
        } else {
            startIfNeeded();
            if (v == "tick") session.tick(static_cast<int>(*numtext::read(a[0])));
            else if (v == "tap") {
                if (!session.tap(a[0])) p.say("tap " + a[0] + ": no shown, bound button of that name");
            } else if (v == "press") session.press(*numtext::read(a[0]), *numtext::read(a[1]));
            else if (v == "move") session.move(*numtext::read(a[0]), *numtext::read(a[1]));
            else if (v == "release") session.release(*numtext::read(a[0]), *numtext::read(a[1]));
            else if (v == "key") session.key(Key::Back);
            else if (v == "activate") session.activate();
            else if (v == "deactivate") session.deactivate();
            else if (v == "network") session.reportReachability(a[0] == "up");
            else if (v == "location") {
                if (!session.changeLocation(a[0])) p.say("location: no advert view");
            } else if (v == "show") p.say("show " + a[0] + ": " + session.describe(a[0]));
            else if (v == "fields") {
                std::string line = "fields";
                for (const shell::HolderField& f : shell::kHolderFields) {
                    const Clip* c = session.find(std::string(holder::kHolderName) + "/" + std::string(f.field));
                    line += ' ';
                    line += f.field;
                    // A "?" marks a field whose clip is not in the tree, which an empty text would
                    // not show.
                    line += "=\"" + (c ? c->text() : "?") + "\"";
                }
                p.say(line);
            }
        }
        p.flush();
    }
    // An empty script, or one with nothing but preparing steps, still starts the program here, and
    // its first events are printed.
    startIfNeeded();
    p.flush();
}

} // namespace qv::scenario
