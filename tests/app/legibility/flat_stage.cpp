/*
 * Walks the clip tree depth first and copies each shape, shifted by its clip's stage position, so
 * later entries lie on top of earlier ones. A single drawing can be listed the same way, unmoved.
 */
#include "tests/app/legibility/flat_stage.h"

#include "engine/clip.h"

namespace qv::test {

namespace {

Primitive moved(Primitive p, Point by) {
    p.box = p.box.translated(by.x, by.y);
    for (Point& q : p.points) q = {q.x + by.x, q.y + by.y};
    return p;
}

void flattenClip(const Clip& clip, std::vector<Placed>& out) {
    // Returning before the children are walked hides the whole subtree along with the clip.
    if (!clip.visible()) return;
    const Point at = clip.stagePosition();
    const std::string owner = clip.type().name() + " frame " + std::to_string(clip.frame());
    if (const Drawing* drawing = clip.type().drawingAt(clip.frame()))
        for (const Primitive& p : *drawing) out.push_back({moved(p, at), owner});
    if (const auto& style = clip.type().textStyle(); style && !clip.text().empty())
        out.push_back({moved(draw::text(style->box, clip.text(), style->fontSize, style->color, style->align), at),
                       owner + " text field"});
    // Each child asks for its own stage position, so the parent's is not added here.
    for (const auto& child : clip.children()) flattenClip(*child, out);
}

} // namespace

std::vector<Placed> flattenStage(const Runtime& runtime) {
    std::vector<Placed> out;
    flattenClip(runtime.root(), out);
    return out;
}

std::vector<Placed> flattenDrawing(const Drawing& drawing, const std::string& owner) {
    std::vector<Placed> out;
    for (const Primitive& p : drawing) out.push_back({p, owner});
    return out;
}

} // namespace qv::test
