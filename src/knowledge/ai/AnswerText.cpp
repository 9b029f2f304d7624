/*
 * Turns an answer's text into what the page shows. TreeStream takes the text in pieces, passes
 * plain text on and replaces each JSON block between two markers by a drawn tree, collecting the
 * tree's names in the caller's list. Text that cannot be settled yet waits in m_pending until more
 * arrives or finish hands it out. linkNames is a separate step that makes HTML with a link on each
 * known name.
 */
#include "knowledge/ai/AnswerText.h"

#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace AnswerText {

namespace {

// The same text opens and closes a block, so markers count in pairs.
const QString Marker = QStringLiteral("[1@2#z$x%c^v&b*]");

void addWord(QStringList &words, const QString &word)
{
    if (!words.contains(word))
        words.append(word);
}

// The length of the longest tail of the text that begins the marker: it may be completed by the next piece.
qsizetype markerStartAtEnd(const QString &text)
{
    // The whole marker is left out, since feed has already searched for it. The longest tail comes
    // first: "abc[1@" gives 3.
    for (qsizetype n = std::min(text.size(), Marker.size() - 1); n > 0; --n) {
        if (QStringView(text).right(n) == QStringView(Marker).left(n))
            return n;
    }
    return 0;
}

} // namespace

QString treeMarker()
{
    return Marker;
}

QString circuitTree(const QString &json, QStringList &words)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    // An empty result makes the whole block vanish from the shown text, markers included.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qDebug() << "电路树 JSON 解析失败:" << error.errorString();
        return {};
    }
    const QJsonArray matches = document.object().value(QLatin1String("matches")).toArray();
    if (matches.isEmpty())
        return {};
    const QString rule(36, QChar(0x2550));
    QStringList lines {rule};
    for (qsizetype i = 0; i < matches.size(); ++i) {
        const QJsonObject match = matches.at(i).toObject();
        const bool lastRoot = i == matches.size() - 1;
        const QString root = match.value(QLatin1String("signalRoot")).toString();
        lines.append((lastRoot ? QStringLiteral("└── ") : QStringLiteral("├── ")) + root);
        addWord(words, root);
        const QJsonArray nodes = match.value(QLatin1String("signalNode")).toArray();
        for (qsizetype j = 0; j < nodes.size(); ++j) {
            const QString node = nodes.at(j).toString();
            // Under the last root no vertical bar is drawn, since no further root follows to
            // connect to.
            lines.append((lastRoot ? QStringLiteral("    ") : QStringLiteral("│   "))
                + (j == nodes.size() - 1 ? QStringLiteral("└── ") : QStringLiteral("├── ")) + node);
            addWord(words, node);
        }
    }
    lines.append(rule + u'\n');
    return lines.join(u'\n');
}

QString renderCircuitTree(const QString &text, QStringList &words)
{
    // Using the stream here too gives a complete text the same result as one that came in pieces.
    TreeStream stream;
    const QString shown = stream.feed(text, words);
    return shown + stream.finish();
}

QString TreeStream::feed(const QString &piece, QStringList &words)
{
    m_pending += piece;
    QString shown;
    while (true) {
        const qsizetype open = m_pending.indexOf(Marker);
        if (open < 0) {
            // For "see [1@" this shows "see " and holds "[1@"; if " ohm" follows, the next call
            // shows "[1@ ohm".
            const qsizetype held = markerStartAtEnd(m_pending);
            shown += m_pending.left(m_pending.size() - held);
            m_pending = m_pending.right(held);
            return shown;
        }
        const qsizetype close = m_pending.indexOf(Marker, open + Marker.size());
        if (close < 0) {
            shown += m_pending.left(open);
            // The opening marker stays at the front of m_pending, so the next call finds it again
            // and the JSON is parsed only once it is complete.
            m_pending.remove(0, open);
            return shown;
        }
        shown += m_pending.left(open);
        shown += circuitTree(m_pending.mid(open + Marker.size(), close - open - Marker.size()), words);
        m_pending.remove(0, close + Marker.size());
    }
}

QString TreeStream::finish()
{
    // The swap also empties m_pending, so the stream can take another answer.
    QString rest;
    rest.swap(m_pending);
    return rest;
}

QString linkNames(const QString &text, const QStringList &names)
{
    // The views point into the strings of names, which must stay unchanged until the function
    // returns.
    QSet<QStringView> known;
    QList<qsizetype> lengths;
    QSet<QChar> firsts;
    for (const QString &name : names) {
        if (name.isEmpty() || known.contains(QStringView(name)))
            continue;
        known.insert(QStringView(name));
        firsts.insert(name.front());
        if (!lengths.contains(name.size()))
            lengths.append(name.size());
    }
    // Longest first, so that with the names R1 and R12 the text "R12" becomes one link to R12 and
    // not a link to R1 followed by a 2.
    std::sort(lengths.begin(), lengths.end(), std::greater<qsizetype>());

    const QString plain = QString(text).remove(u'\r');
    QString html = QStringLiteral("<div style=\"white-space: pre-wrap;\">");
    html.reserve(plain.size() * 11 / 10 + 64);
    qsizetype from = 0; // the start of the text not yet written
    for (qsizetype i = 0; i < plain.size();) {
        qsizetype matched = 0;
        if (firsts.contains(plain.at(i))) {
            for (const qsizetype length : std::as_const(lengths)) {
                if (length <= plain.size() - i && known.contains(QStringView(plain).mid(i, length))) {
                    matched = length;
                    break;
                }
            }
        }
        if (matched == 0) {
            ++i;
            continue;
        }
        // Names are matched in the plain text and escaped only afterwards, so one holding & or <
        // is still found. Escaping covers double quotes as well, which keeps the name inside the
        // href attribute.
        html += plain.mid(from, i - from).toHtmlEscaped();
        const QString name = plain.mid(i, matched).toHtmlEscaped();
        html += QStringLiteral("<a href=\"%1\">%1</a>").arg(name);
        // The search goes on behind the match, so links never overlap.
        i += matched;
        from = i;
    }
    html += plain.mid(from).toHtmlEscaped();
    html += QStringLiteral("</div>");
    return html;
}

} // namespace AnswerText
