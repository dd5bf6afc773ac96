#pragma once
// The recordings that ship with the app, by library name, and how the generator makes each one.
// The spelling words are not listed here: they follow from the word table (see recordings.h).

#include <array>
#include <string_view>

namespace qv::assets {

enum class Source {
    Speech,  // espeak-ng; text in [[ ]] is read as phoneme mnemonics
    Effect,  // synthesised; the input names the recipe
};

struct RecordingSpec {
    std::string_view name;   // library name, as the banks ask for it
    std::string_view file;   // relative to the recordings folder
    Source source;
    std::string_view input;  // what to say, or the effect recipe
    int pitch = 0;           // 0 to 99; 0 keeps the table's default
    int rate = 0;            // words per minute; 0 keeps the default
};

// Speech defaults: a bright voice, a little slower than espeak's own pace, for young listeners.
inline constexpr std::string_view kVoice = "en+f3";
inline constexpr int kDefaultPitch = 60;
inline constexpr int kDefaultRate = 140;

// Every file must stay under this length; the generator refuses a longer one.
inline constexpr double kMaxSeconds = 3.0;

// clang-format off
inline constexpr std::array<RecordingSpec, 4> kEffects{{
    {"BubblePopSound", "effects/bubble_pop.wav", Source::Effect, "bubble-pop"},
    {"SemiCompleteSFX", "effects/semi_complete.wav", Source::Effect, "semi-complete"},
    {"CompleteSFX", "effects/complete.wav", Source::Effect, "complete"},
    {"CardsPop", "effects/card_pop.wav", Source::Effect, "card-pop"},
}};

// Letter names, spelled out in phonemes so that a lone "A" is never read as the article.
inline constexpr std::array<RecordingSpec, 26> kLetterNames{{
    {"SFXsound_highA", "letters/name_a.wav", Source::Speech, "[['eI]]"},
    {"SFXsound_highB", "letters/name_b.wav", Source::Speech, "[['bi:]]"},
    {"SFXsound_highC", "letters/name_c.wav", Source::Speech, "[['si:]]"},
    {"SFXsound_highD", "letters/name_d.wav", Source::Speech, "[['di:]]"},
    {"SFXsound_highE", "letters/name_e.wav", Source::Speech, "[['i:]]"},
    {"SFXsound_highF", "letters/name_f.wav", Source::Speech, "[['Ef]]"},
    {"SFXsound_highG", "letters/name_g.wav", Source::Speech, "[['dZi:]]"},
    {"SFXsound_highH", "letters/name_h.wav", Source::Speech, "[['eItS]]"},
    {"SFXsound_highI", "letters/name_i.wav", Source::Speech, "[['aI]]"},
    {"SFXsound_highJ", "letters/name_j.wav", Source::Speech, "[['dZeI]]"},
    {"SFXsound_highK", "letters/name_k.wav", Source::Speech, "[['keI]]"},
    {"SFXsound_highL", "letters/name_l.wav", Source::Speech, "[['El]]"},
    {"SFXsound_highM", "letters/name_m.wav", Source::Speech, "[['Em]]"},
    {"SFXsound_highN", "letters/name_n.wav", Source::Speech, "[['En]]"},
    {"SFXsound_highO", "letters/name_o.wav", Source::Speech, "[['oU]]"},
    {"SFXsound_highP", "letters/name_p.wav", Source::Speech, "[['pi:]]"},
    {"SFXsound_highQ", "letters/name_q.wav", Source::Speech, "[['kju:]]"},
    {"SFXsound_highR", "letters/name_r.wav", Source::Speech, "[['A:]]"},
    {"SFXsound_highS", "letters/name_s.wav", Source::Speech, "[['Es]]"},
    {"SFXsound_highT", "letters/name_t.wav", Source::Speech, "[['ti:]]"},
    {"SFXsound_highU", "letters/name_u.wav", Source::Speech, "[['ju:]]"},
    {"SFXsound_highV", "letters/name_v.wav", Source::Speech, "[['vi:]]"},
    {"SFXsound_highW", "letters/name_w.wav", Source::Speech, "[['dVb@lju:]]"},
    {"SFXsound_highX", "letters/name_x.wav", Source::Speech, "[['Eks]]"},
    {"SFXsound_highY", "letters/name_y.wav", Source::Speech, "[['waI]]"},
    {"SFXsound_highZ", "letters/name_z.wav", Source::Speech, "[['zEd]]"},
}};

// Letter sounds as a phonics teacher says them: short vowels, a clipped "buh" for the stops, held
// continuants ("mmm", "sss").
inline constexpr std::array<RecordingSpec, 26> kLetterSounds{{
    {"SFXsound_A", "letters/sound_a.wav", Source::Speech, "[['a]]"},
    {"SFXsound_B", "letters/sound_b.wav", Source::Speech, "[[b@]]"},
    {"SFXsound_C", "letters/sound_c.wav", Source::Speech, "[[k@]]"},
    {"SFXsound_D", "letters/sound_d.wav", Source::Speech, "[[d@]]"},
    {"SFXsound_E", "letters/sound_e.wav", Source::Speech, "[['E]]"},
    {"SFXsound_F", "letters/sound_f.wav", Source::Speech, "[[fff]]"},
    {"SFXsound_G", "letters/sound_g.wav", Source::Speech, "[[g@]]"},
    {"SFXsound_H", "letters/sound_h.wav", Source::Speech, "[[h@]]"},
    {"SFXsound_I", "letters/sound_i.wav", Source::Speech, "[['I]]"},
    {"SFXsound_J", "letters/sound_j.wav", Source::Speech, "[[dZ@]]"},
    {"SFXsound_K", "letters/sound_k.wav", Source::Speech, "[[k@]]"},
    {"SFXsound_L", "letters/sound_l.wav", Source::Speech, "[[l:l:l:]]"},
    {"SFXsound_M", "letters/sound_m.wav", Source::Speech, "[[mmm]]"},
    {"SFXsound_N", "letters/sound_n.wav", Source::Speech, "[[n:n:n:n:n:]]"},
    {"SFXsound_O", "letters/sound_o.wav", Source::Speech, "[['0]]"},
    {"SFXsound_P", "letters/sound_p.wav", Source::Speech, "[[p@]]"},
    {"SFXsound_Q", "letters/sound_q.wav", Source::Speech, "[[kw@]]"},
    {"SFXsound_R", "letters/sound_r.wav", Source::Speech, "[[r:r:r:]]"},
    {"SFXsound_S", "letters/sound_s.wav", Source::Speech, "[[sss]]"},
    {"SFXsound_T", "letters/sound_t.wav", Source::Speech, "[[t@]]"},
    {"SFXsound_U", "letters/sound_u.wav", Source::Speech, "[['V]]"},
    {"SFXsound_V", "letters/sound_v.wav", Source::Speech, "[[vvv]]"},
    {"SFXsound_W", "letters/sound_w.wav", Source::Speech, "[[w@]]"},
    {"SFXsound_X", "letters/sound_x.wav", Source::Speech, "[[ks]]"},
    {"SFXsound_Y", "letters/sound_y.wav", Source::Speech, "[[j@]]"},
    {"SFXsound_Z", "letters/sound_z.wav", Source::Speech, "[[zzz]]"},
}};

// Letter-pair sounds.
inline constexpr std::array<RecordingSpec, 17> kPairSounds{{
    {"SFXsound_CK", "pairs/ck.wav", Source::Speech, "[[k@]]"},
    {"SFXsound_AI", "pairs/ai.wav", Source::Speech, "[['eI]]"},
    {"SFXsound_OA", "pairs/oa.wav", Source::Speech, "[['oU]]"},
    {"SFXsound_IE", "pairs/ie.wav", Source::Speech, "[['aI]]"},
    {"SFXsound_EE", "pairs/ee.wav", Source::Speech, "[['i:]]"},
    {"SFXsound_OR", "pairs/or.wav", Source::Speech, "[['O:]]"},
    {"SFXsound_NG", "pairs/ng.wav", Source::Speech, "[[NNN]]"},
    {"SFXsound_OO", "pairs/oo.wav", Source::Speech, "[['u:]]"},
    {"SFXsound_CH", "pairs/ch.wav", Source::Speech, "[[tS@]]"},
    {"SFXsound_SH", "pairs/sh.wav", Source::Speech, "[[SSS]]"},
    {"SFXsound_TH", "pairs/th.wav", Source::Speech, "[[TTT]]"},
    {"SFXsound_QU", "pairs/qu.wav", Source::Speech, "[[kw@]]"},
    {"SFXsound_OU", "pairs/ou.wav", Source::Speech, "[['aU]]"},
    {"SFXsound_OI", "pairs/oi.wav", Source::Speech, "[['OI]]"},
    {"SFXsound_UE", "pairs/ue.wav", Source::Speech, "[['ju:]]"},
    {"SFXsound_ER", "pairs/er.wav", Source::Speech, "[['3:]]"},
    {"SFXsound_AR", "pairs/ar.wav", Source::Speech, "[['A:]]"},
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
    {"Bat", "animals/bat.wav", Source::Speech, "squeak squeak squeak", 95, 190},
    {"Bee", "animals/bee.wav", Source::Speech, "[[bVzzzzzz]]", 70, 120},
    {"Bird", "animals/bird.wav", Source::Speech, "tweet tweet tweet", 95, 180},
    {"Canary", "animals/canary.wav", Source::Speech, "cheep cheep cheep", 99, 200},
    {"Cat", "animals/cat.wav", Source::Speech, "meow", 80, 110},
    {"Chickens", "animals/chickens.wav", Source::Speech, "cluck cluck cluck", 60, 190},
    {"Cow", "animals/cow.wav", Source::Speech, "[[m'u::::]]", 15, 100},
    {"Dog", "animals/dog.wav", Source::Speech, "woof woof", 30, 150},
    {"Dolphin", "animals/dolphin.wav", Source::Speech, "[[i:i:i: i:i:i:]]", 99, 180},
    {"Donkey", "animals/donkey.wav", Source::Speech, "hee haw, hee haw", 45, 160},
    {"Duck", "animals/duck.wav", Source::Speech, "quack quack", 55, 170},
    {"Elephant", "animals/elephant.wav", Source::Speech, "[[p@r'u::::]]", 20, 100},
    {"Frog", "animals/frog.wav", Source::Speech, "ribbit ribbit", 25, 170},
    {"Geese", "animals/geese.wav", Source::Speech, "honk honk honk", 55, 170},
    {"Goat", "animals/goat.wav", Source::Speech, "[[m'E:E:E:]]", 65, 100},
    {"Gorilla", "animals/gorilla.wav", Source::Speech, "ooh ooh, ah ah", 10, 170},
    {"Hawk", "animals/hawk.wav", Source::Speech, "[[kr'i::::]]", 99, 110},
    {"Horse", "animals/horse.wav", Source::Speech, "neigh", 70, 100},
    {"Lapwing", "animals/lapwing.wav", Source::Speech, "pee wit, pee wit", 95, 170},
    {"Monkey", "animals/monkey.wav", Source::Speech, "ooh ooh, ee ee", 90, 190},
    {"Owl", "animals/owl.wav", Source::Speech, "twit twoo", 30, 120},
    {"Peacock", "animals/peacock.wav", Source::Speech, "[[mI'aU]] [[mI'aU]]", 85, 150},
    {"Penguin", "animals/penguin.wav", Source::Speech, "[[A:A: A:A: A:::]]", 45, 160},
    {"Rhinoceros", "animals/rhinoceros.wav", Source::Speech, "snort, snort", 5, 140},
    {"Rooster", "animals/rooster.wav", Source::Speech, "cock a doodle doo", 80, 200},
    {"Seal", "animals/seal.wav", Source::Speech, "ark ark ark", 40, 170},
    {"Sheep", "animals/sheep.wav", Source::Speech, "[[b'a::::]]", 65, 100},
    {"Whale", "animals/whale.wav", Source::Speech, "[[u::::u::::]]", 5, 90},
    {"Wolf", "animals/wolf.wav", Source::Speech, "[[@w'u::::]]", 40, 90},
    {"WoodPecker", "animals/woodpecker.wav", Source::Speech, "tok tok tok tok tok", 70, 240},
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
    {"YouWin", "cheers/you_win.wav", Source::Speech, "Yay! Well done!", 75, 160},
    {"Excellent", "cheers/excellent.wav", Source::Speech, "Excellent!", 70, 150},
    {"ohNO", "cheers/oh_no.wav", Source::Speech, "Oh no!", 55, 130},
    {"youWinSound", "cheers/you_have_won.wav", Source::Speech, "Hooray! You won!", 80, 160},
}};
// clang-format on

// The spelling words: library name "sfx" + word (the bank label), file "spelling/<word>.wav".
inline constexpr std::string_view kSpellingFolder = "spelling/";

} // namespace qv::assets
