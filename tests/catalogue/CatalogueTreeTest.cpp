/*
 * Checks how TreeWidget turns a catalogue file into rows, labels and a list of drawings. A test
 * typically writes a small catalogue to disk, loads it into a widget, builds the tree and compares
 * the rows, either as dumped text with [type,index] or item by item. An entry's index is its
 * position in the written list, so the numbers in the expected dumps point back into that list.
 * The category and the recently used indexes are globals that take effect when the tree is built,
 * which is why tests set them between loading and building.
 */
#include "CatalogueFiles.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Brands with models in every shape the tree treats apart, the series folder and its extra drawing, the
// catalogue's own recently used branch, a hidden branch, a fuel-car brand, the word bank and a name key without
// translation.
const std::vector<CatalogueEntry> Catalogue = {
    {"08000001", nullptr, "IDS_ROOT", "图纸"}, // 0
    {"08000002", "08000001", "IDS_APPLE", "苹果"},
    {"08100001", "08000002", "IDS_IP12", "苹果 12"},
    {"08100002", "08100001", "IDS_IP12_LAYOUT", "苹果 12 位置图"},
    {"08100003", "08100001", "IDS_IP12_PCB", "苹果 12 主板"},
    {"08100004", "08100001", "IDS_IP12_MORE", "资料"}, // 5
    {"08100005", "08100004", "IDS_IP12_NOTE", "笔记"},
    {"08100006", "08000002", "IDS_IP13", "苹果 13"},
    {"08100007", "08100006", "IDS_IP13_PCB", "苹果 13 主板"},
    {"08100008", "08100006", "IDS_IP13_LAYOUT", "苹果 13 位置图"},
    {"08100009", "08000002", "IDS_IP14", "苹果 14"}, // 10
    {"08100010", "08100009", "IDS_IP14_SUB", "子目录"},
    {"08100011", "08100010", "IDS_IP14_PCB", "苹果 14 主板"},
    {"08000026", "08000001", "IDS_SERIES", "系列"},
    {"08100012", "08000026", "IDS_SERIES_A", "系列图"},
    {"08007499", "08000002", "IDS_EXTRA", "附加图"}, // 15
    {"08000100", "08000001", "IDS_Recently_updates_Series", "最近更新"},
    {"08000101", "08000001", "IDS_RECENT", "最近使用文件"},
    {"08000102", "08000001", "IDS_UNTRANSLATED", nullptr},
    {"08000103", "08000001", "IDS_Gas_Car_BRAND", "燃油车"},
    {"08006661", "08000001", "IDS_WORDBANK", "字库"}, // 20
    {"08300001", "08006661", "IDS_WB_SERIES", "系列一"},
    {"08300002", "08300001", "IDS_WB_MODEL", "机型"},
    {"08300003", "08300002", "IDS_WB_PCB", "机型 主板"},
};

class CatalogueTreeTest : public ::testing::Test
{
protected:
    // These globals outlive a test. The category test, for one, leaves g_contentsMode at 2, which
    // would hide nearly every top-level row from the next test.
    void SetUp() override
    {
        g_appName = QStringLiteral("KLV Drawing");
        g_contentsMode = 0;
        resetCatalogueLists();
    }

    // The reset also empties g_recentlyUsed, so a test has to fill that list after this call.
    // Building is left to the caller, who can set the list and g_contentsMode first.
    static std::unique_ptr<TreeWidget> load(const std::vector<CatalogueEntry> &entries, int language = 1)
    {
        resetCatalogueLists();
        writeCatalogueFile(entries);
        auto tree = std::make_unique<TreeWidget>();
        tree->loadData(language);
        return tree;
    }

    static QStringList topLevelTexts(const QTreeWidget &tree)
    {
        QStringList texts;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            texts.append(tree.topLevelItem(i)->text(0));
        return texts;
    }
};

