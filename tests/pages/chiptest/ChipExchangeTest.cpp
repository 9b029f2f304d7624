#include "pages/chiptest/BasebandChipExchange.h"
#include "pages/chiptest/ChargeChipExchange.h"
#include "pages/chiptest/FormParts.h"
#include "pages/chiptest/HexTableModel.h"

#include "ChipInstruments.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using State = ChargeChipExchange::State;

// What an exchange said, in order.
struct Record
{
    explicit Record(PageExchange &exchange)
    {
        QObject::connect(&exchange, &PageExchange::send, [this](const QByteArray &b) { sent.append(b); });
        QObject::connect(&exchange, &PageExchange::warning, [this](const QString &t) { warnings.append(t); });
        QObject::connect(&exchange, &PageExchange::progressChanged, [this](int p) { progress.append(p); });
        QObject::connect(&exchange, &PageExchange::progressHidden, [this] { ++hidden; });
    }
    QList<QByteArray> sent;
    QStringList warnings;
    QList<int> progress;
    int hidden = 0;
};

QString cell(const HexTableModel &model, int row, int column)
{
    return model.data(model.index(row, column)).toString();
}

} // namespace

TEST(ChipCrc, ModbusCheckValueAndTheInstrumentsOwnReckoning)
{
    EXPECT_EQ(ChargeChipExchange::crc16Modbus("123456789"), 0x4B37);
    EXPECT_EQ(ChargeChipExchange::crc16Modbus({}), 0xFFFF);
    const QByteArray chip = ChipProgrammer::pattern(5000, 11);
    EXPECT_EQ(ChargeChipExchange::crc16Modbus(chip), ChipProgrammer::crc16Modbus(chip));
}

TEST(HexTable, FormatsOnlyWhatIsAskedFor)
{
    HexTableModel erased;
    EXPECT_EQ(erased.rowCount(), 65536);
    EXPECT_EQ(erased.columnCount(), 18);
    EXPECT_EQ(cell(erased, 65535, 16), "FF");
    EXPECT_EQ(cell(erased, 65535, 17), "................");
    EXPECT_EQ(cell(erased, 1, 0), "00000010");
    EXPECT_EQ(cell(erased, 65535, 0), "000FFFF0");

    // The baseband table before any image: 64 rows of FF and no characters yet.
    HexTableModel unread(nullptr, 1024, false);
    EXPECT_EQ(unread.rowCount(), 64);
    EXPECT_EQ(cell(unread, 63, 0), "000003F0");
    EXPECT_EQ(cell(unread, 63, 16), "FF");
    EXPECT_EQ(cell(unread, 0, 17), "");
    unread.setBytes(QByteArray(1024, char(0xFF)));
    EXPECT_EQ(cell(unread, 0, 17), "................");

    HexTableModel model;
    model.setBytes(QByteArray("\x1f\x20\x7f\x41\x0a", 5));
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(cell(model, 0, 1), "1F");
    EXPECT_EQ(cell(model, 0, 5), "0A");
    EXPECT_EQ(cell(model, 0, 6), "") << "past the end of the image";
    EXPECT_EQ(cell(model, 0, 17), ". .A.");
    EXPECT_EQ(model.data(model.index(0, 17), Qt::TextAlignmentRole).toInt(), 0x81);
    EXPECT_EQ(model.data(model.index(0, 3), Qt::TextAlignmentRole).toInt(), 0x84);
    model.setBytes(QByteArray(17, 'a'));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(cell(model, 1, 17), "a");

    const QStringList headers = {"ADDR", "0", "9", "A", "F", "ASCII"};
    const int sections[] = {0, 1, 10, 11, 16, 17};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(model.headerData(sections[i], Qt::Horizontal).toString(), headers[i]);
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
}

