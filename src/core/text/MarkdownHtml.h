#pragma once

#include <QString>
#include <QStringList>

// The AI pages' answers: a stream of JSON objects carrying Markdown, shown as an HTML page.
// The converter is line-oriented: block rules per line, then six inline rules. All text from the
// answer is HTML-escaped after the block rules and before the inline rules, code blocks included,
// images load only from web addresses, and links lead only to web addresses or to names.
namespace CKolFunction {

// A whole page in the theme of g_darkTheme.
QString markdownToHtml(const QString &markdown);
// One HTML fragment per block.
QStringList markdownLinesToHtml(const QStringList &lines);
// Escapes the text, then applies bold, emphasis, code, strike-through, image and link.
QString markdownInlineToHtml(QString text);

// Makes every occurrence of a word in an HTML text a link; the word and the address are escaped.
QString linkifyWord(const QString &text, const QString &word, const QString &url);

// The balanced top-level brace groups of a text, in order; braces inside JSON strings do not count.
QStringList splitJsonObjects(const QString &text);
QString firstJsonObject(const QString &text);

} // namespace CKolFunction
