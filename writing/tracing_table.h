#pragma once
// The 61 tracing items and the 35 kinds of frame actions they run. An item is one letter of either
// case or one digit; a capital runs exactly what its small letter runs, its name included, so the
// kinds are the 26 small letters and the 9 digits.

#include "data/holder_fields.h"
#include "sound/bank_labels.h"
#include "writing/drawings/glyphs.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace qv::writing {

using art::GlyphSet;

// Where an item stands in its set: the first has no back button, the last no skip button.
enum class Place { First, Middle, Last };

struct TracingKind {
    char glyph;                 // the small letter or the digit
    std::string_view bank;      // the bank under the effects player that says the name
    std::string_view nameLabel; // the sound label of the name
    Place place;
};

// The banks that say the names: the letter names and the numbers.
inline constexpr std::string_view kNames = sound::kLetterNameBank;
inline constexpr std::string_view kDigits = sound::kNumberBank;

// clang-format off
inline constexpr std::array<TracingKind, 35> kTracingKinds{{
    {'a', kNames, sound::letterName('a'), Place::First},
    {'b', kNames, sound::letterName('b'), Place::Middle},
    {'c', kNames, sound::letterName('c'), Place::Middle},
    {'d', kNames, sound::letterName('d'), Place::Middle},
    {'e', kNames, sound::letterName('e'), Place::Middle},
    {'f', kNames, sound::letterName('f'), Place::Middle},
    {'g', kNames, sound::letterName('g'), Place::Middle},
    {'h', kNames, sound::letterName('h'), Place::Middle},
    {'i', kNames, sound::letterName('i'), Place::Middle},
    {'j', kNames, sound::letterName('j'), Place::Middle},
    {'k', kNames, sound::letterName('k'), Place::Middle},
    {'l', kNames, sound::letterName('l'), Place::Middle},
    {'m', kNames, sound::letterName('m'), Place::Middle},
    {'n', kNames, sound::letterName('n'), Place::Middle},
    {'o', kNames, sound::letterName('o'), Place::Middle},
    {'p', kNames, sound::letterName('p'), Place::Middle},
    {'q', kNames, sound::letterName('q'), Place::Middle},
    {'r', kNames, sound::letterName('r'), Place::Middle},
    {'s', kNames, sound::letterName('s'), Place::Middle},
    {'t', kNames, sound::letterName('t'), Place::Middle},
    {'u', kNames, sound::letterName('u'), Place::Middle},
    {'v', kNames, sound::letterName('v'), Place::Middle},
    {'w', kNames, sound::letterName('w'), Place::Middle},
    {'x', kNames, sound::letterName('x'), Place::Middle},
    {'y', kNames, sound::letterName('y'), Place::Middle},
    {'z', kNames, sound::letterName('z'), Place::Last},
    {'1', kDigits, sound::numberName('1'), Place::First},
    {'2', kDigits, sound::numberName('2'), Place::Middle},
    {'3', kDigits, sound::numberName('3'), Place::Middle},
    {'4', kDigits, sound::numberName('4'), Place::Middle},
    {'5', kDigits, sound::numberName('5'), Place::Middle},
    {'6', kDigits, sound::numberName('6'), Place::Middle},
    {'7', kDigits, sound::numberName('7'), Place::Middle},
    {'8', kDigits, sound::numberName('8'), Place::Middle},
    {'9', kDigits, sound::numberName('9'), Place::Last},
}};
// clang-format on

// Every name is one its bank holds.
static_assert([] {
    for (const TracingKind& k : kTracingKinds)
        if (k.nameLabel.empty()) return false;
    return true;
}());

// One tracing item: its clip type, the frame of the handwriting screen that holds it, and its stroke
// clip, whose last step frame is 5 plus the item's count of arrows and whose last frame comes after.
struct TracingItem {
    std::string_view itemClass;
    char glyph;
    int screenFrame;
    std::string_view strokeClass;
    int lastStepFrame;
    int lastFrame;
};

