/*
 * Writes catalogue files into a test folder, reads them back and checks the node tree and the
 * look-ups made on it. uncompressKolLan fills the globals lanInfos and nodeInfos, numbers the
 * nodes and resolves parent codes to positions; the navigation functions then answer from
 * nodeInfos. So a file has to be written and read before a look-up, unless a test fills nodeInfos
 * by hand. The help catalogue goes into nodeInfosHelp and keeps its parents unresolved.
 */
#include "DataFolder.h"

#include "core/Edition.h"
#include "datafiles/CatalogueFiles.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/PackageLoader.h"
#include "datafiles/Scrambling.h"
#include "datafiles/SignalChain.h"
#include "sample/writers/PackageWriters.h"

using namespace SampleWriters;

namespace {

// Leaves index and parentIndex alone, as reading a catalogue sets them. The suffix makes
// displayName differ from nameKey, so a mix-up of the two shows.
DrawingInfo node(const char *code, const char *nameKey, const char *parentCode, int kind = 0)
{
    DrawingInfo info;
    info.code = QString::fromLatin1(code);
    info.nameKey = QString::fromLatin1(nameKey);
    info.parentCode = QString::fromLatin1(parentCode);
    info.displayName = info.nameKey + QStringLiteral("（中文）");
    info.kind = kind;
    return info;
}

// Root, two brands (one a reserved category), a model with a motherboard and a layout, a second model node
// of the same name without parent, and an orphan.
std::vector<DrawingInfo> sampleNodes()
{
    // Tests address nodes by their place here: 1 is the brand, 2 the reserved category, 3 the
    // model with its boards 4 and 5, 6 its namesake, 7 the orphan and 8 a child of 2. New nodes
    // must not shift these places.
    return {node("08000001", "root", ""), node("08000002", "Apple", "08000001"), node("08000938", "Repair", "08000001"),
        node("08100001", "iPhone_X", "08000002"), node("08100002", "iPhone_X_motherboard", "08100001", 1),
        node("08100003", "iPhone_X_BOARD", "08100001", 2), node("08100009", "iPhone_X", ""),
        node("08100004", "Orphan", "08999999"), node("08100005", "Tool", "08000938")};
}

} // namespace

class CatalogueTest : public DataFolderTest
{ };

TEST_F(CatalogueTest, ReadsNodesResolvesParentsAndMarksBrands)
{
    const QList<LanInfo> categories {
        {QStringLiteral("iPhone_X"), QStringLiteral("旧名@苹果 X"), QStringLiteral("iPhone X"), QString()},
        {QStringLiteral("Apple"), QStringLiteral("苹果"), QStringLiteral("Apple"), QStringLiteral("x")}};
    ASSERT_TRUE(writeCatalogue(path(QStringLiteral("lang2MM4.jar")), categories, sampleNodes(), false));
    // The code file has to be there before the catalogue is read, as boardCodeText is filled by
    // that read.
    writeMotherboardCodes(
        path(QStringLiteral("MBC2MM4.jar")), {{QStringLiteral("IPHONE_x"), QStringLiteral("820-00863"), {}, {}}});
    ASSERT_TRUE(CKolFileRW::uncompressKolLan(CKolFunction::lanInfos, CKolFunction::nodeInfos));
    ASSERT_EQ(CKolFunction::nodeInfos.size(), 9u);
    for (size_t k = 0; k < CKolFunction::nodeInfos.size(); ++k)
        EXPECT_EQ(CKolFunction::nodeInfos[k].index, int(k));
    EXPECT_EQ(CKolFunction::lanInfos[0].chineseName, QStringLiteral("苹果 X"));
    EXPECT_EQ(CKolFunction::lanInfos[1].chineseName, QStringLiteral("苹果"));
    EXPECT_EQ(CKolFunction::nodeInfos[3].displayName, QStringLiteral("iPhone_X（中文）"));
    const DrawingInfo &board = CKolFunction::nodeInfos[4];
    EXPECT_EQ(board.parentIndex, 3);
    EXPECT_EQ(board.parentNameKey, QStringLiteral("iPhone_X"));
    EXPECT_EQ(board.kind, 1);
    EXPECT_EQ(CKolFunction::nodeInfos[7].parentIndex, -1); // parent code names no node
    EXPECT_TRUE(CKolFunction::nodeInfos[7].parentNameKey.isEmpty());
    // Node 2 lies right under the root as well, but a reserved category is no brand.
    EXPECT_EQ(g_brandNodeIndexes, QList<int> {1});
    // The code's board name matches the parent's name key whatever the letter case.
    EXPECT_TRUE(board.boardCodeText.startsWith(QStringLiteral("820-00863@")));
}

