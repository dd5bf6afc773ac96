// Every screen of the app drawn both ways, the kept pictures against shape by shape, at the stage's
// own size and in a full-HD full screen: the same picture but for the blending of edges. Drawn
// again, a screen is the same to the pixel. And the buttons that answered a held finger with nothing
// now draw pressed, and what said nothing while it spoke now draws lit.

#include "app/desktop/font_file.h"
#include "app/desktop/renderer.h"
#include "app/desktop/scene_signature.h"
#include "sound/bank_labels.h"
#include "sound/requests.h"
#include "sound/sound_bank.h"
#include "tools/screens/screens.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace qv {
namespace {

class Picture {
public:
    Picture(int w = int(kStageWidth), int h = int(kStageHeight))
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {}
    ~Picture() {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    void draw(const Runtime& runtime, const std::string& font, DrawingWay way) {
        Renderer renderer(renderer_, font, way);
        draw(runtime, renderer);
    }
    void draw(const Runtime& runtime, Renderer& renderer) {
        renderer.drawStage(runtime, {});
        renderer.present();
    }
    SDL_Renderer* output() const { return renderer_; }
    int w() const { return surface_->w; }
    int h() const { return surface_->h; }
    std::uint32_t at(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffff;
    }
    // The pixels of a box whose colour is off by more than `by` in a channel.
    int differing(const Picture& other, SDL_Rect box, int by) const {
        int n = 0;
        for (int y = std::max(0, box.y); y < std::min(surface_->h, box.y + box.h); ++y)
            for (int x = std::max(0, box.x); x < std::min(surface_->w, box.x + box.w); ++x) {
                const std::uint32_t a = at(x, y), b = other.at(x, y);
                for (int shift : {0, 8, 16})
                    if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > by) {
                        ++n;
                        break;
                    }
            }
        return n;
    }
    void save(const std::filesystem::path& file) const { SDL_SaveBMP(surface_, file.c_str()); }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

} // namespace

namespace screens {
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }
} // namespace screens

