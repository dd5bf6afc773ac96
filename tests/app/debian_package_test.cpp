// The Debian package's control fields: its name, version and section, and what it needs to run: the
// libraries its programs link (read by dpkg-shlibdeps: libcurl is the fetch program's alone) and the
// two it finds only at run time.

#include "tests/app/driver/app_under_test.h"
#include "tests/app/driver/child_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> controlFields(const fs::path& package) {
    const fs::path out = fs::temp_directory_path() / ("qv-control-" + std::to_string(::getpid()) + ".txt");
    fs::remove(out);
    ChildProcess dpkg("dpkg-deb", {"-f", package.string()}, {"PATH=/usr/bin:/bin"}, out);
    EXPECT_EQ(dpkg.waitFor(std::chrono::minutes(1)), 0);
    std::map<std::string, std::string> fields;
    std::istringstream lines(readText(out));
    fs::remove(out);
    for (std::string line; std::getline(lines, line);) {
        const auto colon = line.find(": ");
        if (colon != std::string::npos && line[0] != ' ') fields[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return fields;
}

// "a (>= 1), b | c" → {a, b, c}
std::set<std::string> packageNames(const std::string& depends) {
    std::set<std::string> names;
    std::string name;
    bool inVersion = false;
    for (const char c : depends + ",") {
        if (c == '(') inVersion = true;
        else if (c == ')') inVersion = false;
        else if (!inVersion && (c == ',' || c == '|')) {
            if (!name.empty()) names.insert(name);
            name.clear();
        } else if (!inVersion && c != ' ') name += c;
    }
    return names;
}

TEST(DebianPackage, NamesItsVersionAndWhatItNeedsToRun) {
    if (std::string(QV_DEBIAN_PACKAGE).empty()) GTEST_SKIP() << "dpkg-deb or dpkg-shlibdeps is not installed";
    ASSERT_TRUE(fs::is_regular_file(QV_DEBIAN_PACKAGE)) << QV_DEBIAN_PACKAGE << " (made by the test debian_package_builds)";
    auto fields = controlFields(QV_DEBIAN_PACKAGE);
    EXPECT_EQ(fields["Package"], "quorvelle");
    EXPECT_EQ(fields["Version"], QV_VERSION);
    EXPECT_EQ(fields["Section"], "education");
    const std::set<std::string> needs = packageNames(fields["Depends"]);
    for (const char* name : {"fonts-dejavu-core", "xdg-utils", "libc6", "libsdl2-2.0-0", "libsqlite3-0", "libcurl4"})
        EXPECT_EQ(needs.count(name), 1u) << name << " is not in: " << fields["Depends"];
}

} // namespace
} // namespace qv::test