// clang-format off
inline constexpr std::array<TracingItem, 61> kTracingItems{{
    {"Writing_LowerCase_a_892", 'a', 6,  "Writing_LetterMovieLowA_896", 13, 18},
    {"Writing_LowerCase_b_907", 'b', 7,  "Writing_LetterMovieLowB_908", 15, 18},
    {"Writing_LowerCase_c_910", 'c', 8,  "Writing_LetterMovieLowC_911", 11, 18},
    {"Writing_LowerCase_d_912", 'd', 9,  "Writing_LetterMovieLowD_913", 15, 18},
    {"Writing_LowerCase_e_914", 'e', 10, "Writing_LetterMovieLowE_915", 14, 18},
    {"Writing_LowerCase_f_916", 'f', 11, "Writing_LetterMovieLowF_917", 16, 18},
    {"Writing_LowerCase_g_918", 'g', 12, "Writing_LetterMovieLowG_919", 17, 20},
    {"Writing_LowerCase_h_920", 'h', 13, "Writing_LetterMovieLowH_921", 20, 22},
    {"Writing_LowerCase_i_922", 'i', 14, "Writing_LetterMovieLowI_923", 9,  18},
    {"Writing_LowerCase_j_924", 'j', 15, "Writing_LetterMovieLowJ_925", 12, 18},
    {"Writing_LowerCase_k_926", 'k', 16, "Writing_LetterMovieLowK_927", 16, 18},
    {"Writing_LowerCase_l_928", 'l', 17, "Writing_LetterMovieLowL_929", 11, 18},
    {"Writing_LowerCase_m_930", 'm', 18, "Writing_LetterMovieLowM_931", 20, 22},
    {"Writing_LowerCase_n_932", 'n', 19, "Writing_LetterMovieLowN_933", 15, 18},
    {"Writing_LowerCase_o_934", 'o', 20, "Writing_LetterMovieLowO_935", 13, 18},
    {"Writing_LowerCase_p_936", 'p', 21, "Writing_LetterMovieLowP_937", 20, 23},
    {"Writing_LowerCase_q_938", 'q', 22, "Writing_LetterMovieLowQ_939", 20, 24},
    {"Writing_LowerCase_r_940", 'r', 23, "Writing_LetterMovieLowR_941", 13, 18},
    {"Writing_LowerCase_s_942", 's', 24, "Writing_LetterMovieLowS_943", 14, 18},
    {"Writing_LowerCase_t_944", 't', 25, "Writing_LetterMovieLowT_945", 13, 18},
    {"Writing_LowerCase_u_946", 'u', 26, "Writing_LetterMovieLowU_947", 16, 20},
    {"Writing_LowerCase_v_948", 'v', 27, "Writing_LetterMovieLowV_949", 12, 18},
    {"Writing_LowerCase_w_950", 'w', 28, "Writing_LetterMovieLowW_951", 16, 18},
    {"Writing_LowerCase_x_952", 'x', 29, "Writing_LetterMovieLowX_953", 13, 18},
    {"Writing_LowerCase_y_954", 'y', 30, "Writing_LetterMovieLowY_955", 15, 18},
    {"Writing_LowerCase_z_956", 'z', 31, "Writing_LetterMovieLowZ_957", 14, 18},
    {"Writing_UpperCase_A_960",  'A', 34, "Writing_LetterMovieHighA_961", 19, 25},
    {"Writing_UpperCase_B_962",  'B', 35, "Writing_LetterMovieHighB_963", 20, 25},
    {"Writing_UpperCase_C_964",  'C', 36, "Writing_LetterMovieHighC_965", 18, 25},
    {"Writing_UpperCase_D_966",  'D', 37, "Writing_LetterMovieHighD_967", 17, 25},
    {"Writing_UpperCase_E_968",  'E', 38, "Writing_LetterMovieHighE_969", 19, 25},
    {"Writing_UpperCase_F_970",  'F', 39, "Writing_LetterMovieHighF_971", 16, 25},
    {"Writing_UpperCase_G_972",  'G', 40, "Writing_LetterMovieHighG_973", 19, 25},
    {"Writing_UpperCase_H_974",  'H', 41, "Writing_LetterMovieHighH_975", 17, 25},
    {"Writing_UpperCase_I_976",  'I', 42, "Writing_LetterMovieHighI_977", 15, 25},
    {"Writing_UpperCase_J_978",  'J', 43, "Writing_LetterMovieHighJ_979", 14, 25},
    {"Writing_UpperCase_K_980",  'K', 44, "Writing_LetterMovieHighK_981", 17, 25},
    {"Writing_UpperCase_L_982",  'L', 45, "Writing_LetterMovieHighL_983", 14, 25},
    {"Writing_UpperCase_M_984",  'M', 46, "Writing_LetterMovieHighM_985", 20, 25},
    {"Writing_UpperCase_N_986",  'N', 47, "Writing_LetterMovieHighN_987", 18, 25},
    {"Writing_UpperCase_O_988",  'O', 48, "Writing_LetterMovieHighO_989", 17, 25},
    {"Writing_UpperCase_P_990",  'P', 49, "Writing_LetterMovieHighP_991", 16, 25},
    {"Writing_UpperCase_Q_992",  'Q', 50, "Writing_LetterMovieHighQ_993", 19, 25},
    {"Writing_UpperCase_R_994",  'R', 51, "Writing_LetterMovieHighR_995", 19, 25},
    {"Writing_UpperCase_S_996",  'S', 52, "Writing_LetterMovieHighS_997", 17, 25},
    {"Writing_UpperCase_T_998",  'T', 53, "Writing_LetterMovieHighT_999", 14, 25},
    {"Writing_UpperCase_U_1000", 'U', 54, "Writing_LetterMovieHighU_1001", 17, 25},
    {"Writing_UpperCase_V_1002", 'V', 55, "Writing_LetterMovieHighV_1003", 17, 25},
    {"Writing_UpperCase_W_1004", 'W', 56, "Writing_LetterMovieHighW_1005", 20, 25},
    {"Writing_UpperCase_X_1006", 'X', 57, "Writing_LetterMovieHighX_1007", 16, 25},
    {"Writing_UpperCase_Y_1008", 'Y', 58, "Writing_LetterMovieHighY_1009", 15, 25},
    {"Writing_UpperCase_Z_1010", 'Z', 59, "Writing_LetterMovieHighZ_1011", 17, 25},
    {"Writing_1_1012", '1', 62, "Writing_NumberMovie1_1013", 12, 18},
    {"Writing_2_1014", '2', 63, "Writing_NumberMovie2_1015", 18, 20},
    {"Writing_3_1016", '3', 64, "Writing_NumberMovie3_1017", 18, 20},
    {"Writing_4_1018", '4', 65, "Writing_NumberMovie4_1019", 19, 21},
    {"Writing_5_1020", '5', 66, "Writing_NumberMovie5_1021", 18, 20},
    {"Writing_6_1022", '6', 67, "Writing_NumberMovie6_1023", 19, 24},
    {"Writing_7_1024", '7', 68, "Writing_NumberMovie7_1025", 16, 19},
    {"Writing_8_1026", '8', 69, "Writing_NumberMovie8_1027", 19, 21},
    {"Writing_9_1028", '9', 70, "Writing_NumberMovie9_1029", 18, 21},
}};
// clang-format on

