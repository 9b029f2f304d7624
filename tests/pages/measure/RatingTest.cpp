/*
 * Checks the plain functions behind the measuring pages, with no widget or instrument involved.
 * Readings become texts and ratings, adapter bytes become meter, reading and connection events,
 * and the parts on a bus become a pattern to compare an answer with. The helpers build adapter
 * frames byte by byte, so a test can choose a frame's exact length.
 */
#include "pages/measure/BluetoothFrames.h"
#include "pages/measure/BusDetection.h"
#include "pages/measure/PinRating.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <limits>

using PinRating::Status;

TEST(PinRating, ResistanceReadingsBecomeWholeOhmsExactlyAndWhatIsNoNumberIsDropped)
{
    // The cases sit at the edges: 2 gives 2000 while 2.5 gives OL, digits beyond a whole ohm are
    // cut and not rounded (0.1249 gives 124), and a huge number ends as OL instead of overflowing.
    const struct
    {
        const char *reading;
        const char *shown; // nullptr: dropped
    } cases[] = {
        {"1.001", "1001"}, // a double times 1000 would give 1000
        {"0.076", "76"},
        {"0.1249", "124"},
        {"2.5", "OL"},
        {"2", "2000"},
        {"-0.5", nullptr}, // no resistance
        {"-0", "0"},
        {"1.5e-3", "1"},
        {"OL", "OL"},
        {"99999999999", "OL"},
        {"", nullptr},
        {"abc", nullptr},
        {"nan", nullptr},
    };
    for (const auto &c : cases) {
        const auto shown = PinRating::resistanceText(QString::fromLatin1(c.reading));
        if (!c.shown)
            EXPECT_FALSE(shown) << c.reading;
        else
            EXPECT_EQ(shown.value_or("<dropped>"), QString::fromLatin1(c.shown)) << c.reading;
    }
    EXPECT_EQ(PinRating::voltageText("3.3"), "3.3");
    EXPECT_EQ(PinRating::voltageText("2500"), "OL");
    EXPECT_FALSE(PinRating::voltageText("--"));
}

TEST(PinRating, ValuesRateWithinTheExclusiveErrorRangeAndOverTheLimitAsOL)
{
    // rate takes a number, so "OL" is first turned into the one that valueOf gives for it. The
    // range of 25 around 100 leaves out its ends: 75 and 125 are exactly 25 away and abnormal, 76
    // and 124 are normal.
    const double over = PinRating::valueOf("OL", PinRating::Form::Edit);
    const struct
    {
        double value;
        const char *reference;
        Status status;
    } cases[] = {
        {76, "100", Status::Normal},
        {124, "100", Status::Normal},
        {75, "100", Status::Abnormal},
        {125, "100", Status::Abnormal},
        {0, "gnd", Status::Normal},
        {over, "OL", Status::Normal},
        {over, "GND", Status::Abnormal}, // "OL" typed by hand is no 0
        {over, "100", Status::Abnormal},
        {2001, "OL", Status::Normal},
        {5, "", Status::None},
        {5, "abc", Status::Abnormal},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PinRating::rate(c.value, QString::fromLatin1(c.reference), 25), c.status)
            << c.value << " against " << c.reference;
    // The same text counts differently by form: an edited 12.7 is cut to 12, a filled one gives 0.
    EXPECT_EQ(PinRating::valueOf("12.7", PinRating::Form::Edit), 12);
    EXPECT_EQ(PinRating::valueOf("12.7", PinRating::Form::Fill), 0);
}

namespace {

QByteArray adapterFrame(quint16 type, const QByteArray &content)
{
    // Two fixed bytes, the type with its low byte first, the content and a two-byte end: a frame
    // is six bytes longer than its content, and the content starts at byte 4.
    return QByteArray::fromHex("0100") + char(type & 0xFF) + char(type >> 8) + content + "\n\r";
}

QByteArray meterRecord(const QByteArray &name)
{
    // A record has 19 bytes: one leading byte, six of address and twelve of name. Shorter names
    // are padded with NULs, longer ones cut.
    return '\x01' + QByteArray::fromHex("A1B2C3D4E5F6") + name.leftJustified(12, '\0', true);
}

} // namespace

TEST(BluetoothFrames, DeviceListsReadWholeRecordsAndNamesEndWithTheirRecord)
{
    BluetoothFrames::Reader reader;
    // 23 bytes: no record; 42: one; 60: still one, a second would need 61.
    EXPECT_TRUE(reader.add(adapterFrame(0x0400, QByteArray(17, '\0'))).isEmpty());
    auto events = reader.add(adapterFrame(0x0400, QByteArray(16, '\0') + meterRecord("QUARDEL-01") + '\x01'));
    ASSERT_EQ(events.size(), 1);
    ASSERT_EQ(events[0].meters.size(), 1);
    EXPECT_EQ(events[0].meters[0].name, "QUARDEL-01");
    EXPECT_EQ(events[0].meters[0].address, QByteArray::fromHex("A1B2C3D4E5F6"));
    // The 18 bytes after the record are one short of another, so they must not be read as a meter.
    events = reader.add(adapterFrame(0x0400, QByteArray(16, '\0') + meterRecord("X") + QByteArray(18, 'y')));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].meters.size(), 1);

    // A name that fills its record has no NUL: it ends with the record, not in the bytes after it.
    events = reader.add(adapterFrame(0x0400, QByteArray(16, '\0') + meterRecord("QUARDEL-ABCDE") + "TAIL"));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].meters[0].name, "QUARDEL-ABCD");
    EXPECT_EQ(BluetoothFrames::quardelLabel(events[0].meters), "QUARDELABCD");
}

