#include "pages/common/BusBoxReplies.h"

namespace {

constexpr int Addresses = 16;
const QString HexDigits = QStringLiteral("0123456789ABCDEF");

QString codeAt(const QString &segment, qsizetype position)
{
    const QString code = segment.mid(position, 2);
    return code == QLatin1String("00") ? QStringLiteral("FF") : code;
}

} // namespace

QByteArray busModeCommand(const QString &model)
{
    if (model == QLatin1String("YORVENT"))
        return {};
    if (model == QLatin1String("HALBERN") || model == QLatin1String("WESTRA"))
        return QByteArrayLiteral("kol_bus_rffe\r\n");
    return QByteArrayLiteral("KOL_RFFE\r\n");
}

ScanResult decodeScanText(const QString &text)
{
    QString clean = text;
    clean.remove(QLatin1String("{SCAN:"));
    for (const QChar gone : {QLatin1Char('}'), QLatin1Char('\r'), QLatin1Char('\n'), QLatin1Char(' ')})
        clean.remove(gone);
    clean = clean.trimmed().toUpper();

    QStringList segments;
    for (qsizetype at = clean.indexOf(QLatin1String("DEVICE"), 1); at >= 0;
         at = clean.indexOf(QLatin1String("DEVICE"), 1)) {
        segments.append(clean.left(at));
        clean = clean.mid(at);
    }
    segments.append(clean);

    ScanResult result;
    QString digits;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString &segment = segments[i];
        const QString values[] = {codeAt(segment, 19), codeAt(segment, 29), codeAt(segment, 39)};
        const qsizetype address = segment.size() > 7 ? HexDigits.indexOf(segment[7]) : -1;
        if (address >= 0)
            result.rows.append({int(address), values[0], values[1], values[2]});
        if (i > 0) {
            const bool none = std::all_of(std::begin(values), std::end(values),
                [](const QString &value) { return value == QLatin1String("FF"); });
            digits += none ? QLatin1Char('0') : QLatin1Char('1');
        }
    }
    result.resultText = (QStringLiteral("{RES:") + digits + QLatin1Char('}')).toUpper();
    return result;
}

std::optional<ScanResult> decodeBinaryScan(const QByteArray &data)
{
    const qsizetype mark = data.indexOf("SCAN2:");
    if (mark < 0 || data.size() - (mark + 6) < 3 * Addresses)
        return std::nullopt;
    ScanResult result;
    QString digits;
    for (int group = 0; group < Addresses; ++group) {
        const QByteArray bytes = data.mid(mark + 6 + 3 * group, 3);
        auto hex = [&](int i) { return QString::number(quint8(bytes[i]), 16); };
        result.rows.append({group, hex(0), hex(1), hex(2)});
        if (group == 0)
            continue;
        const bool none = std::all_of(
            bytes.begin(), bytes.end(), [](char byte) { return quint8(byte) == 0x00 || quint8(byte) == 0xFF; });
        digits += none ? QLatin1Char('0') : QLatin1Char('1');
    }
    result.resultText = QStringLiteral("{RES:") + digits + QLatin1Char('}');
    return result;
}
