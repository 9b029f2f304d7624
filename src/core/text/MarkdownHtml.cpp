/*
 * Turns Markdown into HTML and cuts JSON objects out of a text. For a page, control runs from
 * markdownToHtml() through markdownLinesToHtml(), where nextBlock() picks a builder by the line at
 * hand; the builder returns its HTML and the index of the line to go on from. Outside code blocks
 * the text passes through markdownInlineToHtml(), which escapes it before adding tags, so markup
 * in the input shows as plain text. Both JSON functions rely on firstGroup() for the matching of
 * braces.
 */
#include "core/text/MarkdownHtml.h"

#include "core/Preferences.h"
#include "core/base/Deployment.h"
#include "core/network/WebAddress.h"

#include <QRegularExpression>

#include <optional>

namespace CKolFunction {

namespace {

// Apply it once per text: a second pass would escape the ampersands of the first, and the reader
// would see the entities.
QString escaped(const QString &text)
{
    QString out = text.toHtmlEscaped(); // &, <, > and "
    out.replace(u'\'', QLatin1String("&#39;"));
    return out;
}

// One pass of a rule whose output depends on what it captured.
template<typename Build> QString replaceEach(const QString &text, const QRegularExpression &pattern, Build build)
{
    QString out;
    qsizetype done = 0;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Match positions refer to the input, not to the growing output, so the text between two
        // matches is copied from there.
        out += QStringView(text).sliced(done, match.capturedStart() - done);
        out += build(match);
        done = match.capturedEnd();
    }
    out += QStringView(text).sliced(done);
    return out;
}

// What a builder hands back. next must lie beyond the line the block began at, or the loop in
// markdownLinesToHtml() would never end; it may exceed the number of lines.
struct Block
{
    QString html;
    qsizetype next;
};

// The space belongs to the marker, so a line that starts with "**bold**" is no list item. An
// indented marker does not count.
bool isBullet(const QString &raw)
{
    return raw.startsWith(QLatin1String("- ")) || raw.startsWith(QLatin1String("* "));
}

// For "12. text" the match is 4 characters long, and numberedList() cuts off just that much.
const QRegularExpression &numbered()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\d+\.\s)"));
    return pattern;
}

// Joins the items from line i on while belongs holds. nextBlock() has already tested line i for
// the same condition, so at least one line is consumed.
template<typename Belongs, typename Item>
Block consecutive(const QStringList &lines, qsizetype i, Belongs belongs, Item item)
{
    QString html;
    for (; i < lines.size() && belongs(lines[i]); ++i)
        html += item(lines[i]);
    return {html, i};
}

Block quote(const QStringList &lines, qsizetype i)
{
    // Only inline rules apply inside a quote: "> # a" keeps its hash.
    const Block b = consecutive(
        lines, i, [](const QString &raw) { return raw.startsWith(u'>'); },
        [](const QString &raw) { return markdownInlineToHtml(raw.mid(1).trimmed()) + QLatin1String("<br>"); });
    return {QLatin1String("<blockquote>") + b.html + QLatin1String("</blockquote>"), b.next};
}

Block codeBlock(const QStringList &lines, qsizetype i)
{
    // Line breaks as tags: the pages append this HTML to a view's own, and a rich-text view reading its own HTML
    // back drops the bare line breaks, even inside <pre>.
    QStringList content;
    // Starts after the opening fence, so a language word on that line is dropped. Without a
    // closing fence the rest of the text becomes code: with 5 lines j stops at 5 and next is 6,
    // which the caller's loop bound accepts.
    qsizetype j = i + 1;
    for (; j < lines.size() && !lines[j].trimmed().startsWith(QLatin1String("```")); ++j)
        content += escaped(lines[j]);
    return {QLatin1String("<pre><code>") + content.join(QLatin1String("<br>")) + QLatin1String("</code></pre>"), j + 1};
}

Block bulletList(const QStringList &lines, qsizetype i)
{
    const Block b = consecutive(lines, i, isBullet, [](const QString &raw) {
        QString item = markdownInlineToHtml(raw.mid(2));
        // The box is looked for after the inline rules, which leave a leading "[x] " as it is. "-
        // [x] done" loses two characters, then four, and "done" follows a ticked box.
        if (item.startsWith(QLatin1String("[x] ")))
            item = QLatin1String("<input type=\"checkbox\" checked>") + item.mid(4);
        else if (item.startsWith(QLatin1String("[ ] ")))
            item = QLatin1String("<input type=\"checkbox\">") + item.mid(4);
        return QLatin1String("<li>") + item + QLatin1String("</li>");
    });
    return {QLatin1String("<ul>") + b.html + QLatin1String("</ul>"), b.next};
}

