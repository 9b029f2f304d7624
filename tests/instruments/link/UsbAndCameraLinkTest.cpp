#include "instruments/link/CKolUsb.h"
#include "instruments/link/CKolUvc.h"

#include "support/Eventually.h"

#include "SimulatedDevices.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

template<typename Link, typename Connect, typename Data> struct Watch
{
    QObject context;
    QList<int> codes;
    QList<QByteArray> data;

    Watch(Link &link, Connect connectSignal, Data dataSignal)
    {
        QObject::connect(&link, connectSignal, &context, [this](int code, const QString &) { codes.append(code); });
        QObject::connect(&link, dataSignal, &context, [this](const QByteArray &bytes) { data.append(bytes); });
    }
};

using Codes = QList<int>;

class UsbLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bus = std::make_shared<SimulatedUsbBus>();
        box = std::make_shared<SimulatedUsbBox>(UsbDeviceInfo {"KOLV", "Xeraph-0001", "Bus box", "001/004"});
        bus->add(box);
        bus->add(std::make_shared<SimulatedUsbBox>(UsbDeviceInfo {"OTHER", "Xeraph-9", "Copy", "001/005"}));
        UsbDevice::setBus(bus);
    }
    void TearDown() override { UsbDevice::setBus(nullptr); }

    std::shared_ptr<SimulatedUsbBus> bus;
    std::shared_ptr<SimulatedUsbBox> box;
};

} // namespace

TEST_F(UsbLink, FindsTheMakersBoxesOnly)
{
    const QList<UsbDeviceInfo> boxes = UsbDevice::findDevices();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().serialNumber, "Xeraph-0001");
}

TEST_F(UsbLink, OpensByNameOrSerialNumberExchangesBlocksAndCloses)
{
    CKolUsb link("usb box");
    link.setPollInterval(5);
    Watch watch(link, &CKolUsb::signal_usbConnect, &CKolUsb::signal_usbData);
    EXPECT_FALSE(link.openCKolUsb("Xeraph-9", "test")) << "not the maker's";
    EXPECT_TRUE(link.openCKolUsb("Bus box", "test"));
    EXPECT_TRUE(link.openCKolUsb("Xeraph-0001", "test"));
    ASSERT_EVENTUALLY(watch.codes == (Codes {1, 0, 0}));
    EXPECT_EQ(box->openChannels(), 1);

    link.sendData("KOL_Hello\r\n");
    link.sendData(QString(511, 'x')); // does not fit a block
    link.slot_recvStart();
    ASSERT_EVENTUALLY(watch.data == QList<QByteArray> {"KOL_OK"});
    EXPECT_EQ(box->commands(), QList<QByteArray> {"KOL_Hello\r\n"});

    link.slot_recvStop();
    link.sendData("{ADDR:123456789ABCDEF}");
    ASSERT_EVENTUALLY(box->commands().size() == 2);
    QTest::qWait(30);
    EXPECT_EQ(watch.data.size(), 1) << "nothing is read while the loop is stopped";
    link.slot_recvStart();
    ASSERT_EVENTUALLY(watch.data.size() == 2);
    EXPECT_EQ(watch.data.last(), "{RES:101000000000000}");

    link.closeCKolUsb();
    ASSERT_EVENTUALLY(watch.codes == (Codes {1, 0, 0, 2}));
    EXPECT_EQ(box->openChannels(), 0);
}

TEST_F(UsbLink, ABoxThatGoesAwayEndsTheLinkAndNoiseIsBounded)
{
    CKolUsb link("usb box");
    link.setPollInterval(1);
    Watch watch(link, &CKolUsb::signal_usbConnect, &CKolUsb::signal_usbData);
    ASSERT_TRUE(link.openCKolUsb("Xeraph-0001", "test"));
    QRandomGenerator random(9);
    for (int i = 0; i < 200; ++i) {
        QByteArray block(random.bounded(0, 600), '\0');
        for (char &byte : block)
            byte = char(random.bounded(256));
        box->pushBlock(block);
    }
    link.slot_recvStart();
    ASSERT_EVENTUALLY(box->commands().isEmpty() && watch.data.size() > 150);
    for (const QByteArray &text : watch.data)
        EXPECT_LE(text.size(), CKolUsb::BlockSize - 2);
    box->unplug();
    ASSERT_EVENTUALLY(watch.codes == (Codes {0, 2}));
}

TEST(CameraLink, OpensTheMeterPollsItsReadingsInItsGearAndCloses)
{
    auto cameras = std::make_shared<SimulatedCameras>();
    auto meter = std::make_shared<SimulatedCameraMeter>("ZORLAMIN Meter");
    cameras->addPlainCamera("Desk camera");
    cameras->add(meter);
    UvcDevice::setBackend(cameras);

    QStringList names;
    for (const UvcDeviceInfo &device : UvcDevice::listDevices())
        names.append(device.friendlyName);
    EXPECT_EQ(names, (QStringList {"Desk camera", "ZORLAMIN Meter"}));

    CKolUvc link("camera meter");
    link.setPollInterval(5);
    Watch watch(link, &CKolUvc::signal_uvcConnect, &CKolUvc::signal_uvcData);
    EXPECT_FALSE(link.openCKolUvc("Desk camera", "test")) << "a camera whose controls are not known";
    ASSERT_TRUE(link.openCKolUvc("ZORLAMIN Meter", "test"));
    EXPECT_FALSE(meter->buzzer());
    link.setVoltageGear();
    meter->setValue("3.301");
    link.slot_recvStart();
    ASSERT_EVENTUALLY(!watch.data.isEmpty());
    const QJsonObject reading = QJsonDocument::fromJson(watch.data.first()).object();
    EXPECT_EQ(reading.value("type").toString(), "voltage");
    EXPECT_EQ(reading.value("value").toString(), "3.301");
    EXPECT_EQ(meter->gear(), 1);
    link.setResistanceGear();
    ASSERT_EVENTUALLY(QJsonDocument::fromJson(watch.data.last()).object().value("type") == "resis");
    EXPECT_EQ(meter->gear(), 5);

    link.closeCKolUvc();
    ASSERT_EVENTUALLY(watch.codes == (Codes {1, 0, 2}));
    UvcDevice::setBackend(nullptr);
}

TEST(CameraLink, TheSystemsCamerasAreListedButNeverOpenedAsMeters)
{
    UvcDevice::setBackend(nullptr);
    for (const UvcDeviceInfo &device : UvcDevice::listDevices()) {
        EXPECT_FALSE(device.friendlyName.isEmpty());
        EXPECT_FALSE(UvcDevice::open(device.friendlyName));
    }
}
