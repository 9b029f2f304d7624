#include "pages/common/BraceObjects.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

QList<QByteArray> BraceObjects::add(const QByteArray &chunk)
{
    QList<QByteArray> objects;
    for (const char byte : chunk) {
        if (byte == '{') {
            m_object = QByteArray(1, byte);
            continue;
        }
        if (m_object.isEmpty())
            continue;
        m_object.append(byte);
        if (byte == '}') {
            objects.append(m_object);
            m_object.clear();
        } else if (m_object.size() > Limit) {
            m_object.clear();
        }
    }
    return objects;
}

QList<QByteArray> cutMeterValues(QByteArray &chunk)
{
    QList<QByteArray> values;
    for (qsizetype start = chunk.indexOf('{'); start >= 0; start = chunk.indexOf('{', start)) {
        const qsizetype end = chunk.indexOf('}', start);
        if (end < 0)
            break;
        const qsizetype inner = chunk.lastIndexOf('{', end);
        if (inner != start) { // objects are flat: the last "{" before the "}" begins it
            start = inner;
            continue;
        }
        const QByteArray object = chunk.mid(start, end - start + 1);
        const QJsonDocument document = QJsonDocument::fromJson(object);
        if (document.isObject() && document.object().value(QLatin1String("type")).isString()) {
            values.append(object);
            chunk.remove(start, object.size());
        } else {
            start = end + 1;
        }
    }
    return values;
}

QByteArray extractJson(const QByteArray &data)
{
    const qsizetype first = data.indexOf('{');
    const qsizetype last = data.lastIndexOf('}');
    if (first < 0 || last < first)
        return {};
    return data.mid(first, last - first + 1);
}

std::optional<MeterValue> readMeterValue(const QByteArray &object)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(object, &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug() << "JSON 解析错误:" << error.errorString();
        return std::nullopt;
    }
    if (!document.isObject()) {
        qDebug() << "JSON 不是对象格式";
        return std::nullopt;
    }
    const QJsonObject members = document.object();
    return MeterValue {
        members.value(QLatin1String("type")).toString(), members.value(QLatin1String("value")).toString()};
}
