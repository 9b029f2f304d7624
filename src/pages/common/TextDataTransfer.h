#pragma once

#include "pages/common/PageExchange.h"

// The RFFE text data that the YORVENT boxes keep: the program asks which version a box holds
// ("KOL_text_version", the data's decimal size as shipped and one byte with the program's version), offers
// an update when the box's is older, and then sends the data line by line, one line per "KOL_text_ok",
// ending with "KOL_init_data_end". Every transfer reads the data afresh from its start. While the data are
// empty (the program ships none) nothing is offered or started.
class TextDataTransfer : public PageExchange
{
    Q_OBJECT

public:
    static constexpr int Version = 4;

    explicit TextDataTransfer(QString resource = QStringLiteral(":/res/text_data.bin"), QObject *parent = nullptr);

    void setModel(const QString &model) { m_model = model; }
    bool available() const { return m_size > 0; }
    // The size as shipped, which the version query carries.
    qint64 size() const { return m_size; }

    // Sends the version query.
    void queryVersion();
    // Takes a chunk; true when it was a word of this exchange ("TEXT_DATA_Version_…", "KOL_text_ok").
    bool handle(const QByteArray &chunk);
    // Asks the user whether to update, whatever the box holds (the page's update button); false when there
    // are no data to offer.
    bool offer();
    // The user's answer to the offer. Accepted while the link is down, it warns and starts nothing.
    void answer(bool accepted);
    // Starts a transfer without asking.
    bool force();
    // The link went away during a transfer: it ends as failed.
    void linkLost();
    bool transferring() const { return m_transferring; }

private:
    void start();
    void sendNextLine();

    QString m_resource;
    QString m_model;
    qint64 m_size = 0;
    QByteArray m_data;
    qint64 m_sent = 0;
    bool m_asking = false;
    bool m_transferring = false;
};
