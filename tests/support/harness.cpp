#include "tests/support/harness.h"

#include "app/app_library.h"

namespace qv::test {

const Library& appLibrary() {
    static const Library library = [] {
        Library l;
        defineApp(l);
        return l;
    }();
    return library;
}

App::App(std::filesystem::path recordsFile) : TestSession(appLibrary(), appRootType(), std::move(recordsFile)) {}

} // namespace qv::test