TEST(ChargeChip, DetectionWordsActOnlyInTheirState)
{
    struct Case
    {
        bool write;
        QList<QByteArray> replies;
        State after;
        QByteArray lastSent;
    };
    const Case cases[] = {
        {false, {"KOL_find_charge_chip"}, State::Dumping, "KOL_charge_chip_read_dump"},
        {true, {"KOL_find_charge_chip"}, State::Writing, "KOL_charge_write_start"},
        {false, {"KOL_find_charge_chip", "KOL_find_charge_chip"}, State::Dumping, "KOL_charge_chip_read_dump"},
        {true, {"KOL_find_charge_chip", "KOL_charge_write_success"}, State::WriteVerifying,
            "KOL_charge_chip_write_verify"},
        {true, {"KOL_charge_write_success"}, State::WriteRequested, "KOL_check_charge_chip"},
        {false, {"  KOL_charge_chip_read_verify:513\r\n"}, State::ReadRequested, "KOL_check_charge_chip"},
        {false, {"KOL_charge_chip_heartbeat"}, State::ReadRequested, "KOL_charge_chip_heartbeat_ok"},
        {false, {"KOL_none_charge_chip"}, State::Idle, "KOL_check_charge_chip"},
        {true, {"KOL_find_charge_chip", "KOL_charge_write_fail"}, State::Idle, "KOL_charge_write_start"},
        {false, {"KOL_User\r\n"}, State::ReadRequested, "KOL_check_charge_chip"},
    };
    for (const Case &c : cases) {
        ChargeChipExchange exchange({});
        Record record(exchange);
        c.write ? exchange.startWrite("abc") : exchange.startRead();
        for (const QByteArray &reply : c.replies)
            exchange.handle(reply);
        EXPECT_EQ(exchange.state(), c.after) << c.replies.join(',').constData();
        EXPECT_EQ(record.sent.last(), c.lastSent) << c.replies.join(',').constData();
    }
}

TEST(ChargeChip, AReadIsTakenOnlyWithTheInstrumentsCrc)
{
    const QByteArray chip = ChipProgrammer::pattern(ChargeChipExchange::ChipSize + 100, 5);
    const QByteArray dumped = "KOL_charge_chip_heartbeat" + chip.mid(25);
    const QByteArray crc = QByteArray::number(ChargeChipExchange::crc16Modbus(dumped));
    for (const QByteArray &reported : {crc, QByteArray::number(crc.toInt() ^ 1), QByteArray("x") + crc}) {
        ChargeChipExchange exchange({});
        Record record(exchange);
        QList<QByteArray> images;
        QObject::connect(&exchange, &ChargeChipExchange::imageRead, [&](const QByteArray &i) { images.append(i); });
        exchange.startRead();
        exchange.handle("KOL_find_charge_chip");
        // Every chunk of a dump is data, words included; the last one may overshoot the chip.
        exchange.handle("KOL_charge_chip_heartbeat");
        exchange.handle(chip.mid(25, 600000));
        EXPECT_EQ(exchange.state(), State::Dumping);
        exchange.handle(chip.mid(600025));
        EXPECT_EQ(exchange.state(), State::ReadVerifying);
        EXPECT_EQ(record.sent.last(), "KOL_charge_chip_read_verify");
        exchange.handle("KOL_charge_chip_read_verify:" + reported);
        EXPECT_EQ(exchange.state(), State::Idle);
        if (reported == crc) {
            EXPECT_EQ(images, QList<QByteArray> {dumped});
        } else {
            EXPECT_TRUE(images.isEmpty()) << reported.constData();
            EXPECT_EQ(record.warnings, QStringList {"码片读取失败：CRC校验不一致，数据可能损坏。"});
        }
        EXPECT_EQ(record.progress.last(), 100);
    }
}

TEST(ChargeChip, AWriteGoesInTheChunksAskedForAndEndsWithTheLink)
{
    ChargeChipExchange exchange({});
    Record record(exchange);
    const QByteArray image = ChipProgrammer::pattern(2500, 9);
    exchange.startWrite(image);
    exchange.handle("KOL_find_charge_chip");
    for (int i = 0; i < 4; ++i)
        exchange.handle(i % 2 ? "KOL_charge_chip_data_ok" : "KOL_charge_chip_data");
    EXPECT_EQ(record.sent.mid(2), (QList<QByteArray> {image.left(1024), image.mid(1024, 1024), image.mid(2048)}));
    EXPECT_EQ(record.progress, (QList<int> {0, 40, 81, 100}));

    // A lost port ends the write, and says so; what the reconnected instrument says is no part of it.
    exchange.linkLost();
    EXPECT_EQ(exchange.state(), State::Idle);
    EXPECT_EQ(record.hidden, 1);
    EXPECT_EQ(record.warnings, QStringList {"设备异常断开，码片写入失败"});
    exchange.handle("KOL_charge_write_success");
    EXPECT_EQ(exchange.state(), State::Idle);
    exchange.linkLost();
    EXPECT_EQ(record.warnings.size(), 1) << "nothing under way, nothing to warn of";

    exchange.startRead();
    exchange.handle("KOL_find_charge_chip");
    exchange.handle(QByteArray(1000, 'x'));
    exchange.linkLost();
    EXPECT_EQ(record.warnings.last(), "设备异常断开，码片读取失败");
    exchange.handle("KOL_User");
    EXPECT_EQ(record.sent.last(), "KOL_version") << "after a broken dump the identity answer is a word again";
}

