/*
 * Joins a headless platform and a runtime into one program that tests and scripts can drive and
 * inspect. Steps go to the runtime, or to the platform for what surrounds the program, such as
 * stored records, random numbers and the network. Effects come back as text lines in the
 * platform's trace, which the readers pick out by prefix or whole text, so they depend on the
 * exact wording of those lines. The runtime is given a pointer to the platform's services, so the
 * platform is made first and destroyed last.
 */
#include "tools/session/session.h"

#include "data/holder_fields.h"
#include "engine/number_text.h"

#include <ostream>
#include <sstream>

namespace qv {

namespace {

// The trailing space belongs to these two prefixes: it keeps longer words from matching, and the
// name begins right after it. "stop-all" has no arguments and is compared whole.
constexpr std::string_view kSoundPrefix = "sound ";
constexpr std::string_view kRecordPrefix = "record ";
constexpr std::string_view kStopAll = "stop-all";

// "sound NAME VOLUME" less its volume.
std::string soundLine(const std::string& line) { return line.substr(0, line.rfind(' ')); }
// Searches for the volume from the end, so spaces inside a name do no harm. "sound DemoHello 0.5"
// has its last space at 15 and the prefix takes 6, which leaves the 9 letters of "DemoHello".
std::string soundName(const std::string& line) {
    return line.substr(kSoundPrefix.size(), line.rfind(' ') - kSoundPrefix.size());
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Heard& heard) { return out << heard.recording << "@" << heard.tick; }

// The callbacks set here capture `this`, so a session must stay at one address. It can be neither
// copied nor moved, given its unique_ptr members and declared destructor.
Session::Session(const Library& library, std::string rootType, std::filesystem::path recordsFile)
    : platform_(std::make_unique<HeadlessPlatform>(std::move(recordsFile))),
      runtime_(std::make_unique<Runtime>(library, std::move(rootType), &platform_->services())) {
    // The clock outlives the runtime by a little: services traced while it is torn down read tick 0.
    platform_->trace.setClock([this] { return runtime_ ? runtime_->ticks() : 0; });
#ifdef QV_MAKER_SITE
    platform_->services().makerSite = QV_MAKER_SITE;
#endif
    // New record writes are committed when the runtime reports that it has settled, not one by one
    // as they are made.
    runtime_->onSettled([this] { platform_->services().records.commitNewWrites(); });
}

Session::~Session() {
    // Tear the tree down while the trace can still tell the tick.
    if (runtime_) {
        // The tick is copied into the new clock because reset() clears the pointer before it
        // deletes the runtime; the first clock would find null and answer 0 for whatever is traced
        // during the teardown.
        const auto last = runtime_->ticks();
        platform_->trace.setClock([last] { return last; });
    }
    runtime_.reset();
    platform_.reset();
}

// Goes to the store itself and is committed at once, without waiting for the runtime to settle.
void Session::presetRecord(const std::string& name, const std::string& text) {
    platform_->store().set(name, "gameinfo", text);
    platform_->store().commit();
}

void Session::setArchitecture(const std::string& architecture) { platform_->life.setArchitecture(architecture); }
void Session::queueRandom(double r) { platform_->random.queue(r); }
void Session::setMakerSite(const std::string& site) { platform_->services().makerSite = site; }

void Session::start() {
    // Set before the runtime starts, so anything that asks during the start already gets true.
    started_ = true;
    runtime_->start();
}

void Session::tick(int n) {
    for (int i = 0; i < n; ++i) runtime_->tick();
}

// With `most` 2 the condition is asked after 0, 1 and 2 ticks, so one that already holds lets no
// time pass.
bool Session::tickUntil(const std::function<bool()>& done, int most) {
    for (int i = 0; i <= most; ++i) {
        if (done()) return true;
        tick();
    }
    return false;
}

Clip* Session::button(std::string_view name) const {
    Clip* found = nullptr;
    runtime_->forEachClip([&](Clip& c) {
        // The walk goes on after a match, so `found` is tested first to keep the first clip in
        // visiting order. Later buttons of the same name are passed over.
        if (found || !c.bound() || !c.shown()) return;
        if (c.name() == name || c.boundTo(name)) found = &c;
    });
    return found;
}

bool Session::tap(std::string_view name) {
    Clip* b = button(name);
    if (!b) return false;
    // Hands the clip itself to the runtime, with no stage point involved; touch() is the way to go
    // through the pointer.
    runtime_->tapButton(*b);
    return true;
}

void Session::press(double x, double y) { runtime_->press(x, y); }
void Session::move(double x, double y) { runtime_->move(x, y); }
void Session::release(double x, double y) { runtime_->release(x, y); }

// No tick runs between the press and the release, so both fall in the same tick.
void Session::touch(double x, double y) {
    press(x, y);
    release(x, y);
}

void Session::key(Key key) { runtime_->keyDown(key); }
void Session::activate() { runtime_->activate(); }
void Session::deactivate() { runtime_->deactivate(); }

void Session::reportReachability(bool up) {
    runtime_->deliver([&] { platform_->network.report(up); });
}

bool Session::changeLocation(const std::string& location) {
    bool changed = false;
    // The result is written through a reference and read as soon as deliver() returns, so this
    // relies on deliver() running the call before it comes back.
    runtime_->deliver([&] { changed = platform_->network.changeLocation(location); });
    return changed;
}

Clip& Session::clip(std::string_view path) const { return runtime_->root().at(path); }

// Turns a path that does not resolve into null. Only ActionAborted is caught; since the method is
// noexcept, another exception would end the process.
Clip* Session::find(std::string_view path) const noexcept {
    try {
        return &clip(path);
    } catch (const ActionAborted&) {
        return nullptr;
    }
}

// A box at x 10 with width 60 has its centre at x 40.
std::optional<Point> Session::centreOf(const Clip& c) {
    const auto box = c.bounds();
    if (!box) return std::nullopt;
    return Point{box->x + box->w / 2, box->y + box->h / 2};
}

// Looks at direct children only, not further down the tree.
Clip* Session::childOfType(const Clip& parent, std::string_view type) {
    for (const auto& c : parent.children())
        if (c->type().name() == type) return c.get();
    return nullptr;
}

Clip* Session::childOfType(std::string_view type) const { return childOfType(runtime_->root(), type); }

std::string Session::describe(std::string_view path) const {
    const Clip* c = find(path);
    if (!c) return "no clip";
    std::ostringstream out;
    out << "frame " << c->frame() << " label \"" << c->label() << "\" " << (c->playing() ? "playing" : "stopped")
        << " " << (c->visible() ? "visible" : "hidden") << " x " << numtext::write(c->x()) << " y "
        << numtext::write(c->y()) << " text \"" << c->text() << "\"";
    return out.str();
}

// Uses clip(), so a missing field throws ActionAborted, where describe() answers "no clip".
std::string Session::field(std::string_view holderField) const {
    return clip(std::string(holder::kHolderName) + "/" + std::string(holderField)).text();
}

std::vector<std::string> Session::lines(std::size_t from, std::string_view prefix) const {
    std::vector<std::string> out;
    const auto& all = platform_->trace.lines();
    for (std::size_t i = from; i < all.size(); ++i)
        if (all[i].text.starts_with(prefix)) out.push_back(all[i].text);
    return out;
}

std::vector<std::string> Session::linesAmong(std::size_t from, std::initializer_list<std::string_view> texts) const {
    std::vector<std::string> out;
    const auto& all = platform_->trace.lines();
    for (std::size_t i = from; i < all.size(); ++i)
        for (std::string_view t : texts)
            if (all[i].text == t) {
                out.push_back(all[i].text);
                // Stops at the first match, so a line is taken once even if `texts` holds the same
                // text twice.
                break;
            }
    return out;
}

std::vector<std::string> Session::lifeCycleLines(std::size_t from) const {
    return linesAmong(from, {kStopAll, "keep-awake", "exit"});
}

// A line traced in tick 0 gives the same answer as no line at all.
std::uint64_t Session::tickOf(std::size_t from, std::string_view prefix) const {
    const auto& all = platform_->trace.lines();
    for (std::size_t i = from; i < all.size(); ++i)
        if (all[i].text.starts_with(prefix)) return all[i].tick;
    return 0;
}

std::vector<std::string> Session::sounds(std::size_t from) const {
    std::vector<std::string> out;
    for (const Heard& h : heard(from)) out.push_back(h.recording);
    return out;
}

std::vector<Heard> Session::heard(std::size_t from) const {
    std::vector<Heard> out;
    const auto& all = platform_->trace.lines();
    for (std::size_t i = from; i < all.size(); ++i)
        if (all[i].text.starts_with(kSoundPrefix)) out.push_back({all[i].tick, soundName(all[i].text)});
    return out;
}

std::vector<Heard> Session::heard(std::size_t from, std::string_view recording) const {
    std::vector<Heard> out;
    // The temporary list lives until the loop ends, so its entries can be moved out instead of
    // copied.
    for (Heard& h : heard(from))
        if (h.recording == recording) out.push_back(std::move(h));
    return out;
}

// One pass over the trace keeps sounds and stops in the order they happened, which joining two
// separate readers would lose.
std::vector<std::string> Session::audioSince(std::size_t from, SoundText text) const {
    std::vector<std::string> out;
    const auto& all = platform_->trace.lines();
    for (std::size_t i = from; i < all.size(); ++i) {
        const std::string& t = all[i].text;
        if (t == kStopAll) out.push_back(t);
        if (t.starts_with(kSoundPrefix)) out.push_back(text == SoundText::Line ? soundLine(t) : soundName(t));
    }
    return out;
}

// A record line reads `record NAME PROPERTY "TEXT"`.
std::vector<std::string> Session::recordsWritten(std::size_t from) const {
    std::vector<std::string> out;
    for (const std::string& t : lines(from, kRecordPrefix)) {
        const auto nameEnd = t.find(' ', kRecordPrefix.size());
        const auto quote = t.find('"');
        // `record demoScore gameinfo "3"` becomes "demoScore=3". The name ends at the first space
        // after the prefix, and the 2 taken off the length stands for the two quotes.
        out.push_back(t.substr(kRecordPrefix.size(), nameEnd - kRecordPrefix.size()) + "=" +
                      t.substr(quote + 1, t.size() - quote - 2));
    }
    return out;
}

// Cuts at the property and its opening quote instead of at the first space, so names may contain
// spaces: for "gameinfo", `record my score gameinfo "5"` becomes "my score=5". The opening quote
// is part of `cutAt`, so only the closing one is taken off the length. Lines of other properties
// are skipped.
std::vector<std::string> Session::recordsWritten(std::size_t from, std::string_view property) const {
    std::vector<std::string> out;
    // Appended rather than `" " + ...`: GCC 12 warns falsely (-Wrestrict) on a literal plus a temporary.
    std::string cutAt = " ";
    cutAt += property;
    cutAt += " \"";
    for (const std::string& t : lines(from, kRecordPrefix)) {
        const auto cut = t.find(cutAt);
        if (cut == std::string::npos) continue;
        out.push_back(t.substr(kRecordPrefix.size(), cut - kRecordPrefix.size()) + "=" +
                      t.substr(cut + cutAt.size(), t.size() - cut - cutAt.size() - 1));
    }
    return out;
}

} // namespace qv
