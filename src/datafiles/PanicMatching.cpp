/*
 * Matches panic text from crash logs to the fault code table and names Apple devices from boot
 * output. For a match, the panic line is cut out and normalized, the shared g_faultCodes is ranked
 * for the device's model, and the table is searched from its end. Ranking sorts that table in
 * place, so an index into it holds only until the next ranking. Devices are looked up in a list
 * joined from libirecovery and a few extra rows, by chip and board id or by board code.
 */
#include "datafiles/PanicMatching.h"

#include "core/ReferenceTables.h"
#include "core/TextUtils.h"
#include "datafiles/FaultFiles.h"
#include "datafiles/PlainFiles.h"

#include <QCoreApplication>

#include <libirecovery.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Counted in characters of the raw line, before normalizing shortens it.
constexpr int MaxPanicLine = 500;

// Rows newer than the device library that Debian ships.
const AppleDeviceRow NewerRows[] = {
    {QStringLiteral("iPhone14,5"), QStringLiteral("d17ap"), 0xa, 0x8110, QStringLiteral("iPhone 13")},
    {QStringLiteral("iPhone16,2"), QStringLiteral("d84ap"), 0x6, 0x8130, QStringLiteral("iPhone 15 Pro Max")},
    {QStringLiteral("AppleDisplay2,1"), QStringLiteral("j327ap"), 0x22, 0x8030, QStringLiteral("Studio Display")},
};

void prioritize(const QString &modelName)
{
    for (BreakDownCode &code : g_faultCodes) {
        code.priority = 0;
        // Three ranks: 1 for a code that names this model, -1 for one that names only others, 0
        // for a code without chip names. With an empty model every code gets 0, so none is ruled
        // out.
        if (!modelName.isEmpty() && !code.chipNames.isEmpty())
            code.priority = code.chipNames.contains(modelName) ? 1 : -1;
    }
    // Ascending, so the codes made for this model end up last, where the backward search in
    // findBreakDownCode meets them first. The order of codes equal in both priority and pattern1
    // is not fixed, as std::sort is not stable.
    std::sort(g_faultCodes.begin(), g_faultCodes.end(), [](const BreakDownCode &a, const BreakDownCode &b) {
        return a.priority != b.priority ? a.priority < b.priority : a.pattern1 < b.pattern1;
    });
}

template<typename Key> QString lastModelName(Key key, const QString &value, Qt::CaseSensitivity sensitivity)
{
    QString model;
    for (const AppleDeviceEntry &row : std::as_const(g_appleDeviceTable)) {
        // No break: when several rows match, the last one wins. The result is null when none does.
        if ((row.*key).compare(value, sensitivity) == 0)
            model = row.modelName;
    }
    return model;
}

// The value after the first occurrence of the key, read as hexadecimal.
quint64 hexAfter(const char *text, const char *key)
{
    const char *at = std::strstr(text, key);
    // Stays 0 when the key is missing or no hex digit follows, so callers cannot tell that from a
    // real zero. "CPID:8110" gives 0x8110.
    unsigned long long value = 0;
    if (at)
        std::sscanf(at + std::strlen(key), "%llx", &value);
    return value;
}

// The run of non-space characters after "KEY:[", cut at its last "]"; null when the key is missing.
QByteArray bracketedAfter(const char *text, const char *key)
{
    const char *at = std::strstr(text, key);
    if (!at)
        return {};
    at += std::strlen(key);
    qsizetype n = 0;
    while (at[n] && !std::isspace(uchar(at[n])) && n < 255)
        ++n;
    QByteArray value(at, n);
    // The key ends with the opening bracket, so "SRNM:[ABC123]" leaves "ABC123]" and then
    // "ABC123". A run without a closing bracket is returned whole.
    const qsizetype close = value.lastIndexOf(']');
    return close >= 0 ? value.left(close) : value;
}

void addLine(QString &out, const QString &label, const QString &value)
{
    out += QStringLiteral("\r\n%1:%2\r\n").arg(label, value);
}

} // namespace

const QList<AppleDeviceRow> &appleDeviceRows()
{
    static const QList<AppleDeviceRow> rows = [] {
        QList<AppleDeviceRow> list;
        // The library's array ends with an entry whose product_type is null.
        for (irecv_device_t device = irecv_devices_get_all(); device && device->product_type; ++device) {
            list.append({QString::fromLatin1(device->product_type), QString::fromLatin1(device->hardware_model),
                device->board_id, device->chip_id, QString::fromUtf8(device->display_name)});
        }
        for (const AppleDeviceRow &row : NewerRows) {
            // Compared by hardware model, so a row the library already has is not added twice and
            // the library's version of it stays.
            const bool known = std::any_of(list.cbegin(), list.cend(),
                [&row](const AppleDeviceRow &have) { return have.hardwareModel == row.hardwareModel; });
            if (!known)
                list.append(row);
        }
        return list;
    }();
    return rows;
}

