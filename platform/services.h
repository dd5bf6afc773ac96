#pragma once
// The services the app asks of its device. Each has a headless implementation (tests, the scenario
// runner) and a desktop one (the real app). Activities reach them through services(clip).

#include "engine/drawing.h"
#include "engine/runtime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class Clip;

// One sound that play() started, to ask later whether it still plays; empty when nothing started.
struct Playback {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Playback&) const = default;
};

class Audio {
public:
    virtual ~Audio() = default;
    // Starts a recording once on a channel of its own; empty (and nothing heard) when none is free.
    virtual Playback play(std::string_view recording, double volume) = 0;
    // Whether the sound still plays: false once it has ended or been silenced, and for an empty one.
    // Answered at once, so a frame can ask it of every key it draws; it never waits on the mixing.
    virtual bool playing(Playback sound) const = 0;
    // Silences every sound. Each one is counted, so that whoever started a sound can tell it was cut.
    void stopAll() {
        ++stopAlls_;
        silenceAll();
    }
    std::uint64_t stopAlls() const { return stopAlls_; }

protected:
    virtual void silenceAll() = 0;

private:
    std::uint64_t stopAlls_ = 0;
};

// Named records with text properties that survive restarts. Writes made in one frame or event are
// committed together by commit(), which the runtime calls when a tick or event settles.
class Records {
public:
    virtual ~Records() = default;
    virtual std::optional<std::string> get(std::string_view name, std::string_view property) = 0;
    virtual void set(std::string_view name, std::string_view property, std::string_view value) = 0;
    virtual void commit() = 0;
    // What the runtime calls as every tick or event settles: a commit, except that writes whose commit
    // just failed wait for the next write, so a failing store neither stalls nor logs every frame.
    virtual void commitNewWrites() { commit(); }
};

class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;  // in [0, 1)
};

// Reports whether an address answers: once after start, then on every change. Reports arrive as
// events between ticks; none arrives after stop() or destruction.
class ReachabilityMonitor {
public:
    virtual ~ReachabilityMonitor() = default;
    virtual void start(const std::string& address, std::function<void(bool up)> report) = 0;
    virtual void stop() = 0;
};

// An embedded web view in a rectangle of the stage. Location changes arrive as events between ticks.
class WebView {
public:
    virtual ~WebView() = default;
    virtual void load(const std::string& address) = 0;
    virtual void setShown(bool shown) = 0;
    virtual void onLocationChange(std::function<void(const std::string& location)> handler) = 0;
};

class Network {
public:
    virtual ~Network() = default;
    virtual std::unique_ptr<ReachabilityMonitor> newMonitor() = 0;
    virtual std::unique_ptr<WebView> newWebView(Rect stageRect) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const std::string& address) = 0;
};

class LifeCycle {
public:
    virtual ~LifeCycle() = default;
    virtual void exit() = 0;
    virtual void keepAwake() = 0;
    virtual std::string architecture() = 0;
};

class Log {
public:
    virtual ~Log() = default;
    virtual void line(const std::string& text) = 0;
};

struct Services : RuntimeContext {
    Services(Audio& a, Records& r, Random& rnd, Network& n, Browser& b, LifeCycle& l, Log& lg)
        : audio(a), records(r), random(rnd), network(n), browser(b), life(l), log(lg) {}
    Audio& audio;
    Records& records;
    Random& random;
    Network& network;
    Browser& browser;
    LifeCycle& life;
    Log& log;
    // Scheme and host of the maker's web site ("http://host[:port]"); the app adds the paths.
    std::string makerSite;
};

// The services of the runtime a clip lives in.
Services& services(const Clip& clip);

} // namespace qv
