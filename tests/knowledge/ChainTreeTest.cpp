#include "fixture/KnowledgeFixture.h"

#include "core/LoginInfo.h"
#include "datafiles/SignalChain.h"
#include "knowledge/chains/SignalChainTree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTranslator>
#include <QTreeWidget>

namespace {

using ChainTree = KnowledgeFixture;

// The tree as indented labels, with the node id of each item.
QStringList outline(const QTreeWidgetItem *item, int depth = 0)
{
    QStringList lines {QString(depth * 2, u' ') + item->text(0) + u'#' + item->data(0, Qt::UserRole).toString()};
    for (int i = 0; i < item->childCount(); ++i)
        lines += outline(item->child(i), depth + 1);
    return lines;
}

QStringList outline(const QTreeWidget &tree)
{
    QStringList lines;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        lines += outline(tree.topLevelItem(i));
    return lines;
}

} // namespace

TEST_F(ChainTree, ChainsBranchesAndLeavesWithTheCircuitTreeOfTheAiQuestions)
{
    addDrawing();
    addSampleChain();
    // A built-in category named like a chain of the drawing is not added again; one without nodes stands alone.
    SignalNode twin;
    twin.chineseName = QStringLiteral("别名");
    twin.englishName = QStringLiteral("音频* en");
    twin.id = twin.valueText1 = QStringLiteral("K1");
    twin.nodeGroup = 1100;
    SignalNode alone;
    alone.chineseName = QStringLiteral("显示");
    alone.englishName = QStringLiteral("Display");
    alone.id = alone.valueText1 = QStringLiteral("K2");
    alone.nodeGroup = 1100;
    alone.nodeId = 99;
    g_circuitCategoryNodes = {&twin, &alone};

    QTreeWidget tree;
    QJsonArray circuitTree;
    EXPECT_EQ(SignalChainTree::build(&tree, drawing(), {}, &circuitTree), 4);
    g_circuitCategoryNodes.clear();
    // The drawing's roots by Chinese name, then the built-in ones.
    EXPECT_EQ(outline(tree),
        QStringList({"ISP测试点#7", "  ISP线#8", "  混合线#9", "电源#1", "  VBAT线#2", "  充电#3", "    USB线#4",
            "    副本(信号链引用副本)#5", "音频*#6", "显示#99"}));
    // A chain whose label holds "*" is left out; the built-in one has no branches.
    const QJsonArray expected {
        QJsonObject {{"signalRoot", "ISP测试点"}, {"signalNode", QJsonArray {"ISP线", "混合线"}}},
        QJsonObject {{"signalRoot", "电源"}, {"signalNode", QJsonArray {"VBAT线", "充电"}}},
        QJsonObject {{"signalRoot", "显示"}}};
    EXPECT_EQ(circuitTree, expected) << QJsonDocument(circuitTree).toJson().toStdString();
}

TEST_F(ChainTree, TheIspTestPointsAreFoundByTheirChineseNameInEveryLanguage)
{
    addDrawing();
    addSampleChain();
    CKolFunction::loginInfo.language = 0;
    QTreeWidget tree;
    EXPECT_EQ(SignalChainTree::build(&tree, drawing(), {SignalChainTree::Chains::IspTestPoints, true}), 1);
    EXPECT_EQ(outline(tree), QStringList({"ISP test points#7", "  ISP线 en#8", "  混合线 en#9"}));
    EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
}

namespace {

// English for the one text that the test looks for.
class IspTranslation : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QLatin1String(context) == "SignalChainTree" && QString::fromUtf8(source) == "ISP测试点"
            ? QStringLiteral("ISP test points")
            : QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

TEST_F(ChainTree, TheBuiltInIspRootIsShownInTheInterfaceLanguage)
{
    addDrawing();
    CKolFunction::fillCircuitCategoryNodes();
    IspTranslation english;
    QCoreApplication::installTranslator(&english);
    CKolFunction::loginInfo.language = 0;
    QTreeWidget tree;
    const int added = SignalChainTree::build(&tree, drawing(), {SignalChainTree::Chains::IspTestPoints, false});
    QCoreApplication::removeTranslator(&english);
    qDeleteAll(std::exchange(g_circuitCategoryNodes, {}));
    ASSERT_EQ(added, 1) << "found by its Chinese name";
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "ISP test points");
}

TEST_F(ChainTree, AClickLocatesTheLinesOfItsItemsByTheirKinds)
{
    addDrawing(true);
    addSampleChain();
    QTreeWidget tree;
    SignalChainTree::build(&tree, drawing(), {});
    const auto item = [&](int top, std::initializer_list<int> path) {
        QTreeWidgetItem *found = tree.topLevelItem(top);
        for (int child : path)
            found = found->child(child);
        return found;
    };
    struct Case
    {
        QTreeWidgetItem *clicked;
        QStringList lit;
    };
    const Case cases[] = {
        {item(1, {0}), {"U1.1", "U1.2"}}, // a net line: the net's pads
        {item(1, {1, 0}), {"U1"}}, // a part line
        {item(0, {0}), {"U1.3"}}, // a pin line
        {item(0, {1}), {"R7", "U1.3"}}, // parts and nets together
        // The chain: its leaf branch VBAT and the children of 充电 (U1), a part and a net together.
        {item(1, {}), {"U1", "U1.1", "U1.2"}},
    };
    for (const Case &c : cases) {
        SignalChainTree::clickedNames(drawing(), c.clicked).locate(view());
        EXPECT_EQ(highlighted(), c.lit) << c.clicked->text(0).toStdString();
    }
}
