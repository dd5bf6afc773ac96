#pragma once
// The word review: a review clip per page that shows the page's words one word frame at a time,
// with Next and Back arrows that move word by word through each word's picture clip, and a skip bar
// per list that jumps to the next or the previous list.

#include "engine/clip_type.h"

#include <string_view>

namespace qv::spelling {

inline constexpr std::string_view kPictureName = "letterPlay";
inline constexpr std::string_view kReviewNextName = "NextBtn";
inline constexpr std::string_view kReviewBackName = "BackBtn";
inline constexpr std::string_view kSkipBarName = "myPlayFFRW";
inline constexpr const char* kReviewNextType = "SpellingWordSeclectNextM_575";
inline constexpr const char* kReviewBackType = "SpellingWordSeclectBackM_580";

// The picture clip's frames.
inline constexpr int kPictureFrames = 33;
inline constexpr int kPictureShownFrame = 10;
inline constexpr int kPictureForwardEnd = 21;
inline constexpr int kPictureBackEnd = 33;
inline constexpr int kSkipBarBindFrame = 10;

void defineWordReview(Library& library);

} // namespace qv::spelling
