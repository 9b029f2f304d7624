/*
 * Runs the log window on loopback UDP and checks what its text view and its one-line field show. A
 * child process with its own sender supplies the lines in one test; the other fixture tests write
 * raw datagrams from the fixture's socket. Arrival is asynchronous, so tests wait for the expected
 * state before they compare details. The last two tests build their windows without the fixture,
 * one on the default port and one on a port already held.
 */
#include "logviewer/UdpClient.h"

#include "core/base/Log.h"
#include "support/ChildProcess.h"
#include "support/Eventually.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QUdpSocket>

#include <gtest/gtest.h>

// A program that logs: its own sender to the viewer's port, a scope trace around an error line.
KLV_CHILD_ROLE(tracingProgram)
{
    // The trace lines carry this name, and the parent test compares it, so it is set before the
    // trace begins.
    QThread::currentThread()->setObjectName("MainThread");
    g_udpSender = new UdpSender(nullptr, arguments.value(0).toUShort());
    {
        // The inner block ends the trace before the login message, so the trace's closing line is
        // shown fourth and the login line fifth.
        FunctionTrace trace(QStringLiteral("CKolFileRW::readPanicLog"));
        CKolFunction::sendErrorLog(QStringLiteral("文件校验失败"));
    }
    CKolFunction::sendLog(QStringLiteral("登录成功"));
    return 0;
}

namespace {

class LogWindow : public ::testing::Test
{
protected:
    QStringList lines() const
    {
        const QString text = view()->toPlainText();
        // Splitting an empty text would give one empty string, so an empty view is handled apart
        // and counts as zero lines.
        return text.isEmpty() ? QStringList() : text.split('\n');
    }
    QPlainTextEdit *view() const { return window.findChild<QPlainTextEdit *>("plainTextEdit"); }
    QLineEdit *newest() const { return window.findChild<QLineEdit *>("lineEdit"); }

    void send(const QByteArray &datagram)
    {
        // A failed ASSERT leaves this helper only; the calling test goes on and then fails in its
        // wait.
        ASSERT_EQ(sender.writeDatagram(datagram, QHostAddress::LocalHost, window.listeningPort()), datagram.size());
    }

    // Port 0 lets the system choose a free port, so tests ask listeningPort() for the real one.
    UdpClient window {nullptr, 0};
    QUdpSocket sender;
};

} // namespace

TEST_F(LogWindow, ShowsTheTraceLinesOfAnotherProcess)
{
    auto program = ChildProcess::start("tracingProgram", {QString::number(window.listeningPort())});
    ASSERT_TRUE(program->waitForFinished(30000));
    ASSERT_EQ(program->exitCode(), 0);

    ASSERT_EVENTUALLY(lines().size() == 5);
    const QStringList shown = lines();
    EXPECT_EQ(shown[0], "CKolFileRW::readPanicLog(*ThreadName=MainThread*)");
    // An error line starts with CR LF: an empty line, then the marked text.
    EXPECT_EQ(shown[1], "");
    EXPECT_EQ(shown[2], "klv drawing error@文件校验失败");
    // The text after "--" is left out of the comparison; the prefix is enough to tell the closing
    // line from the opening one.
    EXPECT_TRUE(shown[3].startsWith("CKolFileRW::readPanicLog(*ThreadName=MainThread*)--")) << qPrintable(shown[3]);
    EXPECT_EQ(shown[4], "登录成功");
    EXPECT_EQ(newest()->text(), "登录成功");
}

