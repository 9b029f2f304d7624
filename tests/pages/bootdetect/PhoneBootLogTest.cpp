/*
 * Plays made-up iBoot output into a BootLogWatch piece by piece and checks when add asks to stop:
 * on a repeated block, on repeated panic sections or past a length bound. Other tests hand log
 * text and panic entries to analyseBootLog and check the returned paragraphs. One test joins the
 * two by passing a watch's own log and panics on. The fault codes live in the global g_faultCodes,
 * so tests that depend on its content set it up first.
 */
#include "pages/bootdetect/PhoneBootLog.h"

#include "datafiles/FaultFiles.h"
#include "datafiles/PlainFiles.h"

#include "BootInstruments.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Builds one panic block: a marker line with the given text, then two more lines. Blocks made from
// different texts differ only in that first line.
QString panic(const char *line)
{
    return QStringLiteral("iBoot Panic: %1\r\nBoard: D321AP:0x12\r\nmore\r\n").arg(QLatin1String(line));
}

TEST(BootLogWatch, ALogWithoutPanicStopsPastItsLongestLength)
{
    BootLogWatch watch;
    // Lines that never repeat a whole block.
    QString line;
    bool stopped = false;
    int i = 0;
    // The size check ends the loop even if add never returns true, so a watch without a bound
    // fails the test instead of hanging it.
    while (!stopped && watch.log().size() <= BootLogWatch::LongestLog) {
        // The second number changes from line to line and is padded to six digits: for i = 14,
        // 110866 % 104729 gives 006137.
        line = QStringLiteral("line %1 %2\r\n").arg(i).arg(i * 7919 % 104729, 6, 10, QChar(u'0'));
        stopped = watch.add(line.repeated(1) + QString::number(qHash(i)));
        ++i;
    }
    EXPECT_TRUE(stopped);
}

TEST(BootLogWatch, ARepeatingLogStopsAsABootLoop)
{
    BootLogWatch watch;
    const QString boot = QStringLiteral("ROM boot start\r\nloading LLB\r\nLLB failed, restart\r\n");
    bool stopped = false;
    for (int i = 0; i < 200 && !stopped; ++i)
        stopped = watch.add(boot);
    EXPECT_TRUE(stopped);
    // A block is 50 characters, so 200 rounds come to at most 10,000. This check tells a stop on
    // repetition from one on length.
    EXPECT_LT(watch.log().size(), BootLogWatch::LongestLog);
}

TEST(BootLogWatch, APanicLoopStopsOnceASectionRepeats)
{
    BootLogWatch watch;
    EXPECT_FALSE(watch.add(panic("a")));
    EXPECT_FALSE(watch.add(panic("b")));
    // With one or two markers the log never stops by itself.
    EXPECT_FALSE(watch.add(QString(40000, u'x')));
    EXPECT_FALSE(watch.add(panic("c"))); // three markers: two different sections
    // No new marker arrives here. The sections seen by the previous call are remembered, so
    // meeting them again is enough to stop.
    EXPECT_TRUE(watch.add(QStringLiteral("\r\n"))); // the same sections again
}

// A log whose panic never comes a third time, or whose sections never repeat, is gathered up to a bound, not
// without end.
TEST(BootLogWatch, APanicLogStopsPastItsLongestLength)
{
    const QString filler(64 * 1024, u'x');
    const struct
    {
        const char *what;
        QString start;
        qsizetype length; // of the whole log
        bool stops;
    } rows[] = {
        {"one panic, at the bound", panic("a"), BootLogWatch::LongestPanicLog, false},
        {"one panic, past the bound", panic("a"), BootLogWatch::LongestPanicLog + 1, true},
        {"two panics, past the bound", panic("a") + panic("b"), BootLogWatch::LongestPanicLog + 1, true},
    };
    for (const auto &row : rows) {
        BootLogWatch watch;
        bool stopped = watch.add(row.start);
        // The last piece is cut so that the log ends exactly on row.length; a full piece of 65536
        // characters could jump over the bound and miss the one-character difference between the
        // rows.
        while (!stopped && watch.log().size() < row.length)
            stopped = watch.add(filler.first(std::min(filler.size(), row.length - watch.log().size())));
        EXPECT_EQ(watch.log().size(), row.length) << row.what;
        EXPECT_EQ(stopped, row.stops) << row.what;
    }
}

