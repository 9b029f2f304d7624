/*
 * Checks the parsers for saved and for scanned wireless networks on hand-made payloads. Both read
 * items made of a tag byte, a length byte and that many bytes, add a record for a usable one and
 * stop when the data run out. The tables of cut-off payloads vary the bytes and the stated length
 * separately and count the records that remain.
 */
#include "core/WifiList.h"

#include <gtest/gtest.h>

using namespace CKolFunction;

namespace {

QByteArray savedItem(const QByteArray &text)
{
    // The size has to stay below 128, since the parser refuses a length byte of 0x80 or more.
    return QByteArray(1, '\x01') + char(text.size()) + text;
}

QByteArray bytesOf(const std::array<char, 256> &raw, int count)
{
    return QByteArray(raw.data(), count);
}

} // namespace

TEST(WifiList, SavedNetworksSplitAtTheSemicolonBytes)
{
    const QByteArray chinese = QString::fromUtf8("实验室").toUtf8();
    // Four items give three records: the one with an empty name is left out and reading goes on
    // behind it. Text after the second ';', like the x, is ignored.
    const QByteArray payload
        = savedItem("home;1234;") + savedItem(";nameless;") + savedItem("lab;") + savedItem(chinese + ";密码;x");
    QList<WIFI_INFO> list;
    parseSavedWifiList(payload, int(payload.size()), list);

    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].name, "home");
    EXPECT_EQ(list[0].password, "1234");
    EXPECT_EQ(bytesOf(list[0].passwordBytes, list[0].passwordByteCount), "1234");
    EXPECT_TRUE(list[0].saved);
    EXPECT_EQ(list[1].name, "lab");
    EXPECT_TRUE(list[1].password.isEmpty());
    EXPECT_EQ(list[1].passwordByteCount, 0);
    EXPECT_EQ(list[2].name, QString::fromUtf8("实验室"));
    EXPECT_EQ(bytesOf(list[2].nameBytes, list[2].nameByteCount), chinese);
    EXPECT_EQ(list[2].password, QString::fromUtf8("密码"));
}

TEST(WifiList, SavedNetworksStopAtTheFirstItemThatDoesNotFit)
{
    const struct
    {
        const char *why;
        QByteArray payload;
        int length;
        // The item "home;1234;" takes 12 bytes with its header. At length 11 it loses its last ';'
        // and still gives a record; at length 9 its length byte of 10 exceeds all that is left,
        // and it gives none.
        int records;
    } cases[] = {
        {"empty", {}, 0, 0},
        {"no second ';'", savedItem("home;1234"), 11, 1},
        {"item longer than the payload", savedItem("home;1234;"), 9, 0},
        {"item text cut at the length", savedItem("home;1234;"), 11, 1},
        {"first item kept", savedItem("a;b;") + savedItem("home;1234;"), 15, 1},
        {"a lone tag byte at the end", savedItem("a;b;") + QByteArray(1, '\x01'), 7, 1},
        {"length byte of 0x80 or more", QByteArray("\x01\x90home;1234;", 12), 12, 0},
        {"length beyond the data", savedItem("a;b;"), 400, 1},
    };
    for (const auto &c : cases) {
        QList<WIFI_INFO> list;
        parseSavedWifiList(c.payload, c.length, list);
        EXPECT_EQ(list.size(), c.records) << c.why;
    }
}

TEST(WifiList, ScannedNetworkCarriesNameExtraAndLevel)
{
    // Tag 00, then 0C for 12 bytes: name length 04, "lab1", six extra bytes and the level C4. That
    // is 1 + 4 + 6 + 1; C4 is read unsigned as 196, not -60.
    const QByteArray payload = QByteArray::fromHex("000C046C616231AABBCCDDEEFFC4");
    ASSERT_EQ(payload.size(), 14);
    QList<WIFI_INFO> list;
    parseAvailableWifiList(payload.constData(), 14, list);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].name, "lab1");
    EXPECT_EQ(list[0].nameByteCount, 4);
    EXPECT_EQ(list[0].level, 196);
    EXPECT_EQ(list[0].scanExtra.size(), 6);
    EXPECT_FALSE(list[0].saved);
    EXPECT_EQ(list[0].passwordByteCount, 0);

    const QByteArray two
        = QByteArray::fromHex("000A026869") + QByteArray("ab\0cde", 6) + QByteArray(1, '\x05') + payload;
    list.clear();
    parseAvailableWifiList(two.constData(), int(two.size()), list);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].name, "hi");
    // Just the text is cut; all six bytes are still stepped over, or the level 5 would be missed.
    EXPECT_EQ(list[0].scanExtra, "ab") << "text ends at the first zero byte";
    EXPECT_EQ(list[0].level, 5);
    EXPECT_EQ(list[1].name, "lab1");
}

TEST(WifiList, ScannedNetworksStopWithoutReadingPastTheLength)
{
    const QByteArray good = QByteArray::fromHex("000C046C616231AABBCCDDEEFFC4");
    const struct
    {
        const char *why;
        QByteArray payload;
        int length;
        int records;
    } cases[] = {
        {"signal byte at the length", good, 13, 0},
        {"only the tag", good.left(1), 1, 0},
        {"tag and item length", good.left(2), 2, 0},
        {"name beyond the length", QByteArray::fromHex("000C7F6C616231"), 7, 0},
        {"item length of 0x80 or more", QByteArray::fromHex("0090046C616231AABBCCDDEEFFC4"), 14, 0},
        {"a lone tag byte after an item", good + QByteArray(1, '\0'), 15, 1},
        {"empty", {}, 0, 0},
    };
    for (const auto &c : cases) {
        QList<WIFI_INFO> list;
        // Exactly the given bytes, so that a read past them is seen by the sanitizers.
        const std::unique_ptr<char[]> exact(new char[std::max(1, c.length)]);
        // The copy takes c.length bytes, so a row's length must not exceed its payload.
        std::copy_n(c.payload.constData(), c.length, exact.get());
        parseAvailableWifiList(exact.get(), c.length, list);
        EXPECT_EQ(list.size(), c.records) << c.why;
    }
}
