#pragma once

#include <QObject>

#include <memory>

class QTcpSocket;
class WorkerThread;

// A TCP link to a Wi-Fi instrument, on a thread of its own. Connect codes: 0 connected ("连接成功"),
// 1 error ("连接失败"), 2 closed ("close success").
class CKolTcp : public QObject
{
    Q_OBJECT

public:
    explicit CKolTcp(const QString &name, QObject *parent = nullptr);
    ~CKolTcp() override;

    // Drops a current connection and connects; the outcome arrives as a connect code.
    void openCKolTcp(const QString &host, uint port, const QString &ownerName);
    // When connected: disconnects, waiting up to the close time, and reports code 2.
    void closeCKolTcp();
    // Blank-separated hexadecimal byte tokens ("12 66 0A"), written and flushed on the link's thread.
    // Returns the number of bytes written, or -1 when the socket is not connected, a token is no byte or
    // the write fails.
    int sendData(const QByteArray &hexText);

    void setCloseWait(int milliseconds) { m_closeWaitMs = milliseconds; }

signals:
    void signal_tcpData(const QByteArray &data);
    void signal_tcpConnect(int code, const QString &text);

private:
    QString m_name;
    QObject *m_worker;
    QTcpSocket *m_socket;
    std::unique_ptr<WorkerThread> m_thread;
    int m_closeWaitMs = 1000;
};
