#pragma once
// A clip type: a timeline of frames 1..N with labels, at most one action per frame, the children it
// places on spans of its frames, and a drawing per frame. Types live in a Library and are plain data
// once defined; instances (Clip) are made from them by the Runtime.

#include "engine/drawing.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Clip;
using Action = std::function<void(Clip&)>;
// Whether a jump to a frame the clip shows runs that frame again, asked of the clip at the jump.
using RerunTest = std::function<bool(const Clip&)>;
// Whether a clip shows its type's lit look rather than its frame's drawing, asked while it is drawn;
// it only reads (a bank's state, say), never changes anything.
using LitTest = std::function<bool(const Clip&)>;
// Makes a drawing when it is first needed (drawn or asked for its bounds), so that the looks of the
// many clips a run never shows cost neither the time to work them out nor the memory to keep them.
using DrawingMaker = std::function<Drawing()>;
// Gives a clip type its labels, actions, placements and drawings when the library is first asked for
// it, so that a type nobody places costs nothing.
class ClipType;
using TypeBody = std::function<void(ClipType&)>;

// A child that the type holds on frames first..last (inclusive), at (x, y) relative to the parent.
// Children are drawn, and hit-tested, in order of depth, then of placement.
struct Placement {
    std::string type;         // the child's clip type, looked up in the library when an instance is made
    std::string name;         // instance name; may be empty
    int first = 1;
    int last = 1;
    double x = 0;
    double y = 0;
    int depth = 0;
};

// How a text field shows its text: inside its box, in one size and colour.
struct TextStyle {
    Rect box{0, 0, 100, 24};
    double fontSize = 18;
    Color color{0, 0, 0, 255};
    Align align = Align::Left;
};

class ClipType {
public:
    ClipType(std::string name, int frames);

    const std::string& name() const { return name_; }
    int frameCount() const { return frames_; }

    // Building (each returns *this so a definition reads as one statement).
    ClipType& label(int frame, std::string label);
    ClipType& action(int frame, Action action);
    ClipType& place(Placement placement);
    ClipType& drawing(int frame, Drawing drawing);
    ClipType& drawingAll(Drawing drawing);               // one drawing for every frame without its own
    ClipType& drawingSpan(int first, int last, Drawing drawing);
    // The same, made on first need: by the time a clip of this type shows the frame, or is hit-tested
    // or boxed on it, it is there, as if it had been given at once.
    ClipType& drawing(int frame, DrawingMaker make);
    ClipType& drawingSpan(int first, int last, DrawingMaker make);
    ClipType& drawingAll(DrawingMaker make);
    // A jump to this frame while shown runs it again: always, or whenever `when` holds.
    ClipType& rerunWhenShown(int frame, RerunTest when = {});
    ClipType& textField(TextStyle style, std::string initialText = "");
    // A second look, shown instead of the frame's drawing whenever `when` holds of the clip: a key lit
    // while its sound plays. It is only drawn: the frame's drawing keeps giving the hit box and bounds.
    ClipType& litWhen(LitTest when, DrawingMaker look);

    // Reading.
    std::optional<int> frameOf(std::string_view label) const;
    std::string_view labelAt(int frame) const;             // the label of exactly this frame, or ""
    std::string_view currentLabel(int frame) const;        // the nearest label at or before the frame
    const Action* actionAt(int frame) const;
    const Drawing* drawingAt(int frame) const;
    bool lit(const Clip& clip) const;                      // the lit look's test holds of the clip
    const Drawing* drawingFor(const Clip& clip) const;     // what the clip shows now: lit look or frame's
    std::optional<Rect> boundsAt(int frame) const;
    bool rerunsWhenShown(const Clip& clip, int frame) const;
    const std::vector<Placement>& placements() const { return placements_; }
    const std::optional<TextStyle>& textStyle() const { return textStyle_; }
    const std::string& initialText() const { return initialText_; }
    const std::map<std::string, int, std::less<>>& labels() const { return labels_; }

private:
    void checkFrame(int frame) const;

    std::string name_;
    int frames_;
    // A drawing and its bounds, shared by the frames that show it; a made-later one is made at most
    // once, whichever thread asks first.
    struct Look {
        DrawingMaker make;
        std::once_flag made;
        Drawing drawing;
        std::optional<Rect> bounds;
    };
    Look& newLook();
    std::uint16_t addLook(Drawing drawing);
    std::uint16_t addLook(DrawingMaker make);
    ClipType& showOn(int first, int last, std::uint16_t look);
    ClipType& showWhereNone(std::uint16_t look);
    void framesGetLooks(); // the per-frame index, made with the first drawing
    std::uint16_t lookAt(int frame) const;
    const Look& madeLook(std::uint16_t look) const;

    // Most frames of a long timeline have no label, no action and a drawing shared with their
    // neighbours: labels and actions are kept by frame, drawings once each with a small index per frame.
    std::map<std::string, int, std::less<>> labels_;
    std::map<int, std::string> labelOfFrame_;
    std::map<int, Action> actions_;
    std::vector<std::unique_ptr<Look>> looks_;             // a look stays in place once added
    std::vector<std::uint16_t> lookOfFrame_;               // index frame-1; 0 for none, else looks_ index + 1;
                                                           // empty while the type has no drawing
    LitTest litWhen_;
    std::uint16_t litLook_ = 0;                            // 0 for none, else looks_ index + 1
    std::map<int, RerunTest> rerun_;                       // frames that run again when jumped to while shown
    std::vector<Placement> placements_;
    std::optional<TextStyle> textStyle_;
    std::string initialText_;
};

// Every clip type of the program, by name.
class Library {
public:
    ClipType& define(std::string name, int frames);   // a second definition of one name is an error
    // The same, its body given when the type is first asked for (by an instance made of it, or
    // anyone else); until then only its name and frame count are kept. The body defines no type.
    void defineLater(std::string name, int frames, TypeBody body);
    const ClipType& type(std::string_view name) const; // throws std::out_of_range
    bool has(std::string_view name) const;
    // Every defined type's name, in name order (for checks over every drawing).
    std::vector<std::string> typeNames() const;
    // Every placement names a defined type and lies inside its parent's frames; labels are unique.
    // Returns the problems found, one line each; empty when the library is sound. Gives every type
    // defined later its body first.
    std::vector<std::string> problems() const;

private:
    // A type defined at once, or the body and frame count of one defined later: its ClipType is
    // made, and the body run, once, when it is first asked for (from any thread), so that until
    // then it costs little more than its name.
    struct Entry {
        mutable std::unique_ptr<ClipType> type;
        int frames = 0;
        mutable TypeBody body;
        mutable std::once_flag made;
    };
    static const ClipType& built(const std::string& name, const Entry& entry);

    std::map<std::string, Entry, std::less<>> types_;
};

} // namespace qv
