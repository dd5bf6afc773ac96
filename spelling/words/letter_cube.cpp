#include "spelling/words/letter_cube.h"

#include "spelling/words/drawings/cubes.h"
#include "engine/clip.h"
#include "spelling/words/cube_table.h"
#include "spelling/words/word_clip.h"
#include "sound/requests.h"

#include <string>

namespace qv::words {

namespace {

// A cube brought on at or after its word's finish frame (a say-word request while cubes were off the
// word clip) would speak out of turn and step the word clip on, saying the word again each time.
bool cameOnLate(const Clip& cube) {
    const Clip& word = cube.parent();
    const auto stopFrame = word.type().frameOf(kStopLabel);
    return stopFrame && word.frame() >= *stopFrame - 1;
}

// The end of a turn: the cube rests and hands the turn back. Only a cube that plays into this frame
// ends a turn; one sent here stopped (the late arrival above) hands nothing on.
void endTurn(Clip& cube) {
    if (!cube.playing()) return;
    cube.stop();
    cube.parent().nextFrame();
}

void cubeBody(ClipType& t, const CubeKind& kind) {
    t.action(1, [kind](Clip& c) {
        if (cameOnLate(c)) {
            c.gotoAndStop(kind.soundStop);
            return;
        }
        sound::askBank(c, sound::kLetterNameBank, kind.firstName);
    });
    if (isPair(kind)) {
        t.action(kSecondNameFrame, [kind](Clip& c) { sound::askBank(c, sound::kLetterNameBank, kind.secondName); });
    }
    t.action(kind.nameStop, endTurn);
    t.action(soundFrame(kind), [kind](Clip& c) {
        sound::askBank(c, isPair(kind) ? sound::kPairSoundBank : sound::kLetterSoundBank, kind.sound);
    });
    t.action(kind.soundStop, endTurn);

    // Ringed while it speaks, plain while it rests.
    const Drawing speaking = art::letterCube(kind.kind, true);
    const Drawing resting = art::letterCube(kind.kind, false);
    t.drawingSpan(1, kind.nameStop - 1, speaking);
    t.drawing(kind.nameStop, resting);
    t.drawingSpan(kind.nameStop + 1, kind.soundStop - 1, speaking);
    t.drawing(kind.soundStop, resting);
}

// Built with the first word that holds one.
void defineCube(Library& library, const CubeKind& kind) {
    library.defineLater(std::string(kind.type), kind.soundStop, [kind](ClipType& t) { cubeBody(t, kind); });
}

} // namespace

void defineCubes(Library& library) {
    for (const CubeKind& kind : kCubeKinds) defineCube(library, kind);
}

} // namespace qv::words
