#pragma once
// A screen button: an outer clip holding one inner button, a clip of the face type whose drawing is
// the tap area. On its binding frame the outer clip stops and binds the inner button's click to a
// named handler. Every activity's buttons and the main-menu family are made by this one definer.

#include "engine/clip.h"
#include "engine/clip_type.h"

#include <string_view>

namespace qv::shell {

struct ScreenButtonSpec {
    std::string_view className;
    std::string_view faceType;  // the inner button's type: one frame drawn as `face`
    Drawing face;
    std::string_view inner = "selectBtn";  // the inner button's instance name
    std::string_view handler;
    Handler onTap;
    int frames = 1;     // of the outer clip
    int bindFrame = 1;  // where the outer clip stops and binds
    int faceFrom = 1;   // the inner button stands, at (0, 0), on frames faceFrom..faceTo
    int faceTo = 1;
    // The face's lit look, shown while `litWhen` holds of the inner button (its sound playing).
    LitTest litWhen = {};
    DrawingMaker litFace = {};
};

// Defines the button's class and, unless the library has it already (a face several buttons share),
// its face type. Returns the class, for what a button does besides.
ClipType& defineScreenButton(Library& library, const ScreenButtonSpec& definition);

} // namespace qv::shell
