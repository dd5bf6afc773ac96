#pragma once
// The clip types of the balloon game and the instance names by which its clips reach each other.

#include <string_view>

namespace qv::balloons {

// The game screen, as the root holds it on its balloon section.
inline constexpr const char* kGameType = "BalloonGame_1030";
inline constexpr std::string_view kGameInstance = "ballGame";

// The crosshair and its hit area.
inline constexpr const char* kCursorType = "Ballooncursor_1065";
inline constexpr const char* kHitAreaType = "BalloonCursorHitArea";
inline constexpr std::string_view kCursorInstance = "myCursor";
inline constexpr std::string_view kHitAreaInstance = "myHitarea";

// The shooter, the hit tester and their handlers.
inline constexpr const char* kShooterType = "BalloonShoot_Scrtip_1033";
inline constexpr std::string_view kShooterInstance = "Fire_bullet";
inline constexpr const char* kShotHandler = "doMouseDown1";
inline constexpr const char* kHitTesterType = "BalloonHitTest_1032";
inline constexpr std::string_view kHitTesterInstance = "MyHitCollision";
inline constexpr const char* kCollisionHandler = "handleCollision1";

// The score holder and its text.
inline constexpr const char* kScoreHolderType = "BalloonScore_Frame_1067";
inline constexpr const char* kScoreCounterType = "BalloonScoreCounter";
inline constexpr std::string_view kScoreHolderInstance = "ScoreHolder";
inline constexpr std::string_view kScoreCounterInstance = "ScoreCounter";

// The game's main-menu button and life-cycle guard.
inline constexpr const char* kMenuButtonType = "BalloonMainMenuMov_1068";
inline constexpr const char* kMenuHandler = "myMainMenuBaloon";
inline constexpr std::string_view kMenuButtonInstance = "mymenu_btn";
inline constexpr const char* kGuardType = "QuiteGame3Balloon_1031";
inline constexpr int kGuardNumber = 3;

// A balloon slot (no logic of its own) and the clips of one balloon.
inline constexpr const char* kSlotType = "BalloonSlot";
inline constexpr std::string_view kSlotPrefix = "myHitBalloon";
inline constexpr const char* kBalloonType = "BalloonmovieBlue_1038";
inline constexpr std::string_view kBalloonInstance = "Balloon";
inline constexpr const char* kHitBoxType = "BalloonHitBox";
inline constexpr std::string_view kHitBoxInstance = "hitBalloon";
inline constexpr const char* kStartPlaceType = "BalloonRandomPosition_1048";
inline constexpr std::string_view kStartPlaceInstance = "myPosition";
inline constexpr const char* kMotionType = "BalloonMovment_1039";
inline constexpr std::string_view kMotionInstance = "MovementBL";
inline constexpr const char* kDriftChooserType = "BalloonRandomLeftRight_1040";
inline constexpr std::string_view kDriftChooserInstance = "MoveLeftMove";
inline constexpr const char* kLeftDriftType = "BallonLeftMovement_1041";
inline constexpr std::string_view kLeftDriftInstance = "leftMovement";
inline constexpr const char* kRightDriftType = "BallonrightMovement_1042";
inline constexpr std::string_view kRightDriftInstance = "rightMovement";
inline constexpr const char* kRiseChooserType = "BalloonRandomUpMovie_1043";
inline constexpr const char* kPopType = "BalloonPopMovie_1050";

} // namespace qv::balloons
