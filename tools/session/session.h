#pragma once
// A whole program on the headless platform: the runtime, its services and the steps a test or a
// scenario script takes (ticks, taps, pointer, keys, life cycle, network), with readers of the tree.

#include "engine/runtime.h"
#include "platform/headless/headless_platform.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A recording started, with the tick it started in.
struct Heard {
    std::uint64_t tick;
    std::string recording;
    bool operator==(const Heard&) const = default;
};
// "recording@tick", as a failing check prints it.
std::ostream& operator<<(std::ostream& out, const Heard& heard);

// How the audio reader writes a sound start: as its trace line less the volume ("sound NAME"), or as
// the recording's name alone.
enum class SoundText { Line, Name };

class Session {
public:
    Session(const Library& library, std::string rootType, std::filesystem::path recordsFile = {});
    ~Session();

    // Before start.
    void presetRecord(const std::string& name, const std::string& text);  // property "gameinfo"
    void setArchitecture(const std::string& architecture);
    void queueRandom(double r);
    void setMakerSite(const std::string& site);

    void start();
    bool started() const { return started_; }

    void tick(int n = 1);
    // Ticks until `done` holds, asking before each tick; false when it still fails after `most` ticks.
    bool tickUntil(const std::function<bool()>& done, int most);
    // Taps the shown, bound button whose instance name or bound handler name is `name`; false when
    // there is none.
    bool tap(std::string_view name);
    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    // A press and release at one stage point, as a finger taps.
    void touch(double x, double y);
    void key(Key key);
    void activate();
    void deactivate();
    // Network events, each delivered between ticks.
    void reportReachability(bool up);
    bool changeLocation(const std::string& location);

    // Readers. Paths are instance names from the root, "a/b/c".
    Clip& clip(std::string_view path) const;  // throws ActionAborted when it does not resolve
    Clip* find(std::string_view path) const noexcept;
    std::string describe(std::string_view path) const;  // frame, label, playing, visible, x, y, text
    std::string field(std::string_view holderField) const;
    Clip* button(std::string_view name) const;
    // The centre of a clip's drawn box on the stage; nothing when it draws nothing.
    static std::optional<Point> centreOf(const Clip& c);
    // The first child of this clip type, of `parent` or of the root (for unnamed children); or nullptr.
    static Clip* childOfType(const Clip& parent, std::string_view type);
    Clip* childOfType(std::string_view type) const;

    Runtime& runtime() { return *runtime_; }
    HeadlessPlatform& platform() { return *platform_; }
    Trace& trace() { return platform_->trace; }

    // Trace readers. A mark is a place in the trace; each reader reads the lines from a mark on, in
    // the order they were traced.
    std::size_t mark() const { return platform_->trace.lines().size(); }
    // The lines that start with `prefix` (every line for ""), without their ticks.
    std::vector<std::string> lines(std::size_t from = 0, std::string_view prefix = {}) const;
    // The lines that read exactly one of `texts`.
    std::vector<std::string> linesAmong(std::size_t from, std::initializer_list<std::string_view> texts) const;
    // The life-cycle effects: "stop-all", "keep-awake" and "exit".
    std::vector<std::string> lifeCycleLines(std::size_t from = 0) const;
    // The tick of the first line that starts with `prefix`, or 0 when there is none.
    std::uint64_t tickOf(std::size_t from, std::string_view prefix) const;
    // Recordings started.
    std::vector<std::string> sounds(std::size_t from = 0) const;
    // Recordings started with their ticks; all, or only those of one recording.
    std::vector<Heard> heard(std::size_t from) const;
    std::vector<Heard> heard(std::size_t from, std::string_view recording) const;
    // What the audio was asked: each sound start, written as `text` says, and each "stop-all".
    std::vector<std::string> audioSince(std::size_t from, SoundText text = SoundText::Line) const;
    // Records written, as "name=text": every one; or only those of `property`, the name then being all
    // that stands before the property.
    std::vector<std::string> recordsWritten(std::size_t from) const;
    std::vector<std::string> recordsWritten(std::size_t from, std::string_view property) const;

private:
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<Runtime> runtime_;
    bool started_ = false;
};

} // namespace qv
