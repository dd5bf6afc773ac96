#include "shell/screen_button.h"

#include <string>

namespace qv::shell {

ClipType& defineScreenButton(Library& library, const ScreenButtonSpec& spec) {
    const std::string face(spec.faceType);
    if (!library.has(face)) library.define(face, 1).drawingAll(spec.face);
    ClipType& t = library.define(std::string(spec.className), spec.frames);
    t.place({.type = face, .name = std::string(spec.inner), .first = spec.faceFrom, .last = spec.faceTo});
    t.action(spec.bindFrame, [inner = std::string(spec.inner), handler = std::string(spec.handler),
                              onTap = spec.onTap](Clip& button) {
        button.stop();
        button.child(inner).bind(handler, onTap);
    });
    return t;
}

} // namespace qv::shell
