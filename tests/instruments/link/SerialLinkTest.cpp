#include "instruments/link/CKolSerialPort.h"
#include "instruments/link/SerialPortManager.h"

#include "support/Eventually.h"
#include "support/TestEnvironment.h"

#include "PortList.h"
#include "SerialInstrument.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Report
{
    int code;
    QString text;
};

// Everything a link reports, collected on the test's thread.
struct Recorder
{
    QObject context;
    QList<Report> reports;
    QByteArray data;

    void watch(CKolSerialPort &link)
    {
        QObject::connect(
            &link, &CKolSerialPort::signal_recvSerialConnect, &context, [this](int code, const QString &text) {
                reports.append({code, text});
            });
        QObject::connect(&link, &CKolSerialPort::signal_recvSerialData, &context,
            [this](const QByteArray &bytes) { data += bytes; });
    }
    void watch(SerialPortManager &link)
    {
        QObject::connect(&link, &SerialPortManager::serialConnSignal, &context, [this](int code, const QString &text) {
            reports.append({code, text});
        });
        QObject::connect(
            &link, &SerialPortManager::serialDataSignal, &context, [this](const QByteArray &bytes) { data += bytes; });
    }
    QList<int> codes() const
    {
        QList<int> out;
        for (const Report &report : reports)
            out.append(report.code);
        return out;
    }
};

class SerialLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        meter = std::make_unique<SerialInstrument>(
            PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), "meter"), TextInstrument::Settings {});
        PortList::write({{meter->port().linkPath(), "KOLV_PELLAN_0001"}});
    }
    QString portName() const { return QFileInfo(meter->port().linkPath()).fileName(); }

    std::unique_ptr<SerialInstrument> meter;
};

using Codes = QList<int>;

} // namespace

TEST_F(SerialLink, ListsThePortsOfTheDeploymentSettingsWithTheirSerialNumbers)
{
    const QList<SerialPortInfo> ports = CKolSerialPort::GetPorts();
    const auto found = std::find_if(
        ports.begin(), ports.end(), [&](const SerialPortInfo &port) { return port.portName == portName(); });
    ASSERT_NE(found, ports.end());
    EXPECT_EQ(found->serialNumber, "KOLV_PELLAN_0001");
    EXPECT_EQ(SerialPorts::find("KOLV_PELLAN_0001", {}).systemLocation, meter->port().linkPath());

    PortList::write({{meter->port().linkPath(), "OTHER_MAKER"}});
    for (const SerialPortInfo &port : CKolSerialPort::GetPorts())
        EXPECT_NE(port.portName, portName());
}

TEST_F(SerialLink, ReportsOpenRefusalOccupiedAndClose)
{
    CKolSerialPort link("first"), second("second");
    Recorder first, other;
    first.watch(link);
    other.watch(second);

    EXPECT_FALSE(link.openSerialPort({}, "ttyKLV-no-such-port", 115200));
    EXPECT_TRUE(link.openSerialPort("KOLV_PELLAN_0001", portName(), 115200));
    EXPECT_FALSE(second.openSerialPort("KOLV_PELLAN_0001", portName(), 115200));
    EXPECT_FALSE(link.openSerialPort("KOLV_PELLAN_0001", portName(), 115200)) << "the link itself holds it";
    ASSERT_EVENTUALLY(first.reports.size() == 3 && other.reports.size() == 1);
    EXPECT_EQ(first.codes(), (Codes {1, 0, 3}));
    EXPECT_EQ(other.codes(), (Codes {3}));

    link.closeSerialPort();
    ASSERT_EVENTUALLY(first.reports.size() == 4);
    EXPECT_EQ(first.reports.last().code, 2);
    link.closeSerialPort(); // a closed port reports nothing
    EXPECT_TRUE(second.openSerialPort("KOLV_PELLAN_0001", portName(), 115200)) << "the close let go of the port";
    ASSERT_EVENTUALLY(other.reports.size() == 2);
    EXPECT_EQ(other.reports.last().code, 0);
    EXPECT_EQ(first.reports.size(), 4);

    // The Bluetooth adapter's open tells only an occupied port; the rest shows in its result.
    CKolSerialPort adapter("adapter");
    Recorder bluetooth;
    bluetooth.watch(adapter);
    EXPECT_FALSE(adapter.openBlueSerialPort({}, "ttyKLV-no-such-port", 115200));
    EXPECT_FALSE(adapter.openBlueSerialPort({}, portName(), 115200));
    ASSERT_EVENTUALLY(bluetooth.reports.size() == 1);
    EXPECT_EQ(bluetooth.codes(), (Codes {3}));
    second.closeSerialPort();
    ASSERT_EVENTUALLY(other.reports.size() == 3);
    EXPECT_TRUE(adapter.openBlueSerialPort({}, portName(), 115200));
    adapter.closeSerialPort();
    ASSERT_EVENTUALLY(bluetooth.reports.size() == 2);
    EXPECT_EQ(bluetooth.codes(), (Codes {3, 2})) << "nothing between the refusal and the close";
}

TEST_F(SerialLink, SendsInOrderAndDeliversWhatTheInstrumentSays)
{
    CKolSerialPort link("meter link");
    Recorder recorder;
    recorder.watch(link);
    ASSERT_TRUE(link.openSerialPort("KOLV_PELLAN_0001", portName(), 115200));
    link.send_KOL_identity();
    ASSERT_EVENTUALLY(recorder.data == "KOL_User");
    link.sendSerialData("KOL_version\r\n");
    const char raw[] = {'x', '\0', char(0xFF), 'y'};
    link.sendSerialData(raw, sizeof raw);
    ASSERT_EVENTUALLY(recorder.data.endsWith("KOLV_PELLAN_Version_V1.0.3"));
    ASSERT_EVENTUALLY(meter->instrument().words().size() == 3);
    EXPECT_EQ(meter->instrument().words().last(), QByteArray(raw, sizeof raw));

    link.closeSerialPort();
    link.sendSerialData("KOL_identity\r\n"); // dropped while closed
    ASSERT_EVENTUALLY(recorder.reports.size() == 2);
    EXPECT_EQ(meter->instrument().words().size(), 3);
}

