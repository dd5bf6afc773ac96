#pragma once
// The one kit of controls every screen draws its moving-about buttons with: a house (to the main
// menu), a back arrow, a next arrow, a replay arrow and a "choose" grid (back to a choice of items).
// Each act has one sign and one plate colour; the sign is sized by the box's shorter side, so the
// controls of every screen are one size family. The plate fills the box given, so a button keeps its
// tap area where its box always was.

#include "engine/drawing.h"

#include <string>

namespace qv::art {

enum class Act { Home, Back, Next, Replay, Choose };

inline constexpr double kControlRim = 3;

struct ControlSpec {
    Act act;
    Rect plate;              // the plate's own box; its rim lies on the box's edge
    bool round = false;      // a disc in place of a rounded tile (a square box)
    bool mirrored = false;   // the replay arrow turned the other way: the step before
    std::string mark = {};   // a small word of the place beside the sign (the set's letters)
    bool idle = false;       // nowhere to go that way for now: a grey plate
};

// The control's drawing: its plate, its sign and any mark.
Drawing control(const ControlSpec& wanted);
inline Drawing control(Act act, Rect plate) { return control(ControlSpec{act, plate}); }

// The plate colour of an act; one each.
Color controlColour(Act act);

} // namespace qv::art
