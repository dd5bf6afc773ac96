/*
 * Runs a tree of clips: ticks and outside events enter here, move clips between frames, create or
 * remove their children and call their actions and handlers. Ticks, events and jumps open a Scope,
 * and removed clips stay in memory until the outermost one closes, so clip pointers gathered
 * earlier in the call can still be tested. attached_ then tells whether a clip has left, and the
 * moves_ counter whether it has moved since it was queued. start must run before tick or root,
 * because both dereference root_.
 */
#include "engine/runtime.h"

#include <algorithm>

namespace qv {

// Every entry point (tick, event, jump from outside) opens a scope; when the outermost one closes,
// removed clips are freed and the settled hooks run.
class Runtime::Scope {
public:
    // A jump made by a handler during a tick takes depth_ from 1 to 2 and back to 1, so nothing is
    // freed under the running handler.
    explicit Scope(Runtime& rt) : rt_(rt) { ++rt_.depth_; }
    ~Scope() {
        if (--rt_.depth_ == 0) rt_.settle();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Runtime& rt_;
};

namespace {

// Counts nested arrivals; past the cap the innermost action ends as a failed one.
class Nesting {
public:
    explicit Nesting(int& depth) : depth_(depth) {
        // The count is undone before throwing because a destructor does not run for an object
        // whose constructor threw. With the cap at 300, the 301st nested arrival throws.
        if (++depth_ > Runtime::kNestingCap) {
            --depth_;
            throw ActionAborted("too many nested arrivals");
        }
    }
    ~Nesting() { --depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    int& depth_;
};

// The walk iterates the live child lists, so visit must not add or remove clips; code that runs
// actions collects pointers first and calls them after the walk.
template <class F>
void postOrder(Clip& clip, const F& visit) {
    for (const auto& c : clip.children()) postOrder(*c, visit);
    visit(clip);
}

template <class F>
void preOrder(Clip& clip, const F& visit) {
    visit(clip);
    for (const auto& c : clip.children()) preOrder(*c, visit);
}

} // namespace

Runtime::Runtime(const Library& library, std::string rootType, RuntimeContext* context)
    : library_(library), rootType_(std::move(rootType)), context_(context) {}

Runtime::~Runtime() {
    // Listeners hold raw owner pointers, so they go before the clips. The clips are destroyed here
    // while the other members, such as the abort log, still exist.
    listeners_.clear();
    removed_.clear();
    root_.reset();
}

Clip& Runtime::root() const { return *root_; }

void Runtime::start() {
    Scope scope(*this);
    root_ = makeClip(library_.type(rootType_), nullptr, nullptr, -1);
    runPending();
}

// Builds the whole subtree, as reconcile calls back here for each child, but runs no action.
// pendingMove_ records the move count the arrival belongs to, so that a later jump makes it stale.
std::unique_ptr<Clip> Runtime::makeClip(const ClipType& type, Clip* parent, const Placement* placement, int index) {
    auto clip = std::make_unique<Clip>(*this, type, parent, placement ? placement->name : std::string(), index);
    if (placement) clip->setPosition(placement->x, placement->y);
    clip->moves_ = 1;
    clip->pending_ = true;
    clip->pendingMove_ = clip->moves_;
    reconcile(*clip, nullptr);
    return clip;
}

// Brings the children in line with the frame shown: those whose span it leaves go at once, with all
// they hold; those whose span it enters are made on their frame 1, pending their first action.
void Runtime::reconcile(Clip& clip, std::vector<Clip*>* created) {
    // A child whose span holds both the old and the new frame is kept with its state: with a span
    // of 2 to 5, going from 3 to 5 keeps it and going to 6 removes it. Callers that pass null for
    // created leave the new clips to runPending.
    const int f = clip.frame_;
    const auto& places = clip.type_->placements();
    auto& kids = clip.children_;
    for (auto it = kids.begin(); it != kids.end();) {
        const Placement& p = places[static_cast<std::size_t>((*it)->placementIndex_)];
        if (f >= p.first && f <= p.last) {
            ++it;
            continue;
        }
        detach(**it);
        removed_.push_back(std::move(*it));
        it = kids.erase(it);
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Placement& p = places[i];
        if (f < p.first || f > p.last) continue;
        const int index = static_cast<int>(i);
        if (std::any_of(kids.begin(), kids.end(), [&](const auto& k) { return k->placementIndex_ == index; }))
            continue;
        auto child = makeClip(library_.type(p.type), &clip, &p, index);
        if (created) postOrder(*child, [&](Clip& c) { created->push_back(&c); });
        // Draw order: by depth, then by placement.
        auto pos = std::upper_bound(kids.begin(), kids.end(), child, [&](const auto& a, const auto& b) {
            const int da = places[static_cast<std::size_t>(a->placementIndex_)].depth;
            const int db = places[static_cast<std::size_t>(b->placementIndex_)].depth;
            return da != db ? da < db : a->placementIndex_ < b->placementIndex_;
        });
        kids.insert(pos, std::move(child));
    }
}

// Cuts a whole subtree off from events before it is freed. Listeners are marked dead as well as
// erased, since a running dispatch may still hold them in its snapshot.
void Runtime::detach(Clip& clip) {
    preOrder(clip, [&](Clip& c) {
        c.attached_ = false;
        c.pending_ = false;
        c.deferredArrival_ = false;
        c.bindings_.clear();
        c.kept_.clear();
        if (dragged_ == &c) dragged_ = nullptr;
        if (pressedButton_ == &c) pressedButton_ = nullptr;
    });
    for (auto& l : listeners_)
        if (!l->owner->attached_) l->alive = false;
    std::erase_if(listeners_, [](const auto& l) { return !l->alive; });
}

void Runtime::jump(Clip& clip, int target, bool play) {
    if (!clip.attached_) return;
    Scope scope(*this);
    // Already there: only the play flag changes. moves_ stays as it was, so an arrival still
    // pending for this frame is not lost.
    if (target == clip.frame_ && !clip.type_->rerunsWhenShown(clip, target)) {
        clip.playing_ = play;
        return;
    }
    clip.playing_ = play;
    // Makes a queued advance or arrival of this clip stale; the jump takes care of the arrival
    // itself.
    ++clip.moves_;
    clip.pending_ = false;
    std::vector<Clip*> created;
    if (target != clip.frame_) {
        clip.frame_ = target;
        reconcile(clip, &created);
    }
    if (clip.runningOwnAction_ > 0) {
        // The clip's own action made this jump: the arrival waits until that action ends.
        clip.deferredArrival_ = true;
        clip.deferredCreated_.insert(clip.deferredCreated_.end(), created.begin(), created.end());
        return;
    }
    Nesting nesting(nesting_);
    runCreated(created);
    if (clip.attached_) runFrameAction(clip);
}

void Runtime::runCreated(const std::vector<Clip*>& created) {
    for (Clip* c : created) {
        if (!c->attached_ || !c->pending_ || c->moves_ != c->pendingMove_) continue;
        c->pending_ = false;
        runFrameAction(*c);
    }
}

// Runs the action of the current frame, then follows the jumps that action made on its own clip in
// a loop instead of by recursion. If the action on frame 1 jumps to 5, the children are reconciled
// at once but the arrival waits; when the action returns, the new children run first and the next
// round runs frame 5.
void Runtime::runFrameAction(Clip& clip) {
    int frame = clip.frame_;
    for (int round = 0; round < kNestingCap; ++round) {
        if (const Action* action = clip.type_->actionAt(frame)) {
            ++clip.runningOwnAction_;
            try {
                (*action)(clip);
            } catch (const ActionAborted& aborted) {
                // Ends this action only; what it did stands.
                noteAbort(&clip, frame, aborted);
            }
            --clip.runningOwnAction_;
        }
        if (!clip.deferredArrival_ || clip.runningOwnAction_ > 0 || !clip.attached_) return;
        clip.deferredArrival_ = false;
        std::vector<Clip*> created;
        created.swap(clip.deferredCreated_);
        runCreated(created);
        // Stops when the clip is back on the frame just run, so a jump to its own frame cannot
        // loop here.
        if (!clip.attached_ || clip.frame_ == frame) return;
        frame = clip.frame_;
    }
}

void Runtime::runPending() {
    std::vector<std::pair<Clip*, std::uint64_t>> due;
    postOrder(*root_, [&](Clip& c) {
        if (c.pending_) due.emplace_back(&c, c.pendingMove_);
    });
    for (auto [c, move] : due) {
        if (!c->attached_ || !c->pending_ || c->moves_ != move) continue;
        c->pending_ = false;
        runFrameAction(*c);
    }
}

void Runtime::tick() {
    Scope scope(*this);
    ++ticks_;
    // 1. Advance what was playing when the tick began.
    std::vector<std::pair<Clip*, std::uint64_t>> playing;
    preOrder(*root_, [&](Clip& c) {
        if (c.playing_) playing.emplace_back(&c, c.moves_);
    });
    for (auto [c, move] : playing) {
        if (!c->attached_ || !c->playing_ || c->moves_ != move) continue;
        const int count = c->type_->frameCount();
        // A single-frame clip has nowhere to go, so it makes no new arrival and its action is not
        // repeated on each tick.
        if (count == 1) continue;
        c->frame_ = c->frame_ >= count ? 1 : c->frame_ + 1;
        ++c->moves_;
        reconcile(*c, nullptr);
        c->pending_ = true;
        c->pendingMove_ = c->moves_;
    }
    // 2. Per-frame handlers.
    dispatch(Listen::EnterFrame);
    // 3. Arrival actions, children before parents.
    runPending();
}

void Runtime::runHandler(Clip& owner, const Handler& handler) {
    // Taken first, since the handler may move the clip before it aborts.
    const int frame = owner.frame_;
    try {
        handler(owner);
    } catch (const ActionAborted& aborted) {
        // Ends this handler only.
        noteAbort(&owner, frame, aborted);
    }
}

void Runtime::noteAbort(const Clip* clip, int frame, const ActionAborted& aborted) {
    aborts_.add({ticks_, clip ? clip->pathText() : std::string(), frame, aborted.what()});
}

void Runtime::addListener(Clip& owner, Listen kind, const std::string& name, Handler handler) {
    // A second registration with the same owner, kind and name is ignored; the first handler
    // stays.
    if (hasListener(owner, kind, name)) return;
    listeners_.push_back(std::make_shared<Listener>(Listener{&owner, kind, name, std::make_shared<Handler>(std::move(handler))}));
}

void Runtime::removeListener(Clip& owner, Listen kind, std::string_view name) {
    for (auto& l : listeners_)
        if (l->owner == &owner && l->kind == kind && l->name == name) l->alive = false;
    std::erase_if(listeners_, [](const auto& l) { return !l->alive; });
}

bool Runtime::hasListener(const Clip& owner, Listen kind, std::string_view name) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& l) {
        return l->owner == &owner && l->kind == kind && l->name == name && l->alive;
    });
}

