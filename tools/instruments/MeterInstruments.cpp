/*
 * Plays the program's counterpart for three devices. The meter and the bus box sit on a text
 * instrument, serial or TCP, react to the words it passes on as otherWord, and send through its
 * answer; the meter's words set the mode, screen and measuring state that later readings depend
 * on. The Bluetooth adapter writes to its own port instead, and cuts the incoming bytes into
 * frames itself.
 */
#include "MeterInstruments.h"

#include <QTimer>
#include <QtEndian>

// m_text points into the instrument m_serial owns, so m_serial has to stay declared before it.
MeterInstrument::MeterInstrument(const QString &linkPath, const TextInstrument::Settings &settings, QObject *parent)
    : QObject(parent), m_serial(std::make_unique<SerialInstrument>(linkPath, settings)), m_text(&m_serial->instrument())
{
    listen();
}

// m_serial stays null here, and tcp is not owned: it has to outlive the use of m_text. A frame
// counts only if it equals a table entry whole; its word goes straight to takeWord, as there is no
// run to split.
MeterInstrument::MeterInstrument(TcpInstrument &tcp, QObject *parent) : QObject(parent), m_text(&tcp.instrument())
{
    listen();
    connect(&tcp, &TcpInstrument::command, this, [this](const QByteArray &command) {
        static const std::pair<QByteArray, QByteArray> Frames[] = {{QByteArray::fromHex("0101"), "kol_bus_resis"},
            {QByteArray::fromHex("0102"), "kol_bus_voltage"}, {QByteArray::fromHex("0301"), "kol_bus_open_screen"},
            {QByteArray::fromHex("0302"), "kol_bus_close_screen"}};
        for (const auto &[frame, word] : Frames) {
            if (command == frame)
                takeWord(word);
        }
    });
}

void MeterInstrument::listen()
{
    connect(m_text, &TextInstrument::otherWord, this, &MeterInstrument::take);
    connect(&m_probeTimer, &QTimer::timeout, this, &MeterInstrument::sendProbedReading);
    // A restarted meter waits for its mode again.
    connect(m_text, &TextInstrument::restart, this, [this] { m_measuring = false; });
}

// May be called again: the new lists and interval take over, while the places in m_nextReading
// carry on, wrapped to the new list sizes.
void MeterInstrument::probe(Probes probes)
{
    m_probes = std::move(probes);
    m_probeTimer.start(m_probes.intervalMs);
}

void MeterInstrument::sendProbedReading()
{
    // A tick that finds the line busy is skipped without moving on in the list, so no value is
    // lost.
    if (!m_measuring || (m_probes.lineFree && !m_probes.lineFree()))
        return;
    sendNextReading();
}

void MeterInstrument::sendNextReading()
{
    const QList<QByteArray> &values = m_voltage ? m_probes.voltages : m_probes.resistances;
    if (values.isEmpty())
        return;
    // Each mode keeps its own place, resistances at index 0 and voltages at 1. With three values
    // the indexes run 0, 1, 2, 0; the check for an empty list also keeps the remainder from
    // dividing by zero.
    const QByteArray value = values[m_nextReading[m_voltage]++ % values.size()];
    if (m_screen)
        sendScreenReading(value);
    else
        sendReading(value);
}

void MeterInstrument::take(const QByteArray &text)
{
    // The meter's words have no line end: two sent close together arrive as one run.
    static const QByteArray Words[] = {
        "kol_bus_resis", "kol_bus_voltage", "kol_bus_open_screen", "kol_bus_close_screen", "kol_bus_close_multimeter"};
    QByteArray rest = text;
    while (!rest.isEmpty()) {
        // "kol_bus_resiskol_bus_open_screen" gives two words. Text that starts with no known word
        // is taken whole, which ends the loop. No entry is the start of another, so their order
        // does not matter; a new one that breaks this would need the longer word first.
        const auto known
            = std::find_if(std::begin(Words), std::end(Words), [&](const QByteArray &w) { return rest.startsWith(w); });
        const QByteArray word = known == std::end(Words) ? rest : *known;
        rest.remove(0, word.size());
        takeWord(word);
    }
}

void MeterInstrument::takeWord(const QByteArray &word)
{
    m_meterWords.append(word);
    if (word == "kol_bus_resis" || word == "kol_bus_voltage") {
        m_voltage = word == "kol_bus_voltage";
        m_measuring = true;
    } else if (word == "kol_bus_close_multimeter") {
        // Mode and screen stay as they were; only the timed readings stop.
        m_measuring = false;
    } else if (word == "kol_bus_open_screen") {
        m_screen = true;
    } else if (word == "kol_bus_close_screen") {
        m_screen = false;
    }
}

void MeterInstrument::sendReading(const QByteArray &value)
{
    instrument().answer(
        R"({"type":")" + QByteArray(m_voltage ? "voltage" : "resis") + R"(","value":")" + value + "\"}");
}

void MeterInstrument::sendScreenReading(const QByteArray &value)
{
    instrument().answer(
        R"({"type":")" + QByteArray(m_voltage ? "screen_v" : "screen_r") + R"(","value":")" + value + "\"}");
}

void MeterInstrument::pressKey()
{
    instrument().answer("{CMD:1}");
}

BusBoxInstrument::BusBoxInstrument(const QString &linkPath, const TextInstrument::Settings &settings, QObject *parent)
    : QObject(parent), m_serial(std::make_unique<SerialInstrument>(linkPath, settings)), m_text(&m_serial->instrument())
{
    connect(m_text, &TextInstrument::otherWord, this, &BusBoxInstrument::take);
}

