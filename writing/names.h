#pragma once
// The names and frames the handwriting activity's clips address each other by.

#include <string>
#include <string_view>

namespace qv::writing {

// The handwriting screen, on the root's "WritingGame" section.
inline constexpr std::string_view kScreenType = "WritingMovie_883";
inline constexpr std::string_view kScreenInstance = "WritingGame";
inline constexpr int kScreenFrames = 73;
inline constexpr int kSetMenuFrame = 5;

// The screen's children.
inline constexpr std::string_view kItemInstance = "letterCase";
inline constexpr std::string_view kNextInstance = "NextBtn";
inline constexpr std::string_view kSkipInstance = "mySkipBtn";
inline constexpr std::string_view kBackInstance = "BackBtn";
inline constexpr std::string_view kMainMenuInstance = "mymenu_btn";
inline constexpr std::string_view kButtonInstance = "selectBtn";  // the button inside every screen button

// A tracing item's frames.
inline constexpr int kItemFrames = 8;
inline constexpr int kItemTracingFrame = 5;
inline constexpr int kItemFinishedFrame = 6;
inline constexpr int kItemJingleFrame = 7;
inline constexpr int kItemNamedFrame = 8;

// A tracing item's children.
inline constexpr std::string_view kPenInstance = "myCursor";
inline constexpr std::string_view kPenTipInstance = "hitarea";
inline constexpr std::string_view kPressInstance = "Fire_bullet";
inline constexpr std::string_view kHitTesterInstance = "clickDown";
inline constexpr std::string_view kStrokeInstance = "LetterFrame";
inline constexpr std::string_view kJingleInstance = "myCompleteSFX";
inline constexpr std::string_view kHitBoxInstance = "hitDummy";
inline constexpr int kArrowCount = 15;
inline std::string arrowInstance(int n) { return "arrow_" + std::to_string(n); }

// The tracing engine's clips and their frames.
inline constexpr std::string_view kPenType = "Writing_cursor_901";
inline constexpr std::string_view kPenTipType = "Writing_cursorTip_902";
inline constexpr std::string_view kPressType = "Writing_ClickPressDown_893";
inline constexpr std::string_view kHitTesterType = "Writing_ClickPressAction_894";
inline constexpr std::string_view kHitBoxType = "Writing_ArrowHitDummy_906";
inline constexpr int kPressFrames = 10;
inline constexpr int kPressArmedFrame = 6;
inline constexpr int kPressDisarmedFrame = 10;
inline constexpr int kHitTesterFrames = 7;
inline constexpr int kHitTesterRestFrame = 5;
inline constexpr int kHitTesterOnFrame = 6;
inline constexpr int kHitTesterOffFrame = 7;
inline constexpr std::string_view kPressDownHandler = "doMouseDown2";
inline constexpr std::string_view kPressUpHandler = "doMouseUp1";
inline constexpr std::string_view kHitTestHandler = "handleCollision1";

// The arrow clip: 1 to 5 not started (resting on 5), 6 to 10 reached (resting on 10), 11 to 14
// waiting with its hit box, looping back to 11.
inline constexpr int kArrowFrames = 14;
inline constexpr int kArrowUnstartedRestFrame = 5;
inline constexpr int kArrowReachedFrame = 6;
inline constexpr int kArrowReachedRestFrame = 10;
inline constexpr int kArrowWaitingFrame = 11;

// The completion jingle.
inline constexpr std::string_view kJingleType = "CompleteSFXSound_895";
inline constexpr int kJingleFrames = 43;
inline constexpr int kJingleRestFrame = 5;
inline constexpr int kJingleStartFrame = 6;
inline constexpr std::string_view kJingleRecording = "CompleteSFX";

// The activity's member of the main-menu button family.
inline constexpr std::string_view kMainMenuButtonType = "WritingLetters_MainMenuMov_889";
inline constexpr std::string_view kMainMenuHandler = "myMainMenuWriting";

} // namespace qv::writing
