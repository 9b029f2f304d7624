/*
 * Turns a phone panic report, a JSON header object followed by a JSON body object, into a
 * CrashRecord. readPanicLog loads the text once and passes it to helpers that share only the
 * record: a text search that needs no valid JSON, the body parser and the line splitter. The
 * splitter works on panicString, so it must run after the body parser. headerRead and bodyRead
 * tell which of the JSON parts were read.
 */
#include "core/TextUtils.h"
#include "datafiles/PlainFiles.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Raw panic text by a plain text search, for reports whose body is no valid JSON.
void findRawPanicText(const QString &text, CrashRecord &record)
{
    // Escaped quotes go first, so that the next quote after the second colon ends the JSON string.
    // In panicString":"panic(cpu 1): foo" e is the colon after the key, f the one after the
    // bracket and g the closing quote, which gives :"panic(cpu 1): foo with its leading colon and
    // quote.
    QString copy = text;
    copy.remove(QStringLiteral("\\\""));
    const qsizetype key = copy.indexOf(QLatin1String("panicString"));
    const qsizetype from = key < 0 ? 0 : key + qsizetype(sizeof("panicString") - 1);
    qsizetype e = copy.indexOf(u':', from);
    qsizetype f = e < 0 ? -1 : copy.indexOf(u':', e + 1);
    qsizetype g = f < 0 ? -1 : copy.indexOf(u'"', f);
    if (g < 0)
        g = copy.size() - 1;
    if (e < 0)
        e = 0;
    record.rawPanicText = copy.mid(e, qMax<qsizetype>(0, g - e)).left(500);
    record.rawPanicBucket = 0;
    // From 50 characters on, the bucket comes from the ten characters starting at the second
    // colon; a shorter text is used whole.
    const QString sample = record.rawPanicText.size() >= 50 && f >= 0 ? copy.mid(f, 10) : record.rawPanicText;
    record.rawPanicBucket = CKolFunction::firstCharIndex(sample.toLower());
}

void readBodyKeys(const QJsonObject &body, CrashRecord &record)
{
    const struct
    {
        const char *key;
        QString CrashRecord::*field;
    } keys[] = {{"build", &CrashRecord::build}, {"product", &CrashRecord::product}, {"kernel", &CrashRecord::kernel},
        {"incident", &CrashRecord::incident}, {"crashReporterKey", &CrashRecord::crashReporterKey},
        {"date", &CrashRecord::date}, {"panicString", &CrashRecord::panicString}};
    for (const auto &key : keys)
        record.*key.field = body.value(QLatin1String(key.key)).toString();
    record.bodyRead = true;
}

void readBody(const QString &text, CrashRecord &record)
{
    QString body = text;
    // Only raw line breaks go, which JSON forbids inside strings; the escaped ones survive and
    // become the newlines that splitPanicLines looks for.
    body.remove(u'\n');
    const qsizetype close = body.indexOf(u'}');
    body = close < 0 ? QString() : body.mid(close + 1);
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(body.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return;
    if (!document.object().isEmpty()) {
        readBodyKeys(document.object(), record);
        return;
    }
    const qsizetype flags = body.indexOf(QLatin1String("panicFlags"));
    if (flags < 0)
        return;
    const qsizetype cut = body.indexOf(QLatin1String("\","), qMax<qsizetype>(0, flags - 6));
    if (cut < 0)
        return;
    document = QJsonDocument::fromJson((body.left(cut + 1) + u'}').toUtf8());
    if (!document.object().isEmpty())
        readBodyKeys(document.object(), record);
}

void splitPanicLines(CrashRecord &record)
{
    QString panic = record.panicString;
    panic.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
    QString *lines[] = {&record.line1, &record.line2, &record.line3};
    qsizetype start = 0;
    for (QString *line : lines) {
        // A line counts only once its newline is found: "A\nB" sets line1 to A and leaves line2 as
        // it was.
        const qsizetype end = panic.indexOf(u'\n', start);
        if (end < 0)
            break;
        *line = panic.mid(start, end - start);
        start = end + 1;
    }
    const qsizetype colon = record.line1.indexOf(u':');
    record.panicReason = colon < 0 ? record.line1 : record.line1.mid(colon + 1);
    record.panicSummary = record.panicString.left(900);
    const QString lower = record.line1.toLower();
    for (const QChar c : lower) {
        if (c >= u'a' && c <= u'z') {
            // Letters map to 1 to 26, so a line starting with "panic" gives 16. Digits and signs
            // before the letter are skipped, and with no letter the -1 from readPanicLog stays.
            record.reasonLetter = c.unicode() - u'a' + 1;
            break;
        }
    }
}

} // namespace

namespace CKolFileRW {

void readPanicLog(const QString &path, CrashRecord &record)
{
    record.rawPanicBucket = -1;
    record.reasonLetter = -1;
    record.headerRead = false;
    record.bodyRead = false;
    record.filePath = path;
    record.fileMd5 = CKolFunction::md5OfFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    findRawPanicText(text, record);
    const qsizetype close = text.indexOf(u'}');
    QString headerText = close < 0 ? text : text.left(close + 1);
    headerText.remove(u'\n');
    const QJsonDocument header = QJsonDocument::fromJson(headerText.toUtf8());
    if (header.isObject()) {
        const QJsonObject object = header.object();
        if (object.isEmpty()) {
            record.bugType = headerText;
        } else {
            record.bugType = object.value(QLatin1String("bug_type")).toString();
            record.timestamp = object.value(QLatin1String("timestamp")).toString();
            record.osVersion = object.value(QLatin1String("os_version")).toString();
            record.incidentId = object.value(QLatin1String("incident_id")).toString();
            record.headerRead = true;
        }
    }
    readBody(text, record);
    splitPanicLines(record);
}

} // namespace CKolFileRW
