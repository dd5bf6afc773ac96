#pragma once
// The 26 letters of the activity, A to Z: each has a button on the letter grid, a section of five
// board frames and a letter page. Everything else about a letter follows from its place here.

#include <array>
#include <string>
#include <string_view>

namespace qv::letters {

struct LetterMember {
    char letter;                // upper case
    std::string_view pageClass; // the letter page's clip type
    std::string_view wordLabel; // the picture word, asked of the picture-word bank
};

// clang-format off
inline constexpr std::array<LetterMember, 26> kLetters{{
    {'A', "SoundMovieA_74", "sfApple"},
    {'B', "SoundMovieB_81", "sfBall"},
    {'C', "SoundMovieC_82", "sfCat"},
    {'D', "SoundMovieD_83", "sfDog"},
    {'E', "SoundMovieE_84", "sfElephant"},
    {'F', "SoundMovieF_85", "sfFish"},
    {'G', "SoundMovieG_86", "sfGorilla"},
    {'H', "SoundMovieH_87", "sfHat"},
    {'I', "SoundMovieI_88", "sfIgloo"},
    {'J', "SoundMovieJ_89", "sfJuice"},
    {'K', "SoundMovieK_90", "sfKite"},
    {'L', "SoundMovieL_91", "sfLion"},
    {'M', "SoundMovieM_92", "sfMonkey"},
    {'N', "SoundMovieN_93", "sfNest"},
    {'O', "SoundMovieO_94", "sfOrange"},
    {'P', "SoundMovieP_95", "sfPen"},
    {'Q', "SoundMovieQ_96", "sfQueen"},
    {'R', "SoundMovieR_97", "sfRing"},
    {'S', "SoundMovieS_98", "sfSun"},
    {'T', "SoundMovieT_99", "sfTrain"},
    {'U', "SoundMovieU_100", "sfUmbrella"},
    {'V', "SoundMovieV_101", "sfVan"},
    {'W', "SoundMovieW_102", "sfWatch"},
    {'X', "SoundMovieX_103", "sfXylophone"},
    {'Y', "SoundMovieY_104", "sfYellow"},
    {'Z', "SoundMovieZ_105", "sfZebra"},
}};
// clang-format on

inline std::string letterText(const LetterMember& m) { return std::string(1, m.letter); }

// Names and labels built from the letter.
inline std::string buttonName(const LetterMember& m) { return "select" + letterText(m) + "Btn"; }
inline std::string buttonHandler(const LetterMember& m) { return "myBtnAlphabetLetters_" + letterText(m); }
// Appended rather than `"L" + letterText(m)`: GCC 12 warns falsely (-Wrestrict) on a literal plus a
// temporary string once this is inlined.
inline std::string sectionLabel(const LetterMember& m) { return std::string("L").append(letterText(m)); }
inline std::string nameLabel(const LetterMember& m) { return "soundSFX_high" + letterText(m); }
inline std::string soundLabel(const LetterMember& m) { return "soundSFX_" + letterText(m); }
// The word as a child reads it: the label without its "sf".
inline std::string_view pictureWord(const LetterMember& m) { return m.wordLabel.substr(2); }

} // namespace qv::letters
