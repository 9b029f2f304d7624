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
    m_socket->bind(QHostAddress::LocalHost, port);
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

void UdpClient::showDatagram(const QByteArray &datagram)
{
    const QString text = QString::fromUtf8(datagram);
    m_ui->plainTextEdit->appendPlainText(text);
    m_ui->lineEdit->setText(text);
}

void UdpClient::on_btn_close_clicked()
{
    m_ui->plainTextEdit->clear();
    m_ui->lineEdit->clear();
}

void UdpClient::onReadDataGram()
{
    while (m_socket->hasPendingDatagrams())
        showDatagram(m_socket->receiveDatagram().data());
}
