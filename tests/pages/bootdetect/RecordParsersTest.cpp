#include "pages/bootdetect/RecordParsers.h"

#include "BootInstruments.h"

#include <gtest/gtest.h>

using namespace RecordParsers;

namespace {

struct Case
{
    Format format;
    const char *record;
    int dataSource;
    std::optional<std::pair<double, double>> reading;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.record << " source " << c.dataSource;
}

class Parse : public ::testing::TestWithParam<Case>
{ };

TEST_P(Parse, TakesVoltageAndCurrentFromTheirPlaces)
{
    const Case &c = GetParam();
    const auto reading = parse(c.format, QString::fromLatin1(c.record), selectorFor(c.format, c.dataSource));
    ASSERT_EQ(reading.has_value(), c.reading.has_value());
    if (reading) {
        EXPECT_DOUBLE_EQ(reading->voltage, c.reading->first);
        EXPECT_DOUBLE_EQ(reading->current, c.reading->second);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, Parse,
    ::testing::Values(
        // Brace records: channel 3 for the DC output, 2 for the boot cable; a negative current reads as 0.
        Case {Format::Brace, "{V1.0,2.0,3.0,4.0,5.0,6.0}", 0, std::pair(5.0, 6.0)},
        Case {Format::Brace, "{V1.0,2.0,3.0,4.0,5.0,6.0}", 1, std::pair(3.0, 4.0)},
        Case {Format::Brace, "{V1.0,2.0,3.0,4.0,5.0,-6.0}", 0, std::pair(5.0, 0.0)},
        Case {Format::Brace, "{V1.0,2.0,3.0,4.0,5.0}", 0, std::nullopt},
        // The anchor may not open the record.
        Case {Format::Brace, "V1.0,2.0,3.0,4.0,5.0,6.0}", 0, std::nullopt},
        Case {Format::Dovran, "{host:{T0,1,2,3,4,5,6,7,8.5,9.5}}", 0, std::pair(8.5, 9.5)},
        Case {Format::Dovran, "{host:{T0,1,2,3,4,5.5,6.5,7,8,9}}", 1, std::pair(5.5, 6.5)},
        Case {Format::Dovran, "{host:{T0,1,2,3,4,5,6,7,8}}", 0, std::nullopt},
        Case {Format::Dovran, "{host:{T0,1,2,3,4,5,6,7,8,9,10}}", 0, std::nullopt},
        Case {Format::Dovran, "{host:{T0,1,2,3,4,5,6,7,8,-9}}", 0, std::nullopt},
        Case {Format::Ostravel, "{host:{T0,1,5.0,0.2}}", 1, std::pair(5.0, 0.2)},
        // Three numbers: the same pair for both sources.
        Case {Format::Tarvosk, "{host:{T0,5.0,0.3}}", 0, std::pair(5.0, 0.3)},
        Case {Format::Tarvosk, "{host:{T0,5.0,0.3}}", 1, std::pair(5.0, 0.3)},
        Case {Format::Tarvosk, "{host:{T0,1,2,3,4,5,6,7,8,9,10,11.5,12.5}}", 0, std::pair(11.5, 12.5)},
        Case {Format::Tarvosk, "{host:{T0,1,2,3,4,5,6,7,8.5,9.5,10,11,12}}", 1, std::pair(8.5, 9.5)},
        // A number that runs to the record's end is not counted: two numbers are no reading.
        Case {Format::Tarvosk, "{host:{T0,5.0,0.3", 0, std::nullopt},
        // Every digit after the anchor counts, the keys' too.
        Case {Format::Tarvosk, "{host:{T2:0,5.0,0.3}}", 0, std::nullopt}));

TEST(RecordNumbers, ReadDigitRunsAsNumbersAndUnreadableOnesAsZero)
{
    EXPECT_EQ(numbersAfter(u"x{T-1.5,2..3,7}", u"{T"), (QList<double> {-1.5, 0, 7}));
    EXPECT_TRUE(numbersAfter(u"{T1,2}", u"{T").isEmpty());
    EXPECT_TRUE(numbersAfter(u"no anchor 1,2,", u"{T").isEmpty());
}

TEST(RecordFraming, HostRecordsEndAtTheLineEndAndThePartialOneWaits)
{
    QString buffer = QStringLiteral("{host:a,{T1}}\r\n{host:b");
    EXPECT_EQ(takeRecords(buffer, Framing::HostOnly), QList<QString> {QStringLiteral("{host:a,{T1}}")});
    EXPECT_EQ(buffer, QStringLiteral("\r\n{host:b"));
    buffer += QStringLiteral(",{T2}}\r\n");
    EXPECT_EQ(takeRecords(buffer, Framing::HostOnly), QList<QString> {QStringLiteral("{host:b,{T2}}")});
}

TEST(RecordFraming, BraceRecordsAreReadOnlyWithoutHostRecords)
{
    QString buffer = QStringLiteral("}{V1,2,3,4,5,6}{V7");
    EXPECT_EQ(takeRecords(buffer, Framing::HostOrBrace), QList<QString> {QStringLiteral("{V1,2,3,4,5,6}")});
    EXPECT_EQ(buffer, QStringLiteral("}{V7"));
    QString noHost = QStringLiteral("{V1,2,3,4,5,6}");
    EXPECT_TRUE(takeRecords(noHost, Framing::HostOnly).isEmpty());
    EXPECT_EQ(noHost, QStringLiteral("{V1,2,3,4,5,6}"));
}

// What the simulated supplies send is what the page reads.
TEST(RecordFraming, SimulatedSupplyRecordsReadBack)
{
    using RecordParsers::Format;
    using Kind = SupplyRecords::Kind;
    const std::pair<Kind, Format> kinds[] = {{Kind::Tarvosk, Format::Tarvosk}, {Kind::Dovran, Format::Dovran},
        {Kind::Ostravel, Format::Ostravel}, {Kind::Brace, Format::Brace}};
    for (const auto &[kind, format] : kinds) {
        QString buffer
            = QString::fromLatin1(SupplyRecords::record(kind, 5.0, 0.25) + SupplyRecords::record(kind, 5.0, 0.5));
        const auto framing
            = format == Format::Tarvosk ? RecordParsers::Framing::HostOnly : RecordParsers::Framing::HostOrBrace;
        const QList<QString> records = RecordParsers::takeRecords(buffer, framing);
        ASSERT_EQ(records.size(), 2) << int(kind);
        const auto dc = RecordParsers::parse(format, records[1], RecordParsers::selectorFor(format, 0));
        ASSERT_TRUE(dc) << int(kind);
        EXPECT_DOUBLE_EQ(dc->voltage, 5.0);
        EXPECT_DOUBLE_EQ(dc->current, 0.5);
    }
}

} // namespace
