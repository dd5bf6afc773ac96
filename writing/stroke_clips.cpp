#include "writing/stroke_clips.h"

#include "writing/drawings/tracing.h"
#include "engine/clip.h"
#include "platform/services.h"
#include "sound/effects_volume.h"
#include "writing/names.h"

#include <string>

namespace qv::writing {

namespace {

void stop(Clip& c) { c.stop(); }

// Moves the tracing item that holds this clip on to its next frame.
void stepItem(Clip& c) {
    c.stop();
    c.parent().nextFrame();
}

} // namespace

void defineJingle(Library& library) {
    static_assert(kJingleFrames - kJingleStartFrame == kJingleNameDelay);
    library.define(std::string(kJingleType), kJingleFrames)
        .action(1, [](Clip& c) { c.play(); })
        .action(kJingleRestFrame, stop)
        .action(kJingleStartFrame,
                [](Clip& c) {
                    // Its own channel, outside the banks; nothing stops it, so it plays to its end.
                    services(c).audio.play(kJingleRecording, sound::effectsVolume(c));
                    c.play();
                })
        .action(kJingleFrames, stepItem);
}

namespace {

void strokeBody(ClipType& t, const TracingItem& item) {
    const int last = item.lastStepFrame;
    t.action(1, [](Clip& c) { c.play(); }).action(kStrokeRestFrame, stop);
    for (int f = kStrokeRestFrame + 1; f < last; ++f) t.action(f, stop);
    t.action(last, stepItem).action(item.lastFrame, stop);
    const char glyph = item.glyph;
    const int arrows = arrowsOf(item);
    for (int k = 1; k <= arrows; ++k) t.drawing(kStrokeRestFrame + k, [=] { return art::tracingProgress(glyph, k); });
    if (last < item.lastFrame) t.drawingSpan(last + 1, item.lastFrame, [=] { return art::tracingProgress(glyph, arrows); });
}

} // namespace

void defineStrokeClip(Library& library, const TracingItem& item) {
    // The items live in a table for the whole run.
    library.defineLater(std::string(item.strokeClass), item.lastFrame, [&item](ClipType& t) { strokeBody(t, item); });
}

} // namespace qv::writing
