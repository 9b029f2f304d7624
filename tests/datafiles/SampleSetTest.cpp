/*
 * Generates the sample set and checks it from two sides. Tests on the fixture get a newly written
 * set in the data folder, read it back with the program's own readers and compare names, counts
 * and texts between the files. The readers fill program-wide tables such as
 * CKolFunction::nodeInfos and g_partSpecTables, so a test has to call the reader before it looks
 * at the table. The other tests need no files: they take catalogues, notes and boards straight
 * from SampleContent and SampleBoard, and one compares a board with that of a second process.
 */
#include "DataFolder.h"

#include "core/Edition.h"
#include "core/ReferenceTables.h"
#include "core/TextUtils.h"
#include "datafiles/BusData.h"
#include "datafiles/CatalogueFiles.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/Documents.h"
#include "datafiles/FaultFiles.h"
#include "datafiles/LocatingFile.h"
#include "datafiles/PanicMatching.h"
#include "datafiles/PartSpecs.h"
#include "datafiles/PlainFiles.h"
#include "datafiles/ReferenceData.h"
#include "datafiles/ReferencePackages.h"
#include "datafiles/SignalChain.h"
#include "datafiles/VersionIndexes.h"
#include "sample/set/BoardGenerator.h"
#include "sample/set/SampleSet.h"
#include "support/ChildProcess.h"

#include <QPdfBookmarkModel>
#include <QPdfDocument>

#include <QCryptographicHash>

