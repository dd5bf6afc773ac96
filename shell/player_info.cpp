#include "shell/player_info.h"

#include "engine/number_text.h"
#include "platform/services.h"

#include <string>

namespace qv::shell {

namespace {

// The controller rests before this frame until the first load sends it here; it never goes back.
constexpr int kLoadFrame = 6;

std::string fieldType(std::string_view initial) { return "PlayerInfoField_" + std::string(initial); }

void load(Clip& controller) {
    Clip& holder = controller.parent();
    Records& records = services(controller).records;
    for (const HolderField& f : kHolderFields) {
        const auto saved = records.get(f.record, kRecordProperty);
        // A record that holds nothing (never written, or empty) leaves its field as it is.
        if (saved && !saved->empty()) holder.child(f.field).setText(*saved);
    }
}

void writeFields(const Clip& holder, Records& records) {
    for (const HolderField& f : kHolderFields) records.set(f.record, kRecordProperty, holder.child(f.field).text());
    // Durable before the request's frame is over, whatever happens to the app next.
    records.commit();
}

void save(Clip& controller) { writeFields(controller.parent(), services(controller).records); }

} // namespace

void definePlayerInfo(Library& library) {
    for (const HolderField& f : kHolderFields) {
        const std::string type = fieldType(f.initial);
        if (!library.has(type)) library.define(type, 1).textField(TextStyle{}, std::string(f.initial));
    }

    library.define(kSaveControllerType, 20)
        .action(5, [](Clip& c) { c.stop(); })
        .label(kLoadFrame, std::string(kLoadLabel))
        .action(kLoadFrame, load)
        .rerunWhenShown(kLoadFrame)  // a second load request while resting here reads the records again
        .action(10, [](Clip& c) { c.stop(); })
        .label(11, std::string(kSaveLabel))
        .action(11, save)
        .action(15, [](Clip& c) { c.stop(); })
        .label(16, std::string(kSaveRequestLabel))
        .action(16, [](Clip& c) { c.gotoAndPlay(kSaveLabel); });

    ClipType& holder = library.define(kHolderType, 5);
    holder
        .action(1,
                [](Clip& c) {
                    c.setVisible(false);
                    c.play();
                })
        .action(5, [](Clip& c) { c.stop(); });
    for (const HolderField& f : kHolderFields)
        holder.place({.type = fieldType(f.initial), .name = std::string(f.field), .first = 1, .last = 5});
    holder.place({.type = kSaveControllerType, .name = std::string(kSaveControllerName), .first = 1, .last = 5});
}

bool saveBeforeQuit(const Clip& root) {
    const Clip& holder = root.child(holder::kHolderName);
    // Before the first load the fields hold their first values, not the player's: nothing is saved.
    if (holder.child(kSaveControllerName).frame() < kLoadFrame) return false;
    writeFields(holder, services(root).records);
    return true;
}

Clip& holderField(const Clip& from, std::string_view field) {
    return from.root().child(holder::kHolderName).child(field);
}

void raiseHolderField(const Clip& from, std::string_view field) {
    Clip& f = holderField(from, field);
    f.setText(numtext::raised(f.text()));
}

} // namespace qv::shell
