#include "CatalogueFiles.h"
#include "StandinFixture.h"

#include <QSignalSpy>

namespace {

const QString MenuPath = QStringLiteral("/api/v1/icar/menu");

// The vehicle edition with a catalogue and a manual tree of one brand, one model and two folders.
class ManualFoldersTest : public StandinFixture
{
protected:
    void SetUp() override
    {
        StandinFixture::SetUp();
        g_appName = QStringLiteral("KLV CAR");
        resetCatalogueLists();
        Standin::Config config;
        // Of the five names for 车身 only 门锁.pdfx and 车窗 may become rows. The others contain a slash
        // or a backslash, or are empty.
        config.fixture = QJsonObject {{"helpMenu",
            QJsonObject {
                {"特斯拉\\Model 3\\车身", QJsonArray {"门锁.pdfx", "../../秘密.pdfx", "车窗", "a\\b.pdfx", ""}},
                {"特斯拉\\Model 3\\空调", QJsonArray {}}}}};
        startServer(config);
        ASSERT_TRUE(logIn());
        writeCatalogueFile({{"08000001", nullptr, "IDS_ROOT", "图纸"}});
        writeCatalogueFile(
            {{"09000001", nullptr, "IDS_MANUALS", "维修手册"}, {"09000002", "09000001", "IDS_TESLA", "特斯拉"},
                {"09000003", "09000002", "IDS_MODEL3", "Model 3"}, {"09000004", "09000003", "IDS_BODY", "车身"},
                {"09000005", "09000003", "IDS_AIR", "空调"}},
            true);
        tree.loadData(1);
        g_contentsMode = 4;
        tree.createTreeHelp();
    }

    // Gives null unless exactly one item in the whole tree has this text, so an ambiguous name
    // fails the test instead of picking a row.
    QTreeWidgetItem *folder(const char *name)
    {
        const auto found = tree.findItems(QString::fromUtf8(name), Qt::MatchExactly | Qt::MatchRecursive);
        return found.size() == 1 ? found.first() : nullptr;
    }

    qsizetype listings() const { return server->requests(MenuPath).size(); }

    TreeWidget tree;
};

TEST_F(ManualFoldersTest, AFolderListsItsDocumentsOnceAndLeavesOutNamesThatAreNoFileNames)
{
    EXPECT_EQ(dumpItems(tree).toStdString(), R"(特斯拉 [1,1]
  Model 3 [1,2]
    车身 [1,3]
    空调 [1,4]
)");
    QSignalSpy passed(&tree, &TreeWidget::filteredItemClicked);
    QTreeWidgetItem *body = folder("车身");
    ASSERT_TRUE(body);
    tree.onOriginalItemClicked(body, 0);
    ASSERT_EQ(listings(), 1);
    // The folder's path below the root, as the catalogue spells it: encoded once, on the way.
    EXPECT_EQ(server->requests(MenuPath).first().query().queryItemValue(QStringLiteral("path"), QUrl::FullyDecoded),
        QStringLiteral("特斯拉\\Model 3\\车身"));
    EXPECT_TRUE(body->isExpanded());
    EXPECT_EQ(passed.size(), 0);
    EXPECT_EQ(dumpItems(tree).toStdString(), R"(特斯拉 [1,1]
  Model 3 [1,2]
    车身 [1,3]
      门锁 [-1,0]
      车窗 [-1,1]
    空调 [1,4]
)");
    // The index counts accepted documents, not listed names: 车窗 is third in the server's list but
    // gets index 1, the same number its row carries.
    ASSERT_EQ(g_manualDocuments.size(), 2u);
    EXPECT_EQ(g_manualDocuments[1].index, 1);
    EXPECT_EQ(g_manualDocuments[1].displayName, QStringLiteral("车窗"));
    EXPECT_EQ(g_manualDocuments[1].docName, QStringLiteral("特斯拉\\Model 3\\车身\\车窗"));

    // The folder now has its documents, so this click sends no request and is passed on instead,
    // unlike the first.
    tree.onOriginalItemClicked(body, 0);
    EXPECT_EQ(listings(), 1);
    EXPECT_EQ(passed.size(), 1);
    // A document opens on a double click; its click does nothing.
    tree.onOriginalItemClicked(body->child(0), 0);
    EXPECT_EQ(passed.size(), 1);
    EXPECT_EQ(listings(), 1);
}

TEST_F(ManualFoldersTest, AnEmptyListingIsAskedForAgain)
{
    QTreeWidgetItem *air = folder("空调");
    ASSERT_TRUE(air);
    // Without children the folder looks as it did before the first click, so the second click
    // sends another request. It also stays open both times.
    for (int click = 1; click <= 2; ++click) {
        tree.onOriginalItemClicked(air, 0);
        EXPECT_EQ(listings(), click);
        EXPECT_EQ(air->childCount(), 0);
        EXPECT_TRUE(air->isExpanded());
    }
}

TEST_F(ManualFoldersTest, AListingThatOutlivesItsFolderIsDropped)
{
    server->setFault(MenuPath, Standin::Fault::stall());
    // While the call waits, the user switches the category: the tree is rebuilt without the folder's item.
    whenHeld([&] {
        // Clearing deletes the clicked item while its click is still being handled, so the handler
        // must not touch that item once the reply arrives. The callback is set before the click
        // because the click returns only after the release.
        tree.clear();
        server->release();
    });
    tree.onOriginalItemClicked(folder("车身"), 0);
    EXPECT_EQ(listings(), 1);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_TRUE(g_manualDocuments.empty());
}

} // namespace