bool BootPanicEntry::extractPanicLine(CrashRecord &out) const
{
    if (!panicText.contains(QLatin1String("iBoot Panic")) && !panicText.contains(QLatin1String("paniclog"))
        && !panicText.contains(QLatin1String("panic")))
        return false;
    const qsizetype colon = panicText.indexOf(u':');
    if (colon < 0)
        return false;
    qsizetype end = panicText.indexOf(QLatin1String("\r\n"), colon);
    if (end < 0) {
        if (panicText.isEmpty())
            return false;
        end = panicText.size() - 1;
    }
    QString line = panicText.mid(colon + 1, qMax<qsizetype>(0, end - colon - 1)).left(MaxPanicLine);
    // Taken before normalizeText rewrites the line in place; swapping the two steps would give it
    // other input. out is written only from here on, so a false return leaves it untouched.
    out.panicBucket2 = CKolFunction::firstCharIndex(line.toLower());
    CKolFunction::normalizeText(line);
    out.panicLine2 = line;
    out.panicPresent2 = true;
    return true;
}

// Returns an index into g_faultCodes, or -1. It also sets modelName and, when the model has a row,
// nodeCode, and it reorders the table for every other user of it.
int BootPanicEntry::findBreakDownCode()
{
    CrashRecord record;
    if (!extractPanicLine(record))
        return -1;
    modelName = CKolFunction::prioritizeBreakDownCodesByBoard(boardCode);
    if (!modelName.isEmpty()) {
        // Walks backwards so that the last row of the model wins, as in lastModelName.
        for (auto row = g_modelNodeTable.crbegin(); row != g_modelNodeTable.crend(); ++row) {
            if (row->modelName == modelName) {
                nodeCode = row->nodeCode;
                break;
            }
        }
    }
    // Has to follow the ranking above: from the end, codes for this model come before the general
    // ones.
    for (qsizetype i = g_faultCodes.size() - 1; i >= 0; --i) {
        const BreakDownCode &code = g_faultCodes.at(i);
        // A negative priority marks a code that belongs to other models. The bucket comparison is
        // cheap and spares most text searches.
        if (code.codeId >= 50000 && code.priority >= 0 && code.bucket == record.panicBucket2
            && code.matches(record.panicLine2))
            return int(i);
    }
    return -1;
}

bool BreakDownCode::matches(const QString &text) const
{
    // The comparison is case-sensitive. findBreakDownCode passes normalized text, so a pattern can
    // match there only if it is itself made of small letters, digits and single spaces.
    const qsizetype a = text.indexOf(codeName);
    if (a < 0)
        return false;
    if (matchKind == 18)
        return true;
    if (matchKind == 24)
        return !text.contains(excludedPattern);
    // From here on pattern2 is needed as well, and its first occurrence has to lie after that of
    // codeName.
    const qsizetype b = text.indexOf(pattern2);
    if (b < 0 || b <= a)
        return false;
    if (matchKind == 28)
        return true;
    if (matchKind == 34)
        return !text.contains(pattern3);
    // Any matchKind not handled above requires all three: codeName, then pattern2, and pattern3
    // anywhere in the text.
    return text.contains(pattern3);
}

