/*
 * Checks how records become a list of curves, which text and parts an entry shows, which files are
 * fetched, and how stored samples become plot points. The first group passed to setCurves() holds
 * the user's own curves, which are marked as such in the list.
 */
#include "pages/bootdetect/CurveList.h"

#include "core/TextUtils.h"
#include "core/base/DataPath.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

CurrentAnalysisRecord curve(int index, const QString &name, const QString &file)
{
    CurrentAnalysisRecord record;
    record.listIndex = index;
    record.errorName = name;
    // The English text differs from the name, so a test can tell which of the two an entry shows.
    record.characteristicValue = name + QStringLiteral(" (en)");
    record.fileName = file;
    return record;
}

TEST(CurveList, NamesThatLeaveTheDataFolderAreNotListed)
{
    CurveList list;
    list.setCurves({curve(0, "own", "AAA")},
        {curve(1, "up", "../x"), curve(2, "slash", "a/b"), curve(3, "drive", "C:x"), curve(4, "ok", "BBB")}, {});
    // Two of five remain. find() goes by the record's index, not its position, so 4 is still
    // found.
    EXPECT_EQ(list.size(), 2);
    EXPECT_TRUE(list.find(0));
    EXPECT_FALSE(list.find(1));
    EXPECT_TRUE(list.find(4));
}

TEST(CurveList, OwnCurvesAreMarkedAndPartsAndNetsGetTheirOwnLines)
{
    CurrentAnalysisRecord own = curve(0, "不开机", "A");
    own.abnormalDevice = QStringLiteral("U1,U2");
    CurrentAnalysisRecord same = curve(1, "C5", "B");
    same.abnormalDevice = QStringLiteral("C5 (en)"); // the curve's own text in English
    CurveList list;
    list.setCurves({own}, {same}, {});
    const QList<CurveList::Entry> entries = list.entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0].text.endsWith(QStringLiteral("(我的数据)")));
    EXPECT_EQ(entries[0].parts, QStringLiteral("U1,U2"));
    EXPECT_TRUE(entries[0].nets.isEmpty());
    EXPECT_EQ(entries[1].text, QStringLiteral("C5 (en)"));
    // A device text equal to the curve's own English text names no part, so it is not repeated.
    EXPECT_TRUE(entries[1].parts.isEmpty());
}

TEST(CurveList, OnlyMissingOrChangedFilesAreFetched)
{
    QDir().mkpath(dataFolder());
    QFile current(dataFolder() + QStringLiteral("/CURRENT.kolav"));
    ASSERT_TRUE(current.open(QIODevice::WriteOnly));
    current.write("curve bytes");
    // Closed before hashing, so that the buffered bytes are in the file when it is read by name.
    current.close();
    CurrentAnalysisRecord same = curve(0, "same", "CURRENT");
    // This field holds the file's MD5 sum; a match means no fetch.
    same.abnormalIc = CKolFunction::md5OfFile(current.fileName());
    CurrentAnalysisRecord changed = curve(1, "changed", "CURRENT");
    changed.abnormalIc = QStringLiteral("0123");
    CurveList list;
    list.setCurves({}, {same, changed, curve(2, "missing", "MISSING")}, {});
    const QList<ZebUpgradeFile> files = list.filesToFetch();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0].fileName, QStringLiteral("CURRENT.kolav"));
    EXPECT_TRUE(files[1].url.endsWith(QStringLiteral("/uploads/drawingCurrentData/MISSING.kolav")));
}

TEST(CurvePoints, SamplesAreMilliamperesAndTimesFollowTheRate)
{
    CurrentAnalysisRecord record;
    record.samples = {100, 300, 200};
    record.errorType = QStringLiteral("100/s");
    const CurvePoints points = curvePoints(record);
    EXPECT_EQ(points.values, (QList<double> {0.1, 0.3, 0.2}));
    // 100/s gives steps of 0.01 s, so the third sample lies at 2 × 0.01 = 0.02 s.
    EXPECT_DOUBLE_EQ(points.times[2], 0.02);
    EXPECT_DOUBLE_EQ(points.peak, 0.3);
}

} // namespace
