// The fingerprint that lets a resting screen skip its drawing: it must change with everything drawn
// and stay put otherwise.

#include "app/desktop/scene_signature.h"
#include "engine/clip.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qv {
namespace {

struct Scene {
    Scene() {
        library.define("Blink", 2).drawingAll({draw::rect({0, 0, 10, 10}, {0, 0, 0, 255})});
        library.define("Label", 1).textField({});
        library.define("Box", 1)
            .place({"Blink", "blink", 1, 1, 5, 5, 0})
            .action(1, [](Clip& c) { c.stop(); });
        library.define("Root", 1)
            .place({"Box", "box", 1, 1, 0, 0, 0})
            .place({"Label", "label", 1, 1, 0, 100, 0})
            .action(1, [](Clip& c) {
                c.stop();
                c.at("box/blink").stop();
                c.child("box").bind("tap", [](Clip&) {});
            });
        runtime.start();
    }

    std::uint64_t now() const { return sceneSignature(runtime, tiles); }

    Library library;
    Runtime runtime{library, "Root"};
    std::vector<DesktopNetwork::Tile> tiles;
};

TEST(SceneSignatureTest, ARestingSceneKeepsItsSignatureThroughTicks) {
    Scene scene;
    const auto before = scene.now();
    scene.runtime.tick();
    scene.runtime.tick();
    EXPECT_EQ(scene.now(), before);
}

TEST(SceneSignatureTest, EverythingDrawnChangesIt) {
    const std::vector<std::pair<const char*, std::function<void(Scene&)>>> changes{
        {"a frame", [](Scene& t) { t.runtime.root().at("box/blink").gotoAndStop(2); }},
        {"a position up the tree", [](Scene& t) { t.runtime.root().child("box").setX(3); }},
        {"a hidden parent", [](Scene& t) { t.runtime.root().child("box").setVisible(false); }},
        {"a text", [](Scene& t) { t.runtime.root().child("label").setText("7"); }},
        {"a shown banner tile", [](Scene& t) { t.tiles.push_back({{0, 0, 10, 10}, "", true, false}); }},
        {"a button held down", [](Scene& t) { t.runtime.press(8, 8); }},
    };
    for (const auto& [what, change] : changes) {
        Scene fresh;
        const auto before = fresh.now();
        change(fresh);
        EXPECT_NE(fresh.now(), before) << what;
    }
    // A tile that is not shown draws nothing.
    Scene scene;
    const auto before = scene.now();
    scene.tiles.push_back({{0, 0, 10, 10}, "hidden", false, true});
    EXPECT_EQ(scene.now(), before);
}

// The pressed look shows while the pointer is held over the button, and goes when it leaves or lets go.
TEST(SceneSignatureTest, APressedButtonChangesItOnlyWhileThePointerIsOverIt) {
    Scene scene;
    const auto resting = scene.now();
    scene.runtime.press(8, 8);
    const auto held = scene.now();
    EXPECT_NE(held, resting);
    scene.runtime.move(300, 300);
    EXPECT_EQ(scene.now(), resting);
    scene.runtime.move(9, 9);
    EXPECT_EQ(scene.now(), held);
    scene.runtime.release(9, 9);
    EXPECT_EQ(scene.now(), resting);
    // A press beside every button draws nothing pressed.
    scene.runtime.press(300, 300);
    EXPECT_EQ(scene.now(), resting);
}

} // namespace
} // namespace qv
