#pragma once
// Small clip types for the runtime's rules, and a log of which actions ran.

#include "engine/clip.h"
#include "engine/runtime.h"
#include "tests/support/aborts.h"

#include <memory>
#include <string>
#include <vector>

namespace qv::test {

struct Fixture {
    Library lib;
    std::vector<std::string> log;
    std::unique_ptr<Runtime> rt;

    Fixture() = default;
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;
    // An abort the test did not take from the log fails it.
    ~Fixture() {
        if (rt) failOnAborts(rt->aborts());
    }
    std::vector<AbortedAction> takeAborts() { return rt->aborts().take(); }

    // An action that notes "<name>@<frame>".
    Action note(std::string name) {
        return [this, name](Clip& c) { log.push_back(name + "@" + std::to_string(c.frame())); };
    }
    Action noteThen(std::string name, Action then) {
        return [this, name, then](Clip& c) {
            log.push_back(name + "@" + std::to_string(c.frame()));
            then(c);
        };
    }
    Runtime& start(const std::string& rootType) {
        rt = std::make_unique<Runtime>(lib, rootType);
        rt->start();
        return *rt;
    }
    Clip& root() { return rt->root(); }
};

} // namespace qv::test
