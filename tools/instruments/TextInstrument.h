#pragma once

#include "Faults.h"
#include "RadioModule.h"
#include "SimulatedIdentities.h"

#include <QByteArray>
#include <QObject>

// An instrument that speaks the text protocol of the maker's meters, boxes, tools and testers: it
// announces itself ("KOL_User" in its application, the boot word in its boot loader), tells its version,
// restarts into its boot loader when its version reply is echoed, takes a firmware image announced as
// "0x<size in hex><the reply from its ninth character>" in the packets it asks for with "update_kolx"
// and "ack_kolx", and then runs the version that the image carries. A radio module answers the
// "KOL_to_esp32:" lines. Words arrive with or without a line end.
class TextInstrument : public QObject
{
    Q_OBJECT

public:
    enum class Mode { Application, BootLoader, Receiving };

    struct Settings
    {
        QByteArray model = "PELLAN";
        QByteArray version = SimulatedFirmware::Version;
        QByteArray loaderVersion = "V0.0.9";
        QByteArray bootWord = "KOL_Boot";
        // After the echo and after an upgrade the instrument restarts: its port goes away for restartMs.
        bool restartUnplugs = false;
        int restartMs = 300;
        int packetSize = 2048;
        // Pulled while an image arrives, once it has this many bytes (never, when negative); it comes back
        // in its boot loader after restartMs.
        qint64 unplugAfter = -1;
        // Starts in its boot loader, as after an upgrade that was cut off.
        bool startInLoader = false;
    };

    explicit TextInstrument(Settings settings, QObject *parent = nullptr);

    void receive(const QByteArray &bytes);
    void setFaults(const Faults &faults) { m_writer.setFaults(faults); }
    void setMode(Mode mode) { m_mode = mode; }
    // A word sent without being asked, such as the boot word after a restart.
    void announce(const QByteArray &word) { reply(word); }
    // A reply to a word of its own kind, through the faults like every reply.
    void answer(const QByteArray &bytes) { reply(bytes); }

    Mode mode() const { return m_mode; }
    QByteArray versionReply() const;
    QByteArray image() const { return m_image; }
    qint64 announcedSize() const { return m_announced; }
    int upgrades() const { return m_upgrades; }
    QList<QByteArray> words() const { return m_words; }
    RadioModule &radio() { return m_radio; }

signals:
    void send(const QByteArray &bytes);
    // The instrument restarts: its port should go away for that long and come back.
    void restart(int milliseconds);
    // A word that is none of the protocol's own (identity, version, firmware, radio): what a meter or a box
    // of its own makes of it.
    void otherWord(const QByteArray &word);

private:
    void reply(const QByteArray &bytes) { m_writer.write(bytes); }
    bool takeWord();
    void takeImage();
    void restartInto(Mode mode);

    Settings m_settings;
    FaultyWriter m_writer;
    RadioModule m_radio;
    Mode m_mode = Mode::Application;
    QByteArray m_buffer;
    QByteArray m_image;
    qint64 m_announced = 0;
    int m_upgrades = 0;
    QList<QByteArray> m_words;
};
