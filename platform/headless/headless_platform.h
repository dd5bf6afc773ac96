#pragma once
// Deterministic, in-process services for tests and the scenario runner: sounds, records writes,
// browser opens, life-cycle calls and log lines go to a Trace; random numbers come from a script,
// then from a fixed seed; the network reports only what the test tells it to.

#include "platform/headless/trace.h"
#include "platform/records/sqlite_records.h"
#include "platform/services.h"

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace qv {

class HeadlessAudio : public Audio {
public:
    explicit HeadlessAudio(Trace& trace) : trace_(trace) {}
    Playback play(std::string_view recording, double volume) override;
    // A sound plays until the next stop-all, or for as many ticks as its recording was given to last
    // (from the tick it started in; 0 ends it at once).
    bool playing(Playback sound) const override;
    // At most this many sounds heard at once; a sound over frees its channel.
    void setChannelCap(int cap) { cap_ = cap; }
    // How many ticks the recording's later starts last; every recording not given lasts until a
    // stop-all.
    void setLength(std::string_view recording, std::uint64_t ticks);

    struct Start {
        std::uint64_t tick;
        std::string recording;
        double volume;
    };
    const std::vector<Start>& starts() const { return starts_; }

protected:
    void silenceAll() override;

private:
    struct Sound {
        std::uint64_t started;
        std::optional<std::uint64_t> ticks;  // none: until a stop-all
        std::uint64_t stopAlls;              // the stop-alls before it started
    };
    bool sounding(const Sound& sound) const;

    Trace& trace_;
    std::optional<int> cap_;
    std::vector<Start> starts_;
    std::vector<Sound> sounds_;  // a playback's id is its place here, from 1
    std::map<std::string, std::uint64_t, std::less<>> lengths_;
};

class HeadlessRandom : public Random {
public:
    double next() override;
    void queue(double r) { queued_.push_back(r); }

private:
    std::deque<double> queued_;
    std::mt19937 generator_{20261226u};
};

class HeadlessMonitor;
class HeadlessWebView;

class HeadlessNetwork : public Network {
public:
    explicit HeadlessNetwork(Trace& trace) : trace_(trace) {}
    std::unique_ptr<ReachabilityMonitor> newMonitor() override;
    std::unique_ptr<WebView> newWebView(Rect stageRect) override;

    // Test side: a report to every started monitor; a location change of the newest live view.
    void report(bool up);
    bool changeLocation(const std::string& location);
    int liveViews() const { return static_cast<int>(views_.size()); }
    int liveMonitors() const;
    // The address each live view loaded last, oldest view first.
    std::vector<std::string> loadedAddresses() const;

private:
    friend class HeadlessMonitor;
    friend class HeadlessWebView;
    Trace& trace_;
    std::vector<HeadlessMonitor*> monitors_;
    std::vector<HeadlessWebView*> views_;
};

class HeadlessBrowser : public Browser {
public:
    explicit HeadlessBrowser(Trace& trace) : trace_(trace) {}
    void open(const std::string& address) override;

private:
    Trace& trace_;
};

class HeadlessLifeCycle : public LifeCycle {
public:
    explicit HeadlessLifeCycle(Trace& trace) : trace_(trace) {}
    void exit() override;
    void keepAwake() override;
    std::string architecture() override { return architecture_; }
    void setArchitecture(std::string a) { architecture_ = std::move(a); }
    bool exited() const { return exited_; }

private:
    Trace& trace_;
    std::string architecture_ = "x86_64";
    bool exited_ = false;
};

class HeadlessLog : public Log {
public:
    explicit HeadlessLog(Trace& trace) : trace_(trace) {}
    void line(const std::string& text) override;

private:
    Trace& trace_;
};

// The real SQLite store, with every write also traced.
class TracedRecords : public Records {
public:
    TracedRecords(Records& inner, Trace& trace) : inner_(inner), trace_(trace) {}
    std::optional<std::string> get(std::string_view name, std::string_view property) override;
    void set(std::string_view name, std::string_view property, std::string_view value) override;
    void commit() override { inner_.commit(); }
    void commitNewWrites() override { inner_.commitNewWrites(); }

private:
    Records& inner_;
    Trace& trace_;
};

class HeadlessPlatform {
public:
    // Records live in a fresh temporary folder, removed again with the platform, unless a
    // records file is given.
    explicit HeadlessPlatform(std::filesystem::path recordsFile = {});
    ~HeadlessPlatform();
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    Services& services() { return *services_; }
    const std::filesystem::path& recordsFile() const { return recordsFile_; }

    Trace trace;
    HeadlessAudio audio{trace};
    HeadlessRandom random;
    HeadlessNetwork network{trace};
    HeadlessBrowser browser{trace};
    HeadlessLifeCycle life{trace};
    HeadlessLog log{trace};

    SqliteRecords& store() { return *store_; }

private:
    std::filesystem::path tempDir_;
    std::filesystem::path recordsFile_;
    std::unique_ptr<SqliteRecords> store_;
    std::unique_ptr<TracedRecords> records_;
    std::unique_ptr<Services> services_;
};

} // namespace qv
