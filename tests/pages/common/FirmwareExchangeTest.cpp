#include "pages/common/FirmwareExchange.h"

#include "instruments/link/CKolSerialPort.h"
#include "instruments/link/SerialPortManager.h"

#include "support/Eventually.h"
#include "support/TestEnvironment.h"

#include "PortList.h"
#include "SerialInstrument.h"

#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

using Variant = FirmwareExchange::Variant;

QByteArray firmware(qsizetype size, const QByteArray &version)
{
    QByteArray image(size, '\0');
    QRandomGenerator random {quint32(size)};
    for (char &byte : image)
        byte = char(random.bounded(256));
    if (size >= 256) {
        image.replace(64, version.size(), version);
        image[64 + version.size()] = '\0';
    }
    return image;
}

QString writeFirmware(const QByteArray &image)
{
    const QString path = TestEnvironment::applicationFolder() + "/firmware.bin";
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(image);
    return path;
}

struct Kind
{
    Variant variant;
    const char *model;
    bool manager; // the test pages' serial link
    bool keepsUpload; // a lost link keeps the upload for the reconnection
};

void PrintTo(const Kind &kind, std::ostream *out)
{
    *out << kind.model;
}

const Kind Kinds[] = {
    {Variant::BusBox, "WESTRA", false, false},
    {Variant::Meter, "PELLAN", false, false},
    {Variant::BootTool, "NUVELL", false, true},
    {Variant::UartAdapter, "HALBERN", false, true},
    {Variant::ChipProgrammer, "WESTRA", true, true},
    {Variant::PortTester, "FENNIK", true, true},
};

// A page as far as the exchange needs one: its link, the identity query on every connect, the modal answers
// and a record of what the exchange reported.
class Page : public QObject
{
public:
    Page(const Kind &kind, const QString &portName, const QString &path) : exchange(kind.variant), m_kind(kind)
    {
        exchange.setModel(kind.model, path);
        connect(&exchange, &FirmwareExchange::question, this, [this](const QString &text) {
            questions.append(text);
            exchange.answer(true);
        });
        connect(&exchange, &FirmwareExchange::warning, this, [this](const QString &text) { warnings.append(text); });
        connect(&exchange, &FirmwareExchange::upToDate, this, [this] { ++upToDate; });
        connect(&exchange, &FirmwareExchange::finished, this, [this](bool ok) { finished.append(ok); });
        connect(&exchange, &FirmwareExchange::progressChanged, this, [this](int value) { progress.append(value); });
        if (kind.manager) {
            manager = std::make_unique<SerialPortManager>();
            manager->setReconnect(100, 3);
            connect(&exchange, &FirmwareExchange::send, manager.get(), &SerialPortManager::writeSerialPortSlot);
            connect(manager.get(), &SerialPortManager::serialDataSignal, this, &Page::take);
            connect(manager.get(), &SerialPortManager::serialConnSignal, this, &Page::connected);
            manager->openSerialPortSlot({}, portName, 115200);
        } else {
            serial = std::make_unique<CKolSerialPort>("page link");
            serial->setReconnect(50, 100);
            connect(&exchange, &FirmwareExchange::send, this,
                [this](const QByteArray &bytes) { serial->sendSerialData(bytes.constData(), bytes.size()); });
            connect(serial.get(), &CKolSerialPort::signal_recvSerialData, this, &Page::take);
            connect(serial.get(), &CKolSerialPort::signal_recvSerialConnect, this, &Page::connected);
            serial->openSerialPort({}, portName, 115200);
        }
    }

    void identify()
    {
        const QByteArray identity = m_kind.manager ? "KOL_identity" : "KOL_identity\r\n";
        if (manager)
            manager->writeSerialPortSlot(identity);
        else
            serial->sendSerialData(QString::fromLatin1(identity));
    }

    FirmwareExchange exchange;
    std::unique_ptr<CKolSerialPort> serial;
    std::unique_ptr<SerialPortManager> manager;
    QStringList questions, warnings;
    QList<bool> finished;
    QList<int> progress;
    int upToDate = 0;
    int connects = 0;

private:
    void take(const QByteArray &chunk) { exchange.handle(chunk); }
    void connected(int code)
    {
        if (code == 0) {
            ++connects;
            identify();
        } else if (code == 2) {
            exchange.linkLost();
        }
    }

    Kind m_kind;
};

class Upload : public ::testing::TestWithParam<Kind>
{
protected:
    std::unique_ptr<SerialInstrument> plugIn(TextInstrument::Settings settings)
    {
        auto instrument = std::make_unique<SerialInstrument>(
            PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), "fw"), settings);
        PortList::write({{instrument->port().linkPath(), "KOLV_TEST_0001"}});
        return instrument;
    }
    static QString portOf(SerialInstrument &instrument) { return QFileInfo(instrument.port().linkPath()).fileName(); }
};

} // namespace