TEST_F(CatalogueTest, DamagedCatalogueFailsAndEmptyOrUninflatableOnesAreRemoved)
{
    QByteArray notInflating("\x00\x00\x01\x00rubbish", 11);
    CKolFileRW::encodeData(notInflating, 10);
    // This one inflates well, so the failure comes later, at the content. It therefore stays on
    // disk, while a file that is empty or cannot be inflated is deleted.
    QByteArray badMagic = qCompress(QByteArray(16, '\x01'));
    CKolFileRW::encodeData(badMagic, 10);
    struct Case
    {
        const char *what;
        QByteArray file;
        bool removed;
    } cases[]
        = {{"empty", QByteArray(), true}, {"not inflating", notInflating, true}, {"wrong magic", badMagic, false}};
    for (const Case &c : cases) {
        writeBytes(QStringLiteral("lang2MM4.jar"), c.file);
        EXPECT_FALSE(CKolFileRW::uncompressKolLan(CKolFunction::lanInfos, CKolFunction::nodeInfos)) << c.what;
        EXPECT_EQ(QFile::exists(path(QStringLiteral("lang2MM4.jar"))), !c.removed) << c.what;
        EXPECT_TRUE(CKolFunction::nodeInfos.empty()) << c.what;
    }
}

TEST_F(CatalogueTest, CountsAreUnsignedAndTheHelpCatalogueBelongsToTheVehicleEdition)
{
    // 32768 is the first count that a signed 16-bit number would turn negative, to -32768.
    std::vector<DrawingInfo> many(0x8000, node("1", "n", "0"));
    ASSERT_TRUE(writeCatalogue(path(QStringLiteral("lang2MM4.jar")), {}, many, false, Compression::BareStream));
    ASSERT_TRUE(CKolFileRW::uncompressKolLan(CKolFunction::lanInfos, CKolFunction::nodeInfos));
    EXPECT_EQ(CKolFunction::nodeInfos.size(), 0x8000u);

    ASSERT_TRUE(writeCatalogue(path(QStringLiteral("carHelp2MM4.jar")), {}, sampleNodes(), true));
    EXPECT_FALSE(CKolFileRW::uncompressCarHelp(CKolFunction::lanInfos, nodeInfosHelp));
    g_appName = QStringLiteral("KLV CAR");
    ASSERT_TRUE(CKolFileRW::uncompressCarHelp(CKolFunction::lanInfos, nodeInfosHelp));
    EXPECT_EQ(nodeInfosHelp.size(), 9u);
    EXPECT_EQ(nodeInfosHelp[4].parentIndex, -1); // no parent resolution for the help tree
    CKolFunction::buildHelpNodePath(4);
    // The path lists the ancestors from the root down, without the node itself. As parentIndex is
    // -1 here, the climb has to go by parent codes.
    EXPECT_EQ(nodeInfosHelp[4].docName, QStringLiteral("root（中文）\\Apple（中文）\\iPhone_X（中文）"));
    QFile::remove(path(QStringLiteral("carHelp2MM4.jar")));
    EXPECT_FALSE(CKolFileRW::uncompressCarHelp(CKolFunction::lanInfos, nodeInfosHelp));
}

TEST_F(CatalogueTest, NavigationAnswersWithTheFirstMatchOfAScan)
{
    writeCatalogue(path(QStringLiteral("lang2MM4.jar")), {}, sampleNodes(), false);
    ASSERT_TRUE(CKolFileRW::uncompressKolLan(CKolFunction::lanInfos, CKolFunction::nodeInfos));
    EXPECT_EQ(CKolFunction::getParentNodeIndex(0), -1);
    EXPECT_EQ(CKolFunction::getParentNodeIndex(4), 3);
    // The second "iPhone_X" has no parent; the first one answers.
    EXPECT_EQ(CKolFunction::getParentNodeByNodeName(QStringLiteral("iPhone_X")).code, QStringLiteral("08000002"));
    EXPECT_TRUE(CKolFunction::getParentNodeByNodeName(QStringLiteral("none")).code.isEmpty());
    struct Case
    {
        const char *nameKey;
        const char *topCode;
        // The top category is the ancestor right below the root, and it sets the type: 1001 under
        // the brand, 5001 under the reserved category. A node at that level has none itself, nor
        // has an orphan; both give an empty code and 0.
        int type;
    } cases[] = {{"iPhone_X_motherboard", "08000002", 1001}, {"iPhone_X", "08000002", 1001}, {"Apple", "", 0},
        {"Tool", "08000938", 5001}, {"Orphan", "", 0}, {"", "", 0}};
    for (const Case &c : cases) {
        EXPECT_EQ(CKolFunction::getTopCategoryCode(QString::fromLatin1(c.nameKey)), QLatin1String(c.topCode))
            << c.nameKey;
        EXPECT_EQ(CKolFunction::getCategoryType(QString::fromLatin1(c.nameKey)), c.type) << c.nameKey;
    }
    EXPECT_EQ(CKolFunction::GetMotherBoardIndexByModel(QStringLiteral("iPhone_X")), 4);
    EXPECT_EQ(CKolFunction::GetMotherBoardIndexByModel(QStringLiteral("Apple")), -1);
    CKolFunction::nodeInfos[4].nameKey = QStringLiteral("iPhone_X_main"); // now only "_BOARD" marks one
    EXPECT_EQ(CKolFunction::GetMotherBoardIndexByModel(QStringLiteral("iPhone_X")), 5);
}

