/*
 * Carries out the platform services in memory, noting what the app asks of them in a shared Trace
 * whose clock also times the sounds. Monitors and web views enter themselves in the network's
 * lists when made and leave them when destroyed; report and changeLocation reach them through
 * those lists, so the network must outlive them. HeadlessPlatform opens the record store, wraps it
 * so that writes are traced, and bundles the services.
 */
#include "platform/headless/headless_platform.h"

#include "engine/number_text.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace qv {

std::vector<std::string> Trace::matching(const std::string& prefix) const {
    std::vector<std::string> out;
    // The search is tried at position 0 only, and an empty prefix matches every line.
    for (const auto& l : lines_)
        if (l.text.rfind(prefix, 0) == 0) out.push_back(l.text);
    return out;
}

// With a cap of 2 and two sounds still sounding, a third start returns an empty Playback and
// leaves no trace line or start.
Playback HeadlessAudio::play(std::string_view recording, double volume) {
    // Sounds over stay in the list, so that a playback's id finds its sound; those still sounding
    // are counted only under a cap.
    if (cap_ && std::count_if(sounds_.begin(), sounds_.end(), [&](const Sound& s) { return sounding(s); }) >= *cap_)
        return {};
    starts_.push_back({0, std::string(recording), volume});
    trace_.add("sound " + std::string(recording) + " " + numtext::write(volume));
    // Taken from the line just traced, so the start and its line carry the same tick.
    starts_.back().tick = trace_.lines().back().tick;
    std::optional<std::uint64_t> ticks;
    // The length is fixed here; a later setLength does not change a sound already started.
    if (const auto it = lengths_.find(recording); it != lengths_.end()) ticks = it->second;
    sounds_.push_back({starts_.back().tick, ticks, stopAlls()});
    return {sounds_.size()};
}

bool HeadlessAudio::sounding(const Sound& sound) const {
    // A sound started at tick 10 for 5 ticks sounds at 14 but not at 15. A changed stop-all count
    // ends earlier sounds without touching the list.
    return sound.stopAlls == stopAlls() && (!sound.ticks || trace_.now() < sound.started + *sound.ticks);
}

bool HeadlessAudio::playing(Playback sound) const {
    return sound && sound.id <= sounds_.size() && sounding(sounds_[sound.id - 1]);
}

void HeadlessAudio::setLength(std::string_view recording, std::uint64_t ticks) {
    lengths_.insert_or_assign(std::string(recording), ticks);
}

void HeadlessAudio::silenceAll() { trace_.add("stop-all"); }

double HeadlessRandom::next() {
    if (!queued_.empty()) {
        // A queued number leaves the generator where it was, so the seeded sequence carries on
        // unshifted afterwards.
        const double r = queued_.front();
        queued_.pop_front();
        return r;
    }
    return std::generate_canonical<double, 53>(generator_);
}

// Passes a report on only while started, and only when it differs from the last one delivered.
// That last state is kept across stop and start.
class HeadlessMonitor : public ReachabilityMonitor {
public:
    explicit HeadlessMonitor(HeadlessNetwork& net) : net_(net) { net_.monitors_.push_back(this); }
    ~HeadlessMonitor() override { std::erase(net_.monitors_, this); }
    void start(const std::string& address, std::function<void(bool)> report) override {
        address_ = address;
        report_ = std::move(report);
        net_.trace_.add("probe start " + address);
    }
    void stop() override {
        // Stopping a monitor that is not started adds no trace line.
        if (report_) net_.trace_.add("probe stop");
        report_ = nullptr;
    }
    void deliver(bool up) {
        if (!report_ || (last_ && *last_ == up)) return;
        last_ = up;
        // Called through a copy, because the callback may stop or destroy this monitor, which
        // would destroy the function while it runs.
        auto report = report_;
        report(up);
    }
    bool started() const { return static_cast<bool>(report_); }

private:
    HeadlessNetwork& net_;
    std::string address_;
    std::function<void(bool)> report_;
    std::optional<bool> last_;
};

