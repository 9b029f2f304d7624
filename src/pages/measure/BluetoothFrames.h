#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The byte frames of the maker's Bluetooth adapter: 01 00, the type (16 bits, little-endian), content by type,
// and the end mark 0A 0D. The adapter lists the meters it sees, connects one and forwards its readings.
struct BluetoothMeterRecord
{
    static constexpr int Size = 19;

    QByteArray address; // six bytes
    QString name;

    // Byte 0 unused, bytes 1-6 the address, the name from byte 7 up to a NUL or the record's end.
    static BluetoothMeterRecord read(const QByteArray &record);
};

namespace BluetoothFrames {

QByteArray deviceListRequest();
// The meter's six address bytes (zeros when none is known); each request carries its 8-bit sum before the
// end mark.
QByteArray connectRequest(const QByteArray &address);
QByteArray disconnectRequest(const QByteArray &address);

// The first meter whose name holds "QUARDEL"; an empty address when none does.
QByteArray quardelAddress(const QList<BluetoothMeterRecord> &meters);
// The name a device box shows for the first QUARDEL meter: its letters and digits only; empty when none.
QString quardelLabel(const QList<BluetoothMeterRecord> &meters);

struct Event
{
    enum Kind { Closed, Meters, Connected, Reading };
    Kind kind;
    QList<BluetoothMeterRecord> meters;
    QString reading; // as a decimal text, six significant digits
};

// Cuts the adapter's frames out of what arrives: a frame ends at the first 0A 0D. A frame too short to be one
// is dropped and reading goes on; bytes without an end wait, up to a bound beyond which the oldest go.
class Reader
{
public:
    static constexpr qsizetype Bound = 4096;

    QList<Event> add(const QByteArray &bytes);
    qsizetype pending() const { return m_buffer.size(); }
    void clear() { m_buffer.clear(); }

private:
    QByteArray m_buffer;
};

} // namespace BluetoothFrames
