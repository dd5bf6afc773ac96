/*
 * Builds clip types and answers what each of their frames holds, and keeps them by name in a
 * Library. Building calls check their frames and throw on bad input, while most reading calls
 * return an empty result instead. Each drawing is stored once as a look, and frames refer to it by
 * a small number, with 0 meaning none. Looks given as makers and types given as bodies are worked
 * out on first use under std::call_once, which is why const readers can still fill them in.
 */
#include "engine/clip_type.h"

#include "engine/clip.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace qv {

ClipType::ClipType(std::string name, int frames)
    : name_(std::move(name)), frames_(frames) {
    // The message uses name_ because the parameter has already been moved from.
    if (frames < 1) throw std::invalid_argument("clip type " + name_ + " needs at least one frame");
}

void ClipType::checkFrame(int frame) const {
    if (frame < 1 || frame > frames_)
        throw std::out_of_range("clip type " + name_ + " has no frame " + std::to_string(frame));
}

ClipType& ClipType::label(int frame, std::string label) {
    checkFrame(frame);
    // Checked before either map is touched, so a repeated label leaves the type unchanged.
    if (labels_.count(label)) throw std::invalid_argument("clip type " + name_ + " repeats label " + label);
    labelOfFrame_[frame] = label;
    labels_.emplace(std::move(label), frame);
    return *this;
}

ClipType& ClipType::action(int frame, Action action) {
    checkFrame(frame);
    // An empty action removes the frame's entry, so actionAt never hands out a function that
    // cannot be called.
    if (action) actions_[frame] = std::move(action);
    else actions_.erase(frame);
    return *this;
}

// The child's type name is not looked up here, so types may be defined in any order;
// Library::problems() reports names that stay unknown.
ClipType& ClipType::place(Placement placement) {
    checkFrame(placement.first);
    checkFrame(placement.last);
    if (placement.last < placement.first)
        throw std::invalid_argument("clip type " + name_ + ": placement span ends before it starts");
    placements_.push_back(std::move(placement));
    return *this;
}

ClipType& ClipType::drawing(int frame, Drawing drawing) {
    return drawingSpan(frame, frame, std::move(drawing));
}

namespace {

// Kept for the whole run: without the slack a drawing's vectors grew with.
void shrink(Drawing& drawing) {
    drawing.shrink_to_fit();
    for (Primitive& p : drawing) {
        p.points.shrink_to_fit();
        p.text.shrink_to_fit();
    }
}

} // namespace

ClipType::Look& ClipType::newLook() {
    // Look numbers are the index plus one in 16 bits. The limit lets the last look be number
    // 65535; one more would wrap to 0, which means no drawing.
    if (looks_.size() >= 0xffff) throw std::length_error("clip type " + name_ + " has too many drawings");
    return *looks_.emplace_back(std::make_unique<Look>());
}

std::uint16_t ClipType::addLook(Drawing drawing) {
    Look& l = newLook();
    // Filling the look inside call_once marks it as made, so madeLook later skips its maker, which
    // is empty here.
    std::call_once(l.made, [&] {
        l.drawing = std::move(drawing);
        shrink(l.drawing);
        l.bounds = boundsOf(l.drawing);
    });
    return static_cast<std::uint16_t>(looks_.size());
}

std::uint16_t ClipType::addLook(DrawingMaker make) {
    newLook().make = std::move(make);
    return static_cast<std::uint16_t>(looks_.size());
}

// The look must not be 0, since its index is look - 1; callers test for that first. If the maker
// throws, call_once leaves the flag unset and the next request runs it again.
const ClipType::Look& ClipType::madeLook(std::uint16_t look) const {
    Look& l = *looks_[look - 1];
    std::call_once(l.made, [&l] {
        l.drawing = l.make();
        shrink(l.drawing);
        l.bounds = boundsOf(l.drawing);
        // Dropping the maker frees whatever it captured; the finished drawing replaces it.
        l.make = nullptr;
    });
    return l;
}

