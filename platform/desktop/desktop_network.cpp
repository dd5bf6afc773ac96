/*
 * Runs each reachability probe loop and each page load as a Job on a worker thread, which starts
 * the fetch program, parses its reply and pushes a closure to the EventQueue. The closures run
 * where the queue is drained, lock a weak pointer to the monitor's sink or the view's state, and
 * do nothing when it is gone or outdated. Monitors and views share the NetworkCore, so they may
 * outlive the DesktopNetwork, but once it is closed they start no more work. Cancelling only
 * signals a worker; its thread is joined by a later spawn() or by close().
 */
#include "platform/desktop/desktop_network.h"

#include "platform/desktop/fetch_process.h"
#include "platform/desktop/fetch_reply.h"
#include "platform/desktop/page_summary.h"
#include "platform/desktop/web_address.h"


#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace qv {

namespace {

// One piece of work on a worker thread, cancellable from the main thread.
class Job {
public:
    void cancel() {
        {
            std::lock_guard lock(mutex_);
            // Set under the mutex so that pause() cannot test it, miss the notify and then sleep
            // its full time.
            cancelled_ = true;
        }
        cancelledFlag_.store(true);
        wake_.notify_all();
    }
    bool cancelled() const { return cancelledFlag_.load(); }
    // Waits for the time given; false when cancelled meanwhile.
    bool pause(std::chrono::milliseconds time) {
        std::unique_lock lock(mutex_);
        return !wake_.wait_for(lock, time, [this] { return cancelled_; });
    }
    void finish() { finished_.store(true); }
    bool finished() const { return finished_.load(); }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool cancelled_ = false;
    // A copy of cancelled_ that can be polled without the lock, as the fetch run does while it
    // waits for output.
    std::atomic<bool> cancelledFlag_{false};
    std::atomic<bool> finished_{false};
};

// The fetch program is given the transfer's own limit; the app waits a little longer, for the
// program to start and end.
constexpr std::chrono::milliseconds kStartAndEnd{500};

std::string milliseconds(std::chrono::milliseconds time) { return std::to_string(time.count()); }

// Any HTTP answer at all, whatever its status, means the address answers.
bool probe(const std::filesystem::path& program, const std::string& address, Job& job,
           std::chrono::milliseconds timeout) {
    if (program.empty() || !isWebAddress(address)) return false;
    // The longest valid reply is "down\n", 5 bytes, so 16 is ample and a program that prints more
    // is stopped. With a probe timeout of 3000 ms the run may take 3500 ms.
    const auto out = runFetchProgram(program, {std::string(fetch::kProbe), milliseconds(timeout), address},
                                     {timeout + kStartAndEnd, 16, [&job] { return job.cancelled(); }});
    // No output and output that is not a probe reply both count as down.
    return out && fetch::readProbeReply(*out).value_or(false);
}

struct Fetched {
    std::string title;
    std::optional<std::string> link;
};

// Only a whole page is read; a cut, failed or slow one gives an empty result.
Fetched fetchPage(const std::filesystem::path& program, const std::string& address, Job& job,
                  std::chrono::milliseconds timeout) {
    Fetched out;
    if (program.empty()) return out;
    const auto printed = runFetchProgram(
        program, {std::string(fetch::kPage), milliseconds(timeout), std::to_string(DesktopNetwork::kPageCap), address},
        {timeout + kStartAndEnd, fetch::longestPageReply(DesktopNetwork::kPageCap), [&job] { return job.cancelled(); }});
    if (!printed) return out;
    const auto reply = fetch::readPageReply(*printed, DesktopNetwork::kPageCap);
    // The outer optional is empty for a malformed reply, the inner one for "none"; both end as an
    // empty result.
    if (!reply || !*reply) return out;
    const fetch::Page& page = **reply;
    const PageSummary summary = summarizePage(page.body, page.contentType);
    out.title = summary.title;
    // Relative links resolve against the address reached after redirects, adjusted by the page's
    // own base if it names one. The requested address serves only when the reply carries none.
    if (summary.firstHref)
        out.link = resolveLink(linkBase(page.address.empty() ? address : page.address, summary.baseHref),
                               *summary.firstHref);
    return out;
}

} // namespace

// Main thread only, except the queue and the jobs, which workers reach.
struct NetworkCore {
    NetworkCore(EventQueue& q, std::filesystem::path program, DesktopNetwork::Timing t)
        : events(q), fetchProgram(std::move(program)), timing(t) {}

