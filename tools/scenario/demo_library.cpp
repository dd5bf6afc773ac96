/*
 * Enters the demonstration clip types in a library: a text field, a bell that binds its own
 * handler, and a ten-frame root that places one of each. The bell reaches its counter through its
 * parent, so it depends on the root having a child named `score`.
 */
#include "tools/scenario/demo_library.h"

#include "engine/clip.h"
#include "engine/number_text.h"
#include "engine/runtime.h"
#include "platform/services.h"

namespace qv::scenario {

void defineDemo(Library& library) {
    library.define("DemoScore", 1).textField({{0, 0, 80, 30}, 24, {0, 0, 0, 255}, Align::Left}, "0");
    library.define("DemoBell", 1).drawingAll({draw::ellipse({0, 0, 60, 60}, {250, 200, 40, 255})}).action(1, [](Clip& bell) {
        bell.bind("ringBell", [](Clip& self) {
            Services& s = services(self);
            s.audio.play("DemoBellSound", 1);
            Clip& score = self.parent().child("score");
            // The field's text is the count itself. It is raised first and then read back for the
            // record, so what is saved matches what is shown.
            score.setText(numtext::raised(score.text()));
            s.records.set("demoScore", "gameinfo", score.text());
        });
    });
    library.define(kDemoRoot, 10)
        .label(10, "rest")
        .place({.type = "DemoBell", .name = "bell", .first = 1, .last = 10, .x = 370, .y = 210})
        .place({.type = "DemoScore", .name = "score", .first = 1, .last = 10, .x = 20, .y = 20})
        .action(1, [](Clip& root) {
            services(root).audio.play("DemoHello", 0.5);
            root.listen(Listen::KeyDown, "back", [](Clip& self) {
                // The listener hears other keys too, hence the test before logging.
                if (self.runtime().currentKey() == Key::Back) services(self).log.line("back key on the demo");
            });
        })
        .action(10, [](Clip& root) { root.stop(); });
}

} // namespace qv::scenario