ClipType& ClipType::drawingSpan(int first, int last, Drawing drawing) {
    // Both ends are checked before addLook, so a frame out of range adds no look.
    checkFrame(first);
    checkFrame(last);
    return showOn(first, last, addLook(std::move(drawing)));
}

ClipType& ClipType::drawing(int frame, DrawingMaker make) { return drawingSpan(frame, frame, std::move(make)); }

ClipType& ClipType::drawingSpan(int first, int last, DrawingMaker make) {
    checkFrame(first);
    checkFrame(last);
    return showOn(first, last, addLook(std::move(make)));
}

ClipType& ClipType::showOn(int first, int last, std::uint16_t look) {
    framesGetLooks();
    // This overwrites what the frames showed before, so a drawing given after drawingAll still
    // replaces it on its own frames.
    for (int f = first; f <= last; ++f) lookOfFrame_[static_cast<std::size_t>(f - 1)] = look;
    return *this;
}

ClipType& ClipType::drawingAll(Drawing drawing) { return showWhereNone(addLook(std::move(drawing))); }

ClipType& ClipType::drawingAll(DrawingMaker make) { return showWhereNone(addLook(std::move(make))); }

// Only frames still at 0 are filled. With 5 frames, a first drawing on frames 2 to 3 is look 1; a
// drawingAll after it is look 2, and the frames read 2, 1, 1, 2, 2. Frames filled here count as
// taken for a second drawingAll.
ClipType& ClipType::showWhereNone(std::uint16_t look) {
    framesGetLooks();
    for (auto& l : lookOfFrame_)
        if (l == 0) l = look;
    return *this;
}

void ClipType::framesGetLooks() {
    if (lookOfFrame_.empty()) lookOfFrame_.assign(static_cast<std::size_t>(frames_), 0);
}

// The frame must already be within 1 to frames_; drawingAt and boundsAt check it before calling.
std::uint16_t ClipType::lookAt(int frame) const {
    return lookOfFrame_.empty() ? 0 : lookOfFrame_[static_cast<std::size_t>(frame - 1)];
}

ClipType& ClipType::rerunWhenShown(int frame, RerunTest when) {
    checkFrame(frame);
    if (!when) when = [](const Clip&) { return true; };
    rerun_[frame] = std::move(when);
    return *this;
}

ClipType& ClipType::textField(TextStyle style, std::string initialText) {
    textStyle_ = style;
    initialText_ = std::move(initialText);
    return *this;
}

ClipType& ClipType::litWhen(LitTest when, DrawingMaker look) {
    litWhen_ = std::move(when);
    // Without a test no look is added and litLook_ is 0, which keeps lit() from calling an empty
    // function.
    litLook_ = litWhen_ ? addLook(std::move(look)) : 0;
    return *this;
}

std::optional<int> ClipType::frameOf(std::string_view label) const {
    auto it = labels_.find(label);
    if (it == labels_.end()) return std::nullopt;
    return it->second;
}

std::string_view ClipType::labelAt(int frame) const {
    const auto it = labelOfFrame_.find(frame);
    if (it == labelOfFrame_.end()) return {};
    return it->second;
}

std::string_view ClipType::currentLabel(int frame) const {
    // upper_bound finds the first label after the frame, and the one before that is current. With
    // labels on frames 1 and 10, frame 7 finds 10 and steps back to 1. A frame ahead of the first
    // label has none.
    auto it = labelOfFrame_.upper_bound(std::min(frame, frames_));
    if (it == labelOfFrame_.begin()) return {};
    return std::prev(it)->second;
}

const Action* ClipType::actionAt(int frame) const {
    const auto it = actions_.find(frame);
    return it == actions_.end() ? nullptr : &it->second;
}

const Drawing* ClipType::drawingAt(int frame) const {
    if (frame < 1 || frame > frames_) return nullptr;
    const std::uint16_t look = lookAt(frame);
    return look ? &madeLook(look).drawing : nullptr;
}

bool ClipType::lit(const Clip& clip) const { return litLook_ && litWhen_(clip); }

