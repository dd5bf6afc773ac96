/*
 * Flattens the fixed tables and the spelling words into one list that owns its strings, and
 * answers lookups by name from it. The first use builds the list and later calls share it. Lookups
 * scan from the front, so the earlier of two equal names would win.
 */
#include "assets/recordings.h"

#include "data/word_table.h"

#include <algorithm>
#include <span>

namespace qv::assets {

namespace {

// A zero pitch or pace takes the default: "Cow" keeps its pitch of 75, but its pace of 0 becomes
// 110.
void addAll(std::vector<Recording>& out, std::span<const RecordingSpec> specs) {
    for (const auto& s : specs) {
        out.push_back({std::string(s.name), std::string(s.file), s.source, std::string(s.input),
                       s.pitch ? s.pitch : kDefaultPitch, s.pace ? s.pace : kDefaultPace, s.hold,
                       std::string(s.voice.empty() ? kVoice : s.voice)});
    }
}

std::vector<Recording> build() {
    std::vector<Recording> out;
    addAll(out, kEffects);
    addAll(out, kLetterNames);
    addAll(out, kLetterSounds);
    addAll(out, kPairSounds);
    addAll(out, kPictureWords);
    addAll(out, kAnimalCalls);
    addAll(out, kNumbers);
    addAll(out, kCheers);
    for (const auto& w : words::kWords) {
        // The one-letter word is said as its letter's name, as a teacher reads it alone; read as text
        // it would be the weak "uh" of the article.
        const bool article = w.word == "a";
        // So "a" becomes spelling/a.wav, in the default voice, unlike the letter name with the
        // same phones.
        out.push_back({std::string(w.label), std::string(kSpellingFolder) + std::string(w.word) + ".wav",
                       article ? Source::Phones : Source::Speech, article ? "ey pau" : std::string(w.word),
                       kDefaultPitch, kDefaultPace, 0, std::string(kVoice)});
    }
    return out;
}

} // namespace

const std::vector<Recording>& recordingTable() {
    static const std::vector<Recording> table = build();
    return table;
}

std::optional<std::string> recordingFile(std::string_view libraryName) {
    const auto& t = recordingTable();
    // The match is exact, case included: "Cat" finds the animal call, "myCat" the picture word.
    const auto it = std::find_if(t.begin(), t.end(), [&](const Recording& r) { return r.name == libraryName; });
    if (it == t.end()) return std::nullopt;
    return it->file;
}

std::vector<std::string> recordingNames() {
    std::vector<std::string> names;
    for (const auto& r : recordingTable()) names.push_back(r.name);
    return names;
}

} // namespace qv::assets
