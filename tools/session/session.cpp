#include "tools/session/session.h"

#include "engine/number_text.h"

#include <sstream>

namespace qv {

Session::Session(const Library& library, std::string rootType, std::filesystem::path recordsFile)
    : platform_(std::make_unique<HeadlessPlatform>(std::move(recordsFile))),
      runtime_(std::make_unique<Runtime>(library, std::move(rootType), &platform_->services())) {
    // The clock outlives the runtime by a little: services traced while it is torn down read tick 0.
    platform_->trace.setClock([this] { return runtime_ ? runtime_->ticks() : 0; });
#ifdef QV_MAKER_SITE
    platform_->services().makerSite = QV_MAKER_SITE;
#endif
    runtime_->onSettled([this] { platform_->services().records.commit(); });
}

Session::~Session() {
    // Tear the tree down while the trace can still tell the tick.
    if (runtime_) {
        const auto last = runtime_->ticks();
        platform_->trace.setClock([last] { return last; });
    }
    runtime_.reset();
    platform_.reset();
}

void Session::presetRecord(const std::string& name, const std::string& text) {
    platform_->store().set(name, "gameinfo", text);
    platform_->store().commit();
}

void Session::setArchitecture(const std::string& architecture) { platform_->life.setArchitecture(architecture); }
void Session::queueRandom(double r) { platform_->random.queue(r); }
void Session::setMakerSite(const std::string& site) { platform_->services().makerSite = site; }

void Session::start() {
    started_ = true;
    runtime_->start();
}

void Session::tick(int n) {
    for (int i = 0; i < n; ++i) runtime_->tick();
}

Clip* Session::button(std::string_view name) const {
    Clip* found = nullptr;
    runtime_->forEachClip([&](Clip& c) {
        if (found || !c.bound() || !c.shown()) return;
        if (c.name() == name || c.boundTo(name)) found = &c;
    });
    return found;
}

bool Session::tap(std::string_view name) {
    Clip* b = button(name);
    if (!b) return false;
    runtime_->tapButton(*b);
    return true;
}

void Session::press(double x, double y) { runtime_->press(x, y); }
void Session::move(double x, double y) { runtime_->move(x, y); }
void Session::release(double x, double y) { runtime_->release(x, y); }
void Session::key(Key key) { runtime_->keyDown(key); }
void Session::activate() { runtime_->activate(); }
void Session::deactivate() { runtime_->deactivate(); }

void Session::reportReachability(bool up) {
    runtime_->deliver([&] { platform_->network.report(up); });
}

bool Session::changeLocation(const std::string& location) {
    bool changed = false;
    runtime_->deliver([&] { changed = platform_->network.changeLocation(location); });
    return changed;
}

Clip& Session::clip(std::string_view path) const { return runtime_->root().at(path); }

Clip* Session::find(std::string_view path) const noexcept {
    try {
        return &clip(path);
    } catch (const ActionAborted&) {
        return nullptr;
    }
}

std::string Session::describe(std::string_view path) const {
    const Clip* c = find(path);
    if (!c) return "no clip";
    std::ostringstream out;
    out << "frame " << c->frame() << " label \"" << c->label() << "\" " << (c->playing() ? "playing" : "stopped")
        << " " << (c->visible() ? "visible" : "hidden") << " x " << numtext::write(c->x()) << " y "
        << numtext::write(c->y()) << " text \"" << c->text() << "\"";
    return out.str();
}

std::string Session::field(std::string_view holderField) const {
    return clip("PlayerInfoHolder/" + std::string(holderField)).text();
}

std::vector<std::string> Session::sounds(std::size_t fromLine) const {
    std::vector<std::string> out;
    const auto& lines = platform_->trace.lines();
    for (std::size_t i = fromLine; i < lines.size(); ++i) {
        const std::string& t = lines[i].text;
        if (t.rfind("sound ", 0) == 0) out.push_back(t.substr(6, t.rfind(' ') - 6));
    }
    return out;
}

} // namespace qv
