/*
 * Checks log lines as a viewer receives them: the fixture binds a UDP socket on loopback, aims a
 * UdpSender at its port, and next returns one datagram at a time. The log functions find the
 * sender through the global g_udpSender, which does not own it. Two tests at the end do without
 * the fixture, one with no sender at all and one with a sender whose usual port may be taken.
 */
#include "core/base/Log.h"

#include <QHostAddress>
#include <QThread>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A stand-in for the log viewer on port 5555 and a sender installed for the length of one test.
class LogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Port 0 lets the system pick a free port, so a real viewer on this machine does not get
        // in the way.
        ASSERT_TRUE(viewer.bind(QHostAddress::LocalHost, 0));
        sender = std::make_unique<UdpSender>(nullptr, viewer.localPort());
        g_udpSender = sender.get();
    }

    // The sender is destroyed with the fixture right after this, and a later log call would
    // otherwise use a dangling pointer.
    void TearDown() override { g_udpSender = nullptr; }

    QByteArray next()
    {
        // Datagrams already waiting are looked for first, because waitForReadyRead waits for new
        // ones. The marker returned after five seconds cannot be confused with an empty line.
        if (!viewer.hasPendingDatagrams() && !viewer.waitForReadyRead(5000))
            return "<nothing>";
        QByteArray datagram(viewer.pendingDatagramSize(), '\0');
        viewer.readDatagram(datagram.data(), datagram.size());
        return datagram;
    }

    QUdpSocket viewer;
    std::unique_ptr<UdpSender> sender;
};

} // namespace

TEST_F(LogTest, LinesArriveAsTheirUtf8BytesAndErrorsCarryTheMarker)
{
    CKolFunction::sendLog(QStringLiteral("打开图纸 a%2b"));
    EXPECT_EQ(next(), QByteArray("打开图纸 a%2b"));
    CKolFunction::sendErrorLog(QStringLiteral("失败"));
    EXPECT_EQ(next(), QByteArray("\r\nklv drawing error@失败"));
    CKolFunction::sendErrorLog(QString());
    EXPECT_EQ(next(), QByteArray("\r\nklv drawing error@"));
}

TEST_F(LogTest, TraceShowsWhatTheNameGainsOnlyAtExit)
{
    QThread::currentThread()->setObjectName(QStringLiteral("MainThread"));
    // The %2%1 would be filled in if the name were ever used as a pattern for QString::arg.
    QString name = QStringLiteral("CKolFileRW::openJmpp%2%1");
    {
        // The entry line is sent at once. The exit line is sent by the destructor, which reads the
        // variable again and so shows the ",png" added in between.
        FunctionTrace trace(name);
        name += QStringLiteral(",png");
    }
    EXPECT_EQ(next(), QByteArray("CKolFileRW::openJmpp%2%1(*ThreadName=MainThread*)"));
    const QByteArray exit = next();
    EXPECT_TRUE(exit.startsWith("CKolFileRW::openJmpp%2%1,png(*ThreadName=MainThread*)--")) << exit.constData();
    bool ok = false;
    // The text after the last hyphen has to be a number. toInt also gives 0 for text that is none,
    // so ok tells the two apart.
    EXPECT_GE(exit.mid(exit.lastIndexOf('-') + 1).toInt(&ok), 0);
    EXPECT_TRUE(ok);

    {
        // This name is a temporary that is gone before the exit line is sent, so here the trace
        // has to keep a copy instead of referring to it.
        FunctionTrace temporary(QStringLiteral("Temporary::name"));
    }
    EXPECT_EQ(next(), QByteArray("Temporary::name(*ThreadName=MainThread*)"));
    EXPECT_TRUE(next().startsWith("Temporary::name(*ThreadName=MainThread*)--"));
}

TEST_F(LogTest, SecretsAreMaskedOnTheWayOut)
{
    // A password is masked both as a JSON value and as a query parameter further down, while the
    // user name beside it stays readable.
    CKolFunction::sendErrorLog(QStringLiteral("{\"password\":\"hunter2\",\"username\":\"ann\"}"));
    EXPECT_EQ(next(), QByteArray("\r\nklv drawing error@{\"password\":\"***\",\"username\":\"ann\"}"));
    {
        FunctionTrace trace(QStringLiteral("Http::post/login?username=ann&password=hunter2"));
    }
    EXPECT_EQ(next(), QByteArray("Http::post/login?username=ann&password=***(*ThreadName=*)"));
    next();
}

TEST_F(LogTest, EveryThreadLogsAndNoLineIsTorn)
{
    constexpr int Threads = 4;
    constexpr int Lines = 10; // all of them fit the receive buffer of the viewer socket
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back(QThread::create([t] {
            QThread::currentThread()->setObjectName(QStringLiteral("Worker%1").arg(t));
            for (int i = 0; i < Lines; ++i)
                FunctionTrace trace(QStringLiteral("Task::run%1").arg(i));
        }));
        threads.back()->start();
    }
    // Nothing is read until all threads are done, so their lines have to wait in the socket's
    // buffer.
    for (auto &thread : threads)
        thread->wait();
    int received = 0;
    // Each trace sends an entry and an exit line, so 2 * 4 * 10 = 80 are due.
    while (received < 2 * Threads * Lines) {
        const QByteArray line = next();
        // Without this a lost line would keep the loop going for ever; now the count below fails.
        if (line == "<nothing>")
            break;
        EXPECT_TRUE(line.startsWith("Task::run")) << line.constData();
        EXPECT_TRUE(line.contains("(*ThreadName=Worker")) << line.constData();
        ++received;
    }
    EXPECT_EQ(received, 2 * Threads * Lines);
}

TEST(LogWithoutSender, DropsEverythingQuietly)
{
    g_udpSender = nullptr;
    CKolFunction::sendLog(QStringLiteral("a"));
    CKolFunction::sendErrorLog(QStringLiteral("b"));
    // Its destructor also has to cope without a sender when the test ends.
    FunctionTrace trace(QStringLiteral("c"));
}

TEST(UdpSenderPort, StillSendsWhenPort8888IsTaken)
{
    QUdpSocket squatter;
    // If the bind fails, only the sending is checked and not the port number.
    const bool squatted = squatter.bind(QHostAddress::AnyIPv4, 8888);
    QUdpSocket viewer;
    ASSERT_TRUE(viewer.bind(QHostAddress::LocalHost, 0));
    UdpSender sender;
    if (squatted) {
        EXPECT_NE(sender.localPort(), 8888);
    }
    sender.send(QStringLiteral("still here"), QStringLiteral("127.0.0.1"), QString::number(viewer.localPort()));
    ASSERT_TRUE(viewer.waitForReadyRead(5000));
    QByteArray datagram(viewer.pendingDatagramSize(), '\0');
    viewer.readDatagram(datagram.data(), datagram.size());
    EXPECT_EQ(datagram, QByteArray("still here"));
}
