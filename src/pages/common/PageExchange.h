#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// What an exchange with an instrument asks of the page that drives it: bytes to send on the link, a
// question for the user (answered through the exchange's answer()), a warning, and a progress dialog that
// is shown with a title, advanced and hidden. The exchanges know no widgets.
class PageExchange : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether the link is up: an update accepted while it is down goes no further.
    void setOnline(bool online) { m_online = online; }
    bool online() const { return m_online; }

signals:
    void send(const QByteArray &bytes);
    void question(const QString &text);
    void warning(const QString &text);
    void progressShown(const QString &title);
    void progressChanged(int percent);
    void progressHidden();
    // A transfer ended: with all its data sent, or failed.
    void finished(bool success);

private:
    bool m_online = true;
};
