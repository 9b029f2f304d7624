#include "core/WifiList.h"

#include "core/base/ByteReader.h"

#include <QDebug>

#include <algorithm>

namespace {

// Length bytes are signed on the wire; one of 0x80 or more fits no item.
int lengthAt(ByteReader &in, int position)
{
    in.seek(position);
    return qint8(in.u8());
}

qint32 copyBytes(std::array<char, 256> &target, QByteArrayView bytes)
{
    const qsizetype count = std::min<qsizetype>(bytes.size(), qsizetype(target.size()));
    std::copy_n(bytes.data(), count, target.begin());
    return qint32(count);
}

QString textToFirstZero(QByteArrayView bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.first(zero));
}

} // namespace

namespace CKolFunction {

void parseSavedWifiList(QByteArray data, int length, QList<WIFI_INFO> &list)
{
    const QByteArrayView payload = QByteArrayView(data).first(std::clamp<qsizetype>(length, 0, data.size()));
    ByteReader in(payload);
    for (int p = 0; p < length && p + 1 < payload.size();) {
        const int n = lengthAt(in, p + 1);
        if (n < 0 || p + n > length)
            return;
        in.seek(p + 2);
        const QByteArrayView item = in.view(std::min<qsizetype>(n, in.remaining()));
        const qsizetype first = item.indexOf(';');
        if (first > 0) {
            WIFI_INFO wifi;
            const QByteArrayView name = item.first(first);
            wifi.nameByteCount = copyBytes(wifi.nameBytes, name);
            wifi.name = QString::fromUtf8(name);
            const QByteArrayView rest = item.sliced(first + 1);
            const qsizetype second = rest.indexOf(';');
            if (second >= 0) {
                const QByteArrayView password = rest.first(second);
                wifi.passwordByteCount = copyBytes(wifi.passwordBytes, password);
                wifi.password = QString::fromUtf8(password);
            }
            wifi.saved = true;
            list.append(wifi);
        }
        p += n + 2;
    }
}

void parseAvailableWifiList(const char *data, int length, QList<WIFI_INFO> &list)
{
    if (!data || length <= 0)
        return;
    ByteReader in(QByteArrayView(data, length));
    for (int p = 0; p < length;) {
        if (p + 1 >= length)
            return;
        const int n = lengthAt(in, p + 1);
        const int end = p + n;
        if (n < 0 || end > length || p + 3 >= length)
            return;
        const int k = lengthAt(in, p + 2);
        const int q = p + 3 + k;
        if (k < 0 || q >= length)
            return;
        WIFI_INFO wifi;
        const QByteArrayView name = in.view(k);
        wifi.nameByteCount = copyBytes(wifi.nameBytes, name);
        wifi.name = textToFirstZero(name);
        qDebug() << "wifi:" << wifi.name;
        if (q + 6 >= length)
            return;
        wifi.scanExtra = textToFirstZero(in.view(6));
        wifi.level = in.u8();
        list.append(wifi);
        p = end + 2;
    }
}

} // namespace CKolFunction
