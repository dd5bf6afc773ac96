#include "sound/sound_bank.h"

#include "platform/services.h"
#include "sound/effects_volume.h"
#include "data/word_table.h"

#include <string>

namespace qv::sound {

namespace {

// A new playback on a channel of its own, noted as the bank's last; when none is free nothing is
// heard and the block runs on. The start is noted first, so one that fails still replaces the last.
void startRecording(Clip& bank, int labelFrame, const std::string& recording, Voices& voices) {
    Audio& audio = services(bank).audio;
    Voice& voice = voices.started(bank, labelFrame, audio.stopAlls());
    voice.sound = audio.play(recording, effectsVolume(bank));
}

void backToRest(Clip& bank) { bank.gotoAndPlay(1); }

} // namespace

ClipType& defineBank(Library& library, const BankSpec& bank, const Voices& voices) {
    ClipType& t = library.define(std::string(bank.type), lastFrame(bank));
    if (bank.hidesItself) t.action(1, [](Clip& c) { c.setVisible(false); });
    t.action(kRestFrame, [](Clip& c) { c.stop(); });

    for (std::size_t k = 0; k < bank.sounds.size(); ++k) {
        const int f = blockFrame(static_cast<int>(k));
        const std::string recording(bank.sounds[k].recording);
        t.label(f, std::string(bank.sounds[k].label));
        // Played on whatever way the bank was sent here, a jump that stops included.
        t.action(f, [f, recording, noted = voices](Clip& c) mutable {
            c.play();
            startRecording(c, f, recording, noted);
        });
        // A second request in the frame for the label shown starts nothing, unless a stop-all has
        // cut the sound since it started: then the request is heard.
        t.rerunWhenShown(f, [f, voices](const Clip& c) {
            const auto last = voices.last(c);
            return last && last->frame == f && services(c).audio.stopAlls() != last->stopAlls;
        });
        t.action(f + kBlockFrames - 1, backToRest);
    }

    const int immediate = static_cast<int>(bank.sounds.size());
    for (std::size_t j = 0; j < bank.delayed.size(); ++j) {
        const int f = delayedFrame(immediate, static_cast<int>(j));
        const std::string recording(bank.delayed[j].recording);
        t.label(f, std::string(bank.delayed[j].label));
        t.action(f, [](Clip& c) { c.play(); });
        // The step is the bank's own, so it lands once this action ends; taking it before the start
        // keeps the bank coming to rest even if the volume cannot be read.
        t.action(f + kDelayFrames, [f, recording, noted = voices](Clip& c) mutable {
            c.stop();
            c.nextFrame();
            startRecording(c, f, recording, noted);
        });
        t.action(f + kDelayFrames + 1, backToRest);
    }
    return t;
}

std::vector<BankSound> wordBankSounds() {
    std::vector<BankSound> out;
    out.reserve(words::kWords.size());
    for (const auto& w : words::kWords) out.push_back({w.label, w.label});
    return out;
}

} // namespace qv::sound