const Drawing* ClipType::drawingFor(const Clip& clip) const {
    // The lit test is asked on every call, so the answer can change while the clip stays on one
    // frame.
    if (lit(clip)) return &madeLook(litLook_).drawing;
    return drawingAt(clip.frame());
}

std::optional<Rect> ClipType::boundsAt(int frame) const {
    if (frame < 1 || frame > frames_) return std::nullopt;
    // The field's box is its hit and overlap area on every frame without a drawing of its own.
    const std::uint16_t look = lookAt(frame);
    if (look) {
        // A drawing without bounds falls through to the text field's box, just as a frame with no
        // drawing does.
        if (const auto& box = madeLook(look).bounds) return box;
    }
    if (textStyle_) return textStyle_->box;
    return std::nullopt;
}

bool ClipType::rerunsWhenShown(const Clip& clip, int frame) const {
    if (frame < 1 || frame > frames_) return false;
    const auto it = rerun_.find(frame);
    return it != rerun_.end() && it->second && it->second(clip);
}

ClipType& Library::define(std::string name, int frames) {
    if (types_.count(name)) throw std::invalid_argument("clip type defined twice: " + name);
    // The type is made before the map gets an entry, so a bad frame count throws without leaving
    // the name taken. The returned reference stays valid as more types are added, because the
    // entry owns the type through a pointer.
    auto type = std::make_unique<ClipType>(name, frames);
    ClipType& ref = *type;
    types_[std::move(name)].type = std::move(type);
    return ref;
}

void Library::defineLater(std::string name, int frames, TypeBody body) {
    if (types_.count(name)) throw std::invalid_argument("clip type defined twice: " + name);
    // Checked now, as a type defined at once is.
    if (frames < 1) throw std::invalid_argument("clip type " + name + " needs at least one frame");
    // The entry is filled in place because its once_flag can be neither copied nor moved.
    Entry& entry = types_[std::move(name)];
    entry.frames = frames;
    entry.body = std::move(body);
}

const ClipType& Library::built(const std::string& name, const Entry& entry) {
    std::call_once(entry.made, [&] {
        // True for a type made by define(), which has no body to run. It is also true after a body
        // threw: call_once then lets a later call in again, and the type already exists.
        if (entry.type) return;
        // Taken out first: a body that throws is not run again, and its type stays as far as it got.
        TypeBody body = std::move(entry.body);
        entry.body = nullptr;
        entry.type = std::make_unique<ClipType>(name, entry.frames);
        body(*entry.type);
    });
    return *entry.type;
}

const ClipType& Library::type(std::string_view name) const {
    auto it = types_.find(name);
    if (it == types_.end()) throw std::out_of_range("no clip type " + std::string(name));
    return built(it->first, it->second);
}

bool Library::has(std::string_view name) const { return types_.find(name) != types_.end(); }

std::vector<std::string> Library::typeNames() const {
    std::vector<std::string> out;
    out.reserve(types_.size());
    for (const auto& entry : types_) out.push_back(entry.first);
    return out;
}

std::vector<std::string> Library::problems() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : types_) {
        // Asking for the placements builds the type, so an exception from a deferred body comes
        // out of this check.
        const auto& ps = built(name, entry).placements();
        for (std::size_t i = 0; i < ps.size(); ++i) {
            const Placement& p = ps[i];
            if (!has(p.type)) out.push_back(name + " places unknown type " + p.type);
            if (p.name.empty()) continue;
            // Two placements of one name may not share a frame: a path would be ambiguous.
            for (std::size_t j = i + 1; j < ps.size(); ++j) {
                const Placement& q = ps[j];
                // Spans include both ends: 1 to 5 and 5 to 8 share frame 5 and are reported, while
                // 1 to 4 and 5 to 8 are not. Each clashing pair gives its own line.
                if (q.name == p.name && q.first <= p.last && p.first <= q.last)
                    out.push_back(name + " places two " + p.name + " on one frame");
            }
        }
    }
    return out;
}

} // namespace qv