Block numberedList(const QStringList &lines, qsizetype i)
{
    const Block b = consecutive(
        lines, i, [](const QString &raw) { return numbered().match(raw).hasMatch(); },
        [](const QString &raw) {
            // The written number is dropped and the list counts from 1, so a list that begins with
            // "3. a" shows 1.
            return QLatin1String("<li>") + markdownInlineToHtml(raw.mid(numbered().match(raw).capturedLength()))
                + QLatin1String("</li>");
        });
    return {QLatin1String("<ol>") + b.html + QLatin1String("</ol>"), b.next};
}

Block table(const QStringList &lines, qsizetype i)
{
    static const QRegularExpression alignment(QStringLiteral("^:*-+:*$"));
    bool header = true;
    const Block b = consecutive(
        lines, i, [](const QString &raw) { return raw.trimmed().contains(u'|'); },
        [&](const QString &raw) {
            // The outer bars would give empty parts, which are skipped. "| a | | b |" still has
            // three cells, because its middle part is a space.
            const QStringList parts = raw.trimmed().split(u'|', Qt::SkipEmptyParts);
            // A row such as "|---|:-:|" prints nothing and ends the header: rows before it get
            // header cells, rows after it plain ones. A row with nothing but blanks between its
            // bars counts as such a row too. Without one, every row of the table is a header row.
            const bool aligns = std::all_of(parts.begin(), parts.end(), [](const QString &part) {
                return part.trimmed().isEmpty() || alignment.match(part.trimmed()).hasMatch();
            });
            if (aligns) {
                header = false;
                return QString();
            }
            const QLatin1String open(header ? "<th>" : "<td>");
            const QLatin1String close(header ? "</th>" : "</td>");
            QString row = QStringLiteral("<tr>");
            for (const QString &part : parts)
                row += open + markdownInlineToHtml(part.trimmed()) + close;
            return row + QLatin1String("</tr>");
        });
    return {QLatin1String("<table>") + b.html + QLatin1String("</table>"), b.next};
}

std::optional<Block> heading(const QString &raw, qsizetype i)
{
    // Each prefix ends in a space, so "## a" does not fit the first one and the order of the
    // levels is free. "#### a" and "#a" fit none and are left to the later tests of nextBlock().
    static const char *const prefixes[] = {"# ", "## ", "### "};
    for (int level = 1; level <= 3; ++level) {
        const QLatin1String prefix(prefixes[level - 1]);
        if (raw.startsWith(prefix)) {
            return Block {QStringLiteral("<h%1>").arg(level) + markdownInlineToHtml(raw.mid(prefix.size()))
                    + QStringLiteral("</h%1>").arg(level),
                i + 1};
        }
    }
    return std::nullopt;
}

// The first test that fits wins, so their order matters: "- a | b" becomes a list item and not a
// table row. Every branch returns an index beyond i, and i must be a valid line.
Block nextBlock(const QStringList &lines, qsizetype i)
{
    const QString &raw = lines[i];
    const QString trimmed = raw.trimmed();
    if (auto h = heading(raw, i))
        return *h;
    if (trimmed == QLatin1String("---") || trimmed == QLatin1String("***"))
        return {QStringLiteral("<hr>"), i + 1};
    if (raw.startsWith(u'>'))
        return quote(lines, i);
    if (raw.startsWith(QLatin1String("```")))
        return codeBlock(lines, i);
    if (isBullet(raw))
        return bulletList(lines, i);
    if (numbered().match(raw).hasMatch())
        return numberedList(lines, i);
    if (raw.contains(u'|'))
        return table(lines, i);
    if (trimmed.isEmpty())
        return {QString(), i + 1};
    // Lines of text are not joined; each one becomes a paragraph of its own.
    return {QLatin1String("<p>") + markdownInlineToHtml(raw) + QLatin1String("</p>"), i + 1};
}

