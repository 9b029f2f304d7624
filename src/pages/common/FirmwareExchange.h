#pragma once

#include "pages/common/PageExchange.h"

// The instruments' version check and firmware upload, as one exchange for every page that drives an
// instrument. After the page's identity query the instrument says which firmware runs ("KOL_User": its
// application, "KOL_Boot": its boot loader) and tells its version; in its application a version that
// differs from the firmware file's is offered to the user, and an accepted upgrade echoes the version
// reply, on which the instrument restarts into its boot loader. There the reply is answered with
// "0x<file size in hex><the reply from its ninth character>", the loader asks "update_kolx" for the first
// packet of 2048 bytes and "ack_kolx" for each further one.
//
// The pages differ in how they read words, compare versions, pack the last packet and treat a lost link;
// a variant names each page's way. The exchange knows no widgets: it asks through the signals of
// PageExchange, and the page answers a question with answer().
class FirmwareExchange : public PageExchange
{
    Q_OBJECT

public:
    enum class Variant {
        BusBox, // the signal detection page's boxes
        Meter, // the resistance page's meters
        BootTool, // the boot-up page's instrument link
        UartAdapter, // the boot-up page's UART link
        ChipProgrammer, // the baseband-chip page and the charge-chip tab
        PortTester, // the charge-port tester page
    };
    static constexpr int PacketSize = 2048;

    explicit FirmwareExchange(Variant variant, QObject *parent = nullptr);

    Variant variant() const { return m_variant; }
    // The word that names the instrument in the question and the progress title, and its firmware file.
    void setModel(const QString &model, const QString &firmwarePath);
    QString model() const { return m_model; }
    QString firmwarePath() const { return m_firmwarePath; }
    // Takes a chunk of the link; true when it was a word of this exchange.
    bool handle(const QByteArray &chunk);
    // A version reply that the page found itself (the tester's braced reply).
    void versionReply(const QByteArray &reply);
    // The user's answer to the last question.
    void answer(bool accepted);
    // The link went away. Where the instrument comes back by itself (the boot-up and test pages) the upload
    // waits for it; elsewhere packets under way end as failed, and an upgrade whose instrument is only
    // restarting into its boot loader is forgotten without a word (the loader starts it again).
    void linkLost();
    // The user ended the connection: everything is forgotten.
    void reset();

    bool upgrading() const { return m_upgrading; }
    bool checkMode() const { return m_checkMode; }
    bool uploading() const { return m_size > 0; }
    // The image under way and how much of it has gone, for pages that print the share themselves.
    qint64 imageSize() const { return m_size; }
    qint64 bytesSent() const { return m_offset; }

signals:
    // Nothing to upgrade, or the user declined: the page goes on with its instrument (bus mode, mode
    // command, detection word ...). The reply is the version reply that led here.
    void upToDate(const QByteArray &reply);

private:
    enum class Word { None, User, Boot, Version, Update, Ack, OtherVersion };
    Word classify(const QByteArray &chunk, QByteArray &reply) const;
    void checkVersion(const QByteArray &reply);
    void answerWithSize(const QByteArray &reply);
    void startUpload();
    void nextPacket();
    void end(bool success);
    void sendPacket(qsizetype count);
    void showProgress();
    bool offerDiffers(const QString &device, const QString &file) const;

    Variant m_variant;
    QString m_model;
    QString m_firmwarePath;
    bool m_checkMode = false;
    bool m_upgrading = false;
    QByteArray m_pendingReply;
    bool m_asking = false;
    QByteArray m_image;
    qint64 m_size = 0;
    qint64 m_offset = 0;
};