TEST_P(Upload, ImagesOfAwkwardSizesArriveByteForByte)
{
    const Kind kind = GetParam();
    auto instrument = plugIn({.model = kind.model, .bootWord = "KOL_boot", .startInLoader = true});
    const QString path = writeFirmware({});
    Page page(kind, portOf(*instrument), path);
    ASSERT_EVENTUALLY(page.connects == 1);
    ASSERT_EVENTUALLY(!page.warnings.isEmpty()) << "an empty file is announced as nothing";
    EXPECT_EQ(page.warnings.first(), "升级包读取失败，无法升级");
    EXPECT_EQ(page.finished, QList<bool> {false});
    page.finished.clear();

    int round = 0;
    for (const qsizetype size : {1, 1000, 2047, 2048, 2049, 4095, 4096, 4097, 4098, 5000, 10241}) {
        const QByteArray image = firmware(size, "V9.9.9");
        writeFirmware(image);
        instrument->instrument().setMode(TextInstrument::Mode::BootLoader);
        page.exchange.reset();
        page.identify();
        ++round;
        ASSERT_EVENTUALLY(page.finished.size() == round) << size;
        EXPECT_TRUE(page.finished.last()) << size;
        ASSERT_EVENTUALLY(instrument->instrument().upgrades() >= round) << size;
        EXPECT_EQ(instrument->instrument().image(), image) << size;
        EXPECT_EQ(page.progress.last(), 100) << size;
    }
}

TEST_P(Upload, AnAcceptedUpgradeRestartsTheInstrumentIntoTheNewVersion)
{
    const Kind kind = GetParam();
    // Every restart pulls the port for a moment, as an instrument that comes back as another USB device does.
    auto instrument = plugIn({.model = kind.model, .restartUnplugs = true, .restartMs = 150});
    // The tester compares whole version texts: its files carry the whole reply.
    const QByteArray version = kind.variant == Variant::PortTester ? "KOLV_FENNIK_Version_V2.0.0" : "V2.0.0";
    const QByteArray image = firmware(5000, version);
    Page page(kind, portOf(*instrument), writeFirmware(image));
    ASSERT_EVENTUALLY(page.finished.size() == 1);
    EXPECT_TRUE(page.finished.first());
    EXPECT_TRUE(page.warnings.isEmpty()) << "the port that goes while the instrument restarts is no failure";
    ASSERT_EQ(page.questions.size(), 1);
    EXPECT_EQ(page.questions.first(),
        QString(kind.model) + "有新版本可升级：KOLV_" + kind.model + "_Version_V1.0.3 --> " + version);
    ASSERT_EVENTUALLY(instrument->instrument().upgrades() == 1);
    EXPECT_EQ(instrument->instrument().image(), image);
    // Back in its new application, the instrument finds its version the file's.
    ASSERT_EVENTUALLY(page.upToDate == 1);
    EXPECT_EQ(page.questions.size(), 1);
    EXPECT_EQ(page.finished, QList<bool> {true});
}

TEST_P(Upload, AnUnplugAmongThePacketsNeverEndsAsASuccess)
{
    const Kind kind = GetParam();
    auto instrument = plugIn({.model = kind.model, .restartMs = 150, .unplugAfter = 3000, .startInLoader = true});
    const QByteArray image = firmware(9000, "V2.0.0");
    Page page(kind, portOf(*instrument), writeFirmware(image));
    if (!kind.keepsUpload) {
        ASSERT_EVENTUALLY(page.finished.size() == 1);
        EXPECT_FALSE(page.finished.first());
        EXPECT_TRUE(page.warnings.contains("设备异常断开，升级失败"));
        // Back in its boot loader the instrument asks again, and the page starts over from the file.
        ASSERT_EVENTUALLY(page.finished.size() == 2);
        EXPECT_TRUE(page.finished.last());
        ASSERT_EVENTUALLY(instrument->instrument().upgrades() == 1);
        EXPECT_EQ(instrument->instrument().image(), image);
        return;
    }
    // These pages keep the upload for the reconnection; the loader asks for the file again from the start.
    ASSERT_EVENTUALLY(page.finished.size() == 1);
    EXPECT_EQ(page.finished, QList<bool> {true});
    EXPECT_EQ(page.connects, 2);
    ASSERT_EVENTUALLY(instrument->instrument().upgrades() == 1);
    EXPECT_EQ(instrument->instrument().image(), image);
}

std::string kindName(const ::testing::TestParamInfo<Kind> &info)
{
    static const char *names[] = {"BusBox", "Meter", "BootTool", "UartAdapter", "ChipProgrammer", "PortTester"};
    return names[int(info.param.variant)];
}

INSTANTIATE_TEST_SUITE_P(EveryPage, Upload, ::testing::ValuesIn(Kinds), kindName);
