#include "support/TestEnvironment.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <gtest/gtest.h>

// klv_instruments, as scripts/run starts it, when another program holds the loopback ports it is asked for: the
// Wi-Fi instruments and their responder move to free ports, the settings name those, and the log says so.
TEST(InstrumentsCommand, TakenLoopbackPortsAreReplacedByFreeOnes)
{
    QTcpServer heldTcp;
    ASSERT_TRUE(heldTcp.listen(QHostAddress::LocalHost));
    QUdpSocket heldUdp;
    ASSERT_TRUE(heldUdp.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    QProcess instruments;
    instruments.setProcessChannelMode(QProcess::MergedChannels);
    instruments.start(TestEnvironment::binaryFolder() + QStringLiteral("/bin/klv_instruments"),
        {QStringLiteral("--folder"), folder.filePath(QStringLiteral("links")), QStringLiteral("--program-folder"),
            folder.path(), QStringLiteral("--tcp-port"), QString::number(heldTcp.serverPort()),
            QStringLiteral("--mdns-port"), QString::number(heldUdp.localPort())});
    QByteArray log;
    while (!log.contains("Written into") && instruments.waitForReadyRead(30000))
        log += instruments.readAll();
    ASSERT_TRUE(log.contains("Written into")) << log.toStdString();
    instruments.terminate();
    instruments.waitForFinished(10000);

    EXPECT_TRUE(
        log.contains(QStringLiteral("Port %1 for the Wi-Fi instruments is taken").arg(heldTcp.serverPort()).toUtf8()))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Port %1 for the responder is taken").arg(heldUdp.localPort()).toUtf8()))
        << log.toStdString();
    QSettings settings(QDir(folder.path()).filePath(QStringLiteral("deployment.ini")), QSettings::IniFormat);
    const quint16 wifi = quint16(settings.value(QStringLiteral("instruments/wifiPort")).toUInt());
    const QString mdns = settings.value(QStringLiteral("instruments/mdnsAddress")).toString();
    EXPECT_NE(wifi, 0);
    EXPECT_NE(wifi, heldTcp.serverPort());
    EXPECT_TRUE(mdns.startsWith(QLatin1String("127.0.0.1:"))) << mdns.toStdString();
    EXPECT_NE(mdns, QStringLiteral("127.0.0.1:%1").arg(heldUdp.localPort()));
    EXPECT_NE(mdns, QStringLiteral("127.0.0.1:0"));
    EXPECT_TRUE(log.contains(QStringLiteral("Wi-Fi instruments on 127.0.0.1:%1,").arg(wifi).toUtf8()));
}
