// The fetch program's answers as the app reads them, and the app's runs of a program in its place:
// stand-ins (shell scripts) that answer, fail, crash, print too much, hang or linger.

#include "platform/desktop/fetch_process.h"
#include "platform/desktop/fetch_reply.h"
#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::test {
namespace {

using namespace std::chrono_literals;
using fetch::Page;

TEST(FetchReply, PagesAndProbesReadBackAsWritten) {
    EXPECT_EQ(fetch::readProbeReply(fetch::probeReply(true)), true);
    EXPECT_EQ(fetch::readProbeReply(fetch::probeReply(false)), false);
    const std::string body = std::string("<title>A\0b</title>\n", 19) + std::string(1000, 'x');
    for (const Page& page : {Page{"http://127.0.0.1:8/a b\n", "text/html; charset=utf-8", body}, Page{"", "", ""}}) {
        const auto read = fetch::readPageReply(fetch::pageReply(page), 4096);
        ASSERT_TRUE(read && *read);
        EXPECT_EQ((*read)->address, page.address);
        EXPECT_EQ((*read)->contentType, page.contentType);
        EXPECT_EQ((*read)->body, page.body);
    }
    const auto none = fetch::readPageReply(fetch::pageReply(std::nullopt), 4096);
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
    // An address longer than the format carries is no page, not a damaged answer.
    const auto tooLong = fetch::readPageReply(fetch::pageReply(Page{std::string(fetch::kLongestAddress + 1, 'a'), "", ""}), 4096);
    ASSERT_TRUE(tooLong);
    EXPECT_FALSE(*tooLong);
}

TEST(FetchReply, AnythingElseIsNoAnswer) {
    for (const char* text : {"", "up", "up\n\n", "UP\n", " down\n", "none", "none\nx"})
        EXPECT_FALSE(fetch::readProbeReply(text)) << text;
    const std::string good = fetch::pageReply(Page{"ab", "t", "body"});
    ASSERT_EQ(good, "page 2 1 4\nabtbody");
    for (const std::string& text : {
             good + "!",                 // more than it announced
             good.substr(0, good.size() - 1),     // less: cut off
             std::string("page 2 1 4 \nabtbody"),
             std::string("page 02 1 4\nabtbody"),
             std::string("page -2 1 4\nabtbody"),
             std::string("page +2 1 4\nabtbody"),
             std::string("page 2 1\nabtbody"),
             std::string("page 2 1 4\r\nabtbody"),
             std::string("page 99999999999999999999999 1 4\nabtbody"),
             std::string("page 2 1 5000\nab") + std::string(5001, 'x'), // over the cap
             std::string("Page 2 1 4\nabtbody"),
             std::string("up\n"),
         })
        EXPECT_FALSE(fetch::readPageReply(text, 4096)) << text;
}

// A stand-in for the fetch program: a script that writes its process number to a file first, so a
// test can tell it has been reaped.
class FetchProcessTest : public ::testing::Test {
protected:
    std::filesystem::path program(const std::string& body) {
        const auto path = folder.path() / ("program-" + std::to_string(++made_));
        std::ofstream(path) << "#!/bin/sh\necho $$ > '" << pidFile().string() << "'\n" << body << "\n";
        chmod(path.c_str(), 0700);
        return path;
    }
    std::filesystem::path pidFile() const { return folder.path() / "pid"; }
    // The stand-in's process is gone: ended and reaped, not left a zombie.
    bool gone() const {
        const std::string text = readFile(pidFile());
        if (text.empty()) return true; // it never ran
        return ::kill(std::stoi(text), 0) != 0 && errno == ESRCH;
    }
    std::optional<std::string> run(const std::filesystem::path& p, std::vector<std::string> args = {},
                                   std::chrono::milliseconds limit = 5s, std::function<bool()> cancelled = [] { return false; }) {
        std::filesystem::remove(pidFile());
        return runFetchProgram(p, args, {limit, 1024, std::move(cancelled)});
    }

    TempFolder folder;

private:
    int made_ = 0;
};

TEST_F(FetchProcessTest, GivesItsOutputWhenItEndsWellAndTakesItsArgumentsAsTheyAre) {
    const std::string address = "http://x.example/a b;$(touch nope)'\"\\*";
    const auto out = run(program("printf '%s|' \"$#\" \"$@\"; readlink /proc/$$/fd/0"), {"probe", "3000", address});
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, "3|probe|3000|" + address + "|/dev/null\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "nope"));
    EXPECT_TRUE(gone());
}

TEST_F(FetchProcessTest, HoldsNoDescriptorOfTheCaller) {
    // One the caller left open across exec (as a library might), set well above what the shell uses.
    const int open = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(open, 0);
    ASSERT_EQ(::dup2(open, 77), 77);
    const auto out = run(program("ls /proc/$$/fd | tr '\\n' ' '"));
    ::close(77);
    ::close(open);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->find("77"), std::string::npos) << *out;
}

TEST_F(FetchProcessTest, EveryOtherEndingGivesNothingAndLeavesNoProcess) {
    struct Case {
        std::string what;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"a failing status", "printf 'up\\n'; exit 1"},
        {"killed by a signal after its answer", "printf 'up\\n'; kill -SEGV $$"},
        {"prints too much", "exec yes"},
        {"never ends", "exec sleep 60"},
        {"closes its output, then lingers", "printf 'up\\n'; exec >&-; exec sleep 60"},
        {"lingers after its answer", "printf 'up\\n'; sleep 60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(run(program(c.body), {}, 600ms));
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "it was waited for, not killed";
        EXPECT_TRUE(gone());
    }
    EXPECT_FALSE(run(folder.path() / "no such program"));
    EXPECT_FALSE(run(folder.path())) << "a folder";
}

TEST_F(FetchProcessTest, ACancelEndsItAtOnce) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(run(program("exec sleep 60"), {}, 60s, [start] { return std::chrono::steady_clock::now() - start > 200ms; }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_TRUE(gone());
}

} // namespace
} // namespace qv::test