// Handlers added during the dispatch wait for the next one, and those removed during it are
// skipped through alive. The shared pointers keep a handler in existence while it runs, even when
// it removes itself.
void Runtime::dispatch(Listen kind) {
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (const auto& l : listeners_)
        if (l->kind == kind) snapshot.push_back(l);
    for (const auto& l : snapshot) {
        if (!l->alive || !l->owner->attached_) continue;
        const auto handler = l->handler;
        runHandler(*l->owner, *handler);
    }
}

void Runtime::followPointer() {
    if (!dragged_) return;
    // Positions are relative to the parent: a pointer at (300,200) with the parent at (100,50)
    // gives (200,150). The clip's own origin lands on the pointer, whatever point was grabbed.
    const Point origin = dragged_->parent_ ? dragged_->parent_->stagePosition() : Point{};
    dragged_->setPosition(pointer_.x - origin.x, pointer_.y - origin.y);
}

void Runtime::startDrag(Clip& clip) {
    dragged_ = &clip;
    followPointer();
}

void Runtime::stopDrag(Clip& clip) {
    if (dragged_ == &clip) dragged_ = nullptr;
}

// Walks in draw order and keeps the last hit, which is the topmost. Skipping a hidden or dragged
// clip skips its children too.
Clip* Runtime::buttonAt(Point p) const {
    Clip* found = nullptr;
    std::function<void(Clip&)> visit = [&](Clip& c) {
        if (!c.visible_ || &c == dragged_) return;
        if (c.bound()) {
            if (auto box = c.bounds(); box && box->contains(p)) found = &c;
        }
        for (const auto& k : c.children_) visit(*k);
    };
    if (root_) visit(*root_);
    return found;
}

