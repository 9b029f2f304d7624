#include "DataFolder.h"

#include "datafiles/CatalogueNavigation.h"
#include "datafiles/LocatingFile.h"
#include "datafiles/PartSpecs.h"
#include "datafiles/ReferencePackages.h"
#include "sample/writers/PackageWriters.h"

using namespace SampleWriters;

class TablesTest : public DataFolderTest
{ };

TEST_F(TablesTest, PartSpecsFollowTheLayoutOfTheirType)
{
    PartSpecInfo resistor;
    resistor.deviceName = QStringLiteral("R1");
    resistor.specs = QStringLiteral("0201");
    resistor.resistance = QStringLiteral("10K");
    resistor.power = QStringLiteral("1/20W");
    resistor.seriesIndex = 0;
    resistor.modelIndex = 1;
    resistor.schematicNumber = 12;
    resistor.ecType = 2;
    PartSpecInfo connector;
    connector.deviceName = QStringLiteral("J1");
    connector.padNumberText = QStringLiteral("24");
    connector.seriesIndex = 0;
    connector.modelIndex = 1;
    PartSpecInfo outside = resistor;
    outside.modelIndex = 9; // past the text table: dropped
    const QStringList texts {QStringLiteral("08000002"), QStringLiteral("iPhone_X")};
    writePartSpecs(path(QStringLiteral("PSpecs0.jmps")), 0, texts, {resistor, outside}, QStringLiteral("u"));
    writePartSpecs(path(QStringLiteral("PSpecs3.jmps")), 3, texts, {connector}, QStringLiteral("u"));
    writePartSpecs(path(QStringLiteral("PSpecs2.jmps")), 1, texts, {resistor}, QStringLiteral("u"));
    writePartSpecs(path(QStringLiteral("PSpecs4.jmps")), 4, texts, {connector}, QString());
    for (int type = 0; type < PartDeviceTypeCount; ++type)
        CKolFileRW::uncompressKolPartSpecs(g_partSpecTables[size_t(type)], type);
    ASSERT_EQ(g_partSpecTables[0].records.size(), 1);
    EXPECT_EQ(g_partSpecTables[0].records[0].power, QStringLiteral("1/20W"));
    EXPECT_EQ(g_partSpecTables[0].records[0].model, QStringLiteral("iPhone_X"));
    EXPECT_EQ(g_partSpecTables[0].records[0].ecType, 2);
    ASSERT_EQ(g_partSpecTables[3].records.size(), 1);
    EXPECT_EQ(g_partSpecTables[3].records[0].padNumberText, QStringLiteral("24"));
    EXPECT_EQ(g_partSpecTables[3].records[0].padNumber, 0);
    // A type mismatch adds the texts only; an empty user id adds nothing.
    EXPECT_TRUE(g_partSpecTables[2].records.isEmpty());
    EXPECT_EQ(g_partSpecTables[2].texts, texts);
    EXPECT_TRUE(g_partSpecTables[4].texts.isEmpty());
    PartSpecInfo found;
    EXPECT_TRUE(CKolFunction::findPartSpec(found, QStringLiteral("R1"), QStringLiteral("iPhone_X"), 0));
    EXPECT_EQ(found.schematicNumber, 12);
    EXPECT_FALSE(CKolFunction::findPartSpec(found, QStringLiteral("R1"), QStringLiteral("iPhone_X"), 7));
}

