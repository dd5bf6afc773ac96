/*
 * Runs DesktopBrowser against a small script that records how it was started, then compares that
 * record and the captured log with what each address should give. The script works in a process of
 * its own, so a test that reads its output first calls open and then waits until running() is back
 * at zero. Refusals show as running() staying at 0 with nothing added to the output.
 */
#include "platform/desktop/desktop_browser.h"
#include "tests/platform/capture_log.h"
#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace qv::test {
namespace {

// A stand-in for the system's opener: it appends, per run, its argument count, each argument and
// where its standard streams lead, one line each.
class BrowserTest : public ::testing::Test {
protected:
    BrowserTest() {
        // The three stream links are read before the braced group, because the group's redirection
        // would make descriptor 1 lead to the output file. Appending lets one test collect several
        // runs.
        std::ofstream(script) << "#!/bin/sh\n"
                                 "f0=$(readlink /proc/$$/fd/0); f1=$(readlink /proc/$$/fd/1); f2=$(readlink /proc/$$/fd/2)\n"
                                 "{ echo \"count $#\"; for a in \"$@\"; do echo \"arg $a\"; done;\n"
                                 "  echo \"fd0 $f0\"; echo \"fd1 $f1\"; echo \"fd2 $f2\"; } >> '"
                              << out << "'\n";
        // The temporary stream has already closed the script here, so it is complete on disk; the
        // owner's execute bit lets it be started by its path.
        chmod(script.c_str(), 0700);
    }

    // Waits, boundedly, for every started program to end.
    void waitForChildren() {
        // At most 500 waits of 10 ms, about five seconds. The ASSERT below leaves only this
        // helper, so the calling test still goes on after a timeout.
        for (int i = 0; i < 500 && browser.running() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(browser.running(), 0);
    }

    // Gives an empty list when the script has never run, since the file then doesn't exist.
    std::vector<std::string> output() const {
        std::ifstream in(out);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }

    // The order matters: script and out are built from temp, and browser from log and script.
    // Destruction runs the other way, so browser goes before the log and the folder.
    TempFolder temp;
    std::string script = temp.file("opener.sh");
    std::string out = temp.file("opened.txt");
    CaptureLog log;
    DesktopBrowser browser{log, script};
};

TEST_F(BrowserTest, AnAddressArrivesAsOneArgumentWithNoShellBetween) {
    browser.open("http://x/a b;rm -rf");
    waitForChildren();
    browser.open("HTTPS://example.test/$(touch pwned)`id`");
    waitForChildren();
    const std::vector<std::string> expected = {
        "count 1", "arg http://x/a b;rm -rf", "fd0 /dev/null", "fd1 /dev/null", "fd2 /dev/null",
        "count 1", "arg HTTPS://example.test/$(touch pwned)`id`", "fd0 /dev/null", "fd1 /dev/null", "fd2 /dev/null",
    };
    EXPECT_EQ(output(), expected);
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "pwned"));
    EXPECT_TRUE(log.lines.empty());
}

// What the browser is handed is plain ASCII and fits in one argument; a longer link is refused
// before anything starts, in one line.
TEST_F(BrowserTest, BytesAboveAsciiArePercentEncodedAndATooLongLinkIsRefusedBeforeTheStart) {
    // Encoding goes byte by byte: the two bytes C3 A9 become %C3%A9, and a lone FF, which is not
    // valid UTF-8, becomes %FF.
    browser.open("http://x/caf\xC3\xA9?q=\xFF");
    waitForChildren();
    // The prefix adds 9 characters, so this address is kLongestAddress + 9 long.
    browser.open("http://x/" + std::string(DesktopBrowser::kLongestAddress, 'a'));
    EXPECT_EQ(browser.running(), 0);
    const auto lines = output();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "count 1");
    EXPECT_EQ(lines[1], "arg http://x/caf%C3%A9?q=%FF");
    EXPECT_EQ(lines.size(), 5u) << "the long link started nothing";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("too long"), std::string::npos) << log.lines[0];
}

TEST_F(BrowserTest, OtherSchemesNeverStartAnything) {
    // Includes near misses: a scheme that merely begins with http, a leading space or dash, and a
    // valid start followed by a newline.
    for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", "intent://x", "httpfoo://x", "", " http://x",
                                "http://x\n--evil", "-http://x", "mailto:a@b.c"}) {
        browser.open(address);
        EXPECT_EQ(browser.running(), 0) << address;
    }
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_TRUE(log.lines.empty()) << "the caller logs refusals";
}

TEST(DesktopBrowserTest, AMissingProgramIsLoggedNotFatal) {
    CaptureLog log;
    DesktopBrowser browser(log, "/nonexistent/quorvelle-opener");
    browser.open("http://x/");
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(browser.running(), 0);
}

} // namespace
} // namespace qv::test
