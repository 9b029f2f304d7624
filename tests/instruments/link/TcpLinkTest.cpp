#include "instruments/link/CKolTcp.h"

#include "support/Eventually.h"

#include "TcpInstrument.h"

#include <QRandomGenerator>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

struct TcpRecorder
{
    QObject context;
    QList<int> codes;
    QByteArray data;

    explicit TcpRecorder(CKolTcp &link)
    {
        QObject::connect(
            &link, &CKolTcp::signal_tcpConnect, &context, [this](int code, const QString &) { codes.append(code); });
        QObject::connect(&link, &CKolTcp::signal_tcpData, &context, [this](const QByteArray &bytes) { data += bytes; });
    }
};

using Codes = QList<int>;

// The greeting "KOL_Hello\r\n" as a text command frame.
const QByteArray Greeting = "12 66 0A 00 00 00 00 11 0B 4B 4F 4C 5F 48 65 6C 6C 6F 0D 0A";

} // namespace

TEST(TcpLink, ConnectsSendsFramesAndReportsTheClose)
{
    TcpInstrument box({.model = "YORVENT"});
    CKolTcp link("box link");
    TcpRecorder recorder(link);
    EXPECT_EQ(link.sendData("58 01 32"), -1) << "not connected yet";

    link.openCKolTcp("127.0.0.1", box.port(), "test");
    ASSERT_EVENTUALLY(recorder.codes == (Codes {0}));
    EXPECT_EQ(link.sendData("12 66 0A 00 00 00 00 58 01 32"), 10);
    EXPECT_EQ(link.sendData("12 66 0a 00 00 00 00 11 0e 4b 4f 4c 5f 69 64 65 6e 74 69 74 79 0d 0a"), 23)
        << "either letter case";
    ASSERT_EVENTUALLY(recorder.data == "KOL_User");
    EXPECT_EQ(box.commands(), (QList<QByteArray> {QByteArray::fromHex("5832")}));
    EXPECT_EQ(link.sendData("12 6G"), -1) << "a token that is no byte";
    EXPECT_EQ(link.sendData(Greeting), 20);

    link.closeCKolTcp();
    ASSERT_EVENTUALLY(recorder.codes == (Codes {0, 2}));
    EXPECT_EQ(link.sendData("58 01 32"), -1);
    link.closeCKolTcp(); // closed: nothing more to report
    QTest::qWait(50);
    EXPECT_EQ(recorder.codes, (Codes {0, 2}));
}

TEST(TcpLink, ReportsRefusalAPeerThatHangsUpAndAReconnection)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 unused = closed.serverPort();
    closed.close();

    CKolTcp link("meter link");
    TcpRecorder recorder(link);
    link.openCKolTcp("127.0.0.1", unused, "test");
    ASSERT_EVENTUALLY(recorder.codes == (Codes {1}));
    link.openCKolTcp("", 6666, "test"); // a Wi-Fi meter that has gone from the list
    ASSERT_EVENTUALLY(recorder.codes == (Codes {1, 1}));

    TcpInstrument meter({});
    link.openCKolTcp("127.0.0.1", meter.port(), "test");
    ASSERT_EVENTUALLY(recorder.codes == (Codes {1, 1, 0}));
    meter.hangUp();
    ASSERT_EVENTUALLY(recorder.codes == (Codes {1, 1, 0, 2}));
    link.openCKolTcp("127.0.0.1", meter.port(), "test");
    ASSERT_EVENTUALLY(recorder.codes == (Codes {1, 1, 0, 2, 0}));
}

TEST(TcpLink, DeliversRandomBytesWholeAndInOrder)
{
    TcpInstrument box({});
    CKolTcp link("noise");
    TcpRecorder recorder(link);
    link.openCKolTcp("127.0.0.1", box.port(), "test");
    ASSERT_EVENTUALLY(recorder.codes == (Codes {0}));
    ASSERT_EVENTUALLY(box.received().isEmpty() && recorder.codes.size() == 1);
    QByteArray noise(200000, '\0');
    QRandomGenerator random(3);
    for (char &byte : noise)
        byte = char(random.bounded(256));
    QTest::qWait(20); // the server side has accepted by now
    box.sendRaw(noise);
    ASSERT_EVENTUALLY(recorder.data.size() >= noise.size());
    EXPECT_EQ(recorder.data, noise);
}
