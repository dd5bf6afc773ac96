#include "spelling/controls.h"

#include "spelling/drawings/controls.h"
#include "engine/clip.h"
#include "shell/screen_button.h"
#include "spelling/board_frames.h"
#include "spelling/names.h"
#include "spelling/pause.h"
#include "spelling/words/word_clip.h"
#include "sound/requests.h"

#include <string>

namespace qv::spelling {

namespace {

// A control's button is its `selectBtn`; the control stands on its holder.
Clip& holderOf(const Clip& button) { return button.parent().parent(); }

std::string_view faceType(art::Control face) {
    switch (face) {
    case art::Control::NextWord: return "SpellingFaceNextWord";
    case art::Control::NextLevel: return "SpellingFaceNextLevel";
    case art::Control::FinalLevel: return "SpellingFaceFinalLevel";
    case art::Control::HearAgain: return "SpellingFaceHearAgain";
    case art::Control::SayWord: return "SpellingFaceSayWord";
    case art::Control::Replay: return "SpellingFaceReplay";
    case art::Control::SpellingMenu: break;
    }
    return "SpellingFaceSpellingMenu";
}

// A screen button whose `selectBtn` (drawn as `face`) stands on frames faceFrom..faceTo; on
// `bindFrame` the control stops and binds its handler to it.
struct ControlSpec {
    const char* className;
    int frames = 1;
    int bindFrame = 1;
    const char* handler;
    Handler onTap;
    art::Control face;
    int faceFrom = 1;
    int faceTo = 1;
};

ClipType& defineControl(Library& library, const ControlSpec& c) {
    return shell::defineScreenButton(library, {.className = c.className,
                                               .faceType = faceType(c.face),
                                               .face = art::controlFace(c.face),
                                               .inner = kSelectName,
                                               .handler = c.handler,
                                               .onTap = c.onTap,
                                               .frames = c.frames,
                                               .bindFrame = c.bindFrame,
                                               .faceFrom = c.faceFrom,
                                               .faceTo = c.faceTo});
}

// The say-word and continue buttons hide themselves by their name on the spelling clip and take
// taps from frame 5.
Action hideByName(std::string_view instance) {
    return [name = std::string(instance)](Clip& c) {
        c.parent().child(name).setVisible(false);
        c.play();
    };
}

void nextWord(Clip& button) { holderOf(button).nextFrame(); }

// The next-level buttons stand on the board; the spelling clip holds the board.
void nextLevel(Clip& button) { holderOf(button).parent().nextFrame(); }

void playOutro(Clip& button) { button.parent().play(); }

void hearAgain(Clip& button) {
    sound::stopAllSounds(button);
    // From the rest frame this is one step back; during the run-in it starts the current word
    // rather than stepping into the block start (which would repeat its bookkeeping) or the word
    // before.
    Clip& board = holderOf(button);
    board.gotoAndStop(soundFrame(blockOfFrame(board.frame())));
}

void replayLevel(Clip& button) { holderOf(button).gotoAndPlay(1); }

void sayWord(Clip& button) {
    button.root().child(kSpellingInstance).child(kBoardName).child(kWordName).gotoAndPlay(words::kSayLabel);
}

void continueSpelling(Clip& button) { continueWord(holderOf(button)); }

void backToSpellingMenu(Clip& button) { holderOf(button).gotoAndPlay(kMenuLabel); }

} // namespace

void defineControls(Library& library) {
    defineControl(library, {.className = kNextWordType, .handler = "SpellingNextBtn_1", .onTap = nextWord,
                            .face = art::Control::NextWord});
    defineControl(library, {.className = kNextLevelType, .handler = "SpellingSubMenu_2", .onTap = nextLevel,
                            .face = art::Control::NextLevel});
    defineControl(library, {.className = kHearAgainType, .handler = "playSpellingSoundAgain", .onTap = hearAgain,
                            .face = art::Control::HearAgain});
    defineControl(library, {.className = kMenuButtonType, .handler = "SpellingSubMenu_1", .onTap = backToSpellingMenu,
                            .face = art::Control::SpellingMenu});

    // Frames 1 to 4 come in, frame 5 waits for the tap, 6 to 25 are the outro; then the spelling
    // clip goes back to its menu.
    ClipType& finalButton = defineControl(library, {.className = kFinalLevelType,
                                                    .frames = kFinalFrames,
                                                    .bindFrame = kFinalBindFrame,
                                                    .handler = "SpellingEndSubMenu_1",
                                                    .onTap = playOutro,
                                                    .face = art::Control::FinalLevel,
                                                    .faceTo = kFinalFrames});
    finalButton.action(kFinalBindFrame + 1, [](Clip& c) { c.play(); }).action(kFinalFrames, [](Clip& c) {
        c.stop();
        c.parent().parent().gotoAndPlay(1);
    });
    for (int f = kFinalBindFrame + 1; f <= kFinalFrames; ++f) finalButton.drawing(f, [f] { return art::finalOutro(f); });

    // A 75-frame entrance; the button itself is there to tap only from frame 76.
    ClipType& replay = defineControl(library, {.className = kReplayType,
                                               .frames = kReplayBindFrame,
                                               .bindFrame = kReplayBindFrame,
                                               .handler = "SpellingSubMenu_3",
                                               .onTap = replayLevel,
                                               .face = art::Control::Replay,
                                               .faceFrom = kReplayBindFrame,
                                               .faceTo = kReplayBindFrame});
    for (int f = 1; f < kReplayBindFrame; ++f) replay.drawing(f, [f] { return art::replayEntrance(f); });

    defineControl(library, {.className = kSayWordType,
                            .frames = kShownLaterBindFrame,
                            .bindFrame = kShownLaterBindFrame,
                            .handler = "VolumeBtnController_3",
                            .onTap = sayWord,
                            .face = art::Control::SayWord,
                            .faceTo = kShownLaterBindFrame})
        .action(1, hideByName(kSayWordName));

    // The continue button is its own face: a large play triangle.
    shell::defineScreenButton(library, {.className = kContinueType,
                                        .faceType = "SpellingFaceContinue",
                                        .face = art::continueFace(),
                                        .inner = kSelectName,
                                        .handler = "SpellingContinue",
                                        .onTap = continueSpelling,
                                        .frames = kShownLaterBindFrame,
                                        .bindFrame = kShownLaterBindFrame,
                                        .faceTo = kShownLaterBindFrame})
        .action(1, hideByName(kContinueName));
}

} // namespace qv::spelling
