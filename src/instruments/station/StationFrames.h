#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The stations' frames, bare on the serial line at 115200 baud, 8N1: type (2 bytes little-endian), length of
// the whole frame (2 bytes little-endian, content + 8), the bytes 00 00 01, the content and a CRC-8
// (polynomial 0x07, initial value 0) over every byte before it, as the radio module's frames are laid out.
// Commands go to the station as 0x00C0 to 0x00C4; its answers come as 0xAA00 plus the command.
class StationFrames
{
public:
    enum Command : quint16 {
        StopStream = 0x00C2, // one content byte 00: the station stops its live records
        StartStream = 0x00C3, // no content: the station sends its name, its basic record and then details
    };
    enum Answer : quint16 {
        ResultAnswer = 0xAAC0, // a flag byte
        NameAnswer = 0xAAC1, // a text
        StopAnswer = 0xAAC2, // a flag byte
        BasicAnswer = 0xAAC3, // a JSON object
        DetailAnswer = 0xAAC4, // a JSON object
    };
    static constexpr int HeaderSize = 7;
    static constexpr int Overhead = 8;
    // Longer frames are taken for noise: the station's records are a few hundred bytes.
    static constexpr int MaxFrame = 4096;

    struct Frame
    {
        quint16 type = 0;
        QByteArray content;
    };

    // One frame of that type and content; empty when the content cannot fit a frame.
    static QByteArray frame(quint16 type, QByteArrayView content = {});

    // The frames that the bytes complete. Bytes that cannot begin a frame, and frames whose header or CRC is
    // wrong, are skipped one byte at a time until a frame begins; a frame cut off waits for the rest.
    QList<Frame> add(QByteArrayView bytes);
    qsizetype pending() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
};