TEST_F(TablesTest, TesterEntriesLieBetweenSeparators)
{
    struct Case
    {
        const char *text;
        QStringList segments;
    } cases[] = {{"@", {}}, {"no separator", {}}, {"@open", {}}, {"x@a@b@y", {"a", "b"}}, {"@a@@b@", {"a", "", "b"}}};
    for (const Case &c : cases) {
        FENNIKData data;
        data.text = QString::fromLatin1(c.text);
        data.initData();
        QStringList segments;
        for (const FENNIKDataItem &item : data.items)
            segments.append(item.segment);
        EXPECT_EQ(segments, c.segments) << c.text;
    }
    writeTesterData(
        path(QStringLiteral("FENNIK2MM4.jar")), {{QStringLiteral("iPhone 12"), {}, QStringLiteral("@a@b@")}});
    EXPECT_FALSE(CKolFileRW::uncompressFENNIKDatas(g_fennikDataList));
    const FENNIKData *found = CKolFunction::getFENNIKData(QStringLiteral("iPhone 12"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->items.size(), 2);
    EXPECT_EQ(CKolFunction::getFENNIKData(QStringLiteral("iPhone 13")), nullptr);
}

TEST_F(TablesTest, TextTablesSkipIncompleteLinesAndItems)
{
    EXPECT_TRUE(CKolFileRW::uncompressHardDiskModelQueryFile()); // a missing table is no error
    writeTextTable(path(QStringLiteral("hdmq2MM4.jar")),
        "H9HQ;64GB;LPDDR;Hynix;UFS;4GB;LPDDR4;-;iPhone 12||iPhone 12 Pro|\nshort;line\n");
    writeTextTable(path(QStringLiteral("mp2MM4.jar")), "iPhone 12|U1;bad|;a|b|c;iPhone 12|U2;iPhone 13|U3");
    ASSERT_TRUE(CKolFileRW::uncompressHardDiskModelQueryFile());
    ASSERT_TRUE(CKolFileRW::uncompressModelPartFile());
    ASSERT_EQ(g_hardDiskModels.size(), 1);
    EXPECT_EQ(g_hardDiskModels[0].ramType, QStringLiteral("LPDDR4"));
    EXPECT_EQ(
        g_hardDiskModels[0].phoneModels, (QStringList {QStringLiteral("iPhone 12"), QStringLiteral("iPhone 12 Pro")}));
    EXPECT_EQ(g_modelParts.size(), 2);
    EXPECT_EQ(g_modelParts.value(QStringLiteral("iPhone 12")), QStringLiteral("U2"));
    // A table that is there but cannot be opened is a failure, not an empty table.
    QFile::setPermissions(path(QStringLiteral("mp2MM4.jar")), QFileDevice::Permissions());
    if (!QFile(path(QStringLiteral("mp2MM4.jar"))).open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(CKolFileRW::uncompressModelPartFile());
    }
    QFile::setPermissions(path(QStringLiteral("mp2MM4.jar")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A table scrambled for another name does not read.
    QFile::remove(path(QStringLiteral("hdmq2MM4.jar")));
    ASSERT_TRUE(QFile::rename(path(QStringLiteral("mp2MM4.jar")), path(QStringLiteral("hdmq2MM4.jar"))));
    EXPECT_FALSE(CKolFileRW::uncompressHardDiskModelQueryFile());
    // One that is there but does not open is a failure too, unlike a missing one.
    ASSERT_TRUE(QDir(dataFolder()).mkdir(QStringLiteral("mp2MM4.jar")));
    EXPECT_FALSE(CKolFileRW::uncompressModelPartFile());
}

TEST_F(TablesTest, LocatingFileCountsPagesFromZeroAndAppends)
{
    SearchItem part;
    part.text = QStringLiteral("U1");
    part.page = 0;
    part.index = 5;
    part.rect = QRectF(10, 20, 30, 40);
    KolSite site;
    site.partName = QStringLiteral("U1");
    site.pinName = QStringLiteral("A1");
    site.page = 2;
    site.rect = QRect(100, 100, -5, 8); // x2 smaller than x1
    writeLocatingFile(path(QStringLiteral("X.kolsite")), {part}, {}, {site}, QStringLiteral("u"));
    QList<SearchItem> parts, nets;
    QList<KolSite> sites;
    ASSERT_TRUE(CKolFileRW::uncompressSearchItemKolSite(QStringLiteral("X.kolsite"), parts, nets, sites));
    ASSERT_TRUE(CKolFileRW::uncompressSearchItemKolSite(QStringLiteral("X.kolsite"), parts, nets, sites));
    ASSERT_EQ(parts.size(), 2);
    EXPECT_TRUE(nets.isEmpty());
    EXPECT_EQ(parts[0].rect, QRectF(10, 20, 30, 40));
    EXPECT_EQ(parts[0].index, 5);
    EXPECT_FALSE(parts[0].byIndex);
    EXPECT_EQ(sites[1].page, 2);
    EXPECT_EQ(sites[1].rect.width(), -5);
    writeLocatingFile(path(QStringLiteral("Y.kolsite")), {part}, {}, {}, QString());
    EXPECT_FALSE(CKolFileRW::uncompressSearchItemKolSite(QStringLiteral("Y.kolsite"), parts, nets, sites));
    EXPECT_FALSE(CKolFileRW::uncompressSearchItemKolSite(QStringLiteral("../Y.kolsite"), parts, nets, sites));
    EXPECT_EQ(parts.size(), 2);
}
