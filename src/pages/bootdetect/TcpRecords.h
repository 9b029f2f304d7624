#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What a Wi-Fi supply sends over TCP: its records with the link's filler bytes, which are cleaned away
// before the records are read: every 0xAA 0x78 pair, every NUL, and the one byte that follows each CR LF.
QByteArray cleanWifiChunk(const QByteArray &chunk);

// The TARVOSK supply's records over Wi-Fi, assembled character by character: from "{" to the line feed. A
// record that has not ended within Limit characters is dropped.
class TcpRecordAssembler
{
public:
    static constexpr qsizetype Limit = 4096;

    // The records that the chunk completes.
    QList<QString> add(const QString &text);
    bool open() const { return m_open; }
    void clear();

private:
    bool m_open = false;
    QString m_partial;
};