bool Runtime::pointerOverPressedButton() const {
    return pressedButton_ && pointerDown_ && pressedButton_->attached_ && buttonAt(pointer_) == pressedButton_;
}

void Runtime::click(Clip& button) {
    // Copied because a handler may change the bindings, and detaching the button clears them.
    std::vector<std::shared_ptr<Handler>> handlers;
    for (const auto& b : button.bindings_) handlers.push_back(b.handler);
    for (const auto& h : handlers) {
        if (!button.attached_) return;
        runHandler(button, *h);
    }
}

void Runtime::press(double x, double y) {
    Scope scope(*this);
    pointer_ = {x, y};
    pointerDown_ = true;
    followPointer();
    pressedButton_ = buttonAt(pointer_);
    dispatch(Listen::PointerDown);
}

void Runtime::move(double x, double y) {
    Scope scope(*this);
    pointer_ = {x, y};
    followPointer();
}

void Runtime::release(double x, double y) {
    Scope scope(*this);
    pointer_ = {x, y};
    pointerDown_ = false;
    followPointer();
    // The PointerUp handlers run with no pressed button set, and before the hit test, so a drag
    // they stop no longer hides its clip from buttonAt. They may also remove the button, hence the
    // attached_ check.
    Clip* pressed = pressedButton_;
    pressedButton_ = nullptr;
    dispatch(Listen::PointerUp);
    if (pressed && pressed->attached_ && buttonAt(pointer_) == pressed) click(*pressed);
}

