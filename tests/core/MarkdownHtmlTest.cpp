#include "core/text/MarkdownHtml.h"

#include "core/Preferences.h"

#include <gtest/gtest.h>

namespace {

QString blocks(const char *markdown)
{
    return CKolFunction::markdownLinesToHtml(QString::fromUtf8(markdown).split(u'\n')).join(u'|');
}

} // namespace

TEST(MarkdownHtml, BlockRules)
{
    const struct
    {
        const char *markdown;
        const char *html; // fragments joined by "|"
    } cases[] = {
        {"# Title", "<h1>Title</h1>"},
        {"### Three\n#### Four", "<h3>Three</h3>|<p>#### Four</p>"},
        {"#Title", "<p>#Title</p>"},
        {"  # Title", "<p>  # Title</p>"},
        {"---\n --- \n***", "<hr>|<hr>|<hr>"},
        {"* * *", "<ul><li><em> </em></li></ul>"},
        {"> a\n>b\n> *c*\nafter", "<blockquote>a<br>b<br><em>c</em><br></blockquote>|<p>after</p>"},
        {"```cpp\nint a;\n  **b**\n  ```\nnext", "<pre><code>int a;<br>  **b**</code></pre>|<p>next</p>"},
        {"```\nopen to the end", "<pre><code>open to the end</code></pre>"},
        {"- [x] done\n- [ ] todo\n* [X] kept",
            "<ul><li><input type=\"checkbox\" checked>done</li><li><input "
            "type=\"checkbox\">todo</li><li>[X] kept</li></ul>"},
        {"1. a\n2. b\n1.a", "<ol><li>a</li><li>b</li></ol>|<p>1.a</p>"},
        {"| A | B |\n|:--|--:|\n| 1 | 2 |",
            "<table><tr><th>A</th><th>B</th></tr><tr><td>1</td><td>2</td></tr></table>"},
        {"| A | B |\n| 1 | 2 |", "<table><tr><th>A</th><th>B</th></tr><tr><th>1</th><th>2</th></tr></table>"},
        {"a\n\n  \nb", "<p>a</p>|||<p>b</p>"},
        {"line\r", "<p>line\r</p>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(blocks(c.markdown), QString::fromUtf8(c.html)) << c.markdown;
}

TEST(MarkdownHtml, InlineRulesRunOnEscapedText)
{
    const struct
    {
        const char *markdown;
        const char *html;
    } cases[] = {
        {"**bold** and *it*", "<strong>bold</strong> and <em>it</em>"},
        {"`a*b*c` ~~gone~~", "<code>a<em>b</em>c</code> <s>gone</s>"},
        {"![a](https://x.test/b.png)", "<img alt=\"a\" src=\"https://x.test/b.png\">"},
        {"[a](https://x.test/?p=1&q=2)", "<a href=\"https://x.test/?p=1&amp;q=2\">a</a>"},
        {"a < b & c > d", "a &lt; b &amp; c &gt; d"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        // A quote cannot leave its attribute.
        {"[x](u\" onclick=\"e)", "<a href=\"u&quot; onclick=&quot;e\">x</a>"},
        // Links lead only to web addresses and to names (of parts and nets); the others show their text.
        {"[run](javascript:alert%281%29) [s](smb://host/share/run.exe) [f](file:///etc/passwd) [h](http:///x)",
            "run s f h"},
        {"[w](HTTP://x.test/a)", "<a href=\"HTTP://x.test/a\">w</a>"},
        {"[U1](U1) [s](//host/share)", "<a href=\"U1\">U1</a> s"},
        // Images come only from web addresses; the others show their text.
        {"![shot](file:///etc/passwd) ![b](C:/x.png) ![c](pic.png)", "shot b c"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CKolFunction::markdownInlineToHtml(QString::fromUtf8(c.markdown)), QString::fromUtf8(c.html))
            << c.markdown;
    EXPECT_EQ(blocks("```\n<b>&amp;</b>\n```"), "<pre><code>&lt;b&gt;&amp;amp;&lt;/b&gt;</code></pre>");
}

TEST(MarkdownHtml, PageFollowsTheThemeAndHoldsTheBody)
{
    g_darkTheme = false;
    const QString light = CKolFunction::markdownToHtml("# T\n%BODY%");
    EXPECT_TRUE(light.startsWith("\n    <!DOCTYPE html>\n    <html lang=\"zh-CN\">"));
    EXPECT_TRUE(light.contains(QStringLiteral("<title>Markdown文档</title>"))) << "the title's Chinese whole";
    EXPECT_TRUE(light.endsWith("</html>\n    "));
    EXPECT_TRUE(light.contains("<body>\n    <h1>T</h1>\n<p>%BODY%</p>\n\n    </body>"));
    EXPECT_TRUE(light.contains("color:#222}"));
    EXPECT_TRUE(light.contains("        border: 1px solid #dddddd !important;\n"));
    EXPECT_TRUE(light.contains("/mathjax@3/es5/tex-mml-chtml.js"));
    g_darkTheme = true;
    const QString dark = CKolFunction::markdownToHtml(QString());
    EXPECT_TRUE(dark.contains("color:#fff}"));
    EXPECT_TRUE(dark.contains("background:#1e1e1e;"));
    EXPECT_TRUE(dark.contains("<body>\n    \n\n    </body>"));
}

TEST(MarkdownHtml, LinkifyWordLinksEveryOccurrenceOnce)
{
    EXPECT_EQ(CKolFunction::linkifyWord("see A and A", "A", "u"), "see <a href=\"u\">A</a> and <a href=\"u\">A</a>");
    EXPECT_EQ(CKolFunction::linkifyWord("R&amp;D", "R&D", "a\"b"), "<a href=\"a&quot;b\">R&amp;D</a>");
    EXPECT_EQ(CKolFunction::linkifyWord("text", "", "u"), "text");
}

TEST(MarkdownHtml, JsonObjectsAreCutAtTheirOwnBraces)
{
    const struct
    {
        const char *stream;
        QStringList objects;
    } cases[] = {
        {R"(x}{"a":{"b":1}}{"c":2})", {R"({"a":{"b":1}})", R"({"c":2})"}},
        {R"({"content":"a lone } brace"}{"content":"{ and \" and \\"})",
            {R"({"content":"a lone } brace"})", R"({"content":"{ and \" and \\"})"}},
        {"{", {}},
        {R"({"a":"unterminated})", {}},
        {"", {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CKolFunction::splitJsonObjects(QString::fromUtf8(c.stream)), c.objects) << c.stream;
        EXPECT_EQ(CKolFunction::firstJsonObject(QString::fromUtf8(c.stream)), c.objects.value(0)) << c.stream;
    }
}
