#pragma once
// The card letters and the six boards: which letters each board lays out and where each card lies.

#include "sound/bank_labels.h"

#include <array>
#include <string>
#include <string_view>

namespace qv::cards {

// One letter that has cards: its card clip, its reset clip and the handler its cards' taps bind.
struct CardLetter {
    char letter;
    std::string_view cardClass;
    std::string_view resetClass;
    std::string_view tapHandler;
};

// clang-format off
inline constexpr std::array<CardLetter, 21> kCardLetters{{
    {'A', "CardMovieA_1151", "Cards_AReset_1152", "myCardGAmeClicks_1"},
    {'B', "CardMovieB_1148", "Cards_BRest_1149",  "myCardGAmeClicks_2"},
    {'C', "CardMovieC_1135", "Cards_CRest_1136",  "myCardGAmeClicks_3"},
    {'D', "CardMovieD_1146", "Cards_DRest_1147",  "myCardGAmeClicks_4"},
    {'E', "CardMovieE_1128", "Cards_ERest_1129",  "myCardGAmeClicks_5"},
    {'F', "CardMovieF_1109", "Cards_FRest_1110",  "myCardGAmeClicks_7"},
    {'G', "CardMovieG_1141", "Cards_GRest_1142",  "myCardGAmeClicks_8"},
    {'H', "CardMovieH_1105", "Cards_HRest_1107",  "myCardGAmeClicks_9"},
    {'I', "CardMovieI_1143", "Cards_IRest_1144",  "myCardGAmeClicks_10"},
    {'K', "CardMovieK_1153", "Cards_KRest_1154",  "myCardGAmeClicks_26"},
    {'N', "CardMovieN_1139", "Cards_NRest_1140",  "myCardGAmeClicks_23"},
    {'O', "CardMovieO_1137", "Cards_ORest_1138",  "myCardGAmeClicks_22"},
    {'P', "CardMovieP_1157", "Cards_PRest_1158",  "myCardGAmeClicks_21"},
    {'Q', "CardMovieQ_1126", "Cards_QRest_1127",  "myCardGAmeClicks_20"},
    {'R', "CardMovieR_1132", "Cards_RRest_1133",  "myCardGAmeClicks_19"},
    {'S', "CardMovieS_1130", "Cards_SRest_1131",  "myCardGAmeClicks_18"},
    {'T', "CardMovieT_1116", "Cards_TRest_1117",  "myCardGAmeClicks_17"},
    {'U', "CardMovieU_1120", "Cards_URest_1121",  "myCardGAmeClicks_16"},
    {'V', "CardMovieV_1118", "Cards_VRest_1119",  "myCardGAmeClicks_15"},
    {'W', "CardMovieW_1114", "Cards_WRest_1115",  "myCardGAmeClicks_14"},
    {'Y', "CardMovieY_1155", "Cards_YRest_1156",  "myCardGAmeClicks_12"},
}};
// clang-format on

constexpr bool isCardLetter(char letter) {
    for (const CardLetter& c : kCardLetters)
        if (c.letter == letter) return true;
    return false;
}

// The row of a card letter, or nullptr for a letter without cards (J, L, M, X, Z).
constexpr const CardLetter* cardLetter(char letter) {
    for (const CardLetter& c : kCardLetters)
        if (c.letter == letter) return &c;
    return nullptr;
}

// A board's twelve places, read in rows of four from the top left: the letter whose card lies
// there. The first place of a letter holds its slot 1, the second its slot 2.
inline constexpr int kBoardPlaces = 12;
inline constexpr int kPairsPerBoard = kBoardPlaces / 2;

struct Board {
    std::string_view type;
    std::string_view places;  // kBoardPlaces letters, each card letter of the board twice
};

// Together the boards lay out every card letter at least once.
inline constexpr std::array<Board, 6> kBoards{{
    {"CardGame1_1101", "ABCDEFCADFBE"},
    {"CardGame2_1102", "GHIKNOKIGONH"},
    {"CardGame3_1103", "PQRSTURTQUPS"},
    {"CardGame4_1106", "VWYAEIYEWIVA"},
    {"CardGame5_1111", "BDOPSTPSDTOB"},
    {"CardGame6_1123", "CKNRUWUNKWCR"},
}};

// Each board lays out both cards of six card letters.
constexpr bool laysOutSixPairs(const Board& board) {
    if (board.places.size() != kBoardPlaces) return false;
    for (char c : board.places) {
        int copies = 0;
        for (char d : board.places) copies += d == c;
        if (!isCardLetter(c) || copies != 2) return false;
    }
    return true;
}

constexpr bool everyLetterLaidOut() {
    for (const CardLetter& c : kCardLetters) {
        bool found = false;
        for (const Board& b : kBoards) found = found || b.places.find(c.letter) != std::string_view::npos;
        if (!found) return false;
    }
    return true;
}

static_assert([] {
    for (const Board& b : kBoards)
        if (!laysOutSixPairs(b)) return false;
    return true;
}());
static_assert(everyLetterLaidOut());

// The slot (1 or 2) of the card at a place of a board.
constexpr int slotAt(const Board& board, int place) {
    return board.places.find(board.places[static_cast<std::size_t>(place)]) == static_cast<std::size_t>(place) ? 1 : 2;
}

// Instance names on a board.
inline std::string slotName(char letter, int slot) { return std::string("cardMovie_") + letter + char('0' + slot); }
inline std::string pairCounterName(char letter) { return std::string("cardCounter_") + letter; }
inline constexpr std::string_view kTotalCounter = "cardCounter_TOTAL";
inline constexpr std::string_view kFoundPairsCounter = "cardCounter_newGame";
inline constexpr std::string_view kFeedback = "textAnswer";
inline constexpr std::string_view kWinWatcher = "looper";
inline constexpr std::string_view kPlayAgain = "myCardButtonNG";
inline constexpr std::string_view kCardButton = "seletcBtn";
inline constexpr std::string_view kResetClip = "resetCard";

// The letter name a card asks of the letter-name bank.
constexpr std::string_view nameLabel(char letter) { return sound::letterName(letter); }
static_assert([] {
    for (const CardLetter& c : kCardLetters)
        if (nameLabel(c.letter).empty()) return false;
    return true;
}());

} // namespace qv::cards