TEST_F(SerialLink, DeliversRandomBytesWholeAndInOrder)
{
    CKolSerialPort link("noise");
    Recorder recorder;
    recorder.watch(link);
    ASSERT_TRUE(link.openSerialPort("KOLV_PELLAN_0001", portName(), 115200));
    QByteArray noise(100000, '\0');
    QRandomGenerator random(7);
    for (char &byte : noise)
        byte = char(random.bounded(256));
    meter->port().write(noise);
    ASSERT_EVENTUALLY(recorder.data.size() >= noise.size());
    EXPECT_EQ(recorder.data, noise);
}

TEST_F(SerialLink, AnUnpluggedDeviceIsFoundAgainWhenItComesBack)
{
    CKolSerialPort link("meter link");
    link.setReconnect(50, 40);
    Recorder recorder;
    recorder.watch(link);
    ASSERT_TRUE(link.openSerialPort("KOLV_PELLAN_0001", portName(), 115200));
    meter->unplugFor(300);
    ASSERT_EVENTUALLY(recorder.reports.size() == 3);
    EXPECT_EQ(recorder.codes(), (Codes {0, 2, 0}));
    link.send_KOL_identity();
    ASSERT_EVENTUALLY(recorder.data == "KOL_User");
}

TEST_F(SerialLink, GivesUpAfterItsAttemptsAndLetsGoOfThePort)
{
    CKolSerialPort link("meter link");
    link.setReconnect(20, 3);
    Recorder recorder;
    recorder.watch(link);
    ASSERT_TRUE(link.openSerialPort("KOLV_PELLAN_0001", portName(), 115200));
    meter->unplugFor(-1);
    ASSERT_EVENTUALLY(recorder.reports.size() == 3);
    EXPECT_EQ(recorder.codes(), (Codes {0, 2, 1}));
    EXPECT_FALSE(SerialPorts::OpenPorts::holds(meter->port().linkPath()));
    meter->port().plug();
    CKolSerialPort other("other");
    EXPECT_TRUE(other.openSerialPort("KOLV_PELLAN_0001", portName(), 115200));
}

TEST_F(SerialLink, ClosingDuringAReconnectionEndsIt)
{
    CKolSerialPort link("meter link");
    link.setReconnect(100, 40);
    Recorder recorder;
    recorder.watch(link);
    ASSERT_TRUE(link.openSerialPort("KOLV_PELLAN_0001", portName(), 115200));
    meter->unplugFor(-1);
    ASSERT_EVENTUALLY(recorder.reports.size() == 2);
    link.closeSerialPort();
    meter->port().plug();
    CKolSerialPort other("other");
    EXPECT_TRUE(other.openSerialPort("KOLV_PELLAN_0001", portName(), 115200));
    QTest::qWait(300); // more than the reconnect interval: the closed link must not come back
    EXPECT_EQ(recorder.codes(), (Codes {0, 2}));
}

TEST_F(SerialLink, ManagerReportsItsCodesAndReopensThreeTimes)
{
    SerialPortManager manager, other;
    manager.setReconnect(50, 3);
    Recorder recorder, second;
    recorder.watch(manager);
    second.watch(other);
    manager.openSerialPortSlot({}, "ttyKLV-no-such-port", 115200);
    manager.openSerialPortSlot("KOLV_PELLAN_0001", portName(), 115200);
    ASSERT_EVENTUALLY(recorder.codes() == (Codes {1, 0}));
    EXPECT_EQ(recorder.reports.first().text, "Connection failure");
    recorder.reports.removeFirst();
    other.openSerialPortSlot("KOLV_PELLAN_0001", portName(), 115200);
    ASSERT_EVENTUALLY(second.reports.size() == 2);
    EXPECT_EQ(second.reports.first().code, 3) << "occupied, and still tried";
    EXPECT_EQ(second.reports.first().text, "The port is occupied.");
    other.closeSerialPortSlot();

    manager.writeSerialPortSlot("KOL_identity");
    ASSERT_EVENTUALLY(recorder.data == "KOL_User");

    meter->unplugFor(-1);
    ASSERT_EVENTUALLY(recorder.reports.size() == 5);
    QStringList texts;
    for (qsizetype i = 1; i < recorder.reports.size(); ++i)
        texts.append(QString::number(recorder.reports[i].code) + ' ' + recorder.reports[i].text);
    EXPECT_EQ(
        texts, (QStringList {"2 Device removed.", "1 Reconnection...", "1 Reconnection...", "1 Reconnection failure"}));
}

TEST_F(SerialLink, ManagerFindsTheDeviceAgainAfterARestart)
{
    SerialPortManager manager;
    manager.setReconnect(100, 3);
    Recorder recorder;
    recorder.watch(manager);
    manager.openSerialPortSlot("KOLV_PELLAN_0001", portName(), 115200);
    ASSERT_EVENTUALLY(recorder.codes() == (Codes {0}));
    meter->unplugFor(50);
    ASSERT_EVENTUALLY(recorder.codes() == (Codes {0, 2, 0}));
    manager.closeSerialPortSlot();
    ASSERT_EVENTUALLY(recorder.codes() == (Codes {0, 2, 0, 2}));
    EXPECT_EQ(recorder.reports.last().text, "Closed successfully");
}
