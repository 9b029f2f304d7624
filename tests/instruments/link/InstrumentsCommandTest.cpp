#include "support/TestEnvironment.h"

#include "ChipInstruments.h"
#include "PtyPort.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The command's output so far, read until it holds the text or the time is up.
bool says(QProcess &process, QByteArray &log, const QByteArray &text, int timeoutMs = 30000)
{
    while (!log.contains(text) && process.waitForReadyRead(timeoutMs))
        log += process.readAll();
    return log.contains(text);
}

void start(QProcess &instruments, const QStringList &arguments)
{
    instruments.setProcessChannelMode(QProcess::MergedChannels);
    instruments.start(TestEnvironment::binaryFolder() + QStringLiteral("/bin/klv_instruments"), arguments);
}

// The links in a folder of the test's own, the Wi-Fi instruments and their responder on any free ports.
QStringList onFreePorts(const QString &links)
{
    return {QStringLiteral("--folder"), links, QStringLiteral("--tcp-port"), QStringLiteral("0"),
        QStringLiteral("--mdns-port"), QStringLiteral("0")};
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
    start(instruments,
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
    start(instruments, onFreePorts(links) << QStringLiteral("--leave-out") << QStringLiteral("PELLAN,NUVELL"));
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

// Each Wi-Fi instrument has an address of its own: one leaves the network through the control line, its
// connection ends and a new one is refused while the others still answer, and it comes back. A flood sends the
// readings asked for over the connection, no more.
TEST(InstrumentsCommand, AWifiInstrumentLeavesTheNetworkAndAMeterFloodsReadings)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString links = folder.filePath(QStringLiteral("links"));
    QProcess instruments;
    start(instruments, onFreePorts(links));
    QByteArray log;
    ASSERT_TRUE(says(instruments, log, "Control line")) << log.toStdString();
    const QRegularExpressionMatch meterAt
        = QRegularExpression(QStringLiteral("PELLAN-SIM01 on ([0-9.]+):([0-9]+)")).match(QString::fromUtf8(log));
    const QRegularExpressionMatch boxAt
        = QRegularExpression(QStringLiteral("YORVENT-SIM01 on ([0-9.]+):([0-9]+)")).match(QString::fromUtf8(log));
    ASSERT_TRUE(meterAt.hasMatch() && boxAt.hasMatch()) << log.toStdString();
    ASSERT_NE(meterAt.captured(1), boxAt.captured(1));
    const auto connectTo = [](const QRegularExpressionMatch &at, QTcpSocket &socket) {
        socket.connectToHost(at.captured(1), quint16(at.captured(2).toUInt()));
        return socket.waitForConnected(10000);
    };

    QTcpSocket meter;
    ASSERT_TRUE(connectTo(meterAt, meter));
    QFile control(QDir(links).filePath(QStringLiteral("control")));
    ASSERT_TRUE(control.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    control.write("flood PELLAN-SIM01 40 2000\n");
    ASSERT_TRUE(says(instruments, log, "PELLAN-SIM01 has flooded 40 readings")) << log.toStdString();
    QByteArray readings;
    while (readings.count(R"("type":"resis")") < 40 && meter.waitForReadyRead(10000))
        readings += meter.readAll();
    meter.waitForReadyRead(100);
    readings += meter.readAll();
    EXPECT_EQ(readings.count(R"("type":"resis")"), 40) << readings.toStdString();

    control.write("drop PELLAN-SIM01\n");
    ASSERT_TRUE(says(instruments, log, "PELLAN-SIM01 has left the network")) << log.toStdString();
    EXPECT_TRUE(meter.state() == QAbstractSocket::UnconnectedState || meter.waitForDisconnected(10000));
    QTcpSocket refused;
    EXPECT_FALSE(connectTo(meterAt, refused));
    QTcpSocket box;
    EXPECT_TRUE(connectTo(boxAt, box));

    control.write("rejoin PELLAN-SIM01\nflood PELLAN-SIM01 x\n");
    ASSERT_TRUE(says(instruments, log, "not understood: flood PELLAN-SIM01 x")) << log.toStdString();
    EXPECT_TRUE(log.contains("PELLAN-SIM01 is back on the network"));
    QTcpSocket again;
    EXPECT_TRUE(connectTo(meterAt, again));
    control.close();
    instruments.terminate();
    EXPECT_TRUE(instruments.waitForFinished(10000));
}

// A slow programmer acknowledges a chunk of a write only after its delay; pulled out midway, it forgets the write,
// so that what arrives after it is plugged in again is taken as words, not as the rest of the image.
TEST(InstrumentsCommand, ASlowProgrammerPulledMidwayForgetsItsWrite)
{
    ChipProgrammer::Settings settings;
    settings.chunkDelayMs = 50;
    ChipProgrammer programmer(settings);
    QList<QByteArray> sent;
    QObject::connect(&programmer, &ChipProgrammer::send, [&sent](const QByteArray &bytes) { sent.append(bytes); });

    programmer.receive("KOL_charge_write_start");
    ASSERT_EQ(sent, QList<QByteArray> {"KOL_charge_chip_data"});
    programmer.receive(QByteArray(1024, '\x11'));
    EXPECT_EQ(sent.size(), 1) << "acknowledged before the delay";
    EXPECT_TRUE(QTest::qWaitFor([&] { return sent.size() == 2; }, 5000));
    EXPECT_EQ(sent.value(1), "KOL_charge_chip_data_ok");

    programmer.receive(QByteArray(1024, '\x22'));
    programmer.reset();
    QTest::qWait(150);
    EXPECT_EQ(sent.size(), 2) << "a chunk acknowledged after the cable was pulled";
    programmer.receive("KOL_charge_chip_detect");
    EXPECT_EQ(sent.value(2), "KOL_OK");
    EXPECT_EQ(
        programmer.chargeChip().left(1024), ChipProgrammer::pattern(ChipProgrammer::ChargeChipSize, 7).left(1024));
}

// A line that nobody reads fills up: the first write that finds it full waits for a reader and gives up, the
// line then counts as unread, and later writes lose what does not fit at once, so that one unread line does
// not hold up every instrument at each write. Once the program has read what waits, the line is read again.
TEST(SimulatedLine, AnUnreadLineHoldsUpOnlyTheWriteThatFindsItFull)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    PtyPort port(folder.filePath(QStringLiteral("ttyLINE")));
    ASSERT_TRUE(port.isPlugged());
    EXPECT_TRUE(port.isRead());
    const QByteArray record(100, 'r');
    for (int i = 0; i < 10000 && port.isRead(); ++i)
        port.write(record);
    ASSERT_FALSE(port.isRead());

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 5; ++i)
        port.write(record);
    EXPECT_LT(timer.elapsed(), 1000) << "each write waited for the reader again";
    EXPECT_FALSE(port.isRead());

    const int program = ::open(port.linkPath().toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    ASSERT_GE(program, 0);
    char buffer[4096];
    // The pseudo-terminal passes on what it holds in pieces: read until nothing has come for a while.
    for (int quiet = 0; quiet < 20;) {
        if (::read(program, buffer, sizeof buffer) > 0) {
            quiet = 0;
        } else {
            ++quiet;
            QTest::qWait(10);
        }
    }
    EXPECT_TRUE(port.isRead());
    port.write(record);
    EXPECT_TRUE(port.isRead());
    QByteArray arrived;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const ssize_t n = ::read(program, buffer, sizeof buffer);
            arrived += QByteArray(buffer, n > 0 ? int(n) : 0);
            return arrived.size() >= record.size();
        },
        5000));
    EXPECT_EQ(arrived, record);
    ::close(program);
}
