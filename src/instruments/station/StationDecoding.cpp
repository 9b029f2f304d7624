/*
 * Applies one answer frame to a station's live record, which the caller keeps from frame to frame.
 * Both apply overloads pass through applyFrame, which goes by the frame type: it stores a flag
 * byte or a name itself and hands a JSON object to the reader of the station's family. The readers
 * fetch fields through small helpers that read what is missing as 0 or an empty text, so that one
 * bad field does not spoil the rest.
 */
#include "instruments/station/StationDecoding.h"

#include "core/text/JsonNumbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// Nothing is 0 so that a caller can test the kind as a condition; BrokenBasic is negative and
// still counts as an update there.
enum Kind : int { Nothing = 0, ResultFlag = 1, StopFlag = 2, Name = 3, Basic = 4, BrokenBasic = -4, Details = 5 };

std::optional<QJsonObject> object(const QByteArray &content)
{
    const QJsonDocument document = QJsonDocument::fromJson(content);
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

QString textOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // Fifteen significant digits hide the binary rounding of a double, so that 3.3 gives "3.3" and
    // 12.50 gives "12.5".
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return {};
}

QString text(const QJsonObject &json, const char *key)
{
    return textOf(json.value(QLatin1String(key)));
}

double real(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    // A text may have blanks around it, " 12.5 " giving 12.5, but must otherwise be a number as a
    // whole: "12.5V" reads 0.
    return value.isDouble() ? value.toDouble() : textOf(value).trimmed().toDouble();
}

// A missing key, a text that is no number and a number beyond the range of int read 0.
int integer(const QJsonObject &json, const char *key)
{
    return CKolFunction::checkedInt(real(json, key)).value_or(0);
}

// The items of a comma-separated text, or of an array.
QStringList items(const QJsonObject &json, const char *key, Qt::SplitBehavior empty)
{
    const QJsonValue value = json.value(QLatin1String(key));
    QStringList list;
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            list << textOf(item);
        // The array form follows the same rule as the text form: ["5", "", "9"] and "5,,9" both
        // give two items.
        if (empty == Qt::SkipEmptyParts)
            list.removeAll(QString());
        return list;
    }
    // With KeepEmptyParts a missing key gives one empty item and not an empty list. The callers
    // ask for at least two items, so it still counts as missing.
    return textOf(value).split(QLatin1Char(','), empty);
}

QString flagText(const QByteArray &content)
{
    const qsizetype end = content.indexOf('\0');
    return QString::fromUtf8(end < 0 ? content : content.left(end)).trimmed();
}

int flagByte(const QByteArray &content)
{
    // Through quint8 a byte of FF reads 255 even where char is signed. Empty content reads 0, as a
    // 00 byte does.
    return content.isEmpty() ? 0 : quint8(content.front());
}

// The two numbers of a preset, "350,80" or [350, 80]: temperature, then fan speed.
std::pair<int, int> preset(const QJsonObject &json, const char *key)
{
    static const QRegularExpression numbers(QStringLiteral("-?\\d+"));
    const QJsonValue value = json.value(QLatin1String(key));
    QStringList found;
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            found << textOf(item);
    } else {
        for (const auto &match : numbers.globalMatch(textOf(value)))
            found << match.captured();
    }
    // Past the end of the list value() gives an empty text, which reads 0: "350" alone gives a fan
    // speed of 0, and a missing preset gives 0 for both.
    return {found.value(0).toInt(), found.value(1).toInt()};
}

// Each field is assigned on each call, so a key that the details lack sets its field back to 0,
// false or an empty text.
void readDetails(ST_BRISKEL_TRANSFER_DATA &r, const QJsonObject &json)
{
    r.time = text(json, "time");
    r.heatMode = integer(json, "heatMode");
    r.workStatus = integer(json, "workStatus");
    r.heatPercent = integer(json, "heatPercent");
    r.realTimeTemp = integer(json, "realTimeTemp");
    r.setTemp = integer(json, "setTemp");
    r.realTimeFanSpeed = integer(json, "realTimeFanSpeed");
    r.fanPercent = integer(json, "fanPercent");
    r.setFanSpeed = integer(json, "setFanSpeed");
    std::tie(r.m1Temp, r.m1Fan) = preset(json, "M1Preset");
    std::tie(r.m2Temp, r.m2Fan) = preset(json, "M2Preset");
    std::tie(r.m3Temp, r.m3Fan) = preset(json, "M3Preset");
    r.usedMLevel = integer(json, "usedMLevel");
    r.pageIndex = integer(json, "pageIndex");
    r.heatFlag = integer(json, "heatFlag") != 0;
}

