#include "tests/robustness/monkey.h"

#include "engine/number_text.h"
#include "engine/runtime.h"
#include "shell/life_cycle_guard.h"
#include "shell/main_menu_family.h"
#include "shell/player_info.h"
#include "shell/root_clip.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <sstream>

namespace qv::test {

namespace {

// Saved texts a record may hold after a fault, a hand edit or an older build.
std::vector<std::string> spoiltTexts() {
    return {"",
            "abc",
            "0",
            "4",
            "-1",
            "-7",
            "1e1",
            " 2",
            "2 ",
            "2.0",
            "1.50",
            "NaN",
            "inf",
            "0x10",
            "1.",
            ".5",
            "-0",
            "007",
            "57",
            "58",
            "100",
            "9007199254740993",
            std::string(401, '9'),
            "-" + std::string(401, '9'),
            std::string(5000, '7') + "x",
            "\xd9\xa1\xd9\xa2",  // digits of another script
            "\xff\xfe",          // not text at all
            "0.5",
            "2"};
}

// Texts a child's own play leaves.
std::string playedText(std::mt19937& rng, std::string_view field) {
    auto upTo = [&](int n) { return std::to_string(std::uniform_int_distribution<int>(0, n)(rng)); };
    if (field == "levelStage") return std::to_string(std::uniform_int_distribution<int>(1, 58)(rng));
    if (field == "ZoneSelect") return std::to_string(std::uniform_int_distribution<int>(1, 3)(rng));
    if (field == "saveSoundFX" || field == "saveMusicFX") return upTo(1);
    return upTo(500);
}

bool isCounter(std::string_view field) {
    return field == "levelStage" || field == "myLaunch" || field.ends_with("Count");
}

// Whether `after` is at least `before`, both numbers as text; whole numbers of any length compare
// exactly.
bool notSmaller(const std::string& before, const std::string& after) {
    auto whole = [](const std::string& t) {
        return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole(before) && whole(after)) {
        auto strip = [](const std::string& t) { return t.substr(std::min(t.find_first_not_of('0'), t.size())); };
        const std::string a = strip(before), b = strip(after);
        return b.size() != a.size() ? b.size() > a.size() : b >= a;
    }
    return *numtext::read(after) >= *numtext::read(before);
}

// The buttons that lead out of a screen, nearest the main menu first.
std::vector<std::string> waysOut() {
    std::vector<std::string> out;
    for (const auto& m : shell::kMainMenuFamily) out.emplace_back(m.handler);
    for (const char* back : {"SpellingContinue", "SpellingSubMenu_1", "soundsBackBtn1", "nwSoundNextBtn",
                             "AnimalsSubMenu_1", "AnimalsSubMenu_2", "AnimalsSubMenu_3", "AnimalsNextBtn",
                             "WritingMenu", "WritingWellDone_Btn"})
        out.emplace_back(back);
    return out;
}

} // namespace

Monkey::Monkey(MonkeyPlan plan, std::filesystem::path folder)
    : plan_(plan), records_(std::move(folder) / ("monkey-" + std::to_string(plan.seed) + ".db")), rng_(plan.seed) {
    architecture_ = below(2) == 0 ? std::string(shell::kLifeCycleArchitecture) : "x86_64";
}

Monkey::~Monkey() = default;

void Monkey::presetRecords() {
    const int mode = below(3);  // a first start, a child's own progress, or spoilt records
    if (mode == 0) return;
    const auto spoilt = spoiltTexts();
    for (const auto& f : shell::kHolderFields) {
        const bool played = mode == 1 || below(4) == 0;
        const auto pick = static_cast<std::size_t>(below(static_cast<int>(spoilt.size())));
        app_->presetRecord(std::string(f.record), played ? playedText(rng_, f.field) : spoilt[pick]);
    }
}

void Monkey::startApp() {
    const bool first = !app_;
    if (abortFault_.empty()) abortFault_ = checkAborts();
    app_.reset();
    app_ = std::make_unique<App>(records_);
    app_->setArchitecture(architecture_);
    if (first) presetRecords();
    app_->start();
    ++starts_;
    // The opening ends with the load; from then on the fields hold what was saved.
    app_->tickUntil([&] { return app_->runtime().root().frame() >= shell::kMainMenuFrame; }, 200);
    for (const auto& f : shell::kHolderFields) {
        const std::string name(f.field);
        const std::string text = app_->field(name);
        if (first) saved_[name] = text;
        if (first && isCounter(name) && numtext::read(text)) floor_[name] = text;
    }
}

// A touch on a shown button, or on anything shown at all (a balloon, a card, a letter cube).
void Monkey::tapSomething() {
    const bool buttonsOnly = below(2) == 0;
    std::vector<Clip*> shown;
    app_->runtime().forEachClip([&](Clip& c) {
        if (c.shown() && (c.bound() || !buttonsOnly)) shown.push_back(&c);
    });
    if (shown.empty()) return;
    Clip& b = *shown[static_cast<std::size_t>(below(static_cast<int>(shown.size())))];
    // Quitting and leaving for the main menu end a visit: a child does so now and then, not at every
    // turn, or a screen with one button (the balloon game) would hardly be played.
    if (b.boundTo("myQuiteBtn") && below(10) != 0) return;
    for (const auto& m : shell::kMainMenuFamily)
        if (b.boundTo(m.handler) && below(5) != 0) return;
    // A finger on it: whatever is topmost there takes the touch.
    if (const auto at = Session::centreOf(b)) app_->touch(at->x, at->y);
}

void Monkey::pointerGesture() {
    auto x = [&] { return between(-20, kStageWidth + 20); };
    auto y = [&] { return between(-20, kStageHeight + 20); };
    switch (below(4)) {
    case 0: app_->press(x(), y()); break;
    case 1: app_->move(x(), y()); break;
    case 2: app_->release(x(), y()); break;
    default: {
        // A drag across the stage, with a tick or two under the finger.
        app_->press(x(), y());
        for (int i = below(6); i-- > 0;) {
            app_->move(x(), y());
            if (below(2) == 0) {
                app_->tick();
                ++ticks_;
            }
        }
        app_->release(x(), y());
    }
    }
}

void Monkey::step() {
    ++steps_;
    ++stepsOn_[std::string(app_->runtime().root().label())];
    // Now and then the child heads for the main menu, to choose something else.
    if (below(400) == 0) {
        homeFault_ = findTheWayHome();
        return;
    }
    const int pick = below(100);
    if (pick < 40) {
        const int n = 1 + below(below(10) == 0 ? 60 : 3);
        app_->tick(n);
        ticks_ += n;
    } else if (pick < 70) {
        tapSomething();
    } else if (pick < 85) {
        pointerGesture();
    } else if (pick < 89) {
        app_->key(below(4) == 0 ? Key::Other : Key::Back);
    } else if (pick < 93) {
        app_->deactivate();
    } else if (pick < 96) {
        app_->activate();
    } else if (pick < 99) {
        app_->reportReachability(below(2) == 0);
    } else {
        app_->changeLocation(below(2) == 0 ? "http://127.0.0.1:9/elsewhere" : "about:blank");
    }
    if (app_->platform().life.exited()) startApp();
}

std::string Monkey::checkFields() const {
    for (const auto& f : shell::kHolderFields) {
        const std::string name(f.field);
        const std::string text = app_->field(name);
        const auto saved = saved_.find(name);
        if (!numtext::read(text) && (saved == saved_.end() || text != saved->second))
            return name + " holds \"" + text.substr(0, 40) + "\", neither a number nor the text it was saved as";
        const auto least = floor_.find(name);
        if (least == floor_.end()) continue;
        if (!numtext::read(text)) return "counter " + name + " is no number any more: \"" + text.substr(0, 40) + "\"";
        if (!notSmaller(least->second, text))
            return "counter " + name + " shrank from " + least->second.substr(0, 40) + " to " + text.substr(0, 40);
    }
    return {};
}

// Every way to the main menu saves on the way, so there the records hold what the fields hold.
std::string Monkey::checkSaved() const {
    for (const auto& f : shell::kHolderFields) {
        const auto saved = app_->platform().store().get(f.record, shell::kRecordProperty);
        if (!saved) continue;
        const std::string text = app_->field(std::string(f.field));
        if (*saved != text)
            return std::string(f.record) + " saved as \"" + saved->substr(0, 40) + "\" while " + std::string(f.field) +
                   " holds \"" + text.substr(0, 40) + "\" on the main menu";
    }
    return {};
}

std::string Monkey::screen() const {
    if (!app_) return "no app";
    std::ostringstream out;
    const Clip& root = app_->runtime().root();
    out << "root on frame " << root.frame() << " (\"" << root.label() << "\"), shown buttons:";
    app_->runtime().forEachClip([&](Clip& c) {
        if (c.bound() && c.shown())
            for (const auto& n : c.bindingNames()) out << " " << n;
    });
    return out.str();
}

// Taps the way out of whatever screen is shown until the main menu answers: a bounded number of
// rounds, each a touch on the first way out that is shown, then the frames that screen needs.
std::string Monkey::findTheWayHome() {
    ++homeTrips_;
    app_->release(-1, -1);  // a finger still down would hold a drag
    if (app_->platform().life.exited()) startApp();
    const auto ways = waysOut();
    auto home = [&] {
        return app_->runtime().root().frame() == shell::kMainMenuFrame && app_->button("BtnAccess_1") != nullptr;
    };
    for (int round = 0; round < 30; ++round) {
        if (app_->tickUntil(home, 40)) return {};
        ticks_ += 40;
        for (const std::string& way : ways) {
            Clip* b = app_->button(way);
            if (!b) continue;
            if (const auto at = Session::centreOf(*b)) app_->touch(at->x, at->y);
            break;
        }
        if (app_->platform().life.exited()) startApp();
    }
    return "no way back to the main menu: " + screen();
}

// An aborted action is a wrong name or a missing label somewhere; the app itself would only go quiet.
std::string Monkey::checkAborts() {
    if (!abortFault_.empty()) return abortFault_;
    if (!app_ || app_->runtime().aborts().empty()) return {};
    const auto count = app_->runtime().aborts().count();
    const auto kept = app_->takeAborts();
    return std::to_string(count) + " action(s) ended on an abort, the earliest kept: " + describe(kept.front()) + "; " +
           screen();
}

std::string Monkey::run() {
    std::string fault;
    try {
        fault = runStream();
    } catch (const std::exception& e) {
        fault = std::string("an exception escaped the app: ") + e.what() + "; " + screen();
    }
    // An abort comes first: it often explains what went wrong after it.
    if (std::string aborted = checkAborts(); !aborted.empty()) return fault.empty() ? aborted : aborted + "; then " + fault;
    return fault;
}

std::string Monkey::runStream() {
    startApp();
    if (const std::string fault = checkFields(); !fault.empty()) return "on start: " + fault;
    while (steps_ < plan_.steps) {
        const long end = std::min(plan_.steps, steps_ + plan_.stretch);
        while (steps_ < end && homeFault_.empty()) step();
        if (!homeFault_.empty()) return homeFault_;
        if (std::string fault = checkAborts(); !fault.empty()) return fault;
        if (std::string fault = checkFields(); !fault.empty()) return fault;
        if (std::string fault = findTheWayHome(); !fault.empty()) return fault;
        if (std::string fault = checkFields(); !fault.empty()) return "at home: " + fault;
        if (std::string fault = checkSaved(); !fault.empty()) return fault;
        for (auto& [name, least] : floor_) least = app_->field(name);
        // Now and then the app is closed at the menu and opened again on its records.
        if (below(3) == 0) {
            startApp();
            if (std::string fault = checkFields(); !fault.empty()) return "after a new start: " + fault;
        }
    }
    return {};
}

std::string Monkey::summary() const {
    std::ostringstream out;
    out << "seed " << plan_.seed << " (" << architecture_ << "): " << steps_ << " steps, " << ticks_ << " ticks, "
        << starts_ << " starts, " << homeTrips_ << " trips home; steps by screen:";
    for (const auto& [label, n] : stepsOn_) out << " " << (label.empty() ? "opening" : label) << " " << n;
    return out.str();
}

MonkeyRun monkeyRunFromEnvironment(MonkeyRun run) {
    auto number = [](const char* name, long fallback) {
        const char* v = std::getenv(name);
        return v && *v ? std::strtol(v, nullptr, 10) : fallback;
    };
    run.firstSeed = static_cast<std::uint32_t>(number("QV_MONKEY_FIRST_SEED", run.firstSeed));
    run.seeds = static_cast<int>(number("QV_MONKEY_SEEDS", run.seeds));
    run.steps = number("QV_MONKEY_STEPS", run.steps);
    run.stretch = std::max(1L, number("QV_MONKEY_STRETCH", run.stretch));
    return run;
}

} // namespace qv::test
