#include "platform/desktop/page_summary.h"
#include "platform/desktop/web_address.h"

#include <gtest/gtest.h>

#include <random>

namespace qv {
namespace {

TEST(PageSummaryTest, Titles) {
    struct Case {
        std::string html;
        std::string title;
    };
    const std::vector<Case> cases = {
        {"<html><head><title>Quorvelle</title></head></html>", "Quorvelle"},
        {"<TITLE lang=en>\n  Tom &amp; Jerry\t\t&lt;3&gt; &quot;hi&quot; it&#39;s   </TITLE>", "Tom & Jerry <3> \"hi\" it's"},
        {"<title>caf&#xE9; &#8217;</title>", "caf\xC3\xA9 \xE2\x80\x99"},
        {"<title>&bogus; &#0; &#xD800; & alone</title>", "&bogus; &#0; &#xD800; & alone"},
        {"<title>" + std::string(200, 'x') + "</title>", std::string(80, 'x')},
        {"<title>" + std::string(79, 'x') + " y</title>", std::string(79, 'x')},
        {"<title>" + std::string(79, 'x') + "\xC3\xA9\xC3\xA9</title>", std::string(79, 'x') + "\xC3\xA9"},
        {"<title>bad \xFF\xC3 bytes \xC3\xA9</title>", "bad bytes \xC3\xA9"},
        {"<title>first</title><title>second</title>", "first"},
        {"<!-- <title>hidden</title> --><title>shown</title>", "shown"},
        {"<script>var t = '<title>fake</title>';</script><title>real</title>", "real"},
        {"<titles>no</titles>", ""},
        {"<title>never closed", ""},
        {"no markup at all", ""},
        {"", ""},
        {"a < b 'quote <title>kept</title>", "kept"},
    };
    for (const auto& c : cases) EXPECT_EQ(summarizePage(c.html).title, c.title) << c.html;
}

TEST(PageSummaryTest, FirstLinkIsTheFirstAnchorWithAnHref) {
    struct Case {
        std::string html;
        std::optional<std::string> href;
    };
    const std::vector<Case> cases = {
        {R"(<a href="/wemb/mobile.html">x</a><a href="/other">)", "/wemb/mobile.html"},
        {R"(<a name="top"></a><abbr href="no"></abbr><A CLASS='c' HREF='next.html?a=1&amp;b=2'>)", "next.html?a=1&b=2"},
        {R"(<a title="a > b" href=plain>)", "plain"},
        {R"(<!-- <a href="/commented"> --><a href="/live">)", "/live"},
        {R"(<area href="/map"><link href="/style.css">)", std::nullopt},
        {R"(<a href="/cut)", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(summarizePage(c.html).firstHref, c.href) << c.html;
}

TEST(PageSummaryTest, GarbageGivesNothingAndNeverFaults) {
    std::mt19937 random(3);
    for (int round = 0; round < 50; ++round) {
        std::string noise(4096, '\0');
        // Markup characters are made common so the scanner's every branch gets garbage.
        for (auto& c : noise) {
            const unsigned r = random() % 16;
            c = r == 0 ? '<' : r == 1 ? '>' : r == 2 ? '"' : r == 3 ? '&' : static_cast<char>(random());
        }
        const PageSummary s = summarizePage(noise);
        EXPECT_LE(s.title.size(), 4 * kTitleCap);
    }
}

TEST(WebAddressTest, OnlyHttpAndHttpsCount) {
    EXPECT_TRUE(isWebAddress("http://x/a b;rm -rf"));
    EXPECT_TRUE(isWebAddress("HTTPS://example.test/"));
    EXPECT_FALSE(isWebAddress("javascript:alert(1)"));
    EXPECT_FALSE(isWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(isWebAddress("httpx://a"));
    EXPECT_FALSE(isWebAddress(" http://a"));
    EXPECT_FALSE(isWebAddress("http://a\n--help"));
    EXPECT_FALSE(isWebAddress(""));
}

TEST(WebAddressTest, LinksResolveAgainstThePage) {
    const std::string base = "http://127.0.0.1:8080/titles/Quorvelle.html?x=1#top";
    struct Case {
        std::string href;
        std::optional<std::string> link;
    };
    const std::vector<Case> cases = {
        {"https://shop.example/app", "https://shop.example/app"},
        {"HTTP://Shop.example", "HTTP://Shop.example"},
        {"//cdn.example/a", "http://cdn.example/a"},
        {"/wemb/mobile.html", "http://127.0.0.1:8080/wemb/mobile.html"},
        {"/a/../b/./c?q=1#f", "http://127.0.0.1:8080/b/c?q=1#f"},
        {"other.html", "http://127.0.0.1:8080/titles/other.html"},
        {"../up.html", "http://127.0.0.1:8080/up.html"},
        {"../../../../up.html", "http://127.0.0.1:8080/up.html"},
        {"sub/", "http://127.0.0.1:8080/titles/sub/"},
        {"?y=2", "http://127.0.0.1:8080/titles/Quorvelle.html?y=2"},
        {"#frag", "http://127.0.0.1:8080/titles/Quorvelle.html?x=1#frag"},
        {"", "http://127.0.0.1:8080/titles/Quorvelle.html?x=1"},
        {"  /pad\n.html ", "http://127.0.0.1:8080/pad.html"},
        {"javascript:alert(1)", std::nullopt},
        {" JavaScript:alert(1)", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"mailto:a@b.c", std::nullopt},
        {"intent://x#Intent;end", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(resolveLink(base, c.href), c.link) << c.href;
    EXPECT_EQ(resolveLink("http://h", "a.html"), std::optional<std::string>("http://h/a.html"));
    EXPECT_EQ(resolveLink("http://h?q", "a.html"), std::optional<std::string>("http://h/a.html"));
    EXPECT_EQ(resolveLink("file:///x", "/a"), std::nullopt);
}

} // namespace
} // namespace qv
