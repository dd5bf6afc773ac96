#pragma once
// A whole program on the headless platform: the runtime, its services and the steps a test or a
// scenario script takes (ticks, taps, pointer, keys, life cycle, network), with readers of the tree.

#include "engine/runtime.h"
#include "platform/headless/headless_platform.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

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
    // Taps the shown, bound button whose instance name or bound handler name is `name`; false when
    // there is none.
    bool tap(std::string_view name);
    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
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

    Runtime& runtime() { return *runtime_; }
    HeadlessPlatform& platform() { return *platform_; }
    Trace& trace() { return platform_->trace; }
    // Recordings started, in order (optionally only since a trace line index).
    std::vector<std::string> sounds(std::size_t fromLine = 0) const;

private:
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<Runtime> runtime_;
    bool started_ = false;
};

} // namespace qv
