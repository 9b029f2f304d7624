#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The Wi-Fi radio module behind an instrument's serial port. It reads the frames that arrive as
// "KOL_to_esp32:" lines and answers with "KOL_from_esp32:" lines: the networks it sees, an
// acknowledgement of credentials and of the join, and its address once it has joined the one network
// whose password it was given.
class RadioModule
{
public:
    struct Network
    {
        QByteArray name;
        int level = 4;
    };

    QList<Network> visible {{"bench-lab", 4}, {"bench-guest", 2}, {"bench-far", 0}};
    QByteArray joinableName = "bench-lab";
    QByteArray joinablePassword = "solder-flux";
    QByteArray address = "127.0.0.1";

    // Takes what follows the line prefix; returns how many bytes made one frame and its line end (0 while
    // the frame is incomplete), and the reply lines in replies.
    qsizetype take(const QByteArray &bytes, QList<QByteArray> &replies);

    bool joined() const { return m_joined; }
    QByteArray lastCredentials() const { return m_credentials; }
    int credentialFrames() const { return m_credentialFrames; }

    static quint8 crc8(QByteArrayView bytes);
    static QByteArray frame(quint16 type, const QByteArray &content);

private:
    QByteArray answer(quint16 type, const QByteArray &content);

    QByteArray m_credentials;
    int m_credentialFrames = 0;
    bool m_joined = false;
};
