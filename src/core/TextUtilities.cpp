#include "core/TextUtilities.h"

#include "core/LocalText.h"

#include <QCryptographicHash>
#include <QFile>

namespace CKolFunction {

QString md5OfString(const QString &text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(LocalText::encode(text), QCryptographicHash::Md5).toHex().toUpper());
}

QString md5OfBytes(const uchar *data, int length)
{
    const QByteArrayView bytes(data, length);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

QString md5OfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex().toUpper());
}

int firstCharIndex(const QString &text)
{
    for (const QChar c : text) {
        const ushort code = c.unicode() < 256 ? c.unicode() : 0;
        if (code >= 'a' && code <= 'z')
            return code - 96;
        if (code >= '0' && code <= '9')
            return code + 52;
    }
    return 0;
}

} // namespace CKolFunction