// The start and end of the first balanced brace group, strings inside it stepped over whole.
std::optional<std::pair<qsizetype, qsizetype>> firstGroup(QStringView text)
{
    // In {"a":"}"} the quote at 5 opens a string, the brace at 6 is stepped over, and the group
    // runs from 0 to 8, both included. Closing braces and quotes outside a group are ignored. A
    // group that never closes gives nothing, so a text cut off in mid-object yields no half
    // object.
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'{') {
            if (depth++ == 0)
                start = i;
        } else if (c == u'}' && depth > 0) {
            if (--depth == 0)
                return std::pair {start, i};
        } else if (c == u'"' && depth > 0) {
            for (++i; i < text.size() && text[i] != u'"'; ++i) {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the string.
                if (text[i] == u'\\')
                    ++i;
            }
        }
    }
    return std::nullopt;
}

// Builds the page around the mark %BODY%, which markdownToHtml() replaces. In each pick() the
// light value comes first and the dark one second.
QString pageTemplate(bool dark)
{
    const auto pick
        = [dark](const char *light, const char *darkValue) { return QLatin1String(dark ? darkValue : light); };
    const QString border = pick("#dddddd", "#444444");
    QString style;
    const auto rule = [&style](const QString &selector, const QString &declarations) {
        style += QLatin1String("    ") + selector + u'{' + declarations + QLatin1String("}\n");
    };
    const auto spreadRule = [&style](const QString &selector, const QStringList &declarations) {
        style += QLatin1String("    ") + selector + QLatin1String(" {\n");
        for (const QString &declaration : declarations)
            style += QLatin1String("        ") + declaration + QLatin1String(" !important;\n");
        style += QLatin1String("    }\n");
    };
    rule("*", "box-sizing:border-box;margin:0;padding:0");
    rule("body",
        QLatin1String("font-family:\"Microsoft YaHei\",sans-serif;max-width:960px;margin:0 auto;padding:30px "
                      "20px;line-height:1.7;color:")
            + pick("#222", "#fff"));
    rule("h1", "font-size:28px;margin:24px 0 12px");
    rule("h2", "font-size:24px;margin:20px 0 10px;border-left:4px #2d8cf0;padding-left:10px");
    rule("h3", "font-size:20px;margin:16px 0 8px");
    rule("p", "margin:12px 0");
    rule("ul,ol", "margin:12px 0;padding-left:26px");
    rule("li", "margin:6px 0");
    rule("strong", "font-weight:600");
    rule("em", "font-style:italic");
    rule("code",
        QLatin1String("background:") + pick("#f3f4f6", "#2a2b2d")
            + QLatin1String(";padding:2px 6px;border-radius:3;font-family:Consolas"));
    rule("pre",
        QLatin1String("background:") + pick("#272822", "#1e1e1e")
            + QLatin1String(";color:#fff;padding:16px;border-radius:6;overflow-x:auto;margin:14px 0"));
    rule("pre code", "background:transparent;color:#fff");
    rule("hr", "border:none;border-top:1px #eee solid;margin:26px 0");
    style += QStringLiteral("    /* 强制边框，加!important兜底兼容弱渲染引擎 */\n");
    spreadRule("table", {"border-collapse: collapse", "width: 100%", "margin: 14px 0", "border: 1px solid " + border});
    spreadRule("th,td", {"border: 1px solid " + border, "padding: 12px 14px", "text-align: left"});
    spreadRule("th", {QLatin1String("background: ") + pick("#f7f8fa", "#1c1d1f"), "font-weight: bold"});
    rule("blockquote",
        QLatin1String("background:") + pick("#f7f8fa", "#1c1d1f")
            + QLatin1String(";border-left:4px #aaa;padding:10px 16px;margin:14px 0"));
    rule("img", "max-width:100%;margin:10px 0");
    rule(".todo input", "margin-right:6px");

    // MathJax sets the formulas between dollar signs; when this address cannot be loaded, they
    // stay as typed.
    const QString script = Deployment::url(Deployment::Hosts::ScriptCdn, "/mathjax@3/es5/tex-mml-chtml.js").toString();
    return QStringLiteral("\n    <!DOCTYPE html>\n    <html lang=\"zh-CN\">\n    <head>\n    <meta charset=\"UTF-8\">\n"
                          "    <meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n"
                          "    <title>Markdown文档</title>\n    <script async src=\"")
        + escaped(script)
        + QLatin1String(
            "\"></script>\n    <script>\n    window.MathJax = { tex: { inlineMath: [['$', '$']], displayMath: "
            "[['$$', '$$']] } };\n    </script>\n    <style>\n")
        + style + QLatin1String("    </style>\n    </head>\n    <body>\n    %BODY%\n    </body>\n    </html>\n    ");
}

} // namespace