namespace CKolFunction {

bool normalizeText(QString &text)
{
    QString result = text.toLower();
    for (QChar &c : result) {
        // Everything but ASCII letters and digits becomes a space, so "Panic(cpu 0): AOP" ends as
        // "panic cpu 0 aop".
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            c = u' ';
    }
    // One pass halves a run of spaces, rounding up, so three passes bring a run of up to eight
    // down to one: 8, 4, 2, 1.
    for (int pass = 0; pass < 3; ++pass)
        result.replace(QStringLiteral("  "), QStringLiteral(" "));
    text = result.trimmed();
    return true;
}

int findPanicMarker(const QString &text, int from, int &kind)
{
    kind = 0;
    // The order is a ranking, not a position: an "iBoot Panic" late in the text is preferred to an
    // earlier "panic". "paniclog" has to be tried before "panic", which it contains. kind is 1 to
    // 3 in this order, and 0 with a result of -1.
    const char *markers[] = {"iBoot Panic", "paniclog", "panic"};
    for (int i = 0; i < 3; ++i) {
        const qsizetype at = text.indexOf(QLatin1String(markers[i]), from);
        if (at >= 0) {
            kind = i + 1;
            return int(at);
        }
    }
    return -1;
}

void prioritizeBreakDownCodes(const QString &productType)
{
    prioritize(lastModelName(&AppleDeviceEntry::productType, productType, Qt::CaseSensitive));
}

QString prioritizeBreakDownCodesByBoard(const QString &boardCode)
{
    // A phone prints its board code in capitals ("D321AP"), the table holds it in small letters.
    const QString model = lastModelName(&AppleDeviceEntry::boardCode, boardCode, Qt::CaseInsensitive);
    prioritize(model);
    return model;
}

bool parseDfuSerial(DeviceIdentity &identity, AppleDeviceRow &row, const char *text)
{
    // Cleared first, so nothing of an earlier device remains. identity is filled even when the
    // result is false; row is written only when a device is found.
    identity = DeviceIdentity();
    identity.serialString = QByteArray(text);
    identity.cpid = quint32(hexAfter(text, "CPID:"));
    identity.cprv = quint32(hexAfter(text, "CPRV:"));
    identity.cpfm = quint32(hexAfter(text, "CPFM:"));
    identity.scep = quint32(hexAfter(text, "SCEP:"));
    identity.bdid = quint32(hexAfter(text, "BDID:"));
    identity.ibfl = quint32(hexAfter(text, "IBFL:"));
    identity.ecid = hexAfter(text, "ECID:");
    identity.srnm = bracketedAfter(text, "SRNM:[");
    identity.imei = bracketedAfter(text, "IMEI:[");
    identity.srtg = bracketedAfter(text, "SRTG:[");
    if (identity.cpid == 0)
        return false;
    for (const AppleDeviceRow &candidate : appleDeviceRows()) {
        // Both ids have to agree, as a board id is unique only within a chip. "CPID:8110" with
        // "BDID:0A" gives 0x8110 and 0xa, the pair of the iPhone14,5 row.
        if (candidate.chipId == identity.cpid && candidate.boardId == identity.bdid) {
            row = candidate;
            return true;
        }
    }
    return false;
}

bool describeAppleDevice(DeviceIdentity &identity, AppleDeviceRow &row, QString log, QString &out)
{
    const QString modelLabel = QCoreApplication::translate("CKolFunction", "机型");
    const qsizetype serial = log.indexOf(QLatin1String("USB_SERIAL_NUMBER:"));
    if (serial >= 0) {
        // Ends the text 150 characters from the start of the marker, so that keys further down the
        // log are not taken for this device's. BUILD_TAG is searched in the same part, and without
        // a line end inside it the tag stays empty.
        const QString head = log.left(serial + 150);
        QString tag;
        const qsizetype build = head.indexOf(QLatin1String("BUILD_TAG:"));
        if (build >= 0) {
            const qsizetype colon = head.indexOf(u':', build);
            const qsizetype end = head.indexOf(QLatin1String("\r\n"), build);
            if (colon >= 0 && end >= 0 && colon < end)
                tag = head.mid(colon + 1, end - colon - 1);
        }
        // Tested before the first addLine, so an unknown device leaves out as it was.
        if (!parseDfuSerial(identity, row, head.toUtf8().constData()))
            return false;
        addLine(out, modelLabel, row.displayName);
        addLine(out, QStringLiteral("SN"), QString::fromUtf8(identity.srnm));
        // Printed in decimal, though the serial string holds it in hexadecimal: 1A is shown as 26.
        addLine(out, QStringLiteral("ECID"), QString::number(identity.ecid));
        addLine(out, QStringLiteral("iBoot"), tag);
        addLine(out, QStringLiteral("model"), row.hardwareModel);
        return true;
    }
    // Lets the keys below match however they are spaced. The values lose their spaces too, while
    // line ends stay and still mark the end of the release.
    log.remove(u' ');
    const qsizetype board = log.indexOf(QLatin1String("Board:"));
    if (board >= 0) {
        // The offset of the colon within "Board:"; the board code is what stands between it and
        // the next colon.
        const qsizetype colon = board + 5;
        const qsizetype next = log.indexOf(u':', colon + 1);
        if (next >= 0) {
            const QString code = log.mid(colon + 1, next - colon - 1).trimmed();
            for (const AppleDeviceRow &candidate : appleDeviceRows()) {
                if (candidate.hardwareModel.compare(code, Qt::CaseInsensitive) == 0) {
                    addLine(out, modelLabel, candidate.displayName);
                    addLine(out, QStringLiteral("model"), candidate.hardwareModel);
                }
            }
        }
    }
    const qsizetype release = log.indexOf(QLatin1String("RELEASE:"));
    if (release >= 0) {
        // Likewise the colon within "RELEASE:"; the value runs to the end of the line and is left
        // out when no line end follows.
        const qsizetype colon = release + 7;
        const qsizetype end = log.indexOf(QLatin1String("\r\n"), colon);
        if (end >= 0)
            addLine(out, QStringLiteral("iBoot"), log.mid(colon + 1, end - colon - 1).trimmed());
    }
    // This way leaves identity and row alone and returns true even if it found nothing to add, so
    // a caller has to look at out.
    return true;
}

} // namespace CKolFunction
