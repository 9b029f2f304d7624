#pragma once

#include "core/base/Log.h"

#include <QMainWindow>

class QUdpSocket;

namespace Ui {
class UdpClient;
}

// The log viewer's window: every datagram that reaches the log port becomes one line of the view, in the order
// of arrival, and the newest also stands in the line field below it. The view grows until "clear" empties it.
class UdpClient : public QMainWindow
{
    Q_OBJECT

public:
    // Listens on the loopback address only: the programs send their lines to 127.0.0.1, and no other machine is
    // to write into this log. When the port is taken the window says so and what to do. Tests give a port of their own,
    // 0 for any free one.
    explicit UdpClient(QWidget *parent = nullptr, quint16 port = UdpSender::ViewerPort);
    ~UdpClient() override;

    // A program logs thousands of lines in a fraction of a second while it loads; the socket is asked to hold
    // that many before the window reads them (the system may grant less).
    static constexpr int ReceiveBufferBytes = 16 << 20;

    quint16 listeningPort() const;
    // What the system granted.
    qint64 receiveBufferBytes() const;

    // Shows one datagram, read as UTF-8, as the newest line.
    void showDatagram(const QByteArray &datagram);
    // The same for several, in order, with one change of the view.
    void showDatagrams(const QList<QByteArray> &datagrams);

private slots:
    void on_btn_close_clicked();
    void onReadDataGram();

private:
    Ui::UdpClient *m_ui;
    QUdpSocket *m_socket;
};