    // Owned by its DesktopWebView; the core and queued closures hold it weakly, so discarding the
    // view is enough to void results still on their way.
    struct ViewState {
        Rect rect;
        bool shown = false;
        bool loaded = false;
        std::string title;
        std::optional<std::string> link;
        std::function<void(const std::string&)> handler;
        std::shared_ptr<Job> fetch;
        // Counts loads, so a late result can be told from the current one: if load 1 has queued
        // its result when load 2 starts, the closure carries 1, finds 2 here and is dropped.
        std::uint64_t generation = 0;
    };

    struct Worker {
        std::shared_ptr<Job> job;
        std::thread thread;
    };

    // Runs work on a thread of its own; false when none could be had (or the network is closing).
    bool spawn(const std::shared_ptr<Job>& job, std::function<void()> work) {
        if (closed) return false;
        // Joins workers that have finished before adding another. A std::thread must be joined
        // before it is destroyed, and since finished() is set as the thread's last step, the join
        // hardly waits.
        std::erase_if(workers, [](Worker& w) {
            if (!w.job->finished()) return false;
            w.thread.join();
            return true;
        });
        try {
            workers.push_back({job, std::thread([job, work = std::move(work)] {
                                   // An exception leaving a thread function would terminate the
                                   // app.
                                   try {
                                       work();
                                   } catch (...) {
                                       // Out of memory on a worker: that probe or page is lost, the app goes on.
                                   }
                                   // Outside the try, so a worker whose work threw is still marked
                                   // finished and gets joined.
                                   job->finish();
                               })});
        } catch (const std::system_error&) {
            return false;
        }
        return true;
    }

    void close() {
        // Set first and never cleared: monitors and views that still hold the core are refused by
        // spawn().
        closed = true;
        // All are cancelled before the first join, so the workers wind down side by side and not
        // one after another.
        for (auto& w : workers) w.job->cancel();
        for (auto& w : workers) w.thread.join();
        workers.clear();
    }

    EventQueue& events;
    const std::filesystem::path fetchProgram; // empty: not found, so every site is down
    const DesktopNetwork::Timing timing;
    bool closed = false;
    std::vector<Worker> workers;
    std::vector<std::weak_ptr<ViewState>> views; // oldest first

    // Drops discarded views, then returns owning pointers, so no state can vanish while the caller
    // walks the list.
    std::vector<std::shared_ptr<ViewState>> liveViews() {
        std::erase_if(views, [](const auto& v) { return v.expired(); });
        std::vector<std::shared_ptr<ViewState>> out;
        for (const auto& v : views)
            if (auto s = v.lock()) out.push_back(std::move(s));
        return out;
    }
};

namespace {

class DesktopMonitor : public ReachabilityMonitor {
public:
    explicit DesktopMonitor(std::shared_ptr<NetworkCore> core) : core_(std::move(core)) {}
    ~DesktopMonitor() override { stop(); }

    void start(const std::string& address, std::function<void(bool)> report) override {
        stop();
        if (core_->closed) return;
        auto sink = std::make_shared<Sink>(std::move(report));
        auto job = std::make_shared<Job>();
        std::weak_ptr<Sink> weakSink = sink;
        // The worker gets the queue and copies of the settings, not the core, so a worker can
        // never be the core's last owner and destroy its own thread object. The reference stays
        // good because close() joins the workers while the queue still exists.
        EventQueue& events = core_->events;
        const auto timing = core_->timing;
        const auto program = core_->fetchProgram;
        // The worker holds only the job and a weak link to the sink, so the report (and whatever it
        // holds) never leaves the main thread.
        const bool running = core_->spawn(job, [job, weakSink, address, timing, program, &events] {
            // Empty at first, so the first probe is always reported, and after it only changes:
            // up, up, down gives two reports.
            std::optional<bool> last;
            while (!job->cancelled()) {
                const bool up = probe(program, address, *job, timing.probeTimeout);
                // A cancelled probe returns false, which must not be taken for a site that went
                // down.
                if (job->cancelled()) break;
                if (last != up) {
                    last = up;
                    events.push([job, weakSink, up] {
                        auto s = weakSink.lock();
                        // Checked again on delivery, since stop() may have run after the push.
                        if (!s || job->cancelled()) return;
                        // This copy and the locked sink keep the callable alive while it runs,
                        // even if it stops or restarts this monitor.
                        auto toSink = s->report;
                        toSink(up);
                    });
                }
                // The interval counts from the end of a probe: with the default timing, probes
                // start 4 s apart when answers are instant and about 7.5 s apart when each one
                // uses its full time.
                if (!job->pause(timing.probeInterval)) break;
            }
        });
        // Without a thread the site is reported down once, through the queue, so the report never
        // runs inside start().
        if (!running)
            events.push([job, weakSink] {
                auto s = weakSink.lock();
                if (!s || job->cancelled()) return;
                auto toSink = s->report;
                toSink(false);
            });
        sink_ = std::move(sink);
        job_ = std::move(job);
    }

