#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

// The command's output so far, read until it holds the text or the time is up.
bool says(QProcess &process, QByteArray &log, const QByteArray &text, int timeoutMs = 30000)
{
    while (!log.contains(text) && process.waitForReadyRead(timeoutMs))
        log += process.readAll();
    return log.contains(text);
}

} // namespace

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
    ASSERT_TRUE(says(instruments, log, "Written into")) << log.toStdString();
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

// A link left out at the start is not there; the control line plugs it in and pulls it while the command runs.
TEST(InstrumentsCommand, LinksAreLeftOutAndPluggedThroughTheControlLine)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString links = folder.filePath(QStringLiteral("links"));
    QProcess instruments;
    instruments.setProcessChannelMode(QProcess::MergedChannels);
    instruments.start(TestEnvironment::binaryFolder() + QStringLiteral("/bin/klv_instruments"),
        {QStringLiteral("--folder"), links, QStringLiteral("--tcp-port"), QStringLiteral("0"),
            QStringLiteral("--mdns-port"), QStringLiteral("0"), QStringLiteral("--leave-out"),
            QStringLiteral("PELLAN,NUVELL")});
    QByteArray log;
    ASSERT_TRUE(says(instruments, log, "Control line")) << log.toStdString();
    const QString pellan = QDir(links).filePath(QStringLiteral("ttyPELLAN"));
    EXPECT_FALSE(QFileInfo::exists(pellan));
    EXPECT_FALSE(QFileInfo::exists(QDir(links).filePath(QStringLiteral("ttyNUVELL"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(links).filePath(QStringLiteral("ttyHALBERN"))));

    QFile control(QDir(links).filePath(QStringLiteral("control")));
    ASSERT_TRUE(control.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    control.write("plug PELLAN\n");
    ASSERT_TRUE(says(instruments, log, "PELLAN is plugged in")) << log.toStdString();
    EXPECT_TRUE(QFileInfo::exists(pellan));
    control.write("unplug PELLAN\nplug NOWHERE\n");
    ASSERT_TRUE(says(instruments, log, "not understood: plug NOWHERE")) << log.toStdString();
    EXPECT_TRUE(log.contains("PELLAN is unplugged"));
    EXPECT_FALSE(QFileInfo::exists(pellan));
    control.close();
    instruments.terminate();
    EXPECT_TRUE(instruments.waitForFinished(10000));
}
