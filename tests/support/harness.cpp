/*
 * Builds the test app from the program's library and root type.
 */
#include "tests/support/harness.h"

#include "app/app_library.h"

namespace qv::test {

App::App(std::filesystem::path recordsFile) : TestSession(appLibrary(), appRootType(), std::move(recordsFile)) {}

} // namespace qv::test
