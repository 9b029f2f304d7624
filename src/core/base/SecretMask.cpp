#include "core/base/SecretMask.h"

#include <QRegularExpression>

namespace {

constexpr QLatin1StringView Mask("***");

// Cheap first test: the expression only runs on text that mentions one of these.
constexpr QLatin1StringView Hints[] = {
    QLatin1StringView("pass"),
    QLatin1StringView("pwd"),
    QLatin1StringView("secret"),
    QLatin1StringView("token"),
    QLatin1StringView("apikey"),
    QLatin1StringView("authoriz"),
};

constexpr QLatin1StringView SecretEndings[] = {
    QLatin1StringView("password"),
    QLatin1StringView("passwd"),
    QLatin1StringView("pwd"),
    QLatin1StringView("secret"),
    QLatin1StringView("token"),
    QLatin1StringView("tokenkey"),
    QLatin1StringView("apikey"),
    QLatin1StringView("authorization"),
};

bool mayHoldSecret(QStringView text)
{
    for (const QLatin1StringView hint : Hints) {
        if (text.contains(hint, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool isSecretKey(QStringView key)
{
    for (const QLatin1StringView ending : SecretEndings) {
        if (key.endsWith(ending, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

const QRegularExpression &keyValue()
{
    // key, an optional closing quote, ":" or "=", then a quoted string with its escapes, an
    // authorisation scheme with its credentials, or a bare value up to the next delimiter.
    // Every thread logs; each has its own copy of the compiled expression.
    thread_local const QRegularExpression expression(QStringLiteral(
        R"re(([A-Za-z0-9_\-]+)"?[ \t]*[:=][ \t]*("(?:[^"\\]|\\.)*"|((?:Bearer|Basic)[ \t]+)[^\s&,;"'}\]]+|[^\s&,;"'}\]]+))re"));
    return expression;
}

// A quoted value stays quoted; an authorisation scheme keeps its name.
QString maskedValue(const QRegularExpressionMatch &match)
{
    if (match.capturedView(2).startsWith(u'"'))
        return QLatin1Char('"') + Mask + QLatin1Char('"');
    return match.captured(3) + Mask;
}

} // namespace

QString maskSecrets(QStringView text)
{
    if (!mayHoldSecret(text))
        return text.toString();
    QString out;
    out.reserve(text.size());
    qsizetype done = 0;
    auto it = keyValue().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (!isSecretKey(match.capturedView(1)))
            continue;
        const qsizetype start = match.capturedStart(2);
        out += text.sliced(done, start - done);
        out += maskedValue(match);
        done = match.capturedEnd(2);
    }
    out += text.sliced(done);
    return out;
}