TEST(BootLogAnalysis, AnEmptyOrQuietLogSaysSo)
{
    QList<BootPanicEntry> none;
    QList<ResultParagraph> empty = analyseBootLog(QStringLiteral("  \r\n"), none, true);
    ASSERT_FALSE(empty.isEmpty());
    EXPECT_TRUE(empty[0].replaces);
    EXPECT_EQ(empty[0].text, QStringLiteral("未读取到开机日志，请检查设备连接是否正常"));
    QList<ResultParagraph> quiet = analyseBootLog(QStringLiteral("booting\r\nok\r\n"), none, true);
    EXPECT_TRUE(quiet[0].text.startsWith(QStringLiteral("iBoot未报错")));
}

TEST(BootLogAnalysis, EachDistinctPanicIsShownOnceNewestFirst)
{
    // Codes left by another test could match these panics and add rich paragraphs, which the last
    // loop rules out.
    g_faultCodes.clear();
    BootLogWatch watch;
    for (const char *line : {"first", "second", "first", "second"})
        watch.add(panic(line));
    QList<BootPanicEntry> panics = watch.panics();
    const QList<ResultParagraph> out = analyseBootLog(watch.log(), panics, false);
    QStringList lines;
    for (const ResultParagraph &paragraph : out) {
        if (paragraph.text.startsWith(QLatin1String("iBoot Panic")))
            lines.append(paragraph.text);
    }
    // The last section is the one up to the last marker: "first"'s copy is the newest kept.
    EXPECT_EQ(lines, (QStringList {QStringLiteral("iBoot Panic: second"), QStringLiteral("iBoot Panic: first")}));
    EXPECT_TRUE(std::any_of(out.cbegin(), out.cend(),
        [](const ResultParagraph &p) { return p.text == QStringLiteral("分析失败：登陆图纸平台后重试。"); }));
    for (const ResultParagraph &paragraph : out)
        EXPECT_FALSE(paragraph.rich);
}

TEST(BootLogAnalysis, AMatchedFaultCodeListsItsNotesAndEscapedLinks)
{
    g_faultCodes.clear();
    BreakDownCode code;
    code.codeId = 50001;
    code.codeName = QStringLiteral("pmu");
    code.pattern2 = QStringLiteral("undervoltage");
    code.matchKind = 28;
    code.chineseText = QStringLiteral("电池供电异常");
    code.chineseText2 = QStringLiteral("检查电池座");
    code.list2 = QStringList {QStringLiteral("U2<b>")};
    code.list3 = QStringList {QStringLiteral("PP_VBAT")};
    // The bucket is the first character's of the lower-cased panic line.
    QList<BootPanicEntry> panics;
    BootPanicEntry entry;
    entry.markerKind = 1;
    entry.panicText = QStringLiteral("iBoot Panic: pmu undervoltage\r\n");
    CrashRecord record;
    ASSERT_TRUE(entry.extractPanicLine(record));
    // The bucket is copied from the record just extracted, not written out, so the code is filed
    // where this panic is looked up. Extraction therefore has to come first.
    code.bucket = record.panicBucket2;
    g_faultCodes.append(code);
    panics.append(entry);
    const QList<ResultParagraph> out = analyseBootLog(QString::fromLatin1(PhoneBootLog::panicLoop(1)), panics, true);
    QStringList rich;
    QString all;
    for (const ResultParagraph &paragraph : out) {
        all += paragraph.text;
        if (paragraph.rich)
            rich.append(paragraph.text);
    }
    EXPECT_TRUE(all.contains(QStringLiteral("电池供电异常")));
    // The angle brackets in the part's name are escaped both in the link target and in the shown
    // text. Parts from list2 come before nets from list3.
    EXPECT_EQ(rich,
        (QStringList {QStringLiteral("<a href=\"partName~U2&lt;b&gt;\">U2&lt;b&gt;</a>"),
            QStringLiteral("<a href=\"netName~PP_VBAT\">PP_VBAT</a>")}));
    g_faultCodes.clear();
}

TEST(BootLogAnalysis, ResultLinksNamePartsAndNets)
{
    EXPECT_EQ(readResultLink(QStringLiteral("partName~U2")).kind, ResultLink::Part);
    EXPECT_EQ(readResultLink(QStringLiteral("partName~U2")).name, QStringLiteral("U2"));
    // "netName" anywhere makes a net link.
    const ResultLink net = readResultLink(QStringLiteral("partName~netName"));
    // The net test wins over the partName prefix, yet the name is still what follows the tilde.
    EXPECT_EQ(net.kind, ResultLink::Net);
    EXPECT_EQ(net.name, QStringLiteral("netName"));
    EXPECT_EQ(readResultLink(QStringLiteral("https://elsewhere")).kind, ResultLink::None);
}

} // namespace
