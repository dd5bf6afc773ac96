#pragma once
// The whole app on the headless platform, for tests: qv::test::App is a Session over the program's
// clip library. See tools/session/session.h for the steps and readers.

#include "tools/session/session.h"

#include <filesystem>

namespace qv::test {

// The program's clip library, built once per test process.
const Library& appLibrary();

class App : public Session {
public:
    explicit App(std::filesystem::path recordsFile = {});
};

} // namespace qv::test