TEST_F(CatalogueTest, ClimbsEndOnCyclesAndChargingCircuitKeepsItsGroupInOrder)
{
    // The two nodes are each other's parent, so the climb never meets a root and has to notice
    // that it goes round.
    CKolFunction::nodeInfos.push_back(node("A", "a", "B"));
    CKolFunction::nodeInfos.push_back(node("B", "b", "A"));
    CKolFunction::nodeInfos[1].index = 1;
    EXPECT_TRUE(CKolFunction::getTopCategoryCode(QStringLiteral("a")).isEmpty());

    DrawingInfo drawing;
    // The nodes belong to the drawing until deleteSignalChain below. englishName is the same
    // everywhere, so just chineseName tells them apart.
    const auto add = [&](const char *zh, const char *group, int order) {
        auto *n = new SignalNode;
        n->chineseName = QString::fromUtf8(zh);
        n->englishName = QStringLiteral("x");
        n->valueText1 = QString::fromLatin1(group);
        n->valueA = order;
        drawing.signalNodes.append(n);
        return n;
    };
    CKolFunction::loginInfo.language = 1;
    add("充电电路", "g", 0);
    SignalNode *late = add("VBUS", "g", 5);
    SignalNode *early = add("ACC", "g", 2);
    add("other", "h", 1);
    QList<SignalNode *> circuit;
    CKolFunction::GetChargingCircuit(circuit, drawing);
    // The node named as the charging circuit supplies the group "g" but is not listed itself. The
    // rest of the group is sorted by valueA, 2 before 5, though added the other way round.
    EXPECT_EQ(circuit, (QList<SignalNode *> {early, late}));
    drawing.deleteSignalChain();
    // The list holds bare pointers into the deleted chain, so it is emptied before it is used
    // again.
    circuit.clear();
    CKolFunction::GetChargingCircuit(circuit, drawing);
    EXPECT_TRUE(circuit.isEmpty());
}

TEST_F(CatalogueTest, LookUpsFollowACatalogueReadAgain)
{
    writeCatalogue(path(QStringLiteral("lang2MM4.jar")), {}, sampleNodes(), false);
    ASSERT_TRUE(CKolFileRW::uncompressKolLan(CKolFunction::lanInfos, CKolFunction::nodeInfos));
    // This look-up comes first so that anything remembered from the old catalogue would show in
    // the one below.
    EXPECT_EQ(CKolFunction::getTopCategoryCode(QStringLiteral("Tool")), QStringLiteral("08000938"));
    // Emptied and read again from a catalogue of as many nodes whose codes differ.
    std::vector<DrawingInfo> renamed = sampleNodes();
    // The node count stays at nine: a remembered result checked by count alone would give the old
    // code 08000938.
    renamed[2].code = QStringLiteral("08000939");
    renamed.back().parentCode = QStringLiteral("08000939");
    writeCatalogue(path(QStringLiteral("lang2MM4.jar")), {}, renamed, false);
    CKolFunction::nodeInfos.clear();
    ASSERT_TRUE(CKolFileRW::uncompressKolLan(CKolFunction::lanInfos, CKolFunction::nodeInfos));
    ASSERT_EQ(CKolFunction::nodeInfos.size(), renamed.size());
    EXPECT_EQ(CKolFunction::getTopCategoryCode(QStringLiteral("Tool")), QStringLiteral("08000939"));
    EXPECT_EQ(CKolFunction::nodeInfos.back().parentIndex, 2);
}

TEST_F(CatalogueTest, GroundPinsAreGroundNetsFromNetOne)
{
    DrawingInfo drawing;
    drawing.netNames = {QStringLiteral("GND"), QStringLiteral("GND"), QStringLiteral("GND7"), QStringLiteral("GND10"),
        QStringLiteral("PP_VDD_MAIN")};
    CKolFunction::nodeInfos.push_back(drawing);
    struct Case
    {
        int drawing;
        int net;
        // Net 0 does not count as ground even though it is named GND here. A net past the last one
        // or a drawing outside the list gives false: drawing 0 has nets 0 to 4, so 5 is the first
        // beyond them.
        bool ground;
    } cases[] = {{0, 0, false}, {0, -1, false}, {0, 1, true}, {0, 2, true}, {0, 3, false}, {0, 4, false}, {0, 5, false},
        {1, 1, false}, {-1, 1, false}};
    for (const Case &c : cases)
        EXPECT_EQ(CKolFunction::isGroundPin(c.drawing, c.net), c.ground) << c.drawing << " " << c.net;
}