namespace {

constexpr SDL_Rect kWholeStage{0, 0, int(kStageWidth), int(kStageHeight)};

class DrawingWays : public ::testing::TestWithParam<screens::Screen> {
protected:
    std::optional<std::string> font = findAppFont();
};

TEST_P(DrawingWays, KeptPicturesDrawTheScreenAsShapeByShapeDoes) {
    ASSERT_TRUE(font) << kMissingFontMessage;
    const auto session = screens::at(GetParam());
    Picture cached, direct;
    cached.draw(session->runtime(), *font, DrawingWay::Cached);
    direct.draw(session->runtime(), *font, DrawingWay::Direct);
    std::filesystem::create_directories(QV_SCREEN_SHOT_DIR);
    cached.save(std::filesystem::path(QV_SCREEN_SHOT_DIR) / (GetParam().name + ".bmp"));
    // Edges may move by a pixel; at most a few in a thousand pixels differ, and none by a whole colour
    // inside a shape.
    const int off = cached.differing(direct, kWholeStage, 24);
    EXPECT_LT(off, int(kStageWidth * kStageHeight / 200)) << off << " pixels differ";
}

TEST_P(DrawingWays, InAFullHdFullScreenKeptPicturesDrawTheScreenAsShapeByShapeDoes) {
    ASSERT_TRUE(font) << kMissingFontMessage;
    const auto session = screens::at(GetParam());
    Picture cached(1920, 1080), direct(1920, 1080);
    cached.draw(session->runtime(), *font, DrawingWay::Cached);
    direct.draw(session->runtime(), *font, DrawingWay::Direct);
    std::filesystem::create_directories(QV_SCREEN_SHOT_DIR);
    cached.save(std::filesystem::path(QV_SCREEN_SHOT_DIR) / (GetParam().name + "-1920x1080.bmp"));
    const SDL_Rect screen{0, 0, 1920, 1080};
    const int off = cached.differing(direct, screen, 24);
    EXPECT_LT(off, 1920 * 1080 / 200) << off << " pixels differ";
    // The bars either side of the 1800 x 1080 stage stay black.
    EXPECT_EQ(cached.at(30, 540), 0u);
    EXPECT_EQ(cached.at(1890, 540), 0u);
}

TEST_P(DrawingWays, DrawnAgainTheScreenIsTheSameToThePixel) {
    ASSERT_TRUE(font) << kMissingFontMessage;
    const auto session = screens::at(GetParam());
    for (const DrawingWay way : {DrawingWay::Cached, DrawingWay::Direct}) {
        SCOPED_TRACE(way == DrawingWay::Cached ? "cached" : "direct");
        // The second frame of one renderer comes from what the first kept.
        Picture first, second;
        Renderer renderer(first.output(), *font, way);
        first.draw(session->runtime(), renderer);
        Renderer again(second.output(), *font, way);
        second.draw(session->runtime(), again);
        second.draw(session->runtime(), again);
        EXPECT_EQ(second.differing(first, kWholeStage, 0), 0);
    }
}

std::string nameOf(const ::testing::TestParamInfo<screens::Screen>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(EveryScreen, DrawingWays, ::testing::ValuesIn(screens::all()), nameOf);

// Every shown, bound button of a screen answers a press held on its middle. (What else a press does
// differs: in the games it also aims or traces.)
TEST_P(DrawingWays, EveryButtonOfTheScreenDrawsPressedWhileHeld) {
    ASSERT_TRUE(font) << kMissingFontMessage;
    const auto session = screens::at(GetParam());
    std::vector<const Clip*> buttons;
    session->runtime().forEachClip([&](Clip& c) {
        if (c.bound() && c.bounds()) buttons.push_back(&c);
    });
    Picture resting;
    resting.draw(session->runtime(), *font, DrawingWay::Cached);
    int tried = 0;
    for (const Clip* button : buttons) {
        const Rect b = *button->bounds();
        const Point middle{b.x + b.w / 2, b.y + b.h / 2};
        // One under another, or off the stage: the press goes to the topmost one.
        if (session->runtime().buttonAt(middle) != button || !b.overlaps({0, 0, kStageWidth, kStageHeight})) continue;
        ++tried;
        session->press(middle.x, middle.y);
        Picture held;
        held.draw(session->runtime(), *font, DrawingWay::Cached);
        const SDL_Rect box{int(b.x) - 2, int(b.y) - 2, int(b.w) + 4, int(b.h) + 4};
        EXPECT_GT(held.differing(resting, box, 12), 20)
            << button->name() << " of " << button->type().name() << " shows nothing pressed";
        session->move(-50, -50);
        session->release(-50, -50);
    }
    EXPECT_GT(tried, 0) << "no button to press";
}

const screens::Screen* screenNamed(std::string_view name) {
    for (const auto& s : screens::all())
        if (s.name == name) return &s;
    return nullptr;
}

struct Held {
    const char* screen;
    const char* button;  // its handler
};
void PrintTo(const Held& held, std::ostream* out) { *out << held.button << " on " << held.screen; }

class PressedLook : public ::testing::TestWithParam<Held> {
protected:
    std::optional<std::string> font = findAppFont();
};

TEST_P(PressedLook, AHeldButtonDrawsDarkerAndNormalOnceThePointerLeaves) {
    ASSERT_TRUE(font) << kMissingFontMessage;
    const screens::Screen* screen = screenNamed(GetParam().screen);
    ASSERT_NE(screen, nullptr);
    const auto session = screens::at(*screen);
    Clip* button = session->button(GetParam().button);
    ASSERT_NE(button, nullptr) << GetParam().button;
    const Rect b = button->bounds().value();
    const SDL_Rect box{int(b.x) - 2, int(b.y) - 2, int(b.w) + 4, int(b.h) + 4};

    Picture resting, held, left;
    resting.draw(session->runtime(), *font, DrawingWay::Cached);
    session->press(b.x + b.w / 2, b.y + b.h / 2);
    held.draw(session->runtime(), *font, DrawingWay::Cached);
    EXPECT_GT(held.differing(resting, box, 24), int(b.w * b.h / 4)) << "no visible answer to the press";
    EXPECT_EQ(held.differing(resting, kWholeStage, 24), held.differing(resting, box, 24)) << "more than the button changed";
    session->move(b.x - 40, b.y - 40);
    left.draw(session->runtime(), *font, DrawingWay::Cached);
    EXPECT_EQ(left.differing(resting, kWholeStage, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PressedLook,
                         ::testing::Values(Held{"LetterPairPage", "myBtnAlphabetLetters_CH"},
                                           Held{"LetterPage", "myBtnAlphabetNextBtn"},
                                           Held{"AnimalPage", "playSoundAgain"},
                                           Held{"AnimalTiles", "AnaimalframDuck"},
                                           Held{"MainMenu", "BtnAccess_2"}),
                         [](const ::testing::TestParamInfo<Held>& item) { return std::string(item.param.button); });

// What speaks draws lit while its sound plays: a key, a tile, or the card of an animal's section,
// whose replay speaker asks for the call. Only it lights, each drawing way alike, in the box it
// had; it stays lit after its bank has gone back to rest, while the recording plays on, and is plain
// again once the recording ends.
struct Spoken {
    const char* screen;
    const char* button;  // the handler tapped, or of the key whose sound the test asks for
    const char* lights;  // the clip type that lights; null for the button itself
    const char* other;   // another button of the screen, which stays unlit
    std::string_view bank;
    std::string_view label;
    std::string_view recording;
    bool byTap;  // the tap asks the sound itself; otherwise the test asks the bank as the page would
};
void PrintTo(const Spoken& spoken, std::ostream* out) { *out << spoken.button << " on " << spoken.screen; }

class LitLook : public ::testing::TestWithParam<Spoken> {
protected:
    std::optional<std::string> font = findAppFont();
};

constexpr int kRecordingTicks = 20;  // longer than a bank's way back to rest

TEST_P(LitLook, TheSpeakingOneAloneDrawsLitWhileItsRecordingPlays) {
    ASSERT_TRUE(font) << kMissingFontMessage;
    const Spoken& p = GetParam();
    const screens::Screen* screen = screenNamed(p.screen);
    ASSERT_NE(screen, nullptr);
    const auto session = screens::at(*screen);
    Runtime& runtime = session->runtime();
    // The screen as it is once its sounds are over.
    runtime.deliver([&] { session->platform().audio.stopAll(); });
    session->platform().audio.setLength(p.recording, kRecordingTicks);
    Clip* button = session->button(p.button);
    Clip* other = session->button(p.other);
    ASSERT_NE(button, nullptr) << p.button;
    ASSERT_NE(other, nullptr) << p.other;
    const Clip* lights = button;
    if (p.lights) {
        lights = nullptr;
        runtime.forEachClip([&](Clip& c) {
            if (c.type().name() == p.lights) lights = &c;
        });
    }
    ASSERT_NE(lights, nullptr) << p.lights;
    const Clip& bank = runtime.root().child(sound::kEffectsPlayer).child(p.bank);
    const auto litClips = [&] {
        std::vector<const Clip*> lit;
        runtime.forEachClip([&](Clip& c) {
            if (c.type().lit(c)) lit.push_back(&c);
        });
        return lit;
    };
    const Rect b = lights->bounds().value();
    const SDL_Rect box{int(b.x) - 2, int(b.y) - 2, int(b.w) + 4, int(b.h) + 4};
    ASSERT_TRUE(litClips().empty());
    Picture resting;
    resting.draw(runtime, *font, DrawingWay::Cached);
    const auto quiet = sceneSignature(runtime, {});

    if (p.byTap) ASSERT_TRUE(session->tap(p.button));
    else sound::askBank(*button, p.bank, p.label);
    EXPECT_EQ(bank.label(), p.label);
    EXPECT_EQ(litClips(), std::vector<const Clip*>{lights});
    // The replay speaker and the return button come anew as the section's call frame runs again.
    other = session->button(p.other);
    ASSERT_NE(other, nullptr) << p.other;
    EXPECT_FALSE(other->type().lit(*other));
    EXPECT_NE(sceneSignature(runtime, {}), quiet) << "a lit key would not be drawn again";
    const Rect litBox = lights->bounds().value();
    EXPECT_TRUE(litBox.x == b.x && litBox.y == b.y && litBox.w == b.w && litBox.h == b.h)
        << "the lit look moved the box";

    Picture cached, direct;
    cached.draw(runtime, *font, DrawingWay::Cached);
    direct.draw(runtime, *font, DrawingWay::Direct);
    std::filesystem::create_directories(QV_SCREEN_SHOT_DIR);
    cached.save(std::filesystem::path(QV_SCREEN_SHOT_DIR) / (std::string(p.screen) + "-lit.bmp"));
    EXPECT_GT(cached.differing(resting, box, 24), int(b.w * b.h / 4)) << "no visible light";
    EXPECT_EQ(cached.differing(resting, kWholeStage, 24), cached.differing(resting, box, 24))
        << "more than the speaking one changed";
    EXPECT_LT(cached.differing(direct, box, 24), int(b.w * b.h / 200)) << "the drawing ways differ";

    // The bank goes back to rest while the recording plays on: still lit.
    session->tick(12);
    EXPECT_EQ(bank.frame(), sound::kRestFrame);
    EXPECT_EQ(litClips(), std::vector<const Clip*>{lights});
    session->tick(kRecordingTicks - 13);
    EXPECT_EQ(litClips(), std::vector<const Clip*>{lights});
    const auto stillLit = sceneSignature(runtime, {});
    // The recording ends: plain again, to the pixel.
    session->tick();
    EXPECT_TRUE(litClips().empty());
    EXPECT_NE(sceneSignature(runtime, {}), stillLit) << "the light going out would not be drawn";
    Picture after;
    after.draw(runtime, *font, DrawingWay::Cached);
    EXPECT_EQ(after.differing(resting, kWholeStage, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Speakers, LitLook,
    ::testing::Values(Spoken{"LetterPairPage", "myBtnAlphabetLetters_CH", nullptr, "myBtnAlphabetLetters_SH",
                             sound::kPairSoundBank, sound::pairSound("CH"), "SFXsound_CH", true},
                      Spoken{"AnimalTiles", "AnaimalframDuck", nullptr, "AnaimalframFrog", sound::kAnimalCallBank,
                             sound::animalCall("Duck"), "Duck", false},
                      Spoken{"AnimalPage", "playSoundAgain", "AnimalsSectionCard_Duck", "AnimalsSubMenu_1",
                             sound::kAnimalCallBank, sound::animalCall("Duck"), "Duck", true}),
    [](const ::testing::TestParamInfo<Spoken>& item) { return std::string(item.param.button); });

} // namespace
} // namespace qv