void readDetails(ST_TARVOSK_DETAIL_DATA &d, const QJsonObject &json)
{
    d.pageIndex = integer(json, "pageIndex");
    d.pageFocus = integer(json, "pageFocus");
    // Fields filled only when their list is long enough keep their values otherwise.
    const QStringList values = items(json, "voltage", Qt::SkipEmptyParts) + items(json, "current", Qt::SkipEmptyParts);
    // The voltages and currents form one list whose order must match that of the targets. Voltages
    // "5,4.9,9,8.8" and currents "1,0.5,2,1.5" give a dcOutVoltage of 4.9 and a bootSetCurrent of
    // 2.
    if (values.size() > 7) {
        QString *targets[] = {&d.dcSetVoltage, &d.dcOutVoltage, &d.bootSetVoltage, &d.bootOutVoltage, &d.dcSetCurrent,
            &d.dcOutCurrent, &d.bootSetCurrent, &d.bootOutCurrent};
        for (int i = 0; i < 8; ++i)
            *targets[i] = values[i];
    }
    // Here the position tells the two outputs apart, so empty parts are kept: ",3.2" leaves
    // dcPower empty and sets bootPower to 3.2.
    if (const QStringList power = items(json, "power", Qt::KeepEmptyParts); power.size() > 1) {
        d.dcPower = power[0];
        d.bootPower = power[1];
    }
    d.presetM1 = text(json, "M1");
    d.presetM2 = text(json, "M2");
    d.presetM3 = text(json, "M3");
    d.presetSelect = integer(json, "MSelect");
    d.popupVoltage = real(json, "popWinSetVolt");
    d.popupSelection = integer(json, "popWinSelect");
    d.kcusbA = text(json, "KCUSB-A");
    d.kcusbC = text(json, "KCUSB-C");
    if (const QStringList lines = items(json, "KCUSB-DPDM", Qt::SkipEmptyParts); lines.size() > 1) {
        d.dPlusVoltage = lines[0];
        d.dMinusVoltage = lines[1];
    }
    if (const QStringList maxima = items(json, "axiMax", Qt::SkipEmptyParts); maxima.size() > 1) {
        d.voltAxisMax = maxima[0];
        d.currentAxisMax = maxima[1];
    }
    if (const QStringList state = items(json, "outState", Qt::KeepEmptyParts); state.size() > 2) {
        d.dcOutputOn = state[0].trimmed().toInt();
        d.regulationMode = state[1].trimmed().toInt();
        d.bootOutputState = state[2].trimmed().toInt();
    }
    // This list is read as a text only; an array reads as empty and leaves the limit as it was.
    // The middle item is not used: "1, 0, 12.5" gives limitEnabled 1 and limitVoltage "12.5".
    const QString protect = text(json, "voltageProtect");
    if (const QStringList limit = protect.split(QLatin1Char(','));
        protect.contains(QLatin1Char(',')) && limit.size() > 2) {
        d.limitEnabled = QString(limit[0]).remove(QLatin1Char(' ')).toInt();
        d.limitVoltage = QString(limit[2]).remove(QLatin1Char(' '));
    }
    d.language = integer(json, "language");
    if (const QStringList ranges = items(json, "range", Qt::KeepEmptyParts); ranges.size() > 1) {
        d.dcRange = ranges[0].trimmed().toInt();
        d.bootRange = ranges[1].trimmed().toInt();
    }
}

// The parts that both families' records share: the flags, the name, and whether the JSON is an object.
template<typename Record, typename BasicReader, typename DetailReader>
int applyFrame(Record &record, const StationFrames::Frame &frame, QString &name, BasicReader basic, DetailReader detail)
{
    switch (frame.type) {
    case StationFrames::ResultAnswer:
        record.resultFlag = flagByte(frame.content);
        return ResultFlag;
    case StationFrames::StopAnswer:
        record.stopFlag = flagByte(frame.content);
        return StopFlag;
    case StationFrames::NameAnswer:
        name = flagText(frame.content);
        return Name;
    case StationFrames::BasicAnswer:
        // The reader runs only when the content is a JSON object; otherwise the record keeps its
        // values and the caller learns of it through BrokenBasic.
        if (const auto json = object(frame.content)) {
            basic(*json);
            return Basic;
        }
        return BrokenBasic;
    case StationFrames::DetailAnswer:
        if (const auto json = object(frame.content))
            detail(*json);
        return Details;
    default:
        return Nothing;
    }
}

} // namespace

namespace StationDecoding {

int apply(ST_BRISKEL_TRANSFER_DATA &record, const StationFrames::Frame &frame)
{
    return applyFrame(
        record, frame, record.customName,
        [&](const QJsonObject &json) {
            record.ver = text(json, "ver");
            // Only the value 1 clears wifiOn; 0, and with it a missing key, sets it. voiceOn below
            // goes the other way round.
            record.wifiOn = integer(json, "wifiOpenSta") != 1;
            record.wifiSingal = integer(json, "wifiSingal");
            record.bleLinkSta = integer(json, "bleLinkSta");
            record.voiceOn = integer(json, "volOpenSta") != 0;
            record.volLevel = integer(json, "volLevel");
            record.lan = integer(json, "lan");
            record.theme = integer(json, "theme");
        },
        [&](const QJsonObject &json) { readDetails(record, json); });
}

int apply(ST_TARVOSK_TRANSFER_DATA &record, const StationFrames::Frame &frame)
{
    return applyFrame(
        record, frame, record.modelText,
        [&](const QJsonObject &json) {
            record.wifiOn = integer(json, "wifiOpenSta") != 1;
            record.bleLinkState = integer(json, "bleLinkSta");
        },
        [&](const QJsonObject &json) { readDetails(record.detail, json); });
}

} // namespace StationDecoding
