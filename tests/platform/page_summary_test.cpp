/*
 * Checks the steps from a page's bytes to a link that may be opened. summarizePage() scans the
 * HTML for the title, the first link and the base, and hands the link over merely decoded, even a
 * javascript: one. resolveLink() then makes it absolute and refuses schemes other than http and
 * https, while linkBase() chooses the address it is resolved against. Expected texts are written
 * as UTF-8 bytes.
 */
#include "platform/desktop/page_summary.h"
#include "platform/desktop/web_address.h"

#include <gtest/gtest.h>

#include <random>

namespace qv {
namespace {

// References are decoded before runs of blanks shrink to one and the ends are trimmed, so &#160;
// and &#127; end up as blanks too. A number that is no character, such as 0, a surrogate or one
// above 0x10FFFF, gives U+FFFD, while an unknown name like &bogus; stays as typed. Broken UTF-8
// reads as a blank.
TEST(PageSummaryTest, Titles) {
    struct Case {
        std::string html;
        std::string title;
    };
    // The title is capped at 80 characters, not bytes: 79 x and two é give 79 x and one é, which
    // is 81 bytes. With 79 x, a blank and a y, the cut leaves the blank last and trimming takes it
    // off. &#150; reads as 0x96 of Windows-1252, the en dash E2 80 93. &notit; has no entry of its
    // own, so its known beginning is decoded and "it;" stays.
    const std::vector<Case> cases = {
        {"<html><head><title>Quorvelle</title></head></html>", "Quorvelle"},
        {"<TITLE lang=en>\n  Tom &amp; Jerry\t\t&lt;3&gt; &quot;hi&quot; it&#39;s   </TITLE>", "Tom & Jerry <3> \"hi\" it's"},
        {"<title>caf&#xE9; &#8217;</title>", "caf\xC3\xA9 \xE2\x80\x99"},
        {"<title>&bogus; &# &#x; & alone</title>", "&bogus; &# &#x; & alone"},
        {"<title>&#0;&#xD800;&#x110000;&#99999999999;</title>", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"<title>&#65&#x42;C &#150; &#x93;quoted&#148;</title>", "ABC \xE2\x80\x93 \xE2\x80\x9Cquoted\xE2\x80\x9D"},
        // Both ends of 128 to 159 read as the code page's characters; 127 and 160 just outside it, and
        // 129 that the code page leaves out, stay as they are and clean to blanks.
        {"<title>&#128;-&#159; a&#127;b&#160;c&#129;d</title>", "\xE2\x82\xAC-\xC5\xB8 a b c d"},
        {"<title>Caf&eacute; &ndash; &hellip; &copy 2024 &euro;&trade;</title>",
         "Caf\xC3\xA9 \xE2\x80\x93 \xE2\x80\xA6 \xC2\xA9 2024 \xE2\x82\xAC\xE2\x84\xA2"},
        {"<title>&notit; &notin; &ampx &AMP; &Omega;&omega; &lsquo;&rsquo;&ldquo;&rdquo;&bull;</title>",
         "\xC2\xACit; \xE2\x88\x89 &x & \xCE\xA9\xCF\x89 \xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D\xE2\x80\xA2"},
        {"<title>a</titles>b</title >", "a</titles>b"},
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

// Only an a element outside comments, text-only elements and templates counts, and its tag must be
// complete: the cut-off /cut gives nothing. Templates nest, so after the inner end tag the hidden
// link is still inside the outer one.
TEST(PageSummaryTest, FirstLinkIsTheFirstAnchorWithAnHref) {
    struct Case {
        std::string html;
        std::optional<std::string> href;
    };
    // In an attribute, a name without its semicolon stays as typed before = or a letter: &copy=2
    // and &copyz are kept, while &copy;z becomes ©z. Title text differs, as &ampx is decoded
    // there. A bogus comment, as after <!x or <?php, ends at the first >, quoted or not.
    const std::vector<Case> cases = {
        {R"(<a href="/wemb/mobile.html">x</a><a href="/other">)", "/wemb/mobile.html"},
        {R"(<a name="top"></a><abbr href="no"></abbr><A CLASS='c' HREF='next.html?a=1&amp;b=2'>)", "next.html?a=1&b=2"},
        {R"(<a title="a > b" href=plain>)", "plain"},
        {R"(<!-- <a href="/commented"> --><a href="/live">)", "/live"},
        {R"(<area href="/map"><link href="/style.css">)", std::nullopt},
        {R"(<a href="/cut)", std::nullopt},
        {R"(<a href="?a=1&copy=2&amp;b&copyz&copy;z">)", "?a=1&copy=2&b&copyz\xC2\xA9z"},
        {R"x(<a href="java&Tab;script&colon;alert&lpar;1&rpar;">)x", "java\tscript:alert(1)"},
        {R"x(<a href="&#106avascript&#58alert(1)">)x", "javascript:alert(1)"},
        {R"(<a href="java&NewLine;script:x">)", "java\nscript:x"},
        {R"(<script>x</scriptx><a href="/hidden"></script ><a href="/shown">)", "/shown"},
        {R"(<!--><a href="/shown">-->)", "/shown"},
        {R"(<!---><a href="/shown">-->)", "/shown"},
        {R"(<!-- --!><a href="/shown">)", "/shown"},
        {R"(<!x a="><a href="/shown">">)", "/shown"},
        {R"(<?php <a href="/hidden"> ?><a href="/shown">)", "/shown"},
        {R"(</ x="><a href="/shown">">)", "/shown"},
        {R"(<template><template></template><a href="/hidden"></template><a href="/shown">)", "/shown"},
        {R"(<plaintext><a href="/hidden">)", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(summarizePage(c.html).firstHref, c.href) << c.html;
}

TEST(PageSummaryTest, NoLinkIsTakenFromElementsThatHoldOnlyText) {
    for (std::string name : {"textarea", "xmp", "iframe", "noembed", "noframes", "noscript", "style", "script"}) {
        // The link and the title inside must be skipped as plain text. The end tag with an x added
        // to its name isn't the element's own, so the text runs on to the real one.
        const std::string html = "<" + name + " id=x><a href=\"/hidden\"><title>no</title></" + name +
                                 "x></" + name + "><title>yes</title><a href=\"/shown\">";
        const PageSummary s = summarizePage(html);
        EXPECT_EQ(s.firstHref, "/shown") << name;
        EXPECT_EQ(s.title, "yes") << name;
    }
}

TEST(PageSummaryTest, TheFirstBaseWithAnHrefCountsWhereverItStands) {
    struct Case {
        std::string html;
        std::optional<std::string> base;
    };
    // A base may come after the link, so the link can't be resolved until the whole page has been
    // read. A base without an href, or one inside a template, is passed over.
    const std::vector<Case> cases = {
        {R"(<base href="/other/"><a href="x.html">)", "/other/"},
        {R"(<title>t</title><a href="x.html"><base href="/late/&amp;">)", "/late/&"},
        {R"(<base target="_blank"><template><base href="/inert/"></template><base href="/second/">)", "/second/"},
        {R"(<a href="x.html">)", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(summarizePage(c.html).baseHref, c.base) << c.html;
}

// A charset in the Content-Type or a UTF-8 byte order mark overrides a meta tag, and the tag
// counts only near the start: 1100 blanks put it out of reach. A page that declares nothing is
// read as UTF-8, where a lone 0xE9 is broken and the title comes out as caf.
TEST(PageSummaryTest, PagesDeclaredAsLatin1OrWindows1252AreReadAsSuch) {
    struct Case {
        std::string contentType;
        std::string html;
        std::string title;
    };
    // Latin-1 is read as Windows-1252, so 0x96 becomes an en dash. One literal is split because
    // the letters b and c are hex digits and would otherwise join the escape before them.
    const std::vector<Case> cases = {
        {"", "<meta charset=\"iso-8859-1\"><title>Caf\xE9 \x96 na\xEFve</title>", "Caf\xC3\xA9 \xE2\x80\x93 na\xC3\xAFve"},
        {"", "<META HTTP-EQUIV=content-type CONTENT='text/html; charset=Windows-1252'><title>\x93Hi\x94 \x80</title>",
         "\xE2\x80\x9CHi\xE2\x80\x9D \xE2\x82\xAC"},
        {"text/html; charset=ISO-8859-1", "<title>\xE9t\xE9</title>", "\xC3\xA9t\xC3\xA9"},
        {"text/html;charset=\"latin1\"", "<title>a\x81" "b\xA0" "c</title>", "a b c"},
        {"text/html; charset=utf-8", "<meta charset=latin1><title>caf\xC3\xA9</title>", "caf\xC3\xA9"},
        {"", "\xEF\xBB\xBF<meta charset=latin1><title>caf\xC3\xA9</title>", "caf\xC3\xA9"},
        {"", "<!-- <meta charset=latin1> --><title>caf\xE9</title>", "caf"},
        {"", std::string(1100, ' ') + "<meta charset=latin1><title>caf\xE9</title>", "caf"},
        {"text/html", "<title>caf\xE9</title>", "caf"},
    };
    for (const auto& c : cases) EXPECT_EQ(summarizePage(c.html, c.contentType).title, c.title) << c.html;
}

TEST(PageSummaryTest, GarbageGivesNothingAndNeverFaults) {
    std::mt19937 random(3);
    for (int round = 0; round < 50; ++round) {
        std::string noise(4096, '\0');
        // Markup characters are made common so the scanner's every branch gets garbage.
        for (auto& c : noise) {
            // Each of the four characters gets 1 in 16 of the draws, so about a quarter of the
            // page is markup, besides what the random bytes add.
            const unsigned r = random() % 16;
            c = r == 0 ? '<' : r == 1 ? '>' : r == 2 ? '"' : r == 3 ? '&' : static_cast<char>(random());
        }
        const PageSummary s = summarizePage(noise);
        // A character takes at most 4 bytes in UTF-8, so the 80 characters seen in Titles could
        // fill 320 bytes.
        EXPECT_LE(s.title.size(), 4 * kTitleCap);
    }
}

// The scheme is compared without regard to case, and the host must not be empty, whatever user,
// port or brackets surround it. A blank in the path passes but a line break doesn't, and a leading
// blank is refused here although resolveLink() trims it.
TEST(WebAddressTest, OnlyHttpAndHttpsCount) {
    EXPECT_TRUE(isWebAddress("http://x/a b;rm -rf"));
    EXPECT_TRUE(isWebAddress("HTTPS://example.test/"));
    EXPECT_FALSE(isWebAddress("javascript:alert(1)"));
    EXPECT_FALSE(isWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(isWebAddress("httpx://a"));
    EXPECT_FALSE(isWebAddress(" http://a"));
    EXPECT_FALSE(isWebAddress("http://a\n--help"));
    EXPECT_FALSE(isWebAddress(""));
    for (const char* noHost : {"http://", "http:///etc/passwd", "https://?q", "http://#f", "http://user@/",
                               "http://:8080/", "http://[]/"})
        EXPECT_FALSE(isWebAddress(noHost)) << noHost;
    EXPECT_TRUE(isWebAddress("http://[::1]:8080/"));
    EXPECT_TRUE(isWebAddress("http://a@h"));
}

TEST(WebAddressTest, LinksResolveAgainstThePage) {
    const std::string base = "http://127.0.0.1:8080/titles/Quorvelle.html?x=1#top";
    struct Case {
        std::string href;
        std::optional<std::string> link;
    };
    // other.html replaces only the last part of the path, ?y=2 keeps the path, #frag keeps path
    // and query, and an empty link drops just the fragment. Extra ../ steps stop at the root. Tabs
    // and line breaks are taken out before the scheme is judged, so a tab inside javascript:
    // doesn't hide it.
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
        {"//", std::nullopt},
        {"///x", std::nullopt},
        {"java\tscript:alert(1)", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(resolveLink(base, c.href), c.link) << c.href;
    // A base without a path counts as having the path /, and its query is no part of the folder.
    EXPECT_EQ(resolveLink("http://h", "a.html"), std::optional<std::string>("http://h/a.html"));
    EXPECT_EQ(resolveLink("http://h?q", "a.html"), std::optional<std::string>("http://h/a.html"));
    EXPECT_EQ(resolveLink("file:///x", "/a"), std::nullopt);
}

TEST(WebAddressTest, LinksResolveAgainstTheBaseOfThePage) {
    const std::string page = "http://h/p/q.html";
    struct Case {
        std::optional<std::string> baseHref;
        std::string base;
    };
    const std::vector<Case> cases = {
        {std::nullopt, page},
        {"/other/", "http://h/other/"},
        {"https://cdn.example/x/", "https://cdn.example/x/"},
        {"javascript:alert(1)", page},
        {"http://", page},
    };
    for (const auto& c : cases) EXPECT_EQ(linkBase(page, c.baseHref), c.base) << c.baseHref.value_or("none");
}

} // namespace
} // namespace qv
