#pragma once
// The runtime: owns the clip tree, runs the three-phase tick, dispatches events between ticks over
// snapshots of the listeners, keeps the drag and frees removed clips once the outermost call returns.
//
// The tick:
//   1. advance every clip that was on screen and playing when the tick began (children reconcile at
//      once on each arrival; no action runs);
//   2. run the per-frame handlers in registration order;
//   3. run the arrival actions of phase 1 (and of the children it created), children before parents,
//      siblings in placement order; one whose clip moved or left since is dropped.

#include "engine/abort_log.h"
#include "engine/clip.h"
#include "engine/clip_type.h"
#include "engine/drawing.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Whatever the program hands to its clips (the platform's services); the engine only carries it.
class RuntimeContext {
public:
    virtual ~RuntimeContext() = default;
};

enum class Key { Back, Other };

// The stage size in logical pixels and the one frame rate of the whole program.
inline constexpr double kStageWidth = 800;
inline constexpr double kStageHeight = 480;
inline constexpr int kFramesPerSecond = 24;

class Runtime {
public:
    Runtime(const Library& library, std::string rootType, RuntimeContext* context = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Creates the root on its frame 1 and runs the first arrival actions.
    void start();
    Clip& root() const;
    const Library& library() const { return library_; }
    RuntimeContext* context() const { return context_; }
    std::uint64_t ticks() const { return ticks_; }

    void tick();

    // Events, each handled between ticks.
    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    void keyDown(Key key);
    void activate();
    void deactivate();
    // Runs outside work (a network report, a web-view change) as an event of its own.
    void deliver(const std::function<void()>& work);
    // Taps a button directly, as a press and release at its box's centre that it alone can take.
    void tapButton(Clip& button);

    // The pointer as last seen, and the key of the key event being dispatched.
    Point pointer() const { return pointer_; }
    bool pointerDown() const { return pointerDown_; }
    Key currentKey() const { return currentKey_; }

    // The button the held pointer went down on (none once it is released or the button is gone), and
    // whether the pointer is over it still, so that letting go now would click it.
    const Clip* pressedButton() const { return pressedButton_; }
    bool pointerOverPressedButton() const;

    // The topmost shown, bound button under a stage point, the dragged clip excepted.
    Clip* buttonAt(Point p) const;
    Clip* dragged() const { return dragged_; }

    // The actions and handlers that ended on ActionAborted, with where and why.
    AbortLog& aborts() { return aborts_; }
    const AbortLog& aborts() const { return aborts_; }

    // Called at the end of every outermost tick or event (records commit there).
    void onSettled(std::function<void()> hook);

    // Visits every clip on screen in draw order (parents before children).
    void forEachClip(const std::function<void(Clip&)>& visit) const;

    // The most nested arrivals one call may make before it is ended as a failed action.
    static constexpr int kNestingCap = 300;

private:
    friend class Clip;

    struct Listener {
        Clip* owner;
        Listen kind;
        std::string name;
        std::shared_ptr<Handler> handler;
        bool alive = true;
    };

    // Tree work.
    std::unique_ptr<Clip> makeClip(const ClipType& type, Clip* parent, const Placement* placement, int index);
    void jump(Clip& clip, int target, bool play);
    void reconcile(Clip& clip, std::vector<Clip*>* created);
    void runCreated(const std::vector<Clip*>& created);
    void click(Clip& button);
    void detach(Clip& clip);
    void arrive(Clip& clip);                        // the arrival work of a jump made now
    void runPending();
    void runFrameAction(Clip& clip);
    void runHandler(Clip& owner, const Handler& handler);
    void noteAbort(const Clip* clip, int frame, const ActionAborted& aborted);

    // Listeners.
    void addListener(Clip& owner, Listen kind, const std::string& name, Handler handler);
    void removeListener(Clip& owner, Listen kind, std::string_view name);
    bool hasListener(const Clip& owner, Listen kind, std::string_view name) const;
    void dispatch(Listen kind);

    // Drag.
    void followPointer();
    void startDrag(Clip& clip);
    void stopDrag(Clip& clip);

    // Every entry point is one of these; the outermost frees removed clips and runs the hooks.
    class Scope;
    void settle();

    const Library& library_;
    std::string rootType_;
    RuntimeContext* context_;
    std::unique_ptr<Clip> root_;
    std::uint64_t ticks_ = 0;
    int depth_ = 0;
    int nesting_ = 0;

    std::vector<std::shared_ptr<Listener>> listeners_;
    std::vector<std::unique_ptr<Clip>> removed_;
    std::vector<std::function<void()>> settledHooks_;
    AbortLog aborts_;

    Point pointer_;
    bool pointerDown_ = false;
    Clip* pressedButton_ = nullptr;
    Clip* dragged_ = nullptr;
    Key currentKey_ = Key::Other;
};

} // namespace qv
