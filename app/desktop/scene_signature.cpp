/*
 * Folds the visible clip tree, the button drawn pressed and the shown banner tiles into one 64-bit
 * number. sceneSignature feeds a single Fingerprint, first through addClip from the root down,
 * then with the button and the tiles. Each value is mixed into the result so far, so the order of
 * feeding counts as much as the values.
 */
#include "app/desktop/scene_signature.h"

#include <bit>
#include <string_view>

namespace qv {

namespace {

// FNV-1a over the parts, fed one word at a time.
class Fingerprint {
public:
    void add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            value_ ^= (word >> (8 * i)) & 0xff;
            value_ *= 0x100000001b3ull;
        }
    }
    void add(double number) { add(std::bit_cast<std::uint64_t>(number)); }
    void add(const void* pointer) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer))); }
    void add(std::string_view text) {
        // The length goes in first, so that "ab" then "c" does not feed the same bytes as "a" then
        // "bc".
        add(static_cast<std::uint64_t>(text.size()));
        for (const char c : text) {
            value_ ^= static_cast<unsigned char>(c);
            value_ *= 0x100000001b3ull;
        }
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

void addClip(Fingerprint& f, const Clip& clip) {
    // A hidden clip adds nothing and its children are not visited, so changes inside it leave the
    // number alone.
    if (!clip.visible()) return;
    const Point at = clip.stagePosition();
    f.add(&clip);
    f.add(&clip.type());
    f.add(static_cast<std::uint64_t>(clip.frame()));
    f.add(static_cast<std::uint64_t>(clip.type().lit(clip)));  // lit by a hidden bank's state
    f.add(at.x);
    f.add(at.y);
    f.add(clip.text());
    // The count includes hidden children, and marks where one clip's subtree ends.
    f.add(static_cast<std::uint64_t>(clip.children().size()));
    for (const auto& child : clip.children()) addClip(f, *child);
}

} // namespace

std::uint64_t sceneSignature(const Runtime& runtime, const std::vector<DesktopNetwork::Tile>& tiles) {
    Fingerprint f;
    addClip(f, runtime.root());
    // The button under a held pointer draws pressed.
    f.add(runtime.pointerOverPressedButton() ? static_cast<const void*>(runtime.pressedButton()) : nullptr);
    for (const auto& tile : tiles) {
        if (!tile.shown) continue;
        f.add(tile.rect.x);
        f.add(tile.rect.y);
        f.add(tile.rect.w);
        f.add(tile.rect.h);
        f.add(tile.title);
    }
    return f.value();
}

} // namespace qv
