#include "spelling/words/word_clip.h"

#include "spelling/words/drawings/cubes.h"
#include "engine/clip.h"
#include "spelling/words/cube_table.h"
#include "spelling/words/word_plan.h"
#include "spelling/words/words_library.h"
#include "sound/requests.h"

#include <stdexcept>

namespace qv::words {

namespace {

void playOn(Clip& c) { c.play(); }
void rest(Clip& c) { c.stop(); }

// A pass frame: the word clip waits here while the cube takes its turn. A cube that is not on the
// word clip leaves it waiting.
Action giveTurn(std::string cube) {
    return [cube = std::move(cube)](Clip& c) {
        c.stop();
        c.child(cube).play();
    };
}

void showControls(Clip& c) {
    c.stop();
    c.parent().child(kNextButton).setVisible(true);
    c.parent().parent().child(kMenuButton).setVisible(true);
    c.root().child(kSpellingContainer).child(kSayWordButton).setVisible(true);
}

Action sayWord(std::string_view label) {
    return [label](Clip& c) {
        c.stop();
        sound::askBank(c, sound::kWordBank, label);
        c.nextFrame();
    };
}

void backToRest(Clip& c) {
    c.stop();
    c.gotoAndStop(kStopLabel);
}

} // namespace

std::string cubeInstance(int place) { return "Letter" + std::to_string(place); }

std::string wordClipClass(const WordRow& row) {
    // Appended rather than `"_" + ...`: GCC 12 warns falsely (-Wrestrict) on a literal plus a temporary.
    std::string name = "_";
    name += std::to_string(row.number);
    name += row.word;
    name += '_';
    name += std::to_string(row.serial);
    return name;
}

Rect wordClipBox(const WordRow& row) { return art::wordBox(static_cast<int>(row.word.size())); }

namespace {

void wordClipBody(ClipType& t, const WordRow& row, const WordPlan& plan) {
    t.action(1, playOn);
    for (int i = 1; i <= plan.cubeCount; ++i) {
        const std::string cube = cubeInstance(plan.cubes[static_cast<std::size_t>(i - 1)].place);
        t.action(plan.namePassFrame(i), giveTurn(cube));
        t.action(plan.soundPassFrame(i), giveTurn(cube));
    }
    t.action(plan.afterNames(), playOn);
    t.action(plan.afterSounds(), playOn);
    t.action(plan.finish, showControls);
    t.label(plan.stopFrame(), std::string(kStopLabel)).action(plan.stopFrame(), rest);
    t.label(plan.sayFrame(), std::string(kSayLabel)).action(plan.sayFrame(), sayWord(row.label));
    t.action(plan.returnFrame(), backToRest);

    // Cube i comes on with its name-pass frame, never before, so that it speaks in turn, and stays to
    // the last frame.
    const int letters = static_cast<int>(row.word.size());
    for (int i = 1; i <= plan.cubeCount; ++i) {
        const PlacedCube& cube = plan.cubes[static_cast<std::size_t>(i - 1)];
        t.place({.type = std::string(cubeKind(cube.kind)->type),
                 .name = cubeInstance(cube.place),
                 .first = plan.namePassFrame(i),
                 .last = plan.lastFrame(),
                 .x = art::cubeLeft(letters, cube.place),
                 .y = 0});
    }
    t.drawingAll([letters] { return art::wordShelf(letters); });
}

} // namespace

void defineWordClip(Library& library, const WordRow& row) {
    const auto plan = planOf(row);
    if (!plan) throw std::invalid_argument("word " + std::string(row.word) + " has no frame plan");
    // Built when a level first shows the word: most runs play a few of the hundreds of words.
    library.defineLater(wordClipClass(row), plan->lastFrame(),
                        [row, plan = *plan](ClipType& t) { wordClipBody(t, row, plan); });
}

} // namespace qv::words
