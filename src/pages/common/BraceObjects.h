#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Cuts the brace-delimited objects out of the chunks a meter sends ({"type":"screen_r","value":"12.5"}),
// several to a chunk or one across chunks. The objects are flat: a "{" inside an object that has not ended
// starts a new one, and a "}" outside any object is passed over. An unfinished object waits for the next
// chunk, up to a bound beyond which it is dropped.
class BraceObjects
{
public:
    static constexpr qsizetype Limit = 4096;

    QList<QByteArray> add(const QByteArray &chunk);
    qsizetype pending() const { return m_object.size(); }

private:
    QByteArray m_object; // from its "{", while it has not ended
};

// The meter value objects that stand whole in a chunk, cut out of it in order, so that what is left is the
// chunk's other text: a word that one read delivered together with readings
// ('KOLV_PELLAN_Version_V1.0.5{"type":"screen_r","value":"0.5"}'). Braces that hold no value object stay.
QList<QByteArray> cutMeterValues(QByteArray &chunk);

// From the first "{" to the last "}", both included; empty when either is missing or out of order.
QByteArray extractJson(const QByteArray &data);

// A meter value object's "type" and "value" ("screen_r", "screen_v", "resis", "voltage" and the reading as
// text); a member that is missing or no string reads empty.
struct MeterValue
{
    QString type;
    QString value;
};

// Nothing, and a debug line, for an object that is no JSON ("JSON 解析错误:" and the parser's words) or
// JSON that is no object ("JSON 不是对象格式").
std::optional<MeterValue> readMeterValue(const QByteArray &object);
