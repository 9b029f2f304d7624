/*
 * Checks the steps that lead from a phone's log text to a known fault: the text is normalised, a
 * panic marker is found, the line behind it is cut out and fault codes are matched against it,
 * ordered for the phone's board. Further tests turn chip identity strings into a row of the device
 * table and build the key and ticket tags of a fault remark. The board test fills the global
 * tables g_appleDeviceTable, g_modelNodeTable and g_faultCodes itself, and the order of
 * g_faultCodes changes under the calls it makes.
 */
#include "core/ReferenceTables.h"
#include "datafiles/FaultFiles.h"
#include "datafiles/FaultRemark.h"
#include "datafiles/PanicMatching.h"
#include "datafiles/PlainFiles.h"

#include "core/TextUtils.h"

#include <gtest/gtest.h>

TEST(PanicMatching, NormalisesAndFindsMarkersByPreference)
{
    // Capitals become small, punctuation becomes a blank, runs of blanks shrink to one and none is
    // left at the end.
    QString text = QStringLiteral("Panic(CPU 0): \"WDT\"  timeout!");
    CKolFunction::normalizeText(text);
    EXPECT_EQ(text, QStringLiteral("panic cpu 0 wdt timeout"));
    int kind = -1;
    // A plain "panic" stands at 3, yet the result is 40 (8 characters plus 32 blanks), where
    // "iBoot Panic" starts: the preferred marker beats the earlier one. Without a marker the
    // result is -1 and kind, still 1 from the call before, goes back to 0.
    const QString log = QStringLiteral("xx panic") + QString(32, u' ') + QStringLiteral("iBoot Panic");
    EXPECT_EQ(CKolFunction::findPanicMarker(log, 0, kind), 40);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(CKolFunction::findPanicMarker(QStringLiteral("nothing"), 0, kind), -1);
    EXPECT_EQ(kind, 0);
}

TEST(PanicMatching, MatchKinds)
{
    // Rows of one kind differ by a word to show what it refuses: 28 a "timeout" that also stands
    // before "wdt", 24 the excluded "nand", 34 the third pattern "smc", which 38 accepts. 18 is
    // content with the code name alone, and 99 does not match even the plain text.
    struct Case
    {
        int kind;
        const char *text;
        bool matches;
    } cases[] = {{28, "wdt timeout", true}, {28, "timeout wdt timeout", false}, {18, "a wdt", true},
        {24, "wdt timeout", true}, {24, "wdt timeout nand", false}, {34, "wdt timeout", true},
        {34, "wdt timeout smc", false}, {38, "wdt timeout smc", true}, {99, "wdt timeout", false}};
    for (const Case &c : cases) {
        BreakDownCode code;
        code.matchKind = c.kind;
        code.codeName = QStringLiteral("wdt");
        code.pattern2 = QStringLiteral("timeout");
        code.pattern3 = QStringLiteral("smc");
        code.excludedPattern = QStringLiteral("nand");
        EXPECT_EQ(code.matches(QString::fromLatin1(c.text)), c.matches) << c.kind << " " << c.text;
    }
}

TEST(PanicMatching, CodesOfTheBoardsModelComeFirstAndOthersAreSkipped)
{
    // The table holds board codes in small letters, a phone's log prints them in capitals.
    g_appleDeviceTable = {{QStringLiteral("iPhone14,5"), QStringLiteral("d17ap"), QStringLiteral("iPhone 13")}};
    g_modelNodeTable = {{QStringLiteral("08100013"), QStringLiteral("iPhone 13")}};
    const auto code = [](int id, const char *pattern1, QStringList chips) {
        BreakDownCode c;
        c.codeId = id;
        c.pattern1 = QString::fromLatin1(pattern1);
        c.matchKind = 18;
        c.codeName = QStringLiteral("wdt");
        // Taken from a text with a leading blank, as the panic line has one after its colon.
        c.bucket = CKolFunction::firstCharIndex(QStringLiteral(" wdt timeout"));
        c.chipNames = chips;
        return c;
    };
    // All four codes would fit the text. 50002 must win: 50001 names no phone and comes after the
    // model's own codes, 50003 names another phone, and 49999 names the same one but has the
    // larger pattern1, "zz" against "a".
    g_faultCodes = {code(50001, "b", {}), code(50002, "a", {QStringLiteral("iPhone 13")}),
        code(50003, "z", {QStringLiteral("iPhone 12")}), code(49999, "zz", {QStringLiteral("iPhone 13")})};
    BootPanicEntry entry;
    entry.panicText = QStringLiteral("panic(cpu 1): wdt timeout\r\n");
    entry.boardCode = QStringLiteral("D17AP");
    // The result is an index into g_faultCodes as the call leaves it, not as it was filled above;
    // ordering the table again makes it stale.
    const int found = entry.findBreakDownCode();
    ASSERT_GE(found, 0);
    EXPECT_EQ(g_faultCodes[found].codeId, 50002);
    EXPECT_EQ(entry.modelName, QStringLiteral("iPhone 13"));
    EXPECT_EQ(entry.nodeCode, QStringLiteral("08100013"));
    // An unknown board: every code neutral, sorted by its first text only.
    CKolFunction::prioritizeBreakDownCodesByBoard(QStringLiteral("X"));
    EXPECT_EQ(g_faultCodes.first().pattern1, QStringLiteral("a"));
    // Priorities are stored in the shared codes, so ordering for an unknown board must leave none
    // of D17AP's behind.
    for (const BreakDownCode &c : std::as_const(g_faultCodes))
        EXPECT_EQ(c.priority, 0);
}