// The sample set is the first thing a user sees: every file of it must read with its reader, and its parts
// must agree with each other.
class SampleSetTest : public DataFolderTest
{
protected:
    // Runs before each test, so every test has a set of its own and may change files or tables.
    // The base class is set up first, before the application folder is asked for and anything is
    // written.
    void SetUp() override
    {
        DataFolderTest::SetUp();
        SampleOptions options;
        options.applicationFolder = Platform::applicationFolder();
        options.boardParts = 120;
        options.userId = CKolFunction::loginInfo.userId;
        QString error;
        written = writeSampleSet(options, &error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to read
        // a set that was not written.
        ASSERT_FALSE(written.isEmpty()) << qPrintable(error);
    }

    // Names of the written files without their folder, for example "IDS_IPHONE_12.jmsg", which the
    // tests look up by exact text.
    QStringList written;
};

TEST_F(SampleSetTest, CatalogueNamesTheFilesThatWereWritten)
{
    ASSERT_TRUE(CKolFileRW::uncompressKolLan(CKolFunction::lanInfos, CKolFunction::nodeInfos));
    EXPECT_GE(g_brandNodeIndexes.size(), 3);
    // Stays -1 if the index never calls back, which the assertion catches before the value is used
    // as an index into nodeInfos.
    int board = -1;
    catalogueIndex().forEachWithNameKey(QStringLiteral("IDS_IPHONE_12_motherboard_PCB"), [&](int at) {
        board = at;
        return true;
    });
    ASSERT_GE(board, 0);
    const DrawingInfo &drawing = CKolFunction::nodeInfos[size_t(board)];
    EXPECT_EQ(drawing.parentNameKey, QStringLiteral("IDS_IPHONE_12"));
    EXPECT_TRUE(drawing.boardCodeText.startsWith(QStringLiteral("820-02020@")));
    EXPECT_EQ(CKolFunction::getCategoryType(drawing.nameKey), 1001);
    // Only the board file is named after the drawing itself, here
    // IDS_IPHONE_12_motherboard_PCB.jmff. The other three carry the key of the parent, as in
    // IDS_IPHONE_12.jmpf, so the drawings under one model share them.
    for (const QString &name :
        {drawing.nameKey + QStringLiteral(".jmff"), drawing.parentNameKey + QStringLiteral(".jmpf"),
            drawing.parentNameKey + QStringLiteral(".jmsg"), drawing.parentNameKey + QStringLiteral(".jmst")})
        EXPECT_TRUE(written.contains(name)) << qPrintable(name);
    // The digest is computed from the file on disk and stored before the index is read, so the
    // login data and the file agree when uncompressServerFileVersion runs.
    CKolFunction::loginInfo.md5_serverFilekolvf2MM4
        = CKolFunction::md5OfFile(path(QStringLiteral("serverFile2MM4.kolvf")));
    ASSERT_TRUE(CKolFileRW::uncompressServerFileVersion(g_serverFileVersionIndex));
    ASSERT_TRUE(CKolFileRW::uncompressLocalFileVersion());
    // Compares the number of entries, not the entries: a file added to one version index has to be
    // added to the other as well.
    EXPECT_EQ(g_localFileVersions.size(), g_serverFileVersionIndex.size());
}

TEST_F(SampleSetTest, DrawingFilesAgreeWithTheBoard)
{
    // A drawing made by hand is enough here: uncompressJmsg finds its file through
    // signalChainName, and it answers with an error text that is empty on success.
    DrawingInfo drawing;
    drawing.signalChainName = QStringLiteral("IDS_IPHONE_12");
    EXPECT_EQ(CKolFileRW::uncompressJmsg(drawing), QString());
    EXPECT_TRUE(drawing.usbDataPositive2);
    QList<SignalNode *> circuit;
    CKolFunction::GetChargingCircuit(circuit, drawing);
    // The Lightning pins that the tester has standards for, then the two lines inside the phone.
    CKolFunction::fillReferenceTables();
    // The circuit is a list of plain pointers to nodes, so the names are copied out of them while
    // the chain still exists; deleteSignalChain follows below.
    QStringList names;
    for (const SignalNode *node : std::as_const(circuit))
        names.append(node->chineseName);
    EXPECT_EQ(names,
        QStringList({"VBUS 电压", "附件识别ACC1", "附件识别ACC2", "USB数据正2", "USB数据负2", "主供电", "电源芯片"}));
    // Only the first five names are pins of the connector. The last two, the main supply and the
    // power chip, lie inside the phone and are left out of the comparison with the tester's signal
    // names.
    for (const QString &name : names.mid(0, 5))
        EXPECT_TRUE(g_chargePortSignalNamesZh.contains(name)) << qPrintable(name);
    drawing.deleteSignalChain();

    // A car's controller board has the chains of a car beside the charging and flash ones; a phone has none.
    const auto chains = [](const char *model) {
        // The lambda loads a chain of its own for each model and deletes it before returning, so
        // what it hands back are copied names and no pointers to nodes.
        DrawingInfo chainOf;
        chainOf.signalChainName = QLatin1String(model);
        EXPECT_EQ(CKolFileRW::uncompressJmsg(chainOf), QString()) << model;
        QStringList roots;
        for (const SignalNode *node : std::as_const(chainOf.signalNodes)) {
            // A node whose id equals its valueText1 is the root of a chain. The other nodes are
            // passed over, so a circuit name counts only where it heads a chain.
            if (node->id == node->valueText1)
                roots.append(node->englishName);
        }
        chainOf.deleteSignalChain();
        return roots;
    };
    for (const SampleContent::Model &car : SampleContent::vehicleCatalogue().models) {
        const QStringList roots = chains(car.nameKey.toLatin1().constData());
        // The ISP root has a Chinese name even in englishName, so the list is decoded as UTF-8;
        // QLatin1String would garble that entry and it would never match.
        for (const char *root : {"Power supply circuit", "CAN bus circuit", "ISP测试点"})
            EXPECT_TRUE(roots.contains(QString::fromUtf8(root))) << qPrintable(car.nameKey) << root;
    }
    EXPECT_FALSE(chains("IDS_IPHONE_12").contains(QStringLiteral("CAN bus circuit")));

    ASSERT_TRUE(CKolFileRW::uncompressSearchItemKolSite(
        QStringLiteral("IDS_IPHONE_12.jmst"), drawing.partRects, drawing.netRects, drawing.sites));
    // Compares the whole text of a search item, so "U1000" is not satisfied by a longer name that
    // merely starts with it.
    const auto located = [&](const char *part) {
        return std::any_of(drawing.partRects.cbegin(), drawing.partRects.cend(),
            [&](const SearchItem &item) { return item.text == QLatin1String(part); });
    };
    EXPECT_TRUE(located("U1000"));
    EXPECT_TRUE(located("U2000"));
    EXPECT_FALSE(drawing.sites.isEmpty());

    int length = 0;
    QString error;
    // The returned byte array belongs to the caller, and the unique_ptr deletes it. QBuffer reads
    // these bytes in place and the document reads through the buffer, so the three must be
    // declared in this order: destruction runs backwards and the bytes go last.
    std::unique_ptr<QByteArray> pdf(CKolFileRW::openJmpf(QStringLiteral("IDS_IPHONE_12"), &length, &error));
    ASSERT_TRUE(pdf);
    QBuffer buffer(pdf.get());
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    EXPECT_EQ(document.pageCount(), 9);
    // Pages and bookmark rows count from 0, so 1 is the second page here and the second bookmark
    // below, whose page role must give the same 1.
    EXPECT_TRUE(document.getAllText(1).text().contains(QStringLiteral("U2000")));
    QPdfBookmarkModel bookmarks;
    bookmarks.setDocument(&document);
    // As many top-level bookmarks as pages. The assertion is fatal because the checks below read
    // row 1.
    ASSERT_EQ(bookmarks.rowCount(), 9);
    EXPECT_EQ(
        bookmarks.index(1, 0).data(int(QPdfBookmarkModel::Role::Title)).toString(), QStringLiteral("电源管理 Power"));
    EXPECT_EQ(bookmarks.index(1, 0).data(int(QPdfBookmarkModel::Role::Page)).toInt(), 1);
    EXPECT_GT(bookmarks.rowCount(bookmarks.index(1, 0)), 0);

    QList<PinReferenceRecord> pins;
    QList<AnnotationRecord> nets, parts;
    EXPECT_TRUE(CKolFileRW::readExcelRVData(QStringLiteral("IDS_IPHONE_12_motherboard.xlsr"), pins, nets, parts));
    QImage photo;
    // The 1 is the photo kind that readSwtFull returns for a picture it could read; 0 would mean
    // that it got none.
    EXPECT_EQ(CKolFileRW::readSwtFull(QStringLiteral("IDS_IPHONE_12_motherboardFull.arj"), &photo), 1);
    EXPECT_TRUE(CKolFileRW::openJmpp(QStringLiteral("IDS_IPHONE_12_maintenance_materials"), &photo));
}

TEST_F(SampleSetTest, SharedPackagesRead)
{
    // For uncompressBus and uncompressFaultTickets false goes with filled tables, the reverse of
    // the other readers in this test. That is why the content is checked next to each result.
    EXPECT_FALSE(CKolFileRW::uncompressBus());
    EXPECT_FALSE(g_busOther.contributor.isEmpty());
    EXPECT_FALSE(CKolFileRW::uncompressFaultTickets());
    EXPECT_FALSE(g_faultTickets.isEmpty());
    EXPECT_TRUE(CKolFileRW::uncompressKolBreakDownCode());
    // The device types are consecutive numbers from 0 that serve both as the reader's argument and
    // as the index of the table to fill, so each type needs a file in the set, even one without
    // records.
    for (int type = 0; type < PartDeviceTypeCount; ++type)
        EXPECT_TRUE(CKolFileRW::uncompressKolPartSpecs(g_partSpecTables[size_t(type)], type)) << type;
    EXPECT_FALSE(g_partSpecTables[Resistor].records.isEmpty());
    QStringList notes;
    EXPECT_TRUE(CKolFileRW::readOsLansSoft(notes));
    EXPECT_EQ(notes.size(), 3);
    EXPECT_TRUE(CKolFileRW::readPinDataRVs());
    EXPECT_FALSE(g_pinResistances.isEmpty());
    // The program name is a program-wide variable and is set to the car edition before the car
    // help is read.
    g_appName = QStringLiteral("KLV CAR");
    ASSERT_TRUE(CKolFileRW::uncompressCarHelp(CKolFunction::lanInfos, nodeInfosHelp));
    EXPECT_EQ(nodeInfosHelp.size(), 4u);
}

// Each page looks its data up by a name that another file of the set gives: every phone of the catalogue is
// found in the storage-chip table, the bus data, the tester records, its chain and references, and the fault
// codes cover the simulated phone's panic.
// A part clicked on the board fills the part search from the local data, whose answer comes from the service:
// both hold the same parts, and a value the page shows with its unit is the number alone.
TEST_F(SampleSetTest, PartServiceHoldsTheLocalPartsWithTheirUnitsApart)
{
    // Joins the four values that identify a part on both sides. The last three go in through one
    // arg call, which replaces their markers in a single pass, so a percent sign with a digit
    // inside a model or part name is not taken for a marker.
    const auto key = [](int type, const QString &model, const QString &name, const QString &specs) {
        return QStringLiteral("%1|%2|%3|%4").arg(type).arg(model, name, specs);
    };
    // A second part with the same key would replace the first, so the four values together have to
    // tell the parts apart.
    QHash<QString, QJsonObject> served;
    for (const QJsonValue &value : SampleContent::standinFixture(120).value(QLatin1String("partSpecs")).toArray()) {
        const QJsonObject part = value.toObject();
        served.insert(
            key(part.value(QLatin1String("deviceType")).toInt(), part.value(QLatin1String("model")).toString(),
                part.value(QLatin1String("deviceName")).toString(), part.value(QLatin1String("specs")).toString()),
            part);
    }
    // Anchored at both ends: "4.7" matches, while "4.7k" or "25V" does not, because the unit has
    // to be kept out of the value.
    const QRegularExpression number(QStringLiteral("^[0-9.]+$"));
    for (int type = 0; type < PartDeviceTypeCount; ++type) {
        ASSERT_TRUE(CKolFileRW::uncompressKolPartSpecs(g_partSpecTables[size_t(type)], type)) << type;
        for (const PartSpecInfo &local : std::as_const(g_partSpecTables[size_t(type)].records)) {
            // An unknown key gives an empty object, which the next line reports with the part's
            // name. The check runs from the local parts to the service, so extra parts on the
            // service side go unnoticed.
            const QJsonObject part = served.value(key(type, local.model, local.deviceName, local.specs));
            ASSERT_FALSE(part.isEmpty()) << type << qPrintable(local.model) << qPrintable(local.deviceName);
            EXPECT_EQ(part.value(QLatin1String("resistanceType")).toInt(), local.resistanceType);
            EXPECT_EQ(part.value(QLatin1String("ecType")).toInt(), local.ecType);
            // A member that is missing from the JSON reads as 0 and fails here too.
            EXPECT_GT(part.value(QLatin1String("schematicNumber")).toInt(), 10) << "the drawing has a schematic";
            for (const QString &shown : {local.resistance, local.power, local.capacityValue, local.withstandVoltage,
                     local.senseValue, local.current, local.rate, local.precisions}) {
                // A value may be absent, as not every kind of part has each of the eight; only a
                // value that is present has to be a bare number.
                if (!shown.isEmpty()) {
                    EXPECT_TRUE(number.match(shown).hasMatch()) << type << qPrintable(shown);
                }
            }
        }
    }
    // Without records the loop above would pass without having compared anything, so these five
    // types must have some.
    for (int type : {Resistor, Capacitor, Inductor, Connector, OtherPart})
        EXPECT_FALSE(g_partSpecTables[size_t(type)].records.isEmpty()) << type;
    // The phone's storage chip is the one the storage-chip table names.
    const QJsonObject flash = served.value(key(OtherPart, QStringLiteral("IDS_HUAWEI_MATE40_PRO"),
        QStringLiteral("U3000"), QStringLiteral("Hynix H9HQ15AFAMBDAR")));
    EXPECT_EQ(flash.value(QLatin1String("series")).toString(), QStringLiteral("08000292"));
}

// Each edition's drawing-update notes name the drawings of its own catalogue, and no other edition's.
TEST(SampleContent, UpdateNotesNameTheEditionsOwnModels)
{
    // The position in this array stands for the edition: own is the one whose notes are written,
    // edition the one whose model names are searched for.
    const SampleContent::Catalogue editions[] = {SampleContent::phoneCatalogue(), SampleContent::vehicleCatalogue()};
    for (int own = 0; own < 2; ++own) {
        for (const char *language : {"CN", "EN"}) {
            const bool english = qstrcmp(language, "EN") == 0;
            const QString notes = SampleContent::updateLog(QLatin1String(language), editions[own]);
            for (int edition = 0; edition < 2; ++edition) {
                for (const SampleContent::Model &model : editions[edition].models) {
                    const QString name = english ? model.englishName : model.chineseName;
                    // One comparison covers both directions: the name must be found when the
                    // editions match and must be absent when they differ. The search is for a
                    // substring, so a model name that also occurs inside the other edition's text
                    // would fail.
                    EXPECT_EQ(notes.contains(name), edition == own) << language << " " << qPrintable(name);
                }
            }
        }
    }
}

// A page that lists nothing on the sample shows the user nothing to try: no folder of a catalogue is empty, the
// flash-data page offers the series of the edition's own catalogue, and every simulated station has firmware.
TEST(SampleContent, EveryListOfAnEditionHoldsItsOwnEntries)
{
    const SampleContent::Catalogue phones = SampleContent::phoneCatalogue();
    const SampleContent::Catalogue vehicles = SampleContent::vehicleCatalogue();
    for (const SampleContent::Catalogue *catalogue : {&phones, &vehicles}) {
        for (const DrawingInfo &folder : catalogue->nodes) {
            // Nodes of kind 0 are the folders. Each needs at least one node whose parentCode is
            // its own code; a folder that holds nothing but another folder passes.
            if (folder.kind != 0)
                continue;
            const bool filled = std::any_of(catalogue->nodes.cbegin(), catalogue->nodes.cend(),
                [&](const DrawingInfo &child) { return child.parentCode == folder.code; });
            EXPECT_TRUE(filled) << qPrintable(folder.nameKey);
        }
    }

    const auto brandKeys = [](const SampleContent::Catalogue &catalogue) {
        QStringList keys;
        for (const SampleContent::Model &model : catalogue.models)
            keys.append(model.brandKey);
        return keys;
    };
    // Given phones and vehicles together, the function must still offer the brands of the phones
    // alone. Given vehicles alone, as below, it must give one series for each car model.
    const QStringList phoneSeries = SampleContent::wordLibrarySeries(phones.models + vehicles.models);
    // An empty list would let the loop below pass without a single check.
    ASSERT_FALSE(phoneSeries.isEmpty());
    for (const QString &series : phoneSeries)
        EXPECT_TRUE(brandKeys(phones).contains(series)) << qPrintable(series);
    const QStringList carSeries = SampleContent::wordLibrarySeries(vehicles.models);
    EXPECT_EQ(carSeries.size(), vehicles.models.size());
    for (const QString &series : carSeries)
        EXPECT_TRUE(brandKeys(vehicles).contains(series)) << qPrintable(series);

    QStringList stations;
    for (const SampleContent::StationFirmware &firmware : SampleContent::stationFirmware())
        stations.append(firmware.model);
    // These four must be present; firmware for further stations does no harm to the test.
    for (const char *station : {"BRISKEL", "CARDUN", "VELMOT", "TARVOSK"})
        EXPECT_TRUE(stations.contains(QLatin1String(station))) << station;
}

TEST_F(SampleSetTest, EveryPhoneIsFoundByThePagesUnderItsCatalogueNames)
{
    CKolFunction::fillReferenceTables();
    ASSERT_TRUE(CKolFileRW::uncompressKolLan(CKolFunction::lanInfos, CKolFunction::nodeInfos));
    ASSERT_TRUE(CKolFileRW::uncompressHardDiskModelQueryFile());
    ASSERT_TRUE(CKolFileRW::uncompressModelPartFile());
    CKolFileRW::uncompressBus();
    CKolFileRW::uncompressFaultTickets();
    ASSERT_TRUE(CKolFileRW::uncompressKolBreakDownCode());
    // Collects the phones of every storage chip and drives the rest of the test. A phone named by
    // two chips would be in it twice, and the document count at the end would no longer match.
    QStringList stored;
    for (const HardDiskModel &chip : std::as_const(g_hardDiskModels))
        stored += chip.phoneModels;
    // What getLanName gives for a key that has no name. Asking for a key that does not exist
    // yields this fallback text, and a real key must give something else.
    const QString unknown = CKolFunction::getLanName(QStringLiteral("no such code"));
    for (const QString &phone : std::as_const(stored)) {
        EXPECT_NE(CKolFunction::getLanName(phone), unknown) << qPrintable(phone);
        EXPECT_GE(CKolFunction::GetMotherBoardIndexByModel(phone), 0) << qPrintable(phone);
        EXPECT_TRUE(g_modelParts.contains(phone)) << qPrintable(phone);
    }
    EXPECT_GE(stored.size(), 4);
    for (const QString &series : std::as_const(g_wordLibrarySeries))
        EXPECT_NE(CKolFunction::getLanName(series), unknown) << qPrintable(series);

    for (const QString &phone : std::as_const(stored)) {
        // The phone needs an entry of its own with at least one record; an entry that is there but
        // empty counts as not found.
        const auto official = std::find_if(g_busEeprom.official.cbegin(), g_busEeprom.official.cend(),
            [&](const CKolBusDataName *entry) { return entry->modelKey == phone && !entry->records.isEmpty(); });
        EXPECT_NE(official, g_busEeprom.official.cend()) << qPrintable(phone);
        const FENNIKData *tester = CKolFunction::getFENNIKData(phone);
        ASSERT_TRUE(tester) << qPrintable(phone);
        EXPECT_EQ(tester->items.size(), 21);

        DrawingInfo drawing;
        drawing.signalChainName = phone;
        EXPECT_EQ(CKolFileRW::uncompressJmsg(drawing), QString());
        QStringList roots;
        for (const SignalNode *node : std::as_const(drawing.signalNodes)) {
            // The same rule for the root of a chain as in DrawingFilesAgreeWithTheBoard, here with
            // the Chinese names.
            if (node->id == node->valueText1)
                roots.append(node->chineseName);
        }
        EXPECT_TRUE(roots.contains(QStringLiteral("ISP测试点"))) << qPrintable(phone);
        drawing.deleteSignalChain();
    }

    // The references rate a reading: whole numbers, and the chips have theirs.
    QList<PinReferenceRecord> pins;
    QList<AnnotationRecord> nets, parts;
    ASSERT_TRUE(CKolFileRW::readExcelRVData(QStringLiteral("IDS_IPHONE_13_PRO_motherboard.xlsr"), pins, nets, parts));
    for (const char *chip : {"U1000", "U6000"}) {
        const auto found = std::find_if(pins.cbegin(), pins.cend(), [&](const PinReferenceRecord &pin) {
            // A label such as "GND" is no number, so toInt sets this to false. One pin with a
            // whole number is enough for a chip to pass.
            bool whole = false;
            pin.label.toInt(&whole);
            return pin.partName == QLatin1String(chip) && whole;
        });
        EXPECT_NE(found, pins.cend()) << chip;
    }

    // The simulated phone prints its board in capitals and panics on its battery supply.
    BootPanicEntry panic;
    // The text has the form of a boot log, with carriage return and line feed at its line ends.
    // The search works on the fault codes read above and gives an index into g_faultCodes,
    // negative when nothing fits.
    panic.panicText = QStringLiteral("iBoot Panic ========\r\npanic: pmu: PMU_VBAT undervoltage event, Board: "
                                     "D321AP:0x12\r\nRELEASE: iBoot-8422\r\n");
    panic.boardCode = QStringLiteral("D321AP");
    const int code = panic.findBreakDownCode();
    ASSERT_GE(code, 0);
    EXPECT_EQ(g_faultCodes[code].priority, 1);
    EXPECT_FALSE(g_faultCodes[code].list2.isEmpty());

    // The flash-data section lists a document of each phone, which opens as a layout beside the document of
    // its brand's folder.
    int documents = 0;
    for (size_t i = 0; i < CKolFunction::nodeInfos.size(); ++i) {
        const DrawingInfo &node = CKolFunction::nodeInfos.at(i);
        // Picks the flash-data documents by a part of their key; the end of the key, the
        // document's own file and the file of the folder above it are then checked for each.
        if (node.nameKey.contains(QLatin1String("_full_word_bank"))) {
            EXPECT_TRUE(node.nameKey.endsWith(QLatin1String("_Layout"))) << qPrintable(node.nameKey);
            EXPECT_TRUE(written.contains(node.nameKey + QStringLiteral(".jmpf"))) << qPrintable(node.nameKey);
            const int parent = CKolFunction::getParentNodeIndex(int(i));
            // Must be checked before the conversion to size_t, which would turn -1 into a huge
            // index.
            ASSERT_GE(parent, 0);
            const QString folder = CKolFunction::nodeInfos.at(size_t(parent)).nameKey;
            EXPECT_TRUE(written.contains(folder + QStringLiteral(".jmpf"))) << qPrintable(folder);
            ++documents;
        }
    }
    // One document for each phone that a storage chip names, no more and no fewer.
    EXPECT_EQ(documents, stored.size());
}

TEST(SampleBoard, LargeBoardsKeepTheProportionsOfAPhoneBoard)
{
    const SampleBoard::Board board = SampleBoard::generate({5000}, QStringLiteral("large"));
    const BoardFile::Data &file = board.file;
    qsizetype pads = 0;
    // The pads are spread over six lists by shape and by connection, so the total needs all of
    // them. More than 27000 pads on 5000 parts is above five for each part.
    for (const auto *list : {&file.rectPads, &file.roundPads, &file.groundRectPads, &file.groundRoundPads,
             &file.unconnectedRectPads, &file.unconnectedRoundPads})
        pads += list->size();
    qsizetype polylines = 0;
    for (const BoardFile::TrackLayer &layer : file.tracks)
        polylines += layer.polylines.size();
    qsizetype vias = 0;
    for (const BoardFile::Vias &group : file.vias)
        vias += group.centres.size();
    EXPECT_EQ(board.parts.size(), 5000);
    EXPECT_GT(pads, 27000);
    EXPECT_GT(file.netNames.size(), 5500);
    EXPECT_GT(polylines, 50000);
    EXPECT_GT(vias, 16000);
    EXPECT_EQ(file.outlines.size(), 2);
    EXPECT_FALSE(file.shields.isEmpty());
    // Every pad names a part, a pin and a net (or ground, or nothing) that exist.
    for (const BoardFile::Pad &pad : file.roundPads) {
        // Part, pin and net are indexes into these lists, so the largest allowed value is the size
        // minus one. This holds for the ordinary round pads, which are all connected to a real
        // net.
        ASSERT_LT(pad.part, board.parts.size());
        ASSERT_LT(pad.pin, file.pinNames.size());
        ASSERT_LT(pad.net, file.netNames.size());
    }
}

namespace {

// Reduces a board of 400 parts to the SHA-256 of its file bytes. Parent and child both call this
// function, so size and name are the same on both sides and a difference can come only from the
// run itself.
QString boardDigest()
{
    const SampleBoard::Board board = SampleBoard::generate({400}, QStringLiteral("IDS_IPHONE_12_motherboard_PCB"));
    return QString::fromLatin1(
        QCryptographicHash::hash(BoardFile::bytes(board.file), QCryptographicHash::Sha256).toHex());
}

} // namespace

// Runs in the child process. The role's name is the text that the test below passes to
// ChildProcess::start, so the two must be changed together.
KLV_CHILD_ROLE(sampleBoardDigest)
{
    ChildProcess::tell(boardDigest());
    return 0;
}

TEST(SampleBoard, IsTheSameInEveryRun)
{
    // Another process hashes with another random seed: the board must not depend on it.
    const auto child = ChildProcess::start(QStringLiteral("sampleBoardDigest"));
    // Checked before the read, since without a running child there is no line to wait for.
    ASSERT_EQ(child->state(), QProcess::Running);
    const std::optional<QString> digest = ChildProcess::readLine(*child);
    ASSERT_TRUE(digest);
    EXPECT_EQ(*digest, boardDigest());
    // Lets the child end by itself; a QProcess that is destroyed while its process still runs
    // kills it.
    child->waitForFinished();
}

// The board reader links a reference only to a pad of the ordinary pad sections: every connected pin that the
// references name, a ground pin with its "GND" too, is such a pad of its part.
TEST(SampleBoard, EveryReferencedPinIsAPadThatItsReferenceReaches)
{
    const SampleBoard::Board board = SampleBoard::generate({300}, QStringLiteral("references"));
    // Builds names of the form part, dot, pin from the indexes in each pad, so that pads can be
    // compared with references, which hold both names as text.
    const auto pinsOf = [&](std::initializer_list<const QList<BoardFile::Pad> *> lists) {
        QSet<QString> pins;
        for (const QList<BoardFile::Pad> *list : lists) {
            for (const BoardFile::Pad &pad : *list)
                pins.insert(board.parts[pad.part].name + u'.' + board.file.pinNames[pad.pin]);
        }
        return pins;
    };
    const QSet<QString> reachable = pinsOf({&board.file.rectPads, &board.file.roundPads});
    // Pins without a connection are skipped below. The separate ground lists are in neither set,
    // so a reference whose pad stood only there would fail.
    const QSet<QString> unconnected = pinsOf({&board.file.unconnectedRectPads, &board.file.unconnectedRoundPads});
    int ground = 0;
    for (const PinReferenceRecord &pin : SampleContent::referenceData(board).pins) {
        if (unconnected.contains(pin.partName + u'.' + pin.pinName))
            continue;
        ASSERT_TRUE(reachable.contains(pin.partName + u'.' + pin.pinName))
            << qPrintable(pin.partName) << "." << qPrintable(pin.pinName) << " " << qPrintable(pin.label);
        // Adds 1 for each ground pin. The final count makes sure that ground pins really came
        // through the loop.
        ground += pin.label == QLatin1String("GND");
    }
    EXPECT_GT(ground, 100);
}

// What the pages show only from data: the answered reports' pictures beside the data, the specifications of every
// part, genuine codes, an AI answer with a table, code and the board's parts, a schedule, reports, fault codes and
// forum posts in both languages, and a brand in the vehicle catalogue's fuel-car tab.
TEST_F(SampleSetTest, EveryPageFindsItsContentInTheSample)
{
    // One text serves every interface language: a Chinese text carries its English too, more than the names of
    // models and parts that it holds ("Model 3 线束图缺少 X050 针脚说明" is not yet English).
    const auto bothLanguages = [](const QString &text) {
        const qsizetype chinese = std::count_if(
            text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff; });
        const qsizetype latin = std::count_if(
            text.cbegin(), text.cend(), [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); });
        // "电源管理 Power" has 4 Chinese and 5 Latin letters and passes. The example above has 9
        // Chinese and 6 Latin ones and fails. An empty text passes with 0 and 0, so presence has
        // to be checked separately.
        return latin >= chinese;
    };
    const QJsonObject fixture = SampleContent::standinFixture(120);
    const QJsonArray reports = fixture.value(QLatin1String("feedback")).toArray();
    ASSERT_FALSE(reports.isEmpty());
    for (const QJsonValue &report : reports) {
        for (const char *key : {"title", "replyFeedback"})
            EXPECT_TRUE(bothLanguages(report[QLatin1String(key)].toString())) << key;
        const QJsonArray files = report[QLatin1String("files")].toArray();
        EXPECT_FALSE(files.isEmpty());
        for (const QJsonValue &file : files) {
            // The first character is dropped to make the name relative to the data folder;
            // QDir::filePath returns an absolute name unchanged.
            QImage picture(QDir(dataFolder()).filePath(file.toString().mid(1)));
            EXPECT_FALSE(picture.isNull()) << qPrintable(file.toString());
        }
    }

    const SampleContent::Model first = SampleContent::phoneCatalogue().models.first();
    const SampleBoard::Board board = SampleBoard::generate(SampleContent::boardSize(first, 800), first.boardKey);
    for (int type : {Resistor, Capacitor}) {
        // Counts the resistors or capacitors by the first letter of their names. The
        // specifications made from the same parts must have exactly as many records, so none is
        // left out and none is doubled.
        const qsizetype parts = std::count_if(board.parts.cbegin(), board.parts.cend(),
            [&](const SampleBoard::Part &p) { return p.name.startsWith(type == Resistor ? u'R' : u'C'); });
        EXPECT_GT(parts, 60);
        EXPECT_EQ(SampleContent::partSpecs({{first.nameKey, board.parts}}, type).records.size(), parts) << type;
    }

    EXPECT_FALSE(fixture.value(QLatin1String("authenticityCodes")).toArray().isEmpty());
    const QString answer = fixture.value(QLatin1String("aiAnswer")).toString();
    // The first two are the separator row of a table and the fence of a code block; the others are
    // a part and a net of the board.
    for (const char *shown : {"|---|", "```", "U2000", "PP_VDD_MAIN"})
        EXPECT_TRUE(answer.contains(QLatin1String(shown))) << shown;
    EXPECT_FALSE(answer.contains(QLatin1String("\n\n"))) << "a blank line is lost on its way to the answer views";

    QList<QStringList> schedule;
    // More than one record, so the schedule has content beyond its first line.
    ASSERT_GT(CKolFileRW::readCSV(path(QStringLiteral("KOLVPCBschedule.csv")), schedule), 1);
    for (const QStringList &record : std::as_const(schedule)) {
        for (const QString &field : record)
            EXPECT_TRUE(bothLanguages(field)) << qPrintable(field);
    }
    for (const BreakDownCode &code : SampleContent::faultCodes(SampleContent::phoneCatalogue().models)) {
        EXPECT_TRUE(bothLanguages(code.chineseText)) << qPrintable(code.chineseText);
        EXPECT_TRUE(bothLanguages(code.chineseText2)) << qPrintable(code.chineseText2);
    }
    for (const QJsonValue &curve : fixture.value(QLatin1String("curves")).toArray()) {
        for (const char *key : {"errorName", "errorDesc"})
            EXPECT_TRUE(bothLanguages(curve[QLatin1String(key)].toString())) << qPrintable(curve[key].toString());
    }
    for (const QJsonValue &note : fixture.value(QLatin1String("faultNotes")).toArray())
        EXPECT_FALSE(note[QLatin1String("descEn")].toString().isEmpty());
    for (const QJsonValue &post : fixture.value(QLatin1String("forum")).toArray()) {
        for (const char *key : {"title", "text"})
            EXPECT_TRUE(bothLanguages(post[QLatin1String(key)].toString())) << qPrintable(post[key].toString());
    }

    QStringList brands;
    const SampleContent::Catalogue vehicles = SampleContent::vehicleCatalogue();
    for (const DrawingInfo &node : vehicles.nodes)
        brands.append(node.nameKey);
    EXPECT_TRUE(brands.filter(QStringLiteral("Gas_Car")).size() > 0);
}

