#include "pages/measure/BluetoothFrames.h"

#include <QRegularExpression>
#include <QtEndian>

#include <cstring>

BluetoothMeterRecord BluetoothMeterRecord::read(const QByteArray &record)
{
    BluetoothMeterRecord meter;
    meter.address = record.mid(1, 6);
    const QByteArray name = record.mid(7, Size - 7);
    const qsizetype end = name.indexOf('\0');
    meter.name = QString::fromLatin1(end < 0 ? name : name.left(end));
    return meter;
}

namespace BluetoothFrames {

namespace {

QByteArray address6(const QByteArray &address)
{
    return address.left(6).leftJustified(6, '\0', true);
}

char sum(const QByteArray &bytes)
{
    quint8 total = 0;
    for (const char byte : bytes)
        total = quint8(total + quint8(byte));
    return char(total);
}

} // namespace

QByteArray deviceListRequest()
{
    return QByteArray::fromHex("010000044F23F153FDE3") + QByteArray(11, '\0') + QByteArray::fromHex("010A0D");
}

QByteArray connectRequest(const QByteArray &address)
{
    QByteArray frame = QByteArray::fromHex("01000003") + address6(address) + '\x01' + QByteArray(9, '\0') + '\x02';
    return frame + sum(frame) + "\n\r";
}

QByteArray disconnectRequest(const QByteArray &address)
{
    QByteArray frame = QByteArray::fromHex("01000100") + address6(address) + '\x01' + QByteArray(9, '\0');
    return frame + sum(frame) + "\n\r";
}

QByteArray quardelAddress(const QList<BluetoothMeterRecord> &meters)
{
    for (const BluetoothMeterRecord &meter : meters) {
        if (meter.name.contains(QLatin1String("QUARDEL")))
            return meter.address;
    }
    return {};
}

QString quardelLabel(const QList<BluetoothMeterRecord> &meters)
{
    static const QRegularExpression other(QStringLiteral("[^a-zA-Z0-9]"));
    for (const BluetoothMeterRecord &meter : meters) {
        const QString clean = QString(meter.name).remove(other);
        if (clean.contains(QLatin1String("QUARDEL")))
            return clean;
    }
    return {};
}

QList<Event> Reader::add(const QByteArray &bytes)
{
    QList<Event> events;
    m_buffer += bytes;
    if (m_buffer.size() > Bound)
        m_buffer.remove(0, m_buffer.size() - Bound);
    while (m_buffer.size() >= 10) {
        const qsizetype mark = m_buffer.indexOf("\n\r");
        if (mark < 0)
            break;
        const qsizetype length = mark + 2;
        const QByteArray frame = m_buffer.left(length);
        m_buffer.remove(0, length);
        if (length <= 10)
            continue; // too short for any frame of the adapter
        const int type = quint8(frame[2]) + 256 * quint8(frame[3]);
        if (type == 0x0001) {
            events.append({Event::Closed, {}, {}});
        } else if (type == 0x0400) {
            const qsizetype count = (length - 23) / BluetoothMeterRecord::Size;
            if (count <= 0)
                continue;
            Event event {Event::Meters, {}, {}};
            for (qsizetype i = 0; i < count; ++i)
                event.meters.append(BluetoothMeterRecord::read(
                    frame.mid(20 + i * BluetoothMeterRecord::Size, BluetoothMeterRecord::Size)));
            events.append(event);
        } else if (type == 0x0401) {
            if (length >= 21 && frame[20] == '\x01')
                events.append({Event::Connected, {}, {}});
        } else if (type == 0x0912 && length >= 25) {
            const float value = qFromLittleEndian<float>(frame.constData() + 21);
            events.append({Event::Reading, {}, QString::number(value, 'g', 6)});
        }
    }
    return events;
}

} // namespace BluetoothFrames