TEST_F(LogWindow, ShowsEveryDatagramAsItIsAndInOrder)
{
    // Sent before the window reads any, so that several are pending at once.
    for (const QByteArray &datagram : {QByteArray("下载完成"), QByteArray("下载完成--12"), QByteArray(),
             QByteArray("bad \xff\xfe bytes"), QByteArray("last")})
        send(datagram);
    ASSERT_EVENTUALLY(lines().size() == 5);
    // The bytes FF and FE cannot occur in UTF-8, so each becomes one U+FFFD, and the text around
    // them survives.
    EXPECT_EQ(lines(), (QStringList {"下载完成", "下载完成--12", "", "bad \uFFFD\uFFFD bytes", "last"}));
    EXPECT_EQ(newest()->text(), "last");

    send({});
    ASSERT_EVENTUALLY(lines().size() == 6);
    EXPECT_EQ(newest()->text(), "");
}

TEST_F(LogWindow, ABurstSentBeforeTheWindowReadsIsKeptWhole)
{
    // The system caps what a socket may hold; below this cap no program could keep such a burst.
    QFile cap(QStringLiteral("/proc/sys/net/core/rmem_max"));
    // Where this file cannot be opened, the test runs instead of being skipped.
    if (cap.open(QIODevice::ReadOnly) && cap.readAll().trimmed().toLongLong() < (4 << 20))
        GTEST_SKIP() << "the system lets a socket hold less than 4 MiB";
    constexpr int Count = 3000;
    for (int i = 0; i < Count; ++i)
        send("line " + QByteArray::number(i));
    // A single lost datagram would keep the count below 3000 and fail the wait.
    ASSERT_EVENTUALLY(lines().size() == Count);
    EXPECT_EQ(lines().first(), "line 0");
    EXPECT_EQ(lines().last(), QStringLiteral("line %1").arg(Count - 1));
    EXPECT_EQ(newest()->text(), lines().last());
}

TEST_F(LogWindow, ClearEmptiesBothAndLaterLinesShowAgain)
{
    send("first");
    // "first" must have arrived before the click, or it could refill the view after clearing.
    ASSERT_EVENTUALLY(newest()->text() == "first");
    QPushButton *clear = window.findChild<QPushButton *>("btn_close");
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->text(), "clear");
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(newest()->text(), "");

    // On an empty view, an empty datagram adds no line but still replaces the field.
    send({});
    send("again");
    // A line left by the empty datagram would make this list "", "again" and fail the comparison.
    EXPECT_EVENTUALLY(lines() == QStringList {"again"});
}

TEST(LogViewer, ListensOnTheLogPortOfThisMachineOnly)
{
    UdpClient window;
    EXPECT_EQ(window.windowTitle(), "KLVDrawing log");
    EXPECT_EQ(window.size(), QSize(884, 747));
    EXPECT_EQ(window.font().family(), "Times New Roman");
    EXPECT_EQ(window.font().pointSize(), 13);
    const auto *socket = window.findChild<QUdpSocket *>();
    ASSERT_TRUE(socket);
    if (socket->state() != QAbstractSocket::BoundState) {
        // A log viewer of its own may be running on this machine, or another tree's tests.
        QUdpSocket probe;
        // If the probe can bind, the port is free and the window has no excuse: the test goes on
        // and fails below.
        if (!probe.bind(QHostAddress::LocalHost, UdpSender::ViewerPort))
            GTEST_SKIP() << "port " << UdpSender::ViewerPort << " is taken by another program";
    }
    EXPECT_EQ(socket->localAddress(), QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(window.listeningPort(), UdpSender::ViewerPort);
}

TEST(LogWindowPort, APortInUseIsSaidInTheWindow)
{
    QUdpSocket other;
    // This socket holds the port until the test ends, so the window cannot bind it.
    ASSERT_TRUE(other.bind(QHostAddress::LocalHost, 0));
    const UdpClient window(nullptr, other.localPort());
    const QString shown = window.findChild<QPlainTextEdit *>("plainTextEdit")->toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("无法在日志端口 %1 上接收日志").arg(other.localPort())))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Close it, then start LogClient again."))) << shown.toStdString();
    EXPECT_TRUE(window.findChild<QLineEdit *>("lineEdit")->text().contains(QString::number(other.localPort())));
}
