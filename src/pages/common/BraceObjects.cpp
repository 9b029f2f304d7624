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