QString markdownToHtml(const QString &markdown)
{
    QString body;
    for (const QString &fragment : markdownLinesToHtml(markdown.split(u'\n')))
        body += fragment + u'\n';
    // The body goes in last and in a single pass, so an answer that itself contains %BODY% is not
    // filled in again.
    return pageTemplate(g_darkTheme).replace(QLatin1String("%BODY%"), body);
}

QStringList markdownLinesToHtml(const QStringList &lines)
{
    QStringList fragments;
    for (qsizetype i = 0; i < lines.size();) {
        Block block = nextBlock(lines, i);
        fragments.append(std::move(block.html));
        i = block.next;
    }
    return fragments;
}

QString markdownInlineToHtml(QString text)
{
    static const struct
    {
        QRegularExpression pattern;
        QString replacement;
    } rules[] = {
        {QRegularExpression(QStringLiteral(R"(\*\*(.+?)\*\*)")), QStringLiteral(R"(<strong>\1</strong>)")},
        {QRegularExpression(QStringLiteral(R"(\*(.+?)\*)")), QStringLiteral(R"(<em>\1</em>)")},
        {QRegularExpression(QStringLiteral(R"(`(.+?)`)")), QStringLiteral(R"(<code>\1</code>)")},
        {QRegularExpression(QStringLiteral(R"(\~\~(.+?)\~\~)")), QStringLiteral(R"(<s>\1</s>)")},
    };
    static const QRegularExpression image(QStringLiteral(R"(!\[(.+?)\]\((.+?)\))"));
    static const QRegularExpression link(QStringLiteral(R"(\[(.+?)\]\((.+?)\))"));

    // Escaping comes first because it would destroy the tags added below. A quote typed in the
    // text is thus already an entity when a captured address goes into an attribute.
    text = escaped(text);
    for (const auto &rule : rules)
        text.replace(rule.pattern, rule.replacement);
    // Images go before links: the link pattern also fits the "[a](u)" in "![a](u)" and would leave
    // a lone exclamation mark in front of a link.
    text = replaceEach(text, image, [](const QRegularExpressionMatch &m) {
        // A rich-text view would read any other source from this machine.
        if (!isWebAddress(m.captured(2)))
            return m.captured(1);
        return QLatin1String("<img alt=\"") + m.captured(1) + QLatin1String("\" src=\"") + m.captured(2)
            + QLatin1String("\">");
    });
    // A link leads to a web address or names a part or a net of the drawing; one to anything else (a script, a
    // share, a local file) keeps its text alone.
    return replaceEach(text, link, [](const QRegularExpressionMatch &m) {
        const QUrl target(m.captured(2));
        if (!isWebAddress(target) && (!target.scheme().isEmpty() || !target.host().isEmpty()))
            return m.captured(1);
        return QLatin1String("<a href=\"") + m.captured(2) + QLatin1String("\">") + m.captured(1)
            + QLatin1String("</a>");
    });
}

QString linkifyWord(const QString &text, const QString &word, const QString &url)
{
    // An empty search text would match at every position and fill the page with links.
    if (word.isEmpty())
        return text;
    // The page holds the word in its escaped form, where the ampersand of "A&B" is an entity, so
    // that form is searched for.
    const QString html = escaped(word);
    QString out = text;
    return out.replace(
        html, QLatin1String("<a href=\"") + escaped(url) + QLatin1String("\">") + html + QLatin1String("</a>"));
}

QString firstJsonObject(const QString &text)
{
    const auto group = firstGroup(text);
    // The end index is included in the group, hence the + 1. Without a complete group the result
    // is a null string.
    return group ? text.sliced(group->first, group->second - group->first + 1) : QString();
}

QStringList splitJsonObjects(const QString &text)
{
    QStringList objects;
    QStringView rest(text);
    // Positions count from the start of rest, which is cut behind each group found. Whatever
    // stands between two groups is dropped.
    while (const auto group = firstGroup(rest)) {
        objects.append(rest.sliced(group->first, group->second - group->first + 1).toString());
        rest = rest.sliced(group->second + 1);
    }
    return objects;
}

} // namespace CKolFunction