TEST(PanicMatching, PanicLineWithoutBreakLosesItsLastCharacter)
{
    BootPanicEntry entry;
    // Behind the colon stands " x"; with no line break the "x" is lost, and trimming the blank
    // leaves nothing. The line still counts as present, so an empty panicLine2 does not mean that
    // no marker was found.
    entry.panicText = QStringLiteral("panic(cpu 1 caller 0x1): x");
    CrashRecord record;
    ASSERT_TRUE(entry.extractPanicLine(record));
    EXPECT_TRUE(record.panicLine2.isEmpty());
    EXPECT_EQ(record.panicBucket2, 0);
    EXPECT_TRUE(record.panicPresent2);
    entry.panicText = QStringLiteral("panic: ") + QString(600, u'a') + QStringLiteral("\r\n");
    ASSERT_TRUE(entry.extractPanicLine(record));
    EXPECT_EQ(record.panicLine2.size(), 499); // cut to 500 with its leading space, then trimmed
    entry.panicText = QStringLiteral("no marker: here");
    EXPECT_FALSE(entry.extractPanicLine(record));
}

TEST(PanicMatching, IdentityStringsNameThePhone)
{
    DeviceIdentity identity;
    AppleDeviceRow row;
    EXPECT_TRUE(
        CKolFunction::parseDfuSerial(identity, row, "CPID:8015 CPRV:11 BDID:06 ECID:001A2B3C4D5E6F70 SRNM:[ABC123]"));
    // The digits are read as hexadecimal, the brackets round the serial number are dropped, and a
    // field the string lacks stays null.
    EXPECT_EQ(identity.cpid, 0x8015u);
    EXPECT_EQ(identity.cprv, 0x11u);
    EXPECT_EQ(identity.ecid, 0x001A2B3C4D5E6F70ull);
    EXPECT_EQ(identity.srnm, QByteArray("ABC123"));
    EXPECT_TRUE(identity.imei.isNull());
    EXPECT_EQ(row.productType, QStringLiteral("iPhone10,3"));
    // A board id alone names no phone; the chip id is needed as well.
    EXPECT_FALSE(CKolFunction::parseDfuSerial(identity, row, "BDID:06"));
    // The rows newer than the library are there too.
    EXPECT_TRUE(CKolFunction::parseDfuSerial(identity, row, "CPID:8130 BDID:6"));
    // The board id is compared as a number: "6" serves here as "06" did above. This row goes into
    // the calls below.
    EXPECT_EQ(row.displayName, QStringLiteral("iPhone 15 Pro Max"));
    QString out;
    EXPECT_TRUE(CKolFunction::describeAppleDevice(
        identity, row, QStringLiteral("Board: d22ap :\r\nRELEASE: iBoot-1\r\n"), out));
    // The row is an iPhone 15 Pro Max, yet the model is d22ap: it follows the log's "Board:" line,
    // cut before the colon.
    EXPECT_TRUE(out.contains(QStringLiteral("\r\nmodel:d22ap\r\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("\r\niBoot:iBoot-1\r\n")));
    // A phone prints its board code in capitals.
    QString printed;
    EXPECT_TRUE(CKolFunction::describeAppleDevice(identity, row, QStringLiteral("Board: D22AP:0x0\r\n"), printed));
    EXPECT_TRUE(printed.contains(QStringLiteral("\r\nmodel:d22ap\r\n")));
    QString nothing;
    EXPECT_TRUE(CKolFunction::describeAppleDevice(identity, row, QStringLiteral("plain log"), nothing));
    // True does not promise any text: a log without the known lines gives an empty one.
    EXPECT_TRUE(nothing.isEmpty());
}

TEST(FaultRemark, KeyAndTags)
{
    FaultRemark remark;
    EXPECT_EQ(remark.remarkId, -1);
    EXPECT_EQ(remark.accountType, 2);
    remark.model = QStringLiteral("iPhone_X");
    remark.remarkObj = {QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("b")};
    // The call sorts remarkObj itself in descending order before joining it, so the order in which
    // the tags were picked does not change the key.
    EXPECT_EQ(computeRemarkCode(remark), CKolFunction::md5OfString(QStringLiteral("iPhone_X~c~b~a")));
    EXPECT_EQ(remark.remarkObj, (QList<QString> {QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}));
    struct Case
    {
        // At most three tags come out, the third keeping any further "@". An empty code gives one
        // empty tag, not an empty list.
        const char *ticketCode;
        QStringList tags;
    } cases[] = {{"", {""}}, {"T1", {"T1"}}, {"T1@T2", {"T1", "T2"}}, {"T1@T2@T3@T4", {"T1", "T2", "T3@T4"}}};
    for (const Case &c : cases)
        EXPECT_EQ(splitTicketCode(QString::fromLatin1(c.ticketCode)), c.tags) << c.ticketCode;
    // Empty tags are dropped and the rest move up: T3 becomes the second tag.
    setTicketCodes(remark, {QStringLiteral("T1"), QString(), QStringLiteral("T3")});
    EXPECT_EQ(remark.ticketCode, QStringLiteral("T1@T3"));
    EXPECT_EQ(remark.ticketCodes.size(), 2);
}
