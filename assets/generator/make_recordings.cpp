// Makes every recording of the table into the given folder: speech through the voice library,
// effects by synthesis, each levelled to the same loudness. Files the table no longer names are
// removed. Exits non-zero, leaving the stamp unwritten, when a recording cannot be made or comes out
// silent, too long or in another format. With --only, makes just the named recordings, in the order
// given, and removes nothing: a recording comes out the same alone as in the whole table.
//
//   qv_make_recordings --out DIR [--stamp FILE] [--only NAME]...

#include "assets/generator/effects.h"
#include "assets/generator/hiss.h"
#include "assets/generator/hold.h"
#include "assets/generator/sound_buffer.h"
#include "assets/generator/speech.h"
#include "assets/recordings.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using qv::assets::Recording;
using qv::assets::Source;
using qv::assets::SoundBuffer;
namespace fs = std::filesystem;

constexpr unsigned kMostWorkers = 6;

SoundBuffer make(const Recording& r, qv::assets::Speakers& speakers) {
    if (r.source == Source::Effect) {
        auto effect = qv::assets::synthesise(r.input);
        if (!effect) throw std::runtime_error("no effect recipe \"" + r.input + "\"");
        return *effect;
    }
    const qv::assets::Voicing how{r.pitch, r.pace};
    auto& speaker = speakers[r.voice];
    SoundBuffer sound = r.source == Source::Speech ? speaker.say(r.input, how) : speaker.sayPhones(r.input, how);
    if (r.hold > 0) qv::assets::holdFor(sound, r.hold);
    if (r.source == Source::Hiss) qv::assets::keepOnlyNoise(sound);
    return sound;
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

std::vector<Recording> chosen(const std::vector<std::string>& only) {
    const auto& table = qv::assets::recordingTable();
    if (only.empty()) return table;
    std::vector<Recording> out;
    for (const auto& name : only) {
        const auto it = std::find_if(table.begin(), table.end(), [&](const Recording& r) { return r.name == name; });
        if (it == table.end()) throw std::runtime_error("no recording \"" + name + "\"");
        out.push_back(*it);
    }
    return out;
}

// Makes one recording into its file.
void makeOne(const Recording& r, qv::assets::Speakers& speakers, const fs::path& out) {
    SoundBuffer sound = make(r, speakers);
    if (sound.rate != qv::assets::kSampleRate)
        throw std::runtime_error(r.name + " came out at " + std::to_string(sound.rate) + " Hz, not " +
                                 std::to_string(qv::assets::kSampleRate));
    qv::assets::finish(sound, qv::assets::kLoudness);
    if (sound.samples.empty()) throw std::runtime_error(r.name + " came out silent");
    if (sound.seconds() >= qv::assets::kMaxSeconds)
        throw std::runtime_error(r.name + " lasts " + std::to_string(sound.seconds()) + " s, too long");
    qv::assets::writeWav(out / r.file, sound);
}

// Every recording is made on its own, so the work is shared out to a few worker processes (the
// voice library is not made for threads), each taking every n-th recording.
bool makeAll(const std::vector<Recording>& todo, const fs::path& out) {
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
    std::vector<pid_t> children;
    for (unsigned w = 0; w < workers; ++w) {
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error("cannot start a worker");
        if (pid == 0) {
            int code = 0;
            try {
                qv::assets::Speakers speakers;
                for (std::size_t i = w; i < todo.size(); i += workers) makeOne(todo[i], speakers, out);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "qv_make_recordings: %s\n", e.what());
                code = 1;
            }
            std::fflush(nullptr);
            _exit(code);
        }
        children.push_back(pid);
    }
    bool ok = true;
    for (const pid_t pid : children) {
        int status = 0;
        ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
    }
    return ok;
}

int run(const fs::path& out, const fs::path& stamp, const std::vector<std::string>& only) {
    const auto started = std::chrono::steady_clock::now();
    if (!stamp.empty()) fs::remove(stamp);
    const auto todo = chosen(only);
    if (only.empty()) {
        if (!makeAll(todo, out)) return 1;
    } else {
        qv::assets::Speakers speakers;
        for (const Recording& r : todo) makeOne(r, speakers, out);
    }
    std::set<fs::path> written;
    for (const Recording& r : todo) written.insert(out / r.file);
    if (only.empty()) removeStale(out, written);
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!stamp.empty()) {
        std::ofstream s(stamp, std::ios::trunc);
        s << written.size() << " recordings\n";
    }
    std::printf("made %zu recordings in %.2f s\n", written.size(), took);
    return 0;
}

int usage(const char* self) {
    std::fprintf(stderr, "usage: %s --out DIR [--stamp FILE] [--only NAME]...\n", self);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    fs::path out;
    fs::path stamp;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--stamp" && i + 1 < argc) stamp = argv[++i];
        else if (a == "--only" && i + 1 < argc) only.emplace_back(argv[++i]);
        else return usage(argv[0]);
    }
    if (out.empty()) return usage(argv[0]);
    try {
        return run(out, stamp, only);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qv_make_recordings: %s\n", e.what());
        return 1;
    }
}
