#pragma once
// The card game's feedback: the feedback clip with its opening text and its right- and wrong-answer
// runs, the cheer clip that rides on the right-answer run, and the click clip of a turning card.

#include "engine/clip_type.h"
#include "sound/names.h"

#include <array>
#include <string_view>

namespace qv::cards {

inline constexpr const char* kFeedbackType = "Cards_TextAnswer_1112";
inline constexpr const char* kCheerType = "Cards_YouWon_1113";
inline constexpr const char* kCardClickType = "CardPopMovie_1108";
inline constexpr const char* kOpeningTextType = "Cards_OpeningText";
inline constexpr std::string_view kOpeningText = "openingText";
inline constexpr std::string_view kWrongAnswerLabel = "wrongAnswer";

// The cheer each frame of the cheer clip asks of the card bank: "the best" three times in eleven.
inline constexpr std::array<std::string_view, 11> kCheers{
    sound::kCheerHaHa,      sound::kCheerExcellent, sound::kCheerWonderful, sound::kCheerTheBest,
    sound::kCheerYes,       sound::kCheerHaHa,      sound::kCheerExcellent, sound::kCheerWonderful,
    sound::kCheerTheBest,   sound::kCheerYes,       sound::kCheerTheBest,
};

void defineFeedback(Library& library);

} // namespace qv::cards