class HeadlessWebView : public WebView {
public:
    HeadlessWebView(HeadlessNetwork& net, Rect r) : net_(net) {
        net_.views_.push_back(this);
        net_.trace_.add("webview create " + numtext::write(r.x) + " " + numtext::write(r.y) + " " +
                        numtext::write(r.w) + " " + numtext::write(r.h));
    }
    ~HeadlessWebView() override {
        std::erase(net_.views_, this);
        net_.trace_.add("webview destroy");
    }
    void load(const std::string& address) override {
        address_ = address;
        net_.trace_.add("webview load " + address);
    }
    void setShown(bool shown) override { net_.trace_.add(std::string("webview ") + (shown ? "show" : "hide")); }
    void onLocationChange(std::function<void(const std::string&)> handler) override { handler_ = std::move(handler); }
    void change(const std::string& location) {
        if (handler_) {
            // Copied so that the handler may replace itself or destroy the view while running.
            auto h = handler_;
            h(location);
        }
    }
    const std::string& address() const { return address_; }

private:
    HeadlessNetwork& net_;
    std::string address_;
    std::function<void(const std::string&)> handler_;
};

std::unique_ptr<ReachabilityMonitor> HeadlessNetwork::newMonitor() { return std::make_unique<HeadlessMonitor>(*this); }

std::unique_ptr<WebView> HeadlessNetwork::newWebView(Rect stageRect) {
    return std::make_unique<HeadlessWebView>(*this, stageRect);
}

void HeadlessNetwork::report(bool up) {
    // A callback may make or destroy monitors, so the loop walks a copy and looks each one up in
    // the live list before using it.
    const auto snapshot = monitors_;
    for (HeadlessMonitor* m : snapshot)
        if (std::find(monitors_.begin(), monitors_.end(), m) != monitors_.end()) m->deliver(up);
}

bool HeadlessNetwork::changeLocation(const std::string& location) {
    if (views_.empty()) return false;
    views_.back()->change(location);
    // True means that a live view existed, even if it has no handler.
    return true;
}

int HeadlessNetwork::liveMonitors() const {
    return static_cast<int>(std::count_if(monitors_.begin(), monitors_.end(), [](auto* m) { return m->started(); }));
}

std::vector<std::string> HeadlessNetwork::loadedAddresses() const {
    std::vector<std::string> out;
    // A view that has loaded nothing yet gives an empty string.
    for (auto* v : views_) out.push_back(v->address());
    return out;
}

void HeadlessBrowser::open(const std::string& address) { trace_.add("browser " + address); }

void HeadlessLifeCycle::exit() {
    exited_ = true;
    trace_.add("exit");
}

void HeadlessLifeCycle::keepAwake() { trace_.add("keep-awake"); }

void HeadlessLog::line(const std::string& text) { trace_.add("log " + text); }

std::optional<std::string> TracedRecords::get(std::string_view name, std::string_view property) {
    return inner_.get(name, property);
}

void TracedRecords::set(std::string_view name, std::string_view property, std::string_view value) {
    // Traced before the write, so a line the store logs about it comes after.
    trace_.add("record " + std::string(name) + " " + std::string(property) + " \"" + std::string(value) + "\"");
    inner_.set(name, property, value);
}

HeadlessPlatform::HeadlessPlatform(std::filesystem::path recordsFile) {
    if (recordsFile.empty()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quorvelle-test-XXXXXX").string();
        // mkdtemp replaces the X's in place, so afterwards the string holds the folder's real
        // name.
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
        tempDir_ = tmpl;
        recordsFile_ = tempDir_ / "records.sqlite";
    } else {
        recordsFile_ = std::move(recordsFile);
    }
    // The store may log while opening; those lines carry tick 0, since the trace has no clock yet.
    store_ = std::make_unique<SqliteRecords>(recordsFile_.string(), log);
    records_ = std::make_unique<TracedRecords>(*store_, trace);
    services_ = std::make_unique<Services>(audio, *records_, random, network, browser, life, log);
}

HeadlessPlatform::~HeadlessPlatform() {
    // Taken down in reverse order of making, as each refers to the one before. The store saves its
    // pending writes as it closes, which must happen before its folder is removed.
    services_.reset();
    records_.reset();
    store_.reset();
    // Empty when the caller gave a records file, which is then left in place.
    if (!tempDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tempDir_, ec);
    }
}

} // namespace qv