TEST(BluetoothFrames, AShortFrameIsDroppedAndTheFramesAfterItStillRead)
{
    BluetoothFrames::Reader reader;
    char value[4];
    qToLittleEndian(12.5f, value);
    const QByteArray reading = adapterFrame(0x0912, QByteArray(17, '\0') + QByteArray(value, 4));
    // "KOL_OK" ends like a frame but is too short to be one; the two frames behind it in the same
    // bytes must not be lost with it.
    const auto events
        = reader.add(QByteArray("KOL_OK\n\r") + reading + adapterFrame(0x0401, QByteArray(16, '\0') + '\x01'));
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].kind, BluetoothFrames::Event::Reading);
    EXPECT_EQ(events[0].reading, "12.5");
    EXPECT_EQ(events[1].kind, BluetoothFrames::Event::Connected);
    // A reading frame of 24 bytes is too short; a connected frame whose byte 20 is 00 says nothing.
    EXPECT_TRUE(reader.add(adapterFrame(0x0912, QByteArray(18, '\0'))).isEmpty());
    EXPECT_TRUE(reader.add(adapterFrame(0x0401, QByteArray(17, '\0'))).isEmpty());
    EXPECT_EQ(reader.pending(), 0);
    // Bytes without an end wait, but never without bound.
    reader.add(QByteArray(3 * BluetoothFrames::Reader::Bound, 'x'));
    EXPECT_LE(reader.pending(), BluetoothFrames::Reader::Bound);
}

TEST(BluetoothFrames, RequestsCarryTheAddressAndTheirSum)
{
    const QByteArray address = QByteArray::fromHex("010203040506");
    const QByteArray connect = BluetoothFrames::connectRequest(address);
    ASSERT_EQ(connect.size(), 24);
    EXPECT_EQ(connect.left(4), QByteArray::fromHex("01000003"));
    EXPECT_EQ(connect.mid(4, 6), address);
    EXPECT_EQ(quint8(connect[20]), 0x02);
    // The low byte of the sum stands three bytes before the end; here the summed bytes add up to
    // 28.
    EXPECT_EQ(quint8(connect[21]), (1 + 3 + 21 + 1 + 2) & 0xFF);
    // An empty address goes out as six zero bytes, so the request keeps its length.
    const QByteArray disconnect = BluetoothFrames::disconnectRequest({});
    ASSERT_EQ(disconnect.size(), 23);
    EXPECT_EQ(disconnect.mid(4, 6), QByteArray(6, '\0'));
    EXPECT_EQ(quint8(disconnect[20]), (1 + 1 + 1) & 0xFF);
    EXPECT_EQ(BluetoothFrames::deviceListRequest().size(), 24);
}

TEST(BusDetection, ThePatternMarksTheExpectedAddressesAndRefusesWhatABoxCannotScan)
{
    // The first place is address 1, so 3 and 5 mark the third and fifth of fifteen places. A part
    // with address 0 turns the unmarked places into "?".
    EXPECT_EQ(BusDetection::expectedReply({{"U1", 3}, {"U2", 5}}), "{RES:001010000000000}");
    EXPECT_EQ(BusDetection::expectedReply({{"U1", 3}, {"U2", 5}, {"U3", 0}}), "{RES:??1?1??????????}");
    EXPECT_FALSE(BusDetection::expectedReply({}));
    EXPECT_FALSE(BusDetection::expectedReply({{"U1", 16}}));
    EXPECT_FALSE(BusDetection::expectedReply({{"U1", -3}}));
    EXPECT_FALSE(BusDetection::expectedReply(QList<BusDevice>(17, {"U", 1})));
}

TEST(BusDetection, AnAnswerMarksTheDevicesThatAnsweredAndOnlyAnAnswerOfTheRightLength)
{
    const QList<BusDevice> devices {{"U9", 0}, {"U1", 3}, {"U2", 5}};
    const QString expected = *BusDetection::expectedReply(devices);
    // U1's place answers and U2's does not. U9 with address 0 has no place of its own; it is rated
    // unknown yet listed among the normal parts.
    const auto verdict = BusDetection::evaluate("{RES:001000000000000}", expected, devices);
    ASSERT_TRUE(verdict.fits);
    using V = BusDetection::Verdict;
    EXPECT_EQ(verdict.rows, (QList<V::Row> {V::Unknown, V::Normal, V::Abnormal}));
    EXPECT_EQ(verdict.normalParts, (QStringList {"U9", "U1"}));
    EXPECT_EQ(verdict.abnormalParts, (QStringList {"U2"}));
    EXPECT_FALSE(BusDetection::evaluate("{RES:0010}", expected, devices).fits);
}
