#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <algorithm>
#include <array>
#include <optional>

struct WIFI_INFO;

// The frames of the instruments' radio module, in both directions: type (2 bytes little-endian), length
// of the whole frame (2 bytes little-endian, content + 8), the bytes 00 00 01, the content, and a CRC-8
// (polynomial 0x07, initial value 0) over every byte before it. Commands 0x0001, 0x0002 and 0x0004 go to
// the module; an answer's type is 0xAA00 plus the command it answers. On the serial line a frame to the
// module follows "KOL_to_esp32:", one from it "KOL_from_esp32:", and both end in CR LF.
struct ST_ESP_PROTOCAL
{
    static constexpr int ContentCapacity = 1024;

    quint8 crc = 0;
    quint16 type = 0;
    quint16 len = 0;
    std::array<quint8, 3> head {};
    std::array<char, ContentCapacity> content {}; // len - 8 bytes are valid

    // What the length announces, within the record: a record not read from a frame holds nothing.
    int contentLength() const { return std::clamp(int(len) - 8, 0, ContentCapacity); }
    QByteArrayView contentView() const { return QByteArrayView(content.data(), contentLength()); }
};

namespace WlanProtocal {

inline constexpr char CommandPrefix[] = "KOL_to_esp32:";
inline constexpr char AnswerPrefix[] = "KOL_from_esp32:";
// A line to the module is built in a buffer of this size: prefix, frame and line end.
inline constexpr int LineCapacity = 512;
// Collected answers longer than this are refused whole.
inline constexpr int AnswerLimit = 2048;

quint8 crc8(QByteArrayView bytes);

// With the content already at offset 7 of buffer: writes type, length, the header bytes and the CRC and
// returns the frame's length; 0, writing nothing, when the frame does not fit bufferSize.
int pack_struct_to_byte(quint16 command, char *buffer, quint16 contentLength, quint16 bufferSize);

// Reads one frame; false, leaving out empty, when its length is below 8, beyond the bytes given or beyond
// the record. The CRC is copied, never compared: the modules in the field are not known to set it.
bool parse_byte_to_struct(ST_ESP_PROTOCAL &out, QByteArrayView frame);

// "KOL_to_esp32:", the frame of that command and content, CR LF; empty when it would not fit the line.
QByteArray commandLine(quint16 command, QByteArrayView content);

// The lines of the set-up: the network scan, the join and the address query.
QByteArray scanLine();
QByteArray joinLine();
QByteArray addressQueryLine();

// The credentials of one join attempt: 0x54, the text's length, then the network name's bytes, ";", the
// password's bytes, ";" and one character for attempts 1, 2, 3 and later ('7', '3', '4', '6'), or "66"
// for a saved network. Empty when name and password take more than 252 bytes (251 for a saved network),
// which a one-byte length cannot carry.
QByteArray credentialsContent(const WIFI_INFO &network, int attempt);

// What an answer line says.
struct Answer
{
    // NotJoined: the module answered the address query with "ip_lost", it is on no network.
    enum Kind { Refused, Ignored, Address, Networks, NotJoined };
    Kind kind = Ignored;
    QByteArray address; // Address: the module's IP address text
    QList<WIFI_INFO> networks; // Networks: what the module sees
};

// Reads one collected answer: Refused when it is longer than the answer limit or its frame is broken
// (see parse_byte_to_struct); Ignored without the prefix or for a type and first content byte that say
// nothing to the set-up.
Answer decodeAnswer(QByteArrayView data);

// Gathers the answer lines of the module from a serial link's chunks: a chunk that holds the answer prefix
// (or completes one that the chunk before began) starts an answer, later chunks are added, and the answer ends once the
// frame its length announces has arrived (at the first CR LF while the length is not yet known or is no length). What
// grows past the answer limit is dropped.
class AnswerCollector
{
public:
    // The answer that this chunk completes, if any.
    std::optional<QByteArray> add(QByteArrayView chunk);
    bool collecting() const { return m_collecting; }
    void reset();

private:
    std::optional<QByteArray> complete();

    bool m_collecting = false;
    QByteArray m_bytes;
    QByteArray m_tail;
};

} // namespace WlanProtocal