BusBoxInstrument::BusBoxInstrument(TcpInstrument &tcp, QObject *parent) : QObject(parent), m_text(&tcp.instrument())
{
    connect(m_text, &TextInstrument::otherWord, this, &BusBoxInstrument::take);
}

QByteArray BusBoxInstrument::resultText() const
{
    QByteArray text = "{RES:";
    // With the default addresses 1, 2 and 3 this gives "{RES:111000000000000}".
    for (int address = 1; address <= 15; ++address)
        text += answering.contains(address) ? '1' : '0';
    return text + '}';
}

QByteArray BusBoxInstrument::binaryScanReply() const
{
    QByteArray reply = "SCAN2:";
    // Silent addresses get three zero bytes, so the codes of address n start at byte 6 + 3n.
    // Address 3 gives 12 A5 03, and the reply is 54 bytes long.
    for (int address = 0; address < 16; ++address)
        reply += answering.contains(address) ? QByteArray::fromHex("12A5") + char(address) : QByteArray(3, '\0');
    return reply;
}

// With binaryScan set, the binary reply replaces both texts. The delayed details are made when the
// timer fires, from the addresses answering then, and are dropped if the box is gone.
void BusBoxInstrument::take(const QByteArray &word)
{
    m_boxWords.append(word);
    if (word == "KOL_Hello")
        instrument().answer("KOL_OK");
    else if (word == "{ADDR:123456789ABCDEF}" && binaryScan)
        instrument().answer(binaryScanReply());
    else if (word == "{ADDR:123456789ABCDEF}") {
        instrument().answer(resultText());
        // The details come a moment later, as a reply of their own.
        QTimer::singleShot(30, this, [this] { instrument().answer(scanText()); });
    }
}

QByteArray BusBoxInstrument::scanText() const
{
    // One segment per address from "DEVICE": the address at character 7, the three codes at 19, 29 and 39.
    QByteArray text = "{SCAN:";
    for (int address = 0; address < 16; ++address) {
        const QByteArray codes
            = answering.contains(address) ? "12A5" + QByteArray::number(address, 16).rightJustified(2, '0') : "000000";
        // One hex digit for 0 to 15 keeps every segment at 42 characters. For an answering address
        // 10, "DEVICE:A" is padded to 19, then come "12", "A5" at 29 and "0a" at 39.
        QByteArray segment = "DEVICE:" + QByteArray::number(address, 16).toUpper();
        segment = segment.leftJustified(19, '-') + codes.mid(0, 2);
        segment = segment.leftJustified(29, '-') + codes.mid(2, 2);
        segment = segment.leftJustified(39, '-') + codes.mid(4, 2) + ";";
        text += segment;
    }
    return text + "}";
}

void BusBoxInstrument::pressKey()
{
    instrument().answer("{CMD:1}");
}

BluetoothAdapterInstrument::BluetoothAdapterInstrument(const QString &linkPath, QObject *parent)
    : QObject(parent), m_port(linkPath)
{
    connect(&m_port, &PtyPort::received, this, &BluetoothAdapterInstrument::take);
}

QByteArray BluetoothAdapterInstrument::frame(quint16 type, const QByteArray &content)
{
    QByteArray bytes = QByteArray::fromHex("0100");
    bytes += char(type & 0xFF);
    bytes += char(type >> 8);
    return bytes + content + "\n\r";
}

void BluetoothAdapterInstrument::take(const QByteArray &bytes)
{
    m_buffer += bytes;
    // One delivery may hold several frames or part of one; what follows the last end mark waits in
    // m_buffer.
    for (qsizetype end = m_buffer.indexOf("\n\r"); end >= 0; end = m_buffer.indexOf("\n\r")) {
        const QByteArray request = m_buffer.left(end + 2);
        m_buffer.remove(0, end + 2);
        if (request.size() < 10)
            continue;
        const int type = quint8(request[2]) + 256 * quint8(request[3]);
        m_types.append(type);
        if (type == 0x0400) {
            // 16 bytes before the records, then 19 bytes a meter, then one byte and the end mark.
            QByteArray content(16, '\0');
            // The name is cut or zero-filled to 12 bytes, so that the next record starts where it
            // is expected: 1 + 6 + 12 = 19.
            for (const Meter &meter : std::as_const(meters))
                content += '\x01' + meter.address.left(6) + meter.name.leftJustified(12, '\0', true);
            m_port.write(frame(0x0400, content + '\x01'));
        } else if (type == 0x0300) {
            // The address is kept even when the connection is refused.
            m_address = request.mid(4, 6);
            m_connected = !refuseConnect;
            m_port.write(frame(0x0401, QByteArray(16, '\0') + (refuseConnect ? '\x00' : '\x01')));
        } else if (type == 0x0001) {
            m_connected = false;
            m_port.write(frame(0x0001, QByteArray(8, '\0')));
        }
    }
}

// The float lies at bytes 21 to 24 of the frame, low byte first: 1.0 goes out as 00 00 80 3F. It
// is sent whether or not a meter is connected.
void BluetoothAdapterInstrument::sendReading(float value)
{
    QByteArray content(17, '\0');
    char bytes[4];
    qToLittleEndian(value, bytes);
    m_port.write(frame(0x0912, content + QByteArray(bytes, 4) + QByteArray(2, '\0')));
}

void BluetoothAdapterInstrument::dropMeter()
{
    m_connected = false;
    // The same frame that answers a requested disconnect.
    m_port.write(frame(0x0001, QByteArray(8, '\0')));
}
