#pragma once
// The effects player on a small root of its own, next to a stand-in for the player-info holder that
// holds only `saveSoundFX`, run by the real runtime on the headless platform.

#include "engine/clip.h"
#include "engine/runtime.h"
#include "platform/headless/headless_platform.h"
#include "sound/sound_library.h"
#include "tests/support/aborts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

class SoundRig {
public:
    enum class Holder { Present, Absent };

    explicit SoundRig(Holder holder = Holder::Present) {
        voices = sound::defineSound(lib_);
        lib_.define("TestVolumeField_1", 1).textField({}, "1");
        lib_.define("TestHolder_1", 5)
            .action(1, [](Clip& c) { c.setVisible(false); })
            .action(5, [](Clip& c) { c.stop(); })
            .place({"TestVolumeField_1", "saveSoundFX", 1, 5});
        // Frame 1 waits; frame 2 makes the requests it was given, as a frame action inside a tick.
        lib_.define("TestCaller_1", 2)
            .action(1, [](Clip& c) { c.stop(); })
            .action(2, [this](Clip& c) {
                c.stop();
                auto plan = std::move(plan_);
                plan_.clear();
                for (auto& step : plan) step(c);
            });
        auto& root = lib_.define("TestRoot_1", 1);
        if (holder == Holder::Present) root.place({"TestHolder_1", "PlayerInfoHolder", 1, 1});
        root.place({sound::kEffectsPlayerType, "myGameSound", 1, 1})
            .place({"TestCaller_1", "caller", 1, 1});
        rt_ = std::make_unique<Runtime>(lib_, "TestRoot_1", &hp.services());
        hp.trace.setClock([this] { return rt_->ticks(); });
        rt_->onSettled([this] { hp.services().records.commitNewWrites(); });
        rt_->start();
        // The player and its banks come to rest four frames after they come on.
        tick(4);
        hp.trace.clear();
    }

    // An abort the test did not take from the log fails it.
    ~SoundRig() { failOnAborts(rt_->aborts()); }
    SoundRig(const SoundRig&) = delete;
    SoundRig& operator=(const SoundRig&) = delete;
    std::vector<AbortedAction> takeAborts() { return rt_->aborts().take(); }

    const Library& library() const { return lib_; }
    Runtime& runtime() { return *rt_; }
    Clip& player() { return rt_->root().child("myGameSound"); }
    // The player itself for "", else its bank of that instance name.
    Clip& bank(std::string_view instance) { return instance.empty() ? player() : player().child(instance); }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) rt_->tick();
    }
    std::uint64_t now() const { return rt_->ticks(); }

    // A request between two ticks, as a tap's handler makes it.
    void ask(std::string_view instance, std::string_view label) {
        rt_->deliver([&] { bank(instance).gotoAndPlay(label); });
    }
    // A request with a jump that stops.
    void askStopped(std::string_view instance, std::string_view label) {
        rt_->deliver([&] { bank(instance).gotoAndStop(label); });
    }
    // Requests made by a frame action during the next tick, one after another.
    void askDuringNextTick(std::vector<std::function<void(Clip& caller)>> steps) {
        plan_ = std::move(steps);
        rt_->root().child("caller").gotoAndStop(1);
        rt_->root().child("caller").play();
        tick();
    }

    void setVolumeText(std::string text) {
        rt_->root().child("PlayerInfoHolder").child("saveSoundFX").setText(std::move(text));
    }

    const std::vector<HeadlessAudio::Start>& starts() const { return hp.audio.starts(); }
    std::vector<std::string> startedRecordings() const {
        std::vector<std::string> out;
        for (const auto& s : hp.audio.starts()) out.push_back(s.recording);
        return out;
    }

    HeadlessPlatform hp;
    sound::Voices voices;

private:
    Library lib_;
    std::unique_ptr<Runtime> rt_;
    std::vector<std::function<void(Clip&)>> plan_;
};

} // namespace qv::test
