#include "pages/common/FirmwareExchange.h"

#include "support/TestEnvironment.h"

#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

using Variant = FirmwareExchange::Variant;

// The exchange alone, fed chunks as a page would, with what it sends and asks recorded.
struct Exchange
{
    FirmwareExchange exchange;
    QList<QByteArray> sent;
    QStringList questions, warnings;
    int upToDate = 0;
    QList<bool> finished;

    explicit Exchange(Variant variant, const QByteArray &fileVersion = "V1.0.5", qsizetype size = 4096)
        : exchange(variant)
    {
        const QString path = TestEnvironment::applicationFolder() + "/fw.bin";
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QByteArray image(size, 'i');
        if (size >= 256)
            image.replace(64, fileVersion.size() + 1, fileVersion + '\0');
        file.write(image);
        file.close();
        exchange.setModel("WESTRA", path);
        QObject::connect(&exchange, &FirmwareExchange::send, [this](const QByteArray &b) { sent.append(b); });
        QObject::connect(&exchange, &FirmwareExchange::question, [this](const QString &t) { questions.append(t); });
        QObject::connect(&exchange, &FirmwareExchange::warning, [this](const QString &t) { warnings.append(t); });
        QObject::connect(&exchange, &FirmwareExchange::upToDate, [this] { ++upToDate; });
        QObject::connect(&exchange, &FirmwareExchange::finished, [this](bool ok) { finished.append(ok); });
    }
    bool take(const QByteArray &chunk) { return exchange.handle(chunk); }
};

} // namespace

TEST(FirmwareWords, EachPageReadsTheWordsItsOwnWay)
{
    const struct
    {
        Variant variant;
        QByteArray chunk;
        QByteArray answer; // what the exchange sends back; empty: the chunk is no word of it
    } cases[] = {
        {Variant::BusBox, "KOL_User", "KOL_version\r\n"},
        {Variant::BusBox, "KOL_User ", {}},
        {Variant::BusBox, "kol_boot", "KOL_version\r\n"},
        {Variant::BusBox, "KOL_BOOT", "KOL_version\r\n"},
        {Variant::BusBox, "TEXT_DATA_Version_3", {}},
        {Variant::BootTool, "xxKOL_Useryy", "KOL_version\r\n"},
        {Variant::BootTool, "..KOL_boot..", "KOL_version\r\n"},
        {Variant::UartAdapter, "KOL_Boot\r\n", {}},
        {Variant::UartAdapter, QByteArrayLiteral("KOL_Us\0er"), "KOL_version\r\n"},
        {Variant::ChipProgrammer, "KOL_User", "KOL_version"},
        {Variant::ChipProgrammer, "KOL_User\r\n", {}},
        {Variant::ChipProgrammer, " KOL_Boot\r\n", "KOL_version\r\n"},
        {Variant::ChipProgrammer, "Update_kolx", {}},
        {Variant::PortTester, "kol_user", "KOL_version"},
        {Variant::PortTester, "KOL_BOOT", "KOL_version"},
    };
    for (const auto &c : cases) {
        Exchange e(c.variant);
        EXPECT_EQ(e.take(c.chunk), !c.answer.isEmpty()) << c.chunk.constData();
        EXPECT_EQ(e.sent, c.answer.isEmpty() ? QList<QByteArray> {} : QList<QByteArray> {c.answer})
            << c.chunk.constData();
    }
}

TEST(FirmwareWords, VersionsAreComparedAsEachPageDoes)
{
    const struct
    {
        Variant variant;
        QByteArray reply;
        QByteArray fileVersion;
        bool asks;
    } cases[] = {
        {Variant::BusBox, "KOLV_WESTRA_Version_1.0.5", "V1.0.5", false},
        {Variant::BusBox, "KOLV_WESTRA_Version_1.0.A", "V1.0.a", false},
        {Variant::BootTool, "KOLV_WESTRA_Version_1.0.A", "V1.0.a", true},
        {Variant::UartAdapter, "KOLV_WESTRA_Version_1.0.A", "V1.0.a", false},
        {Variant::ChipProgrammer, "kolv_westra_version_1.0.4", "V1.0.5", true},
        {Variant::Meter, "KOLV_PELLAN_Version_1.0.4", "", false},
        {Variant::PortTester, "KOLV_FENNIK_Version_1.0.5", "kolv_fennik_version_1.0.5", false},
        {Variant::PortTester, "KOLV_FENNIK_Version_1.0.5", "V1.0.5", true},
        // A firmware file without a version offers nothing, on the tester's page too.
        {Variant::PortTester, "KOLV_FENNIK_Version_1.0.5", "", false},
    };
    for (const auto &c : cases) {
        Exchange e(c.variant, c.fileVersion);
        e.take("KOL_User");
        e.sent.clear();
        e.take(c.reply);
        EXPECT_EQ(e.questions.size(), c.asks ? 1 : 0) << c.reply.constData() << " " << c.fileVersion.constData();
        EXPECT_EQ(e.upToDate, c.asks ? 0 : 1) << c.reply.constData();
        if (c.asks) {
            e.exchange.answer(true);
            EXPECT_EQ(e.sent, QList<QByteArray> {c.reply}) << "the reply goes back unchanged";
        }
    }
    Exchange yorvent(Variant::ChipProgrammer);
    yorvent.take("KOLV_YORVENT_Version_1.0.0");
    EXPECT_EQ(yorvent.upToDate, 1);
    EXPECT_TRUE(yorvent.questions.isEmpty());
}

