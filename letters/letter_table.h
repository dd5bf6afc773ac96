#pragma once
// The 26 letters of the activity, A to Z: each has a button on the letter grid, a section of five
// board frames and a letter page. Everything else about a letter follows from its place here.

#include "sound/bank_labels.h"

#include <array>
#include <string>
#include <string_view>

namespace qv::letters {

struct LetterMember {
    char letter;                // upper case
    std::string_view pageClass; // the letter page's clip type
};

// clang-format off
inline constexpr std::array<LetterMember, 26> kLetters{{
    {'A', "SoundMovieA_74"},
    {'B', "SoundMovieB_81"},
    {'C', "SoundMovieC_82"},
    {'D', "SoundMovieD_83"},
    {'E', "SoundMovieE_84"},
    {'F', "SoundMovieF_85"},
    {'G', "SoundMovieG_86"},
    {'H', "SoundMovieH_87"},
    {'I', "SoundMovieI_88"},
    {'J', "SoundMovieJ_89"},
    {'K', "SoundMovieK_90"},
    {'L', "SoundMovieL_91"},
    {'M', "SoundMovieM_92"},
    {'N', "SoundMovieN_93"},
    {'O', "SoundMovieO_94"},
    {'P', "SoundMovieP_95"},
    {'Q', "SoundMovieQ_96"},
    {'R', "SoundMovieR_97"},
    {'S', "SoundMovieS_98"},
    {'T', "SoundMovieT_99"},
    {'U', "SoundMovieU_100"},
    {'V', "SoundMovieV_101"},
    {'W', "SoundMovieW_102"},
    {'X', "SoundMovieX_103"},
    {'Y', "SoundMovieY_104"},
    {'Z', "SoundMovieZ_105"},
}};
// clang-format on

inline std::string letterText(const LetterMember& m) { return std::string(1, m.letter); }

// Names and labels built from the letter.
inline std::string buttonName(const LetterMember& m) { return "select" + letterText(m) + "Btn"; }
inline std::string buttonHandler(const LetterMember& m) { return "myBtnAlphabetLetters_" + letterText(m); }
// Appended rather than `"L" + letterText(m)`: GCC 12 warns falsely (-Wrestrict) on a literal plus a
// temporary string once this is inlined.
inline std::string sectionLabel(const LetterMember& m) { return std::string("L").append(letterText(m)); }
// The labels the letter's page asks for: its name, its sound and its picture word.
constexpr std::string_view nameLabel(const LetterMember& m) { return sound::letterName(m.letter); }
constexpr std::string_view soundLabel(const LetterMember& m) { return sound::letterSound(m.letter); }
constexpr std::string_view wordLabel(const LetterMember& m) { return sound::pictureWord(m.letter); }
static_assert([] {
    for (const LetterMember& m : kLetters)
        if (nameLabel(m).empty() || soundLabel(m).empty() || wordLabel(m).empty()) return false;
    return true;
}());
// The word as a child reads it: the label without its "sf".
constexpr std::string_view pictureWord(const LetterMember& m) { return wordLabel(m).substr(2); }

} // namespace qv::letters
