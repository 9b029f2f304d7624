#pragma once

#include <QByteArray>
#include <QString>

// The command frames that Wi-Fi boxes and meters take over TCP: the header 12 66 0A 00 00 00 00, a command
// byte, a length byte and the payload, written as the hex text that the TCP link sends ("12 66 0A ...").
namespace TcpFrames {

// "a1b2c3" -> "a1 b2 c3".
QString addSpaceEveryTwoChars(const QByteArray &hex);
// A frame of any command and payload; empty when the payload does not fit its length byte.
QByteArray frame(quint8 command, const QByteArray &payload);
// A text command (command byte 0x11).
QByteArray textCommand(const QByteArray &text);

// The frames in use.
inline QByteArray connect()
{
    return frame(0x58, QByteArray(1, 0x32));
}
inline QByteArray greeting()
{
    return textCommand("KOL_Hello\r\n");
}
inline QByteArray addressCommand()
{
    return textCommand("{ADDR:123456789ABCDEF}");
}
inline QByteArray resistanceMode()
{
    return frame(0x01, QByteArray(1, 0x01));
}
inline QByteArray voltageMode()
{
    return frame(0x01, QByteArray(1, 0x02));
}
inline QByteArray openScreen()
{
    return frame(0x03, QByteArray(1, 0x01));
}
inline QByteArray closeScreen()
{
    return frame(0x03, QByteArray(1, 0x02));
}

} // namespace TcpFrames