    // Does not wait for the worker. Dropping the sink also voids reports that are already queued.
    void stop() override {
        if (job_) job_->cancel();
        job_.reset();
        sink_.reset();
    }

private:
    struct Sink {
        explicit Sink(std::function<void(bool)> r) : report(std::move(r)) {}
        std::function<void(bool)> report;
    };
    std::shared_ptr<NetworkCore> core_;
    std::shared_ptr<Job> job_;
    std::shared_ptr<Sink> sink_;
};

class DesktopWebView : public WebView {
public:
    DesktopWebView(std::shared_ptr<NetworkCore> core, Rect rect)
        : core_(std::move(core)), state_(std::make_shared<NetworkCore::ViewState>()) {
        state_->rect = rect;
        // Views are appended as they are made, which gives tiles() its drawing order and tapAt()
        // its newest-first search.
        core_->views.push_back(state_);
    }
    ~DesktopWebView() override {
        if (state_->fetch) state_->fetch->cancel();
    }

    void load(const std::string& address) override {
        auto& s = *state_;
        if (s.fetch) s.fetch->cancel();
        s.fetch = std::make_shared<Job>();
        s.loaded = false;
        s.title.clear();
        s.link.reset();
        const std::uint64_t generation = ++s.generation;
        std::weak_ptr<NetworkCore::ViewState> weak = state_;
        // Builds the closure that stores a result. An empty result still sets loaded, so a failed
        // load ends as loaded with no title or link.
        auto deliver = [weak, generation](Fetched result) {
            return [weak, generation, result = std::move(result)] {
                auto v = weak.lock();
                if (!v || v->generation != generation) return;
                v->loaded = true;
                v->title = result.title;
                v->link = result.link;
            };
        };
        if (core_->closed) return;
        EventQueue& events = core_->events;
        // Other addresses never reach the fetch program; the empty result still goes through the
        // queue, so loading never completes inside load().
        if (!isWebAddress(address)) {
            events.push(deliver({}));
            return;
        }
        const auto timeout = core_->timing.pageTimeout;
        const auto program = core_->fetchProgram;
        auto job = s.fetch;
        if (!core_->spawn(job, [job, program, address, timeout, deliver, &events] {
                Fetched result = fetchPage(program, address, *job, timeout);
                if (!job->cancelled()) events.push(deliver(std::move(result)));
            }))
            events.push(deliver({}));
    }

    void setShown(bool shown) override { state_->shown = shown; }

    void onLocationChange(std::function<void(const std::string&)> handler) override {
        state_->handler = std::move(handler);
    }

private:
    std::shared_ptr<NetworkCore> core_;
    std::shared_ptr<NetworkCore::ViewState> state_;
};

} // namespace

DesktopNetwork::DesktopNetwork(EventQueue& events, std::filesystem::path fetchProgram, Timing timing)
    : core_(std::make_shared<NetworkCore>(events, std::move(fetchProgram), timing)) {}

// Joins the workers even if monitors or views keep the core alive, so no thread touches the queue
// afterwards.
DesktopNetwork::~DesktopNetwork() { core_->close(); }

std::unique_ptr<ReachabilityMonitor> DesktopNetwork::newMonitor() { return std::make_unique<DesktopMonitor>(core_); }

std::unique_ptr<WebView> DesktopNetwork::newWebView(Rect stageRect) {
    return std::make_unique<DesktopWebView>(core_, stageRect);
}

std::vector<DesktopNetwork::Tile> DesktopNetwork::tiles() const {
    std::vector<Tile> out;
    for (const auto& v : core_->liveViews()) out.push_back({v->rect, v->title, v->shown, v->loaded});
    return out;
}

bool DesktopNetwork::tapAt(Point stagePoint) {
    const auto views = core_->liveViews();
    // Backwards, because the newest tile is drawn last and lies on top.
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        const auto& v = *it;
        if (!v->shown || !v->rect.contains(stagePoint)) continue;
        if (v->loaded && v->link) {
            std::weak_ptr<NetworkCore::ViewState> weak = v;
            // The link is copied at the tap, so a load started before the event runs does not
            // change where it leads.
            core_->events.push([weak, link = *v->link] {
                auto view = weak.lock();
                if (!view || !view->handler) return;
                auto handler = view->handler; // the handler may discard the view
                handler(link);
            });
        }
        // A tile still loading or without a link takes the tap too, so it does not fall through to
        // an older tile beneath.
        return true;
    }
    return false;
}

} // namespace qv