// The English interface shows the English half of every text that comes in two languages, and shows the one
// text of a record that has no other (a bus device's name, the storage-chip table) as it stands: none of these
// holds Chinese. Texts that a file holds once for every language carry both by design and are left out here.
TEST_F(SampleSetTest, EveryTextTheEnglishInterfaceShowsIsEnglish)
{
    // Offending texts are collected with their source instead of failing one by one, so a single
    // run lists everything that still has to be translated.
    QStringList chinese;
    const auto check = [&](const QString &text, const char *what) {
        // The limit of U+3000 also catches Chinese punctuation and full-width signs, while signs
        // such as the degree or the Greek omega lie below it and are allowed.
        if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x3000; }))
            chinese.append(QStringLiteral("%1: %2").arg(QLatin1String(what), text));
    };

    EXPECT_FALSE(CKolFileRW::uncompressBus());
    ASSERT_FALSE(g_busAllRecords.isEmpty());
    for (const CKolBusData *record : std::as_const(g_busAllRecords)) {
        check(record->deviceName, "bus device");
        check(record->busText4, "bus remark");
    }
    EXPECT_FALSE(CKolFileRW::uncompressFaultTickets());
    for (const FaultTicket &ticket : std::as_const(g_faultTickets))
        check(ticket.englishName, "fault ticket");

    for (const SampleContent::Catalogue &catalogue :
        {SampleContent::phoneCatalogue(), SampleContent::vehicleCatalogue()}) {
        for (const LanInfo &name : catalogue.categories)
            check(name.englishName, "catalogue name");
        for (const SampleContent::Model &model : catalogue.models) {
            // Chain and references below are made from this same board, so they carry the names of
            // its parts and nets.
            const SampleBoard::Board board
                = SampleBoard::generate(SampleContent::boardSize(model, 120), model.boardKey);
            const SampleWriters::SignalChainData chain = SampleContent::signalChain(model, board);
            for (const SignalLine &line : chain.lines)
                check(line.englishName, "signal line");
            for (const SignalClass &kind : chain.classes)
                check(kind.englishName, "signal class");
            // The ISP root is named by its built-in key, which the program shows translated.
            for (const SignalNode &node : chain.nodes)
                if (node.englishName != QStringLiteral("ISP测试点"))
                    check(node.englishName, "chain node");
            const SampleContent::ReferenceData references = SampleContent::referenceData(board);
            for (const QList<AnnotationRecord> &list : {references.parts, references.nets})
                for (const AnnotationRecord &annotation : list)
                    check(annotation.englishText, "annotation");
        }
        check(SampleContent::updateLog(QLatin1String("EN"), catalogue), "update notes");
    }
    // The table is UTF-8 text with semicolons between its fields. It is split so that a finding
    // names the one field and not the whole table.
    for (const QString &field : QString::fromUtf8(SampleContent::storageChipTable({})).split(u';'))
        check(field, "storage chip");
    for (const SampleContent::StationFirmware &firmware : SampleContent::stationFirmware())
        check(firmware.descriptionEn, "firmware");

    const QJsonObject fixture = SampleContent::standinFixture(120);
    for (const QJsonValue &curve : fixture.value(QLatin1String("curves")).toArray())
        check(curve[QLatin1String("characteristicValue")].toString(), "boot curve");
    for (const QJsonValue &note : fixture.value(QLatin1String("faultNotes")).toArray())
        check(note[QLatin1String("descEn")].toString(), "fault note");
    // The only check of the collected texts; the message prints each on a line of its own.
    EXPECT_TRUE(chinese.isEmpty()) << qPrintable(chinese.join(u'\n'));
}
