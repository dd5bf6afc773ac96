#pragma once
// The recordings that ship with the app, by library name, and how the generator makes each one.
// The spelling words are not listed here: they follow from the word table (see recordings.h).

#include <array>
#include <string_view>

namespace qv::assets {

enum class Source {
    Speech,  // the voice reads the input as English text
    Phones,  // the voice says the input as a string of its phones ("m pau"), for sounds no word spells;
             // a string starting with a pause ("pau") starts with a click, so none does
    Hiss,    // said as Phones, then kept as noise alone (a pure "sss", with none of the voice's buzz)
    Effect,  // synthesised; the input names the recipe
};

struct RecordingSpec {
    std::string_view name;   // library name, as the banks ask for it
    std::string_view file;   // relative to the recordings folder
    Source source;
    std::string_view input;  // what to say, or the effect recipe
    int pitch = 0;           // mean voice pitch in Hz; 0 keeps the table's default
    int pace = 0;            // length of each sound, in percent of the voice's own; 0 keeps the default
    double hold = 0;         // a held sound: its steady part is stretched to last this many seconds
    std::string_view voice = {};  // the flite voice; empty keeps the default
};

// Every recording has this format: mono, 16-bit, at this rate (the voice's own). The app opens its
// mixer with it, so no sound is converted when it plays.
inline constexpr int kSampleRate = 16000;
inline constexpr int kChannels = 1;

// Speech defaults: flite's US English "rms" voice, the clearest of those tried to an automatic
// recogniser, at its own pitch and a little slower than its own pace, for young listeners.
inline constexpr std::string_view kVoice = "rms";
inline constexpr int kDefaultPitch = 0;
inline constexpr int kDefaultPace = 110;

// Letter names at the pace of the words: said slower, the recogniser heard fewer of them. The awb
// voice's names are heard better than rms's however they are listened to (one letter among the
// letters, among all the words, or with no list at all); rms stays the clearer for the words.
inline constexpr int kNamePace = 110;
inline constexpr std::string_view kNameVoice = "awb";

// Letter sounds that are not held (the short vowels) are said this slowly, so each lasts long
// enough to hear.
inline constexpr int kSoundPace = 220;

// The stops, "ch", "j" and "h" are said alone, clipped, with no vowel after them: "b" is a short
// voiced pop, "t" a puff, as a child blends them ("b-a-t", not "buh-a-tuh"). Said slowly the voice
// lets them ring on into a vowel, so they keep close to its own pace; the voiced "b", "d" and "j" a
// little slower, or their voice is too short to tell them from "p", "t" and "ch".
inline constexpr int kClippedPace = 130;
inline constexpr int kVoicedStopPace = 150;

// How long a held letter sound (a continuant: "mmm", "sss") lasts at a steady level. The voice makes
// a hiss ("fff", "sss") about as long as asked, with fresh noise, which sounds better than any
// stretched one (its faint buzz is then taken out: Source::Hiss); a voiced sound it will not hold, so
// the generator stretches that. A held sound is said with no pause after it: slowed down, the voice
// fills a closing pause with a second hiss. Only "r" keeps its pause: without one the voice hardly
// says it. The voiced "th" is stretched from the voice's own pace: slowed down, the voice lets its
// voicing go and leaves a hiss.
inline constexpr int kHissPace = 450;
inline constexpr int kHeldPace = 200;
inline constexpr int kOwnPace = 100;
inline constexpr double kHeld = 0.6;

// The rms voice says "z" as a plain hiss, "sss"; the awb voice voices it, and at about rms's pitch it
// sits among the other letter sounds.
inline constexpr std::string_view kVoicedZVoice = "awb";
inline constexpr int kVoicedZPitch = 100;

// Every file is levelled to this loudness (LUFS, over the part that sounds), effects included, so no
// tap is louder than a word.
inline constexpr double kLoudness = -18.0;

// Every file must stay under this length; the generator refuses a longer one.
inline constexpr double kMaxSeconds = 3.0;

// clang-format off
inline constexpr std::array<RecordingSpec, 4> kEffects{{
    {"BubblePopSound", "effects/bubble_pop.wav", Source::Effect, "bubble-pop"},
    {"SemiCompleteSFX", "effects/semi_complete.wav", Source::Effect, "semi-complete"},
    {"CompleteSFX", "effects/complete.wav", Source::Effect, "complete"},
    {"CardsPop", "effects/card_pop.wav", Source::Effect, "card-pop"},
}};

// Letter names, in phones so that a lone "A" is never read as the article. The names are the
// British ones the letter pages use ("zed").
inline constexpr std::array<RecordingSpec, 26> kLetterNames{{
    {"SFXsound_highA", "letters/name_a.wav", Source::Phones, "ey pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highB", "letters/name_b.wav", Source::Phones, "b iy pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highC", "letters/name_c.wav", Source::Phones, "s iy pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highD", "letters/name_d.wav", Source::Phones, "d iy pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highE", "letters/name_e.wav", Source::Phones, "iy pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highF", "letters/name_f.wav", Source::Phones, "eh f pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highG", "letters/name_g.wav", Source::Phones, "jh iy pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highH", "letters/name_h.wav", Source::Phones, "ey ch pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highI", "letters/name_i.wav", Source::Phones, "ay pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highJ", "letters/name_j.wav", Source::Phones, "jh ey pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highK", "letters/name_k.wav", Source::Phones, "k ey pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highL", "letters/name_l.wav", Source::Phones, "eh l pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highM", "letters/name_m.wav", Source::Phones, "eh m pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highN", "letters/name_n.wav", Source::Phones, "eh n pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highO", "letters/name_o.wav", Source::Phones, "ow pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highP", "letters/name_p.wav", Source::Phones, "p iy pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highQ", "letters/name_q.wav", Source::Phones, "k y uw pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highR", "letters/name_r.wav", Source::Phones, "aa r pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highS", "letters/name_s.wav", Source::Phones, "eh s pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highT", "letters/name_t.wav", Source::Phones, "t iy pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highU", "letters/name_u.wav", Source::Phones, "y uw pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highV", "letters/name_v.wav", Source::Phones, "v iy pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highW", "letters/name_w.wav", Source::Phones, "d ah b ax l y uw pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highX", "letters/name_x.wav", Source::Phones, "eh k s pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highY", "letters/name_y.wav", Source::Phones, "w ay pau", 0, kNamePace, 0, kNameVoice},
    {"SFXsound_highZ", "letters/name_z.wav", Source::Phones, "z eh d pau", 0, kNamePace, 0, kNameVoice},
}};

// Letter sounds as a phonics teacher says them: short vowels, the stops clipped with no vowel after
// them, and the continuants held ("mmm", "sss", a voiced "zzz") long enough to copy.
inline constexpr std::array<RecordingSpec, 26> kLetterSounds{{
    {"SFXsound_A", "letters/sound_a.wav", Source::Phones, "ae pau", 0, kSoundPace},
    {"SFXsound_B", "letters/sound_b.wav", Source::Phones, "b pau", 0, kVoicedStopPace},
    {"SFXsound_C", "letters/sound_c.wav", Source::Phones, "k pau", 0, kClippedPace},
    {"SFXsound_D", "letters/sound_d.wav", Source::Phones, "d pau", 0, kVoicedStopPace},
    {"SFXsound_E", "letters/sound_e.wav", Source::Phones, "eh pau", 0, kSoundPace},
    {"SFXsound_F", "letters/sound_f.wav", Source::Hiss, "f", 0, kHissPace, kHeld},
    {"SFXsound_G", "letters/sound_g.wav", Source::Phones, "g pau", 0, kClippedPace},
    {"SFXsound_H", "letters/sound_h.wav", Source::Phones, "hh pau", 0, kClippedPace},
    {"SFXsound_I", "letters/sound_i.wav", Source::Phones, "ih pau", 0, kSoundPace},
    {"SFXsound_J", "letters/sound_j.wav", Source::Phones, "jh pau", 0, kVoicedStopPace},
    {"SFXsound_K", "letters/sound_k.wav", Source::Phones, "k pau", 0, kClippedPace},
    {"SFXsound_L", "letters/sound_l.wav", Source::Phones, "l", 0, kHeldPace, kHeld},
    {"SFXsound_M", "letters/sound_m.wav", Source::Phones, "m", 0, kHeldPace, kHeld},
    {"SFXsound_N", "letters/sound_n.wav", Source::Phones, "n", 0, kHeldPace, kHeld},
    {"SFXsound_O", "letters/sound_o.wav", Source::Phones, "aa pau", 0, kSoundPace},
    {"SFXsound_P", "letters/sound_p.wav", Source::Phones, "p pau", 0, kClippedPace},
    {"SFXsound_Q", "letters/sound_q.wav", Source::Phones, "k w pau", 0, kClippedPace},
    {"SFXsound_R", "letters/sound_r.wav", Source::Phones, "r pau", 0, kHissPace, kHeld},
    {"SFXsound_S", "letters/sound_s.wav", Source::Hiss, "s", 0, kHissPace, kHeld},
    {"SFXsound_T", "letters/sound_t.wav", Source::Phones, "t pau", 0, kClippedPace},
    {"SFXsound_U", "letters/sound_u.wav", Source::Phones, "ah pau", 0, kSoundPace},
    {"SFXsound_V", "letters/sound_v.wav", Source::Phones, "v", 0, kHeldPace, kHeld},
    {"SFXsound_W", "letters/sound_w.wav", Source::Phones, "w ah pau", 0, kSoundPace},
    {"SFXsound_X", "letters/sound_x.wav", Source::Phones, "k s pau", 0, kClippedPace},
    {"SFXsound_Y", "letters/sound_y.wav", Source::Phones, "y ah pau", 0, kSoundPace},
    {"SFXsound_Z", "letters/sound_z.wav", Source::Phones, "z", kVoicedZPitch, kHeldPace, kHeld, kVoicedZVoice},
}};

// Letter-pair sounds. "th" is the voiced one of "this" and "the", the one in most early words and
// the one a child cannot mistake for "fff".
inline constexpr std::array<RecordingSpec, 17> kPairSounds{{
    {"SFXsound_CK", "pairs/ck.wav", Source::Phones, "k pau", 0, kClippedPace},
    {"SFXsound_AI", "pairs/ai.wav", Source::Phones, "ey pau", 0, kSoundPace},
    {"SFXsound_OA", "pairs/oa.wav", Source::Phones, "ow pau", 0, kSoundPace},
    {"SFXsound_IE", "pairs/ie.wav", Source::Phones, "ay pau", 0, kSoundPace},
    {"SFXsound_EE", "pairs/ee.wav", Source::Phones, "iy pau", 0, kSoundPace},
    {"SFXsound_OR", "pairs/or.wav", Source::Phones, "ao r pau", 0, kSoundPace},
    {"SFXsound_NG", "pairs/ng.wav", Source::Phones, "ng", 0, kHeldPace, kHeld},
    {"SFXsound_OO", "pairs/oo.wav", Source::Phones, "uw pau", 0, kSoundPace},
    {"SFXsound_CH", "pairs/ch.wav", Source::Phones, "ch pau", 0, kClippedPace},
    {"SFXsound_SH", "pairs/sh.wav", Source::Hiss, "sh", 0, kHissPace, kHeld},
    {"SFXsound_TH", "pairs/th.wav", Source::Phones, "dh", 0, kOwnPace, kHeld},
    {"SFXsound_QU", "pairs/qu.wav", Source::Phones, "k w pau", 0, kClippedPace},
    {"SFXsound_OU", "pairs/ou.wav", Source::Phones, "aw pau", 0, kSoundPace},
    {"SFXsound_OI", "pairs/oi.wav", Source::Phones, "oy pau", 0, kSoundPace},
    {"SFXsound_UE", "pairs/ue.wav", Source::Phones, "y uw pau", 0, kSoundPace},
    {"SFXsound_ER", "pairs/er.wav", Source::Phones, "er pau", 0, kSoundPace},
    {"SFXsound_AR", "pairs/ar.wav", Source::Phones, "aa r pau", 0, kSoundPace},
}};

// The picture word of each letter page.
inline constexpr std::array<RecordingSpec, 26> kPictureWords{{
    {"Apple", "words/apple.wav", Source::Speech, "apple"},
    {"Ball", "words/ball.wav", Source::Speech, "ball"},
    {"myCat", "words/cat.wav", Source::Speech, "cat"},
    {"myDog", "words/dog.wav", Source::Speech, "dog"},
    {"myElephant", "words/elephant.wav", Source::Speech, "elephant"},
    {"Fish", "words/fish.wav", Source::Speech, "fish"},
    {"myGorilla", "words/gorilla.wav", Source::Speech, "gorilla"},
    {"Hat", "words/hat.wav", Source::Speech, "hat"},
    {"Igloo", "words/igloo.wav", Source::Speech, "igloo"},
    {"Juice", "words/juice.wav", Source::Speech, "juice"},
    {"Kite", "words/kite.wav", Source::Speech, "kite"},
    {"Lion", "words/lion.wav", Source::Speech, "lion"},
    {"myMonkey", "words/monkey.wav", Source::Speech, "monkey"},
    {"Nest", "words/nest.wav", Source::Speech, "nest"},
    {"Orange", "words/orange.wav", Source::Speech, "orange"},
    {"myPen", "words/pen.wav", Source::Speech, "pen"},
    {"Queen", "words/queen.wav", Source::Speech, "queen"},
    {"Ring", "words/ring.wav", Source::Speech, "ring"},
    {"Sun", "words/sun.wav", Source::Speech, "sun"},
    {"Train", "words/train.wav", Source::Speech, "train"},
    {"Umbrella", "words/umbrella.wav", Source::Speech, "umbrella"},
    {"Van", "words/van.wav", Source::Speech, "van"},
    {"Watch", "words/watch.wav", Source::Speech, "watch"},
    {"Xylophone", "words/xylophone.wav", Source::Speech, "xylophone"},
    {"Yellow", "words/yellow.wav", Source::Speech, "yellow"},
    {"Zebra", "words/zebra.wav", Source::Speech, "zebra"},
}};

// Animal calls, as a grown-up imitates them for a child; pitch and pace suit the animal.
inline constexpr std::array<RecordingSpec, 30> kAnimalCalls{{
    {"Bat", "animals/bat.wav", Source::Speech, "squeak! squeak! squeak!", 260, 80},
    {"Bee", "animals/bee.wav", Source::Phones, "b ah z pau", 150, 0, 1.2},
    {"Bird", "animals/bird.wav", Source::Speech, "tweet! tweet! tweet!", 260, 85},
    {"Canary", "animals/canary.wav", Source::Speech, "cheep! cheep! cheep!", 280, 80},
    {"Cat", "animals/cat.wav", Source::Speech, "meow", 200, 150},
    {"Chickens", "animals/chickens.wav", Source::Speech, "cluck! cluck! cluck!", 160, 85},
    {"Cow", "animals/cow.wav", Source::Phones, "m uw pau", 75, 0, 1.0},
    {"Dog", "animals/dog.wav", Source::Speech, "woof! woof!", 110, 100},
    {"Dolphin", "animals/dolphin.wav", Source::Phones, "iy pau iy pau iy pau", 300, 120},
    {"Donkey", "animals/donkey.wav", Source::Speech, "hee haw! hee haw!", 140, 100},
    {"Duck", "animals/duck.wav", Source::Speech, "quack! quack!", 150, 95},
    {"Elephant", "animals/elephant.wav", Source::Phones, "p ax r uw pau", 85, 0, 1.0},
    {"Frog", "animals/frog.wav", Source::Speech, "ribbit, ribbit", 95, 95},
    {"Geese", "animals/geese.wav", Source::Speech, "honk! honk! honk!", 150, 90},
    {"Goat", "animals/goat.wav", Source::Phones, "m eh pau", 170, 0, 1.0},
    {"Gorilla", "animals/gorilla.wav", Source::Speech, "ooh ooh, ah ah", 75, 95},
    {"Hawk", "animals/hawk.wav", Source::Phones, "k r iy pau", 260, 0, 0.9},
    {"Horse", "animals/horse.wav", Source::Speech, "neigh!", 170, 160},
    {"Lapwing", "animals/lapwing.wav", Source::Speech, "pee wit, pee wit", 250, 95},
    {"Monkey", "animals/monkey.wav", Source::Speech, "ooh ooh, ee ee", 240, 85},
    {"Owl", "animals/owl.wav", Source::Speech, "twit twoo", 110, 140},
    {"Peacock", "animals/peacock.wav", Source::Phones, "m ih aw pau m ih aw pau", 220, 110},
    {"Penguin", "animals/penguin.wav", Source::Phones, "aa pau aa pau aa pau", 150, 110},
    {"Rhinoceros", "animals/rhinoceros.wav", Source::Speech, "snort, snort", 70, 110},
    {"Rooster", "animals/rooster.wav", Source::Speech, "cock a doodle doo!", 200, 80},
    {"Seal", "animals/seal.wav", Source::Speech, "ark! ark! ark!", 120, 90},
    {"Sheep", "animals/sheep.wav", Source::Phones, "b aa pau", 170, 0, 1.0},
    {"Whale", "animals/whale.wav", Source::Phones, "uw pau uw pau", 70, 0, 1.6},
    {"Wolf", "animals/wolf.wav", Source::Phones, "ax w uw pau", 120, 0, 1.2},
    {"WoodPecker", "animals/woodpecker.wav", Source::Speech, "tok tok tok tok tok", 140, 65},
}};

inline constexpr std::array<RecordingSpec, 9> kNumbers{{
    {"One", "numbers/one.wav", Source::Speech, "one"},
    {"Two", "numbers/two.wav", Source::Speech, "two"},
    {"Three", "numbers/three.wav", Source::Speech, "three"},
    {"Four", "numbers/four.wav", Source::Speech, "four"},
    {"Five", "numbers/five.wav", Source::Speech, "five"},
    {"Six", "numbers/six.wav", Source::Speech, "six"},
    {"Seven", "numbers/seven.wav", Source::Speech, "seven"},
    {"Eight", "numbers/eight.wav", Source::Speech, "eight"},
    {"Nine", "numbers/nine.wav", Source::Speech, "nine"},
}};

// The card game's cheers, its wrong-pair sound and its win sound.
inline constexpr std::array<RecordingSpec, 4> kCheers{{
    {"YouWin", "cheers/you_win.wav", Source::Speech, "Yay! Well done!", 130, 100},
    {"Excellent", "cheers/excellent.wav", Source::Speech, "Excellent!", 130, 105},
    {"ohNO", "cheers/oh_no.wav", Source::Speech, "Oh no!", 0, 110},
    {"youWinSound", "cheers/you_have_won.wav", Source::Speech, "Hooray! You won!", 130, 100},
}};
// clang-format on

// The spelling words: library name "sfx" + word (the bank label), file "spelling/<word>.wav".
inline constexpr std::string_view kSpellingFolder = "spelling/";

} // namespace qv::assets