TEST(ChargeChip, AnOperationTheInstrumentStopsAnsweringEndsWithATimeOut)
{
    const struct
    {
        bool write;
        QList<QByteArray> replies; // what arrives before the instrument falls silent
        const char *warning;
        bool keepsAlive = true; // in a dump a keep-alive would be chip data
    } cases[] = {
        {false, {}, "设备无应答，码片读取失败"},
        {false, {"KOL_find_charge_chip", QByteArray(4096, 'x')}, "设备无应答，码片读取失败", false},
        {true, {"KOL_find_charge_chip", "KOL_charge_chip_data"}, "设备无应答，码片写入失败"},
        // Asked for more than the image has, while the instrument only keeps itself alive.
        {true, {"KOL_find_charge_chip", "KOL_charge_chip_data", "KOL_charge_chip_data_ok"}, "设备无应答，码片写入失败"},
    };
    for (const auto &c : cases) {
        ChargeChipExchange exchange({});
        Record record(exchange);
        exchange.setReplyTimeout(100);
        if (c.write)
            exchange.startWrite(QByteArray(1024, 'i'));
        else
            exchange.startRead();
        for (const QByteArray &reply : c.replies)
            exchange.handle(reply);
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&] { exchange.handle("KOL_charge_chip_heartbeat"); });
        if (c.keepsAlive)
            beat.start(30);
        ASSERT_TRUE(QTest::qWaitFor([&] { return exchange.state() == State::Idle; }, 5000)) << c.warning;
        EXPECT_EQ(record.warnings, QStringList {c.warning});
        EXPECT_EQ(record.hidden, 1);
        exchange.startRead();
        EXPECT_EQ(exchange.state(), State::ReadRequested) << "the next operation starts";
    }
}

TEST(Baseband, PiecesOfAReadBecomeTheImageOnlyWhenWhole)
{
    const QByteArray chip = ChipProgrammer::pattern(1024, 4);
    BasebandChipExchange exchange({});
    Record record(exchange);
    QList<QByteArray> images;
    QObject::connect(&exchange, &BasebandChipExchange::imageRead, [&](const QByteArray &i) { images.append(i); });

    exchange.handle(chip.left(1023));
    exchange.handle("KOL_User\r\n");
    EXPECT_TRUE(images.isEmpty()) << "nothing short that was not asked for becomes the image";

    exchange.startRead();
    EXPECT_EQ(record.sent.last(), "KOL_read_chip");
    exchange.handle(chip.left(10));
    exchange.handle(chip.mid(10, 500));
    EXPECT_TRUE(images.isEmpty());
    exchange.handle(chip.mid(510));
    EXPECT_EQ(images, QList<QByteArray> {chip});
    EXPECT_EQ(exchange.image(), chip);

    // A read cut short by the instrument, a new read or a lost link leaves nothing behind.
    for (const char *interruption : {"tip", "read", "link"}) {
        exchange.startRead();
        exchange.handle(chip.left(600));
        if (QByteArrayView(interruption) == "tip")
            exchange.handle("KOL_tip1_chip");
        else if (QByteArrayView(interruption) == "read")
            exchange.startRead();
        else
            exchange.linkLost();
        exchange.handle(chip.mid(600));
        EXPECT_EQ(images.size(), 1) << interruption;
    }
    EXPECT_EQ(record.warnings, (QStringList {"请将设备切换到对应机型的码片读写界面", "设备异常断开，码片读取失败"}));

    // The instrument's own read sends a whole chip unasked.
    const QByteArray other = ChipProgrammer::pattern(1024, 8);
    exchange.handle(other);
    EXPECT_EQ(exchange.image(), other);
    exchange.startWrite();
    exchange.handle("KOL_write_start");
    EXPECT_EQ(record.sent.last(), other) << "what is written is the image shown";

    // A write that the link cuts off is reported as failed; one that the instrument confirmed is not.
    exchange.linkLost();
    EXPECT_EQ(record.warnings.last(), "设备异常断开，码片写入失败");
    exchange.startWrite();
    exchange.handle("KOL_write_success");
    const qsizetype warned = record.warnings.size();
    exchange.linkLost();
    EXPECT_EQ(record.warnings.size(), warned);

    // A write that the instrument stops answering, before or after it took the image, ends with a warning.
    exchange.setWriteTimeout(50);
    for (const QList<QByteArray> &replies : {QList<QByteArray> {}, QList<QByteArray> {"KOL_write_start"}}) {
        const qsizetype before = record.warnings.size();
        exchange.startWrite();
        for (const QByteArray &reply : replies)
            exchange.handle(reply);
        ASSERT_TRUE(QTest::qWaitFor([&] { return record.warnings.size() == before + 1; }, 5000));
        EXPECT_EQ(record.warnings.last(), "设备无应答，码片写入失败");
    }
    // The instrument's late words of the write that timed out are not answered, and no success follows
    // the failure told; the next write goes through.
    QStringList successes;
    QObject::connect(&exchange, &BasebandChipExchange::success, [&](const QString &t) { successes.append(t); });
    const qsizetype sent = record.sent.size();
    const qsizetype warnedBefore = record.warnings.size();
    for (const QByteArray late : {"KOL_write_start", "KOL_write_end", "KOL_write_success", "KOL_write_fail"})
        exchange.handle(late);
    EXPECT_EQ(record.sent.size(), sent);
    EXPECT_EQ(record.warnings.size(), warnedBefore);
    EXPECT_TRUE(successes.isEmpty());
    exchange.startWrite();
    exchange.handle("KOL_write_start");
    exchange.handle("KOL_write_end");
    exchange.handle("KOL_write_success");
    EXPECT_EQ(record.sent.mid(sent), (QList<QByteArray> {"KOL_write_chip", other, "KOL_write_end"}));
    EXPECT_EQ(successes, QStringList {"码片写入成功"});
}