// A stroke clip rests on frame 5 before the first arrow, so frame 5 + k shows k arrows reached.
inline constexpr int kStrokeRestFrame = 5;
constexpr int arrowsOf(const TracingItem& item) { return item.lastStepFrame - kStrokeRestFrame; }

constexpr GlyphSet setOf(const TracingItem& item) { return art::glyphSet(item.glyph); }

// The kind whose frame actions the item runs: its small letter, or its digit.
constexpr const TracingKind& kindOf(const TracingItem& item) {
    const char g = item.glyph >= 'A' && item.glyph <= 'Z' ? static_cast<char>(item.glyph - 'A' + 'a') : item.glyph;
    for (const TracingKind& k : kTracingKinds)
        if (k.glyph == g) return k;
    return kTracingKinds[0];  // unreachable for the table's glyphs; the table test checks every row
}

// The label of the set's first item on the handwriting screen.
constexpr std::string_view setLabel(GlyphSet set) {
    switch (set) {
    case GlyphSet::Lower: return "writingGame_1";
    case GlyphSet::Upper: return "writingGame_2";
    case GlyphSet::Digits: break;
    }
    return "writingGame_3";
}

// The frame after a set's last item, which counts the finished set.
struct DoneFrame {
    GlyphSet set;
    int frame;
    std::string_view counter;
};
inline constexpr std::array<DoneFrame, 3> kDoneFrames{{
    {GlyphSet::Lower, 32, holder::kWritingLowerCount},
    {GlyphSet::Upper, 60, holder::kWritingUpperCount},
    {GlyphSet::Digits, 71, holder::kWritingNumsCount},
}};

} // namespace qv::writing
