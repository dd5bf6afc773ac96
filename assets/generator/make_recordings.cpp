// Makes every recording of the table into the given folder: speech through espeak-ng, effects by
// synthesis. Files the table no longer names are removed. Exits non-zero, leaving the stamp
// unwritten, when a recording cannot be made or comes out silent or too long.
//
//   qv_make_recordings --out DIR [--stamp FILE]

#include "assets/generator/effects.h"
#include "assets/generator/sound_buffer.h"
#include "assets/generator/speech.h"
#include "assets/recordings.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using qv::assets::Recording;
using qv::assets::SoundBuffer;
namespace fs = std::filesystem;

SoundBuffer make(const Recording& r, qv::assets::Speaker& speaker) {
    if (r.source == qv::assets::Source::Effect) {
        auto effect = qv::assets::synthesise(r.input);
        if (!effect) throw std::runtime_error("no effect recipe \"" + r.input + "\"");
        return *effect;
    }
    return speaker.say(r.input, r.pitch, r.rate);
}

void removeStale(const fs::path& out, const std::set<fs::path>& keep) {
    if (!fs::exists(out)) return;
    std::vector<fs::path> stale;
    for (const auto& e : fs::recursive_directory_iterator(out)) {
        if (!e.is_regular_file()) continue;
        const auto ext = e.path().extension();
        if ((ext == ".wav" || ext == ".part") && !keep.count(e.path())) stale.push_back(e.path());
    }
    for (const auto& p : stale) fs::remove(p);
}

int run(const fs::path& out, const fs::path& stamp) {
    const auto started = std::chrono::steady_clock::now();
    if (!stamp.empty()) fs::remove(stamp);
    qv::assets::Speaker speaker(qv::assets::kVoice);
    std::set<fs::path> written;
    double longest = 0;
    for (const Recording& r : qv::assets::recordingTable()) {
        SoundBuffer sound = make(r, speaker);
        qv::assets::finish(sound);
        if (sound.samples.empty()) throw std::runtime_error(r.name + " came out silent");
        if (sound.seconds() >= qv::assets::kMaxSeconds)
            throw std::runtime_error(r.name + " lasts " + std::to_string(sound.seconds()) + " s, too long");
        longest = std::max(longest, sound.seconds());
        const fs::path path = out / r.file;
        qv::assets::writeWav(path, sound);
        written.insert(path);
    }
    removeStale(out, written);
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!stamp.empty()) {
        std::ofstream s(stamp, std::ios::trunc);
        s << written.size() << " recordings\n";
    }
    std::printf("made %zu recordings in %.2f s (longest %.2f s)\n", written.size(), took, longest);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    fs::path out;
    fs::path stamp;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--stamp" && i + 1 < argc) stamp = argv[++i];
        else {
            std::fprintf(stderr, "usage: %s --out DIR [--stamp FILE]\n", argv[0]);
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: %s --out DIR [--stamp FILE]\n", argv[0]);
        return 2;
    }
    try {
        return run(out, stamp);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qv_make_recordings: %s\n", e.what());
        return 1;
    }
}