void Runtime::tapButton(Clip& button) {
    Scope scope(*this);
    const auto box = button.bounds();
    // A box {100,40,60,20} puts the pointer at (130,50). No hit test follows, so a button covered
    // by another still gets its click.
    pointer_ = box ? Point{box->x + box->w / 2, box->y + box->h / 2} : button.stagePosition();
    pointerDown_ = true;
    followPointer();
    dispatch(Listen::PointerDown);
    pointerDown_ = false;
    dispatch(Listen::PointerUp);
    if (button.attached_ && button.bound() && button.shown()) click(button);
}

void Runtime::keyDown(Key key) {
    Scope scope(*this);
    currentKey_ = key;
    dispatch(Listen::KeyDown);
    currentKey_ = Key::Other;
}

void Runtime::activate() {
    Scope scope(*this);
    dispatch(Listen::Activate);
}

void Runtime::deactivate() {
    Scope scope(*this);
    dispatch(Listen::Deactivate);
}

void Runtime::deliver(const std::function<void()>& work) {
    Scope scope(*this);
    try {
        work();
    } catch (const ActionAborted& aborted) {
        noteAbort(nullptr, 0, aborted);
    }
}

void Runtime::onSettled(std::function<void()> hook) { settledHooks_.push_back(std::move(hook)); }

void Runtime::forEachClip(const std::function<void(Clip&)>& visit) const {
    if (!root_) return;
    std::function<void(Clip&)> walk = [&](Clip& c) {
        visit(c);
        for (const auto& k : c.children_) walk(*k);
    };
    walk(*root_);
}

void Runtime::settle() {
    removed_.clear();
    for (const auto& hook : settledHooks_) hook();
}

} // namespace qv
