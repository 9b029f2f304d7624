#include "Standin.h"

namespace Standin {

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QUrlQuery RecordedRequest::query() const
{
    const qsizetype mark = target.indexOf('?');
    return QUrlQuery(mark < 0 ? QString() : QString::fromLatin1(target.mid(mark + 1)));
}

QMap<QString, QByteArray> RecordedRequest::form() const
{
    const qsizetype mark = target.indexOf('?');
    const QByteArray encoded = body.isEmpty() && mark >= 0 ? target.mid(mark + 1) : body;
    QMap<QString, QByteArray> values;
    for (const QByteArray &pair : encoded.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        QByteArray key = equals < 0 ? pair : pair.left(equals);
        QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        key.replace('+', ' ');
        value.replace('+', ' ');
        values.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(key)), QByteArray::fromPercentEncoding(value));
    }
    return values;
}

QJsonDocument RecordedRequest::json() const
{
    return QJsonDocument::fromJson(body);
}

} // namespace Standin
