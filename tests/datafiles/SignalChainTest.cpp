#include "DataFolder.h"

#include "core/ReferenceTables.h"
#include "core/TextUtils.h"
#include "datafiles/PackageFormat.h"
#include "datafiles/Scrambling.h"
#include "datafiles/SignalChain.h"
#include "sample/writers/PackageWriters.h"

#include <memory>

using namespace SampleWriters;

namespace {

SignalLine line(const char *id, const char *english, QStringList nets)
{
    SignalLine l(QStringLiteral("充电"), QString::fromLatin1(english), QStringLiteral("iPhone_X"));
    l.id = QString::fromLatin1(id);
    l.lineValue = SignalLine::Nets;
    l.netNames = nets;
    return l;
}

} // namespace

class SignalChainTest : public DataFolderTest
{ };

TEST_F(SignalChainTest, ReadsLinesClassesAndNodes)
{
    SignalChainData chain;
    chain.model = QStringLiteral("iPhone_X");
    chain.lines = {line("L1", "USB data positive 2", {QStringLiteral("USB_DP")}), line("L2", "VBUS", {}),
        line("L3", "USB data positive 2", {})};
    chain.lines[1].keyName.clear(); // no bytes: the reader keeps its "xx"
    SignalClass usb(QStringLiteral("接口"), QString(), QStringLiteral("iPhone_X"));
    usb.id = QStringLiteral("C1");
    usb.note = QStringLiteral("备注");
    chain.classes = {usb};
    chain.classMembers = {{QStringLiteral("L2"), QStringLiteral("missing"), QStringLiteral("L1")}};
    SignalNode node;
    node.nodeId = 42;
    node.numberC = 10000;
    node.chineseName = QStringLiteral("节点");
    node.textA = QStringLiteral("L1");
    chain.nodes = {node};
    ASSERT_TRUE(writeSignalChain(path(QStringLiteral("X.jmsg")), chain, QString()));

    DrawingInfo drawing;
    drawing.signalChainName = QStringLiteral("X");
    EXPECT_EQ(CKolFileRW::uncompressJmsg(drawing), QString());
    ASSERT_EQ(drawing.signalLines.size(), 3);
    EXPECT_EQ(drawing.signalLines[0]->chineseName, QStringLiteral("充电"));
    EXPECT_EQ(drawing.signalLines[0]->netNames, QStringList {QStringLiteral("USB_DP")});
    EXPECT_EQ(drawing.signalLines[1]->keyName, QStringLiteral("xx"));
    EXPECT_TRUE(drawing.usbDataPositive2);
    ASSERT_EQ(drawing.signalClasses.size(), 1);
    EXPECT_TRUE(drawing.signalClasses[0]->englishName.isEmpty()); // a zero length empties a class text
    EXPECT_EQ(drawing.signalClasses[0]->note, QStringLiteral("备注"));
    EXPECT_EQ(drawing.signalClasses[0]->lines, (QList<SignalLine *> {drawing.signalLines[1], drawing.signalLines[0]}));
    ASSERT_EQ(drawing.signalNodes.size(), 1);
    EXPECT_EQ(drawing.signalNodes[0]->nodeId, 42);
    EXPECT_EQ(drawing.signalNodes[0]->numberC, 10000);
    EXPECT_EQ(drawing.signalNodes[0]->textA, QStringLiteral("L1"));
    drawing.deleteSignalChain();
}

TEST_F(SignalChainTest, ReportsWhyAChainCouldNotBeRead)
{
    DrawingInfo drawing;
    drawing.signalChainName = QStringLiteral("X");
    EXPECT_EQ(CKolFileRW::uncompressJmsg(drawing), QStringLiteral("没有信号链文件"));
    const auto put = [&](QByteArray bytes) {
        CKolFileRW::encodeData(bytes, 10);
        writeBytes(QStringLiteral("X.jmsg"), bytes);
    };
    put(qCompress(le32(0x1234) + le16(0) + le32(0) + le32(0) + le32(0) + le32(0x0CBE9007)));
    EXPECT_EQ(CKolFileRW::uncompressJmsg(drawing), QStringLiteral("信号链文件版本有误"));
    put(qCompress(le32(0x11194D8C) + le16(0) + le32(0) + le32(0) + le32(0) + le32(0x0CBE9008)));
    EXPECT_EQ(CKolFileRW::uncompressJmsg(drawing), QStringLiteral("信号链文件数据校验失败"));
    // A file that does not inflate is damaged too, not a chain without lines.
    put(QByteArray("\x00\x00\x00\x10 not a stream", 17));
    EXPECT_EQ(CKolFileRW::uncompressJmsg(drawing), QStringLiteral("信号链文件数据校验失败"));
    put(qCompress(le32(0x11194D8C) + le16(0) + le32(1000) + le32(0x0CBE9007)));
    EXPECT_EQ(CKolFileRW::uncompressJmsg(drawing), QStringLiteral("信号链文件数据校验失败"));
    EXPECT_TRUE(drawing.signalLines.isEmpty());
    // A name that would leave the data folder is no chain file.
    drawing.signalChainName = QStringLiteral("../X");
    EXPECT_EQ(CKolFileRW::uncompressJmsg(drawing), QStringLiteral("没有信号链文件"));
}

