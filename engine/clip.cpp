/*
 * Resolves paths between clips, moves playheads and answers geometry questions for one node of the
 * clip tree. Path lookups and label jumps throw ActionAborted when they fail, while play, stop,
 * bind, listen and keep quietly do nothing once the clip is detached. Frame changes funnel through
 * jump into the Runtime, which also holds the listeners and the drag. Positions are stored
 * relative to the parent and summed up the parent chain when stage coordinates are needed.
 */
#include "engine/clip.h"

#include "engine/runtime.h"

#include <algorithm>

namespace qv {

Clip::Clip(Runtime& runtime, const ClipType& type, Clip* parent, std::string name, int placementIndex)
    : runtime_(&runtime), type_(&type), parent_(parent), name_(std::move(name)), placementIndex_(placementIndex),
      text_(type.initialText()) {}

Clip::~Clip() = default;

std::string Clip::pathText() const {
    if (!parent_) return name_.empty() ? "root" : name_;
    // An unnamed child shows its type in parentheses: one of type key directly under the root
    // reads "root/(key)".
    return parent_->pathText() + "/" + (name_.empty() ? "(" + type_->name() + ")" : name_);
}

void Clip::requireAttached() const {
    if (!attached_) throw ActionAborted("clip " + pathText() + " is no longer on screen");
}

Clip& Clip::parent() const {
    requireAttached();
    if (!parent_) throw ActionAborted("the root has no parent");
    return *parent_;
}

Clip& Clip::root() const {
    requireAttached();
    return runtime_->root();
}

// With several children of one name, the first in draw order is returned. A detached clip finds
// nothing here, whereas child() throws for it.
Clip* Clip::findChild(std::string_view name) const noexcept {
    if (!attached_) return nullptr;
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Clip& Clip::child(std::string_view name) const {
    requireAttached();
    Clip* c = findChild(name);
    if (!c) throw ActionAborted("no " + std::string(name) + " in " + pathText());
    return *c;
}

Clip& Clip::at(std::initializer_list<std::string_view> names) const {
    const Clip* c = this;
    c->requireAttached();
    // Each step goes through parent() or child(), so a failing path throws with the clip where it
    // stopped.
    for (std::string_view n : names) c = n == ".." ? &c->parent() : &c->child(n);
    return const_cast<Clip&>(*c);
}

Clip& Clip::at(std::string_view slashPath) const {
    const Clip* c = this;
    c->requireAttached();
    while (!slashPath.empty()) {
        const auto cut = slashPath.find('/');
        const std::string_view part = slashPath.substr(0, cut);
        // Empty parts are skipped, so "a//b" and "/a/b/" both lead where "a/b" does, and an empty
        // path gives this clip.
        if (part == "..") c = &c->parent();
        else if (!part.empty()) c = &c->child(part);
        if (cut == std::string_view::npos) break;
        slashPath.remove_prefix(cut + 1);
    }
    return const_cast<Clip&>(*c);
}

void Clip::play() {
    if (attached_) playing_ = true;
}

void Clip::stop() {
    if (attached_) playing_ = false;
}

// An unknown label throws before jump is reached, so the playhead stays put; frame numbers are
// clamped instead.
int Clip::resolve(std::string_view label) const {
    requireAttached();
    const auto f = type_->frameOf(label);
    if (!f) throw ActionAborted(pathText() + " has no label " + std::string(label));
    return *f;
}

// In a clip of 10 frames, 0 becomes 1 and 99 becomes 10. ClipType requires at least one frame, so
// the range is never empty.
static int clampFrame(int frame, int count) { return std::clamp(frame, 1, count); }

void Clip::gotoAndPlay(int frame) { jump(clampFrame(frame, frameCount()), true); }
void Clip::gotoAndStop(int frame) { jump(clampFrame(frame, frameCount()), false); }
void Clip::gotoAndPlay(std::string_view label) { jump(resolve(label), true); }
void Clip::gotoAndStop(std::string_view label) { jump(resolve(label), false); }

void Clip::nextFrame() {
    if (!attached_) return;
    // The timeline does not wrap here: on the last frame the clip only stops, and no jump is made.
    if (frame_ >= frameCount()) {
        playing_ = false;
        return;
    }
    jump(frame_ + 1, false);
}

void Clip::prevFrame() {
    if (!attached_) return;
    if (frame_ <= 1) {
        playing_ = false;
        return;
    }
    jump(frame_ - 1, false);
}

void Clip::jump(int target, bool play) { runtime_->jump(*this, target, play); }

void Clip::setVisible(bool visible) { visible_ = visible; }
void Clip::setX(double x) { x_ = x; }
void Clip::setY(double y) { y_ = y; }
void Clip::setPosition(double x, double y) {
    x_ = x;
    y_ = y;
}

// A clip at (5, 0) in a parent at (10, 20) under a root at (0, 0) gives (15, 20).
Point Clip::stagePosition() const {
    Point p{x_, y_};
    for (const Clip* c = parent_; c; c = c->parent_) {
        p.x += c->x_;
        p.y += c->y_;
    }
    return p;
}

bool Clip::shown() const {
    if (!attached_) return false;
    for (const Clip* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

void Clip::setText(std::string text) { text_ = std::move(text); }

void Clip::bind(const std::string& name, Handler handler) {
    // The first handler bound to a name stays; replacing it takes an unbind first.
    if (!attached_ || boundTo(name)) return;
    bindings_.push_back({name, std::make_shared<Handler>(std::move(handler))});
}

void Clip::unbind(std::string_view name) {
    std::erase_if(bindings_, [&](const Binding& b) { return b.name == name; });
}

void Clip::unbindAll() { bindings_.clear(); }

bool Clip::boundTo(std::string_view name) const {
    return std::any_of(bindings_.begin(), bindings_.end(), [&](const Binding& b) { return b.name == name; });
}

std::vector<std::string> Clip::bindingNames() const {
    std::vector<std::string> out;
    for (const Binding& b : bindings_) out.push_back(b.name);
    return out;
}

void Clip::listen(Listen kind, const std::string& name, Handler handler) {
    if (attached_) runtime_->addListener(*this, kind, name, std::move(handler));
}

void Clip::unlisten(Listen kind, std::string_view name) { runtime_->removeListener(*this, kind, name); }

bool Clip::listening(Listen kind, std::string_view name) const { return runtime_->hasListener(*this, kind, name); }

void Clip::keep(std::shared_ptr<void> object) {
    if (attached_) kept_.push_back(std::move(object));
}

void Clip::startDrag() {
    if (attached_) runtime_->startDrag(*this);
}

void Clip::stopDrag() { runtime_->stopDrag(*this); }

std::optional<Rect> Clip::bounds() const {
    std::optional<Rect> box;
    // The type's box is relative to this clip's origin and needs moving to the stage; the
    // children's boxes already come back in stage coordinates.
    if (auto own = type_->boundsAt(frame_)) {
        const Point at = stagePosition();
        box = own->translated(at.x, at.y);
    }
    for (const auto& c : children_) {
        if (auto b = c->bounds()) box = box ? box->united(*b) : *b;
    }
    return box;
}

// A clip with no box at all hits nothing.
bool Clip::hitTest(const Clip& other) const {
    const auto a = bounds();
    const auto b = other.bounds();
    return a && b && a->overlaps(*b);
}

} // namespace qv