TEST_F(CatalogueTreeTest, BuildsTheCategoryWithRepairCasesTheSeriesExtraAndRecentDrawings)
{
    const auto tree = load(Catalogue);
    ASSERT_TRUE(tree->isDataLoaded());
    // Indexes outside the catalogue are skipped and the others keep their order: only 4 and then 2
    // get a row. Entry 2 is a folder, yet its row there has no children.
    g_recentlyUsed = {4, 999999, -1, 2};
    tree->createTree();
    // Type 1 marks an entry with children in the data, type 2 one without; hence 最近使用文件 is 2
    // although rows are added below it. In 苹果 12 the repair case row comes after the drawings and
    // before the subfolder 资料; in 苹果 14 it sits in the subfolder that holds the main board, not in
    // the model. Entry 15 appears below both 苹果 and 系列, the hidden entry 16 nowhere, and entry 18
    // shows the root's label.
    EXPECT_EQ(dumpItems(*tree).toStdString(), R"(苹果 [1,1]
  苹果 12 [1,2]
    苹果 12 位置图 [2,3]
    苹果 12 主板 [2,4]
    维修案例 [-,-1]
    资料 [1,5]
      笔记 [2,6]
  苹果 13 [1,7]
    苹果 13 主板 [2,8]
    苹果 13 位置图 [2,9]
    维修案例 [-,-1]
  苹果 14 [1,10]
    子目录 [1,11]
      苹果 14 主板 [2,12]
      维修案例 [-,-1]
  附加图 [2,15]
系列 [1,13]
  系列图 [2,14]
  附加图 [2,15]
最近使用文件 [2,17]
  苹果 12 主板 [2,4]
  苹果 12 [1,2]
图纸 [2,18]
燃油车 [2,19]
字库 [1,20]
  系列一 [1,21]
    机型 [1,22]
      机型 主板 [2,23]
      维修案例 [-,-1]
)");
    QList<int> drawings;
    for (const CatalogueNode *node : tree->getDrawingNodes())
        drawings.append(node->getIndex());
    // Entry 15 counts once despite its two rows, and comes before 14 because 苹果 is walked before
    // 系列. The childless top-level entries 17, 18 and 19 are not drawings.
    EXPECT_EQ(drawings, (QList<int> {3, 4, 6, 8, 9, 12, 15, 14, 23}));

    // Reopening a drawing refills the branch alone.
    g_recentlyUsed = {6};
    tree->createRecentlyUsedItems();
    const QTreeWidgetItem *recent = tree->topLevelItem(2);
    // The branch held two rows before, so a single child proves that the old rows were removed and
    // not added to.
    ASSERT_EQ(recent->childCount(), 1);
    EXPECT_EQ(recent->child(0)->text(0), QStringLiteral("笔记"));

    // Outside the repair manuals every click is passed on.
    QSignalSpy clicks(tree.get(), &TreeWidget::filteredItemClicked);
    tree->onOriginalItemClicked(tree->topLevelItem(0), 0);
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(CatalogueTreeTest, CategoriesFilterTheTopLevelNodes)
{
    // Mode 2 keeps the fuel-car brand alone, mode 1 everything but that brand, and mode 0 both.
    const struct
    {
        int mode;
        QStringList topLevel;
    } cases[] = {
        {0, {"苹果", "系列", "最近使用文件", "图纸", "燃油车", "字库"}},
        {1, {"苹果", "系列", "最近使用文件", "图纸", "字库"}},
        {2, {"燃油车"}},
    };
    const auto tree = load(Catalogue);
    // The same widget is rebuilt for each mode without loading again, so createTree must also
    // remove the rows of the build before.
    for (const auto &c : cases) {
        g_contentsMode = c.mode;
        tree->createTree();
        EXPECT_EQ(topLevelTexts(*tree), c.topLevel) << c.mode;
    }
}

TEST_F(CatalogueTreeTest, LabelsFollowTheLanguage)
{
    const struct
    {
        int language;
        const char *label;
    } cases[] = {{1, "苹果"}, {2, "tw 苹果"}, {0, "en 苹果"}, {7, "en 苹果"}};
    // The language is an argument of loadData, so each case loads anew. The value 7 has no text of
    // its own and gets the English one, as 0 does.
    for (const auto &c : cases) {
        const auto tree = load(
            {{"08000001", nullptr, "IDS_ROOT", "图纸"}, {"08000002", "08000001", "IDS_APPLE", "苹果"}}, c.language);
        tree->createTree();
        EXPECT_EQ(topLevelTexts(*tree), QStringList {QString::fromUtf8(c.label)}) << c.language;
    }
}

TEST_F(CatalogueTreeTest, RepairCasesFollowTheDataNotTheShownLabel)
{
    // The labels of the translation table name no main board; the data's own names do, and the other way round.
    const std::vector<CatalogueEntry> entries
        = {{"08000001", nullptr, "IDS_ROOT", "图纸"}, {"08000002", "08000001", "IDS_BRAND", "品牌"},
            {"08100001", "08000002", "IDS_A", "A"}, {"08100002", "08100001", "IDS_A_PCB", "A board", "A 主板"},
            {"08100003", "08000002", "IDS_B", "B"}, {"08100004", "08100003", "IDS_B_PCB", "B 主板", "B board"}};
    for (const int language : {0, 1, 2}) {
        const auto tree = load(entries, language);
        tree->createTree();
        ASSERT_EQ(tree->topLevelItemCount(), 1) << language;
        const QTreeWidgetItem *brand = tree->topLevelItem(0);
        ASSERT_EQ(brand->childCount(), 2) << language;
        const QTreeWidgetItem *a = brand->child(0);
        // Folder A holds its drawing and the repair case row, since the data name is "A 主板" though
        // the label shown is "A board". Folder B, checked below, holds its drawing alone: there 主板
        // stands only in the label.
        ASSERT_EQ(a->childCount(), 2) << language;
        EXPECT_EQ(a->child(1)->text(0), QStringLiteral("维修案例")) << language;
        EXPECT_EQ(brand->child(1)->childCount(), 1) << language;
    }
}

TEST_F(CatalogueTreeTest, AnEntryWithoutParentIsDroppedWithEverythingBelowIt)
{
    // C and D hang below X before X turns out to have no parent; E names C after that.
    const auto tree = load({{"08000001", nullptr, "IDS_ROOT", "图纸"}, {"08000002", "08000001", "IDS_A", "A"},
        {"08200001", "08200009", "IDS_C", "C"}, {"08200002", "08200001", "IDS_D", "D"},
        {"08200009", "08299999", "IDS_X", "X"}, {"08200003", "08200001", "IDS_E", "E"},
        {"08200004", "08000002", "IDS_F", "F"}, {"08200005", "08000002", "IDS_G", "G 主板"},
        {"08000101", "08000001", "IDS_RECENT", "最近使用文件"}});
    g_recentlyUsed = {2, 3, 4, 5, 6};
    tree->createTree();
    // Dropped entries still use up their index: F stays 6 although 2 to 5 are gone, and of the
    // recently used indexes only 6 finds a row. G names a main board but hangs directly below the
    // top-level A, where no repair case row is expected.
    EXPECT_EQ(dumpItems(*tree).toStdString(), R"(A [1,1]
  F [2,6]
  G 主板 [2,7]
最近使用文件 [2,8]
  F [2,6]
)");
    EXPECT_EQ(tree->getDrawingNodes().size(), 2);
}

TEST_F(CatalogueTreeTest, WithoutRootOrCatalogueTheTreesStayEmpty)
{
    const auto rootless = [] {
        // Every entry names a parent: none is the root.
        writeCatalogueFile({{"08000002", "08000001", "IDS_A", "A"}, {"08000003", "08000002", "IDS_B", "B"}});
    };
    // This is the file that writeCatalogueFile names outside the vehicle edition when help is
    // false, so it removes what the rootless case has just written.
    const auto none = [] { QFile::remove(*dataFilePath(QStringLiteral("lang2MM4.jar"))); };
    for (const auto &write : {std::function<void()>(rootless), std::function<void()>(none)}) {
        resetCatalogueLists();
        write();
        TreeWidget tree;
        tree.loadData(1);
        // This has to follow the reset, which empties the list. With no root, even indexes that
        // could be valid must not produce a row.
        g_recentlyUsed = {0, 1};
        for (const auto build : {&TreeWidget::createTree, &TreeWidget::createTreeHelp, &TreeWidget::createWordBankTree})
            (tree.*build)();
        EXPECT_EQ(tree.topLevelItemCount(), 0);
        EXPECT_EQ(tree.getRootNode(), nullptr);
    }
    EXPECT_FALSE(TreeWidget().isDataLoaded());
}

TEST_F(CatalogueTreeTest, TheWordBankTreeShowsTheBranchOfTheBorrowedRoot)
{
    const auto main = load(Catalogue);
    TreeWidget bank;
    // The bank loads nothing itself and uses nodes that belong to main. Declared after main, it is
    // also destroyed before it.
    bank.setRootNode(main->getRootNode());
    bank.createWordBankTree();
    // The word bank folder, entry 20, gets no row: its children become the top level and keep
    // their indexes from the full catalogue.
    EXPECT_EQ(dumpItems(bank).toStdString(), R"(系列一 [1,21]
  机型 [1,22]
    机型 主板 [2,23]
    维修案例 [-,-1]
)");
    ASSERT_EQ(bank.getDrawingNodes().size(), 1);
    EXPECT_EQ(bank.getDrawingNodes().first()->getIndex(), 23);
}

TEST_F(CatalogueTreeTest, APressOnAFolderRowOpensAndClosesIt)
{
    const auto tree = load(Catalogue);
    tree->createTree();
    tree->resize(400, 600);
    // The widget needs a size and a layout before visualItemRect can give the row's position.
    tree->show();
    QTreeWidgetItem *apple = tree->topLevelItem(0);
    const QRect row = tree->visualItemRect(apple);
    const QPoint onText = row.topLeft() + QPoint(20, row.height() / 2);
    // The item's rectangle starts right of the indentation, so half an indentation to its left
    // lands on the branch indicator.
    const QPoint onBranch(row.left() - tree->indentation() / 2, row.center().y());
    const struct
    {
        QPoint at;
        Qt::MouseButton button;
        bool expanded;
    } presses[] = {
        {onText, Qt::LeftButton, true},
        {onText, Qt::RightButton, false},
        {onBranch, Qt::LeftButton, true}, // the indicator toggles once, by itself
        {onBranch, Qt::LeftButton, false},
    };
    // Each press starts from the state the last one left, beginning with a closed folder, so the
    // expected values alternate. If a press on the indicator were also handled as one on the row,
    // it would toggle twice and the third case would find the folder closed.
    for (const auto &press : presses) {
        QTest::mousePress(tree->viewport(), press.button, {}, press.at);
        QTest::mouseRelease(tree->viewport(), press.button, {}, press.at);
        EXPECT_EQ(apple->isExpanded(), press.expanded) << press.at.x() << "," << press.at.y();
    }
}

} // namespace
