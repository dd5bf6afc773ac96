#include "shell/random_pick.h"

#include "platform/services.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qv::shell {

int pickedFrame(double r, int frames) {
    const double k = std::floor(r * frames) + 1;
    if (!(k >= 1)) return 1;  // also a NaN from a broken source
    return static_cast<int>(std::min<double>(k, frames));
}

ClipType& definePickClip(Library& library, const std::string& className, int frames, LandingWork work) {
    if (frames < 1) throw std::invalid_argument("a pick clip needs at least one frame");
    ClipType& type = library.define(className, frames);
    auto land = [work](Clip& c, int frame) {
        c.stop();
        if (work) work(c, frame);
    };
    type.action(1, [land, frames](Clip& c) {
        const int k = pickedFrame(services(c).random.next(), frames);
        if (k == 1) {
            land(c, 1);
            return;
        }
        // Made from this frame's own action, so frame k's arrival runs once this action has ended;
        // nothing of frame 1's landing work applies.
        c.gotoAndStop(k);
    });
    for (int f = 2; f <= frames; ++f) type.action(f, [land, f](Clip& c) { land(c, f); });
    type.rerunWhenShown(1);
    return type;
}

} // namespace qv::shell
