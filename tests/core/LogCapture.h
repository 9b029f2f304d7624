#pragma once

#include "core/base/Log.h"

#include <QHostAddress>
#include <QUdpSocket>

#include <memory>

// Stands in for the log viewer while it lives: the log lines of the test arrive here.
class LogCapture
{
public:
    LogCapture()
    {
        m_viewer.bind(QHostAddress::LocalHost, 0);
        m_sender = std::make_unique<UdpSender>(nullptr, m_viewer.localPort());
        g_udpSender = m_sender.get();
    }
    ~LogCapture() { g_udpSender = nullptr; }

    // The next line, or an empty one when none comes.
    QByteArray next()
    {
        if (!m_viewer.hasPendingDatagrams() && !m_viewer.waitForReadyRead(5000))
            return {};
        QByteArray datagram(m_viewer.pendingDatagramSize(), '\0');
        m_viewer.readDatagram(datagram.data(), datagram.size());
        return datagram;
    }

private:
    QUdpSocket m_viewer;
    std::unique_ptr<UdpSender> m_sender;
};
