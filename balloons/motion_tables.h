#pragma once
// A balloon's motion: the drift chooser's frames, the four rise clips and which rise clip each of the
// rise chooser's frames holds.

#include <array>
#include <string_view>

namespace qv::balloons {

// The motion clip loops over one drift cycle; on its last frame it tests the height.
inline constexpr int kMotionFrames = 16;
// A balloon this far above its slot (or further) takes a new start place.
inline constexpr double kTopHeight = -817;

// Drift chooser: what each of its 11 frames starts.
enum class Drift { None, Left, Right };
inline constexpr int kDriftChooserFrames = 11;
// Index frame - 1; frame 1 only picks.
inline constexpr std::array<Drift, kDriftChooserFrames> kDriftFrames{{
    Drift::None, Drift::Left, Drift::None, Drift::Right, Drift::None, Drift::Left,
    Drift::None, Drift::Right, Drift::None, Drift::Left, Drift::None,
}};
// A drift clip moves its balloon one pixel sideways on each of frames 1 to 15 and stops on 16.
inline constexpr int kDriftFramesCount = 16;
inline constexpr int kDriftLastMove = 15;

struct RiseClip {
    std::string_view type;
    int pixels;       // each move lowers the balloon's y by this much
    int firstMove;    // moves on every other frame from here to frame 15
    int loopTo;       // frame 16 jumps here and plays; 0: the clip plays on into frame 1
};
inline constexpr int kRiseFrames = 16;
inline constexpr int kRiseLastMove = 15;
inline constexpr std::array<RiseClip, 4> kRiseClips{{
    {"BalloonUPPosition1_1044", 5, 3, 5},
    {"BalloonUPPosition2_1045", 3, 1, 0},
    {"BalloonUPPosition3_1046", 4, 1, 0},
    {"BalloonUPPosition4_1047", 5, 1, 0},
}};

constexpr bool risesOn(const RiseClip& r, int frame) {
    return frame >= r.firstMove && frame <= kRiseLastMove && (frame - r.firstMove) % 2 == 0;
}

// Rise chooser: the rise clip (index into kRiseClips) on each of its 11 frames, index frame - 1.
// Frame 1 holds the first rise clip, which makes no move on its own frame 1: the clip that comes on
// with the chooser and goes again at once when another frame is picked leaves the balloon where it is.
inline constexpr int kRiseChooserFrames = 11;
inline constexpr std::array<int, kRiseChooserFrames> kRiseOnFrame{{0, 3, 2, 1, 0, 3, 2, 3, 1, 0, 2}};

} // namespace qv::balloons
