#pragma once
// The 38 letter cubes: 25 single letters (all but Q) and 13 letter pairs. A cube says its letter name
// (a pair cube both names) when it comes on, rests, and says its letter or pair sound when its word
// clip sets it playing again; it steps its word clip on at the end of each turn. The kinds differ
// only in their labels and, for D, in the frames of its turns.

#include "sound/bank_labels.h"

#include <array>
#include <optional>
#include <string_view>

namespace qv::words {

struct CubeKind {
    std::string_view kind;        // the letter or pair in capitals, as the word table writes it
    std::string_view type;        // clip type
    std::string_view firstName;   // asked of the letter-name bank on frame 1
    std::string_view secondName;  // a pair cube's second letter name, asked on kSecondNameFrame; else empty
    std::string_view sound;       // the letter sound (letter-sound bank) or the pair sound (pair bank)
    int nameStop;                 // end of the name turn: stops and steps the word clip on
    int soundStop;                // end of the sound turn, the cube's last frame
};

inline constexpr int kSecondNameFrame = 21;

constexpr bool isPair(const CubeKind& k) { return !k.secondName.empty(); }
// The sound is asked on the frame after the name turn ends.
constexpr int soundFrame(const CubeKind& k) { return k.nameStop + 1; }

// A kind whose labels are its letters' names and its letter or pair sound, from the banks' tables.
constexpr CubeKind cube(std::string_view kind, std::string_view type, int nameStop, int soundStop) {
    const bool pair = kind.size() == 2;
    return {kind,
            type,
            sound::letterName(kind[0]),
            pair ? sound::letterName(kind[1]) : std::string_view{},
            pair ? sound::pairSound(kind) : sound::letterSound(kind[0]),
            nameStop,
            soundStop};
}

// clang-format off
inline constexpr std::array<CubeKind, 38> kCubeKinds{{
    cube("A", "SpellingCubes_ABtn2_186", 20, 40),
    cube("B", "SpellingCubes_BBtn2_195", 20, 40),
    cube("C", "SpellingCubes_CBtn2_197", 20, 40),
    // D waits 24 frames after its name, not 19.
    cube("D", "SpellingCubes_DBtn2_241", 25, 45),
    cube("E", "SpellingCubes_EBtn2_262", 20, 40),
    cube("F", "SpellingCubes_FBtn2_215", 20, 40),
    cube("G", "SpellingCubes_GBtn2_228", 20, 40),
    cube("H", "SpellingCubes_HBtn2_245", 20, 40),
    cube("I", "SpellingCubes_IBtn2_280", 20, 40),
    cube("J", "SpellingCubes_JBtn2_236", 20, 40),
    cube("K", "SpellingCubes_KBtn2_405", 20, 40),
    cube("L", "SpellingCubes_LBtn2_252", 20, 40),
    cube("M", "SpellingCubes_MBtn2_217", 20, 40),
    cube("N", "SpellingCubes_NBtn2_212", 20, 40),
    cube("O", "SpellingCubes_OBtn2_313", 20, 40),
    cube("P", "SpellingCubes_PBtn2_220", 20, 40),
    cube("R", "SpellingCubes_RBtn2_199", 20, 40),
    cube("S", "SpellingCubes_SBtn2_210", 20, 40),
    cube("T", "SpellingCubes_TBtn2_193", 20, 40),
    cube("U", "SpellingCubes_UBtn2_256", 20, 40),
    cube("V", "SpellingCubes_VBtn2_412", 20, 40),
    cube("W", "SpellingCubes_WBtn2_230", 20, 40),
    cube("X", "SpellingCubes_XBtn2_385", 20, 40),
    cube("Y", "SpellingCubes_YBtn2_239", 20, 40),
    cube("Z", "SpellingCubes_ZBtn2_352", 20, 40),
    cube("AI", "SpellingCubes_AIBtn2_425", 40, 60),
    cube("AR", "SpellingCubes_ARBtn2_372", 40, 60),
    cube("CH", "SpellingCubes_CHBtn2_370", 40, 60),
    cube("CK", "SpellingCubes_CKBtn2_531", 40, 60),
    cube("EE", "SpellingCubes_EEBtn2_359", 40, 60),
    cube("ER", "SpellingCubes_ERBtn2_305", 40, 60),
    cube("IE", "SpellingCubes_IEBtn2_474", 40, 60),
    cube("OA", "SpellingCubes_OABtn2_539", 40, 60),
    cube("OO", "SpellingCubes_OOBtn2_353", 40, 60),
    cube("OR", "SpellingCubes_ORBtn2_254", 40, 60),
    cube("OU", "SpellingCubes_OUBtn2_549", 40, 60),
    cube("SH", "SpellingCubes_SHBtn2_363", 40, 60),
    cube("TH", "SpellingCubes_THBtn2_410", 40, 60),
}};
// clang-format on

// Every label is one its bank holds.
static_assert([] {
    for (const CubeKind& k : kCubeKinds)
        if (k.firstName.empty() || k.sound.empty() || (k.kind.size() == 2 && k.secondName.empty())) return false;
    return true;
}());

constexpr std::optional<CubeKind> cubeKind(std::string_view kind) {
    for (const CubeKind& k : kCubeKinds)
        if (k.kind == kind) return k;
    return std::nullopt;
}

} // namespace qv::words
