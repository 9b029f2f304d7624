/*
 * Turns the lines of picture lists into entries that are ready to paint. Each line either defines
 * a macro or, once its macros are replaced, is split at white space and yields one entry for every
 * variant of its path. Macros and entries pile up over successive reads, so the order in which
 * lists are read matters. The first bad line ends a read with a message that names its place.
 */
#include "PictureList.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

QStringList expandPathVariants(const QString &path)
{
    const qsizetype open = path.indexOf(u'{');
    const qsizetype close = path.indexOf(u'}', open);
    if (open < 0 || close < 0)
        return {path};
    QStringList variants;
    // Only the first group is expanded, and empty alternatives count: "x{,-dark}.png" gives
    // "x.png" and "x-dark.png".
    for (const QString &alternative : path.mid(open + 1, close - open - 1).split(u','))
        variants << path.left(open) + alternative + path.mid(close + 1);
    return variants;
}

bool PictureList::read(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_error = fileName + QStringLiteral(": cannot be read");
        return false;
    }
    const QString base = QFileInfo(fileName).fileName();
    int number = 0;
    while (!file.atEnd()) {
        // Blank and comment lines count too, so the number in a message matches the file.
        ++number;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (!readLine(line, base + u':' + QString::number(number)))
            return false;
    }
    return true;
}

QString PictureList::expandMacros(const QString &line) const
{
    QString expanded = line;
    for (const auto &[name, text] : m_macros)
        expanded.replace(name, text);
    return expanded;
}

bool PictureList::readLine(QString line, const QString &origin)
{
    static const QRegularExpression macro(QStringLiteral("^(\\$[A-Za-z0-9_]+)\\s*=\\s*(.*)$"));
    if (const auto match = macro.match(line); match.hasMatch()) {
        // The text is expanded when it is defined: after "$a = 1", the line "$b = $a,2" stores
        // "1,2". The stable sort keeps names of equal length in the order of their definition.
        m_macros.append({match.captured(1), expandMacros(match.captured(2))});
        std::stable_sort(m_macros.begin(), m_macros.end(),
            [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
        return true;
    }
    line = expandMacros(line);
    // Every known macro is replaced by now, so a remaining "$" belongs to an unknown name.
    if (line.contains(u'$')) {
        m_error = origin + QStringLiteral(": unknown macro in \"%1\"").arg(line);
        return false;
    }

    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QStringList tokens = line.split(space, Qt::SkipEmptyParts);
    static const QRegularExpression sizePattern(QStringLiteral("^(\\d+)x(\\d+)$"));
    const auto sizeMatch = tokens.size() > 2 ? sizePattern.match(tokens[1]) : QRegularExpressionMatch();
    if (!sizeMatch.hasMatch()) {
        m_error = origin + QStringLiteral(": expected \"path WxH layer...\"");
        return false;
    }
    const QSize size(sizeMatch.captured(1).toInt(), sizeMatch.captured(2).toInt());
    const QStringList paths = expandPathVariants(tokens[0]);

    for (qsizetype variant = 0; variant < paths.size(); ++variant) {
        PictureEntry entry {paths[variant], size, {}, origin};
        QStringList layer;
        // Runs one step past the last token so that the final layer is closed just as a "+" would
        // close it. A doubled or trailing "+" finds no tokens collected and is refused.
        for (qsizetype i = 2; i <= tokens.size(); ++i) {
            if (i == tokens.size() || tokens[i] == u'+') {
                if (layer.isEmpty()) {
                    m_error = origin + QStringLiteral(": empty layer");
                    return false;
                }
                entry.layers.append(layer);
                layer.clear();
                continue;
            }
            const qsizetype equals = tokens[i].indexOf(u'=');
            // The key is split off so that each alternative gets it back: for two pictures,
            // "fill=red|blue" becomes "fill=red" for the first and "fill=blue" for the second.
            const QString key = tokens[i].left(equals + 1); // "key=", or nothing for a bare word
            const QStringList alternatives = tokens[i].mid(equals + 1).split(u'|');
            if (alternatives.size() != 1 && alternatives.size() != paths.size()) {
                m_error = origin
                    + QStringLiteral(": \"%1\" has %2 alternatives for %3 pictures")
                          .arg(tokens[i])
                          .arg(alternatives.size())
                          .arg(paths.size());
                return false;
            }
            layer << key + alternatives.value(alternatives.size() == 1 ? 0 : variant);
        }
        m_entries.append(entry);
    }
    return true;
}
