#include "logviewer/UdpClient.h"

#include "ui_UdpClient.h"

#include <QDebug>
#include <QHostInfo>
#include <QNetworkDatagram>
#include <QUdpSocket>

UdpClient::UdpClient(QWidget *parent, quint16 port)
    : QMainWindow(parent), m_ui(new Ui::UdpClient), m_socket(new QUdpSocket(this))
{
    m_ui->setupUi(this);
    qDebug().noquote() << QStringLiteral("本机名称: ") + QHostInfo::localHostName();
    // Not shared: a second listener on the port would take the datagrams meant for this window unseen.
    if (!m_socket->bind(QHostAddress::LocalHost, port, QAbstractSocket::DontShareAddress)) {
        // LogClient has no language of its own: the reason stands in both of the programs' languages.
        const QString reason = m_socket->errorString();
        m_ui->plainTextEdit->setPlainText(
            QStringLiteral("无法在日志端口 %1 上接收日志（%2）：可能已有另一个 LogClient 或其他程序占用了这个端口。"
                           "请关闭它，然后重新打开 LogClient。\n"
                           "Cannot receive the log on port %1 (%2): another LogClient or another program may be "
                           "using the port. Close it, then start LogClient again.")
                .arg(port)
                .arg(reason));
        m_ui->lineEdit->setText(QStringLiteral("端口 %1 已被占用 / port %1 is in use").arg(port));
        return;
    }
    m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, ReceiveBufferBytes);
    connect(m_socket, &QUdpSocket::readyRead, this, &UdpClient::onReadDataGram);
}

UdpClient::~UdpClient()
{
    delete m_ui;
}

quint16 UdpClient::listeningPort() const
{
    return m_socket->localPort();
}

qint64 UdpClient::receiveBufferBytes() const
{
    return m_socket->socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toLongLong();
}

void UdpClient::showDatagram(const QByteArray &datagram)
{
    showDatagrams({datagram});
}

void UdpClient::showDatagrams(const QList<QByteArray> &datagrams)
{
    if (datagrams.isEmpty())
        return;
    QStringList lines;
    for (const QByteArray &datagram : datagrams)
        lines.append(QString::fromUtf8(datagram));
    m_ui->lineEdit->setText(lines.last());
    // An empty line appended to an empty view adds nothing, as each would alone.
    if (m_ui->plainTextEdit->document()->isEmpty()) {
        while (!lines.isEmpty() && lines.first().isEmpty())
            lines.removeFirst();
        if (lines.isEmpty())
            return;
    }
    m_ui->plainTextEdit->appendPlainText(lines.join(u'\n'));
}

void UdpClient::on_btn_close_clicked()
{
    m_ui->plainTextEdit->clear();
    m_ui->lineEdit->clear();
}

void UdpClient::onReadDataGram()
{
    // Every datagram pending is read before the view changes once: a burst is drained as fast as it comes.
    QList<QByteArray> datagrams;
    while (m_socket->hasPendingDatagrams())
        datagrams.append(m_socket->receiveDatagram().data());
    showDatagrams(datagrams);
}
