#pragma once
// The 38 letter cubes: 25 single letters (all but Q) and 13 letter pairs. A cube says its letter name
// (a pair cube both names) when it comes on, rests, and says its letter or pair sound when its word
// clip sets it playing again; it steps its word clip on at the end of each turn. The kinds differ
// only in their labels and, for D, in the frames of its turns.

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

// clang-format off
inline constexpr std::array<CubeKind, 38> kCubeKinds{{
    {"A", "SpellingCubes_ABtn2_186", "soundSFX_highA", "", "soundSFX_A", 20, 40},
    {"B", "SpellingCubes_BBtn2_195", "soundSFX_highB", "", "soundSFX_B", 20, 40},
    {"C", "SpellingCubes_CBtn2_197", "soundSFX_highC", "", "soundSFX_C", 20, 40},
    // D waits 24 frames after its name, not 19.
    {"D", "SpellingCubes_DBtn2_241", "soundSFX_highD", "", "soundSFX_D", 25, 45},
    {"E", "SpellingCubes_EBtn2_262", "soundSFX_highE", "", "soundSFX_E", 20, 40},
    {"F", "SpellingCubes_FBtn2_215", "soundSFX_highF", "", "soundSFX_F", 20, 40},
    {"G", "SpellingCubes_GBtn2_228", "soundSFX_highG", "", "soundSFX_G", 20, 40},
    {"H", "SpellingCubes_HBtn2_245", "soundSFX_highH", "", "soundSFX_H", 20, 40},
    {"I", "SpellingCubes_IBtn2_280", "soundSFX_highI", "", "soundSFX_I", 20, 40},
    {"J", "SpellingCubes_JBtn2_236", "soundSFX_highJ", "", "soundSFX_J", 20, 40},
    {"K", "SpellingCubes_KBtn2_405", "soundSFX_highK", "", "soundSFX_K", 20, 40},
    {"L", "SpellingCubes_LBtn2_252", "soundSFX_highL", "", "soundSFX_L", 20, 40},
    {"M", "SpellingCubes_MBtn2_217", "soundSFX_highM", "", "soundSFX_M", 20, 40},
    {"N", "SpellingCubes_NBtn2_212", "soundSFX_highN", "", "soundSFX_N", 20, 40},
    {"O", "SpellingCubes_OBtn2_313", "soundSFX_highO", "", "soundSFX_O", 20, 40},
    {"P", "SpellingCubes_PBtn2_220", "soundSFX_highP", "", "soundSFX_P", 20, 40},
    {"R", "SpellingCubes_RBtn2_199", "soundSFX_highR", "", "soundSFX_R", 20, 40},
    {"S", "SpellingCubes_SBtn2_210", "soundSFX_highS", "", "soundSFX_S", 20, 40},
    {"T", "SpellingCubes_TBtn2_193", "soundSFX_highT", "", "soundSFX_T", 20, 40},
    {"U", "SpellingCubes_UBtn2_256", "soundSFX_highU", "", "soundSFX_U", 20, 40},
    {"V", "SpellingCubes_VBtn2_412", "soundSFX_highV", "", "soundSFX_V", 20, 40},
    {"W", "SpellingCubes_WBtn2_230", "soundSFX_highW", "", "soundSFX_W", 20, 40},
    {"X", "SpellingCubes_XBtn2_385", "soundSFX_highX", "", "soundSFX_X", 20, 40},
    {"Y", "SpellingCubes_YBtn2_239", "soundSFX_highY", "", "soundSFX_Y", 20, 40},
    {"Z", "SpellingCubes_ZBtn2_352", "soundSFX_highZ", "", "soundSFX_Z", 20, 40},
    {"AI", "SpellingCubes_AIBtn2_425", "soundSFX_highA", "soundSFX_highI", "soundSFX_AI", 40, 60},
    {"AR", "SpellingCubes_ARBtn2_372", "soundSFX_highA", "soundSFX_highR", "soundSFX_AR", 40, 60},
    {"CH", "SpellingCubes_CHBtn2_370", "soundSFX_highC", "soundSFX_highH", "soundSFX_CH", 40, 60},
    {"CK", "SpellingCubes_CKBtn2_531", "soundSFX_highC", "soundSFX_highK", "soundSFX_CK", 40, 60},
    {"EE", "SpellingCubes_EEBtn2_359", "soundSFX_highE", "soundSFX_highE", "soundSFX_EE", 40, 60},
    {"ER", "SpellingCubes_ERBtn2_305", "soundSFX_highE", "soundSFX_highR", "soundSFX_ER", 40, 60},
    {"IE", "SpellingCubes_IEBtn2_474", "soundSFX_highI", "soundSFX_highE", "soundSFX_IE", 40, 60},
    {"OA", "SpellingCubes_OABtn2_539", "soundSFX_highO", "soundSFX_highA", "soundSFX_OA", 40, 60},
    {"OO", "SpellingCubes_OOBtn2_353", "soundSFX_highO", "soundSFX_highO", "soundSFX_OO", 40, 60},
    {"OR", "SpellingCubes_ORBtn2_254", "soundSFX_highO", "soundSFX_highR", "soundSFX_OR", 40, 60},
    {"OU", "SpellingCubes_OUBtn2_549", "soundSFX_highO", "soundSFX_highU", "soundSFX_OU", 40, 60},
    {"SH", "SpellingCubes_SHBtn2_363", "soundSFX_highS", "soundSFX_highH", "soundSFX_SH", 40, 60},
    {"TH", "SpellingCubes_THBtn2_410", "soundSFX_highT", "soundSFX_highH", "soundSFX_TH", 40, 60},
}};
// clang-format on

constexpr std::optional<CubeKind> cubeKind(std::string_view kind) {
    for (const CubeKind& k : kCubeKinds)
        if (k.kind == kind) return k;
    return std::nullopt;
}

} // namespace qv::words