TEST(Baseband, AReplyOfTheWrongSizeIsRefusedAndAReadThatStopsTimesOut)
{
    const QByteArray chip = ChipProgrammer::pattern(1024, 4);
    const QByteArray longer = ChipProgrammer::pattern(2348, 5);
    const struct
    {
        const char *name;
        bool asked;
        QList<QByteArray> pieces;
    } cases[] = {
        {"asked, one piece", true, {longer}},
        {"asked, in pieces", true, {longer.left(1000), longer.mid(1000)}},
        {"unasked", false, {longer}},
    };
    for (const auto &c : cases) {
        BasebandChipExchange exchange({});
        exchange.setImage(chip);
        Record record(exchange);
        if (c.asked)
            exchange.startRead();
        for (const QByteArray &piece : c.pieces)
            exchange.handle(piece);
        EXPECT_EQ(exchange.image(), chip) << c.name;
        EXPECT_EQ(record.warnings, QStringList {"读取的数据不是码片的大小，未采用"}) << c.name;
        EXPECT_FALSE(exchange.reading()) << c.name;
    }

    BasebandChipExchange exchange({});
    exchange.setReadTimeout(20);
    Record record(exchange);
    exchange.startRead();
    exchange.handle(chip.left(500));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !record.warnings.isEmpty(); }));
    EXPECT_EQ(record.warnings, QStringList {"码片读取超时，请重新读取"});
    EXPECT_FALSE(exchange.reading());
    exchange.handle(chip.mid(500));
    EXPECT_FALSE(exchange.hasImage()) << "what came before the time-out is dropped";
}

TEST(HexTable, ANarrowViewScrollsSidewaysAndShowsEachRowsCharactersWhole)
{
    HexTableModel model;
    model.setBytes(QByteArray(64, 'W'));
    QTableView view;
    FormParts::setUpHexView(&view, &model);
    view.resize(300, 200);
    view.show();
    QCoreApplication::processEvents();
    const QString characters = model.data(model.index(0, HexTableModel::AsciiColumn)).toString();
    ASSERT_EQ(characters, QString(16, u'W'));
    EXPECT_GE(view.columnWidth(HexTableModel::AsciiColumn), view.fontMetrics().horizontalAdvance(characters));
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0);
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    const QRect last = view.visualRect(model.index(0, HexTableModel::AsciiColumn));
    EXPECT_LE(last.right(), view.viewport()->width());
}
