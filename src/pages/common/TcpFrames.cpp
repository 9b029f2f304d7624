#include "pages/common/TcpFrames.h"

namespace TcpFrames {

QString addSpaceEveryTwoChars(const QByteArray &hex)
{
    QString spaced;
    for (qsizetype i = 0; i < hex.size(); i += 2) {
        if (i > 0)
            spaced += QLatin1Char(' ');
        spaced += QString::fromLatin1(hex.mid(i, 2));
    }
    return spaced;
}

QByteArray frame(quint8 command, const QByteArray &payload)
{
    if (payload.size() > 0xFF)
        return {};
    const QByteArray bytes = QByteArray::fromHex("12660A00000000") + char(command) + char(payload.size()) + payload;
    return addSpaceEveryTwoChars(bytes.toHex().toUpper()).toLatin1();
}

QByteArray textCommand(const QByteArray &text)
{
    return frame(0x11, text);
}

} // namespace TcpFrames
