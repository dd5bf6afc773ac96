#pragma once
// A clip instance: a playhead on a clip type, with its children, visibility, position, text and
// button bindings. Instances are made and removed by the Runtime as parents move between frames.

#include "engine/action_aborted.h"
#include "engine/clip_type.h"
#include "engine/drawing.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Runtime;
class Clip;

using Handler = std::function<void(Clip& owner)>;

// What a clip can listen for. Listeners are keyed by (owner, kind, name) and end with their owner.
enum class Listen { EnterFrame, PointerDown, PointerUp, Activate, Deactivate, KeyDown };

class Clip {
public:
    Clip(Runtime& runtime, const ClipType& type, Clip* parent, std::string name, int placementIndex);
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // Identity.
    const ClipType& type() const { return *type_; }
    const std::string& name() const { return name_; }
    Runtime& runtime() const { return *runtime_; }
    bool attached() const { return attached_; }
    // "root/child/grandchild" by instance names, for messages and traces.
    std::string pathText() const;

    // Paths. Each throws ActionAborted when it does not resolve (or the clip was removed).
    Clip& parent() const;
    Clip& root() const;
    Clip& child(std::string_view name) const;
    Clip& at(std::initializer_list<std::string_view> names) const;  // children of children
    Clip& at(std::string_view slashPath) const;                      // "a/b/c"; ".." is the parent
    Clip* findChild(std::string_view name) const noexcept;           // nullptr when absent
    const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }

    // Timeline.
    int frame() const { return frame_; }
    int frameCount() const { return type_->frameCount(); }
    std::string_view label() const { return type_->currentLabel(frame_); }
    bool playing() const { return playing_; }
    void play();
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void nextFrame();
    void prevFrame();

    // Visibility and position (relative to the parent, y downward).
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    Point stagePosition() const;
    // Shown on screen: this clip and every ancestor visible.
    bool shown() const;

    // Text.
    const std::string& text() const { return text_; }
    void setText(std::string text);

    // Button bindings by handler name; binding a name twice keeps one.
    void bind(const std::string& name, Handler handler);
    void unbind(std::string_view name);
    void unbindAll();
    bool bound() const { return !bindings_.empty(); }
    bool boundTo(std::string_view name) const;
    std::vector<std::string> bindingNames() const;

    // Listeners on the stage, the tick and the app's life cycle.
    void listen(Listen kind, const std::string& name, Handler handler);
    void unlisten(Listen kind, std::string_view name);
    bool listening(Listen kind, std::string_view name) const;

    // Dragging: the clip's origin follows the pointer (in its parent's coordinates).
    void startDrag();
    void stopDrag();

    // Keeps an object (a web view, a monitor, per-instance state) alive while this clip is on screen;
    // it is released the moment the clip leaves.
    void keep(std::shared_ptr<void> object);

    // The stage box of this frame's drawing and of every clip held, hidden ones included.
    std::optional<Rect> bounds() const;
    bool hitTest(const Clip& other) const;

private:
    friend class Runtime;

    void jump(int target, bool play);
    int resolve(std::string_view label) const;
    void requireAttached() const;

    Runtime* runtime_;
    const ClipType* type_;
    Clip* parent_;
    std::string name_;
    int placementIndex_;
    std::vector<std::unique_ptr<Clip>> children_;  // in draw order

    int frame_ = 1;
    bool playing_ = true;
    bool visible_ = true;
    bool attached_ = true;
    double x_ = 0;
    double y_ = 0;
    std::string text_;

    struct Binding {
        std::string name;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Binding> bindings_;
    std::vector<std::shared_ptr<void>> kept_;

    // Arrival bookkeeping (see Runtime): a move counter, the move a pending arrival belongs to,
    // how deep this clip is in its own frame actions, and a self-jump waiting for that to end.
    std::uint64_t moves_ = 0;
    std::uint64_t pendingMove_ = 0;
    bool pending_ = false;
    int runningOwnAction_ = 0;
    bool deferredArrival_ = false;
    std::vector<Clip*> deferredCreated_;  // children made by self-jumps, waiting with the arrival
};

} // namespace qv