TEST_F(SignalChainTest, NodeIdsFollowTheAccountType)
{
    CKolFunction::loginInfo.userId = QStringLiteral("me");
    struct Case
    {
        int accountType;
        bool withValues;
        const char *key;
    } cases[] = {{2, true, "M~n~me~v1"}, {0, true, "M~0~n~v1"}, {2, false, "M~n~me"}, {0, false, "M~0~n"}};
    for (const Case &c : cases) {
        CKolFunction::loginInfo.accountType = c.accountType;
        SignalNode node;
        // The names are taken trimmed, into the record and into the key.
        ASSERT_TRUE(node.setNode(QStringLiteral(" n "), QStringLiteral("N "), QStringLiteral("v1"),
            QStringLiteral("v2"), 3, 4, QStringLiteral("M"), c.withValues));
        EXPECT_EQ(node.chineseName, QStringLiteral("n"));
        EXPECT_EQ(node.englishName, QStringLiteral("N"));
        EXPECT_EQ(node.id, CKolFunction::md5OfString(QString::fromLatin1(c.key))) << c.key;
        EXPECT_EQ(node.valueText1, c.withValues ? QStringLiteral("v1") : node.id);
        EXPECT_EQ(node.valueA, c.withValues ? 3 : 0);
    }
    SignalNode untouched;
    EXPECT_FALSE(
        untouched.setNode(QStringLiteral("   "), QStringLiteral("N"), {}, {}, 1, 1, QStringLiteral("M"), true));
    EXPECT_TRUE(untouched.id.isEmpty());
    EXPECT_EQ(untouched.recordType, 3);
}

TEST_F(SignalChainTest, FunctionEntryOrders)
{
    const auto entry = [](int level, const char *group, int order, int secondOrder, const char *name) {
        auto node = std::make_unique<SignalNode>();
        node->valueB = level;
        node->valueText1 = QString::fromLatin1(group);
        node->valueA = order;
        node->nodeGroup = secondOrder;
        node->chineseName = QString::fromUtf8(name);
        return node;
    };
    const auto low = entry(0, "g", 9, 5, "z");
    const auto early = entry(1, "g", 1, 3, "y");
    const auto late = entry(1, "g", 2, 1, "a");
    const auto other = entry(1, "h", 0, 2, "b");
    struct Case
    {
        const SignalNode *a;
        const SignalNode *b;
        bool byEntry, byOrder, bySecondOrder;
    } cases[] = {
        {low.get(), early.get(), true, false, false}, // the level first
        {early.get(), late.get(), true, true, false}, // one group: by order number, not by name
        {late.get(), early.get(), false, false, true},
        {late.get(), other.get(), true, false, true}, // two groups: by name
        {other.get(), late.get(), false, true, false},
        {early.get(), early.get(), false, false, false},
    };
    for (const Case &c : cases) {
        const QString row = c.a->chineseName + u' ' + c.b->chineseName;
        EXPECT_EQ(CKolFunction::compareFunctionEntries(c.a, c.b), c.byEntry) << qPrintable(row);
        EXPECT_EQ(CKolFunction::compareFunctionEntriesByOrder(c.a, c.b), c.byOrder) << qPrintable(row);
        EXPECT_EQ(CKolFunction::compareFunctionEntriesBySecondOrder(c.a, c.b), c.bySecondOrder) << qPrintable(row);
    }
}

TEST_F(SignalChainTest, CircuitCategoriesBecomeChainRoots)
{
    CKolFunction::fillReferenceTables();
    CKolFunction::fillCircuitCategoryNodes();
    CKolFunction::fillCircuitCategoryNodes(); // once only
    // One root per category, then the ISP test points, which the flash-data page shows even for a drawing
    // whose chain has none of its own.
    ASSERT_EQ(g_circuitCategoryNodes.size(), g_circuitCategories.size() + 1);
    const SignalNode *isp = g_circuitCategoryNodes.last();
    EXPECT_EQ(CKolFunction::pickByLanguage(isp->chineseName, isp->englishName), QStringLiteral("ISP测试点"));
    EXPECT_EQ(isp->valueText1, isp->id);
    EXPECT_EQ(isp->nodeGroup, 1100);
    const SignalNode *charging = g_circuitCategoryNodes[4];
    EXPECT_EQ(charging->chineseName, QStringLiteral("充电电路*"));
    EXPECT_EQ(charging->englishName, QStringLiteral("Charging circuit"));
    EXPECT_EQ(charging->nodeGroup, 1100);
    EXPECT_EQ(charging->recordType, 3);
    // Made without values: the group key is the node's own id.
    EXPECT_FALSE(charging->id.isEmpty());
    EXPECT_EQ(charging->valueText1, charging->id);
    EXPECT_NE(charging->id, g_circuitCategoryNodes[5]->id);
}