TEST(FirmwareWords, TheUartAdapterSpeaksUtf8)
{
    Exchange e(Variant::UartAdapter, "V2.0.0");
    e.take("KOL_User");
    e.take(QStringLiteral("适配器 Version V1.0.1").toUtf8());
    ASSERT_EQ(e.questions.size(), 1);
    EXPECT_TRUE(e.questions.first().contains("适配器 Version V1.0.1")) << e.questions.first().toStdString();
}

TEST(FirmwareWords, AnUpgradeAcceptedWhileTheLinkIsDownGoesNoFurther)
{
    for (const Variant variant : {Variant::BusBox, Variant::UartAdapter}) {
        Exchange e(variant, "V2.0.0");
        e.take("KOL_User");
        e.exchange.setOnline(false);
        e.take("KOLV_WESTRA_Version_V1.0.1");
        e.sent.clear();
        e.exchange.answer(true);
        EXPECT_TRUE(e.sent.isEmpty());
        EXPECT_EQ(e.warnings, QStringList {"设备异常断开，升级失败"});
        EXPECT_FALSE(e.exchange.upgrading());
    }
}

TEST(FirmwareWords, NoFileNoAnnouncementAndStrayAcknowledgementsAcknowledgeNothing)
{
    for (const Variant variant : {Variant::BusBox, Variant::Meter, Variant::BootTool, Variant::UartAdapter,
             Variant::ChipProgrammer, Variant::PortTester}) {
        Exchange stray(variant);
        EXPECT_TRUE(stray.take("ack_kolx"));
        EXPECT_TRUE(stray.sent.isEmpty());
        EXPECT_TRUE(stray.finished.isEmpty());

        Exchange missing(variant, {}, 0);
        QFile::remove(missing.exchange.firmwarePath());
        missing.take("KOL_Boot");
        missing.sent.clear();
        missing.take(variant == Variant::PortTester ? "KOLV_FENNIK_Version_V0.0.1" : "KOLV_WESTRA_Version_V0.0.1");
        EXPECT_TRUE(missing.sent.isEmpty()) << "nothing is announced";
        EXPECT_EQ(missing.warnings, QStringList {"升级包读取失败，无法升级"});
        EXPECT_EQ(missing.finished, QList<bool> {false});
        missing.take("update_kolx");
        EXPECT_TRUE(missing.sent.isEmpty());

        Exchange empty(variant, {}, 0);
        empty.take("update_kolx");
        EXPECT_TRUE(empty.sent.isEmpty()) << "an empty file divides nothing by zero";
        EXPECT_EQ(empty.warnings, QStringList {"升级包读取失败，无法升级"});
    }
}

TEST(FirmwareWords, PacketsFollowEachPagesRule)
{
    const struct
    {
        Variant variant;
        qsizetype size;
        QList<qsizetype> packets; // after "update_kolx" and each "ack_kolx" until the upload ends
    } cases[] = {
        {Variant::BootTool, 1000, {1000, 0}},
        {Variant::BootTool, 4096, {2048, 2048}},
        {Variant::BootTool, 4097, {2048, 2049}},
        {Variant::BootTool, 4098, {2048, 2048, 2}},
        {Variant::BootTool, 5000, {2048, 2048, 904}},
        {Variant::ChipProgrammer, 1000, {1000}},
        {Variant::ChipProgrammer, 4097, {2048, 2048, 1}},
    };
    for (const auto &c : cases) {
        Exchange e(c.variant, "V1", c.size);
        e.take("KOL_Boot");
        e.sent.clear();
        e.take("update_kolx");
        while (e.finished.isEmpty() && e.sent.size() < 10)
            e.take("ack_kolx");
        QList<qsizetype> sizes;
        for (const QByteArray &packet : e.sent)
            sizes.append(packet.size());
        // An empty last packet sends nothing.
        QList<qsizetype> expected = c.packets;
        expected.removeAll(0);
        EXPECT_EQ(sizes, expected) << c.size;
        EXPECT_EQ(e.finished, QList<bool> {true}) << c.size;
    }
}

TEST(FirmwareWords, RandomChunksNeitherCrashNorStartAnything)
{
    QRandomGenerator random(13);
    for (const Variant variant : {Variant::BusBox, Variant::Meter, Variant::BootTool, Variant::UartAdapter,
             Variant::ChipProgrammer, Variant::PortTester}) {
        Exchange e(variant);
        for (int i = 0; i < 3000; ++i) {
            QByteArray chunk(random.bounded(0, 64), '\0');
            for (char &byte : chunk)
                byte = char(random.bounded(256));
            e.take(chunk);
        }
        EXPECT_TRUE(e.finished.isEmpty());
        EXPECT_FALSE(e.exchange.uploading());
    }
}
