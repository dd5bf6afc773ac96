/*
 * Makes a button from two clip types, a face and an outer clip that places it and binds its tap.
 */
#include "shell/screen_button.h"

#include <string>

namespace qv::shell {

ClipType& defineScreenButton(Library& library, const ScreenButtonSpec& definition) {
    const std::string face(definition.faceType);
    // A face the library already holds keeps its first drawing and lit look; those in this spec
    // are then ignored.
    if (!library.has(face)) {
        ClipType& faceType = library.define(face, 1).drawingAll(definition.face);
        if (definition.litWhen) faceType.litWhen(definition.litWhen, definition.litFace);
    }
    ClipType& t = library.define(std::string(definition.className), definition.frames);
    t.place({.type = face, .name = std::string(definition.inner), .first = definition.faceFrom, .last = definition.faceTo});
    // The action outlives this call, so it owns string copies of the spec's views.
    t.action(definition.bindFrame, [inner = std::string(definition.inner), handler = std::string(definition.handler),
                              onTap = definition.onTap](Clip& button) {
        button.stop();
        button.child(inner).bind(handler, onTap);
    });
    return t;
}

} // namespace qv::shell
