#include "catalogue/TreeWidget.h"

#include "core/Edition.h"
#include "core/Preferences.h"
#include "core/WindowState.h"
#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "datafiles/CatalogueFiles.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/PackageLoader.h"
#include "server/rest/CKolServer.h"
#include "widgets/SplashScreen.h"
#include "widgets/Theme.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QSettings>

#include <algorithm>

namespace {

// Codes and name keys that the catalogue data gives a meaning of their own.
const QString SeriesCode = QStringLiteral("08000026"); // a series folder that also lists the drawing below
const QString SeriesExtraCode = QStringLiteral("08007499");
const QString WordBankCode = QStringLiteral("08006661");
const QString FuelCarMarker = QStringLiteral("Gas_Car");
const QString RecentUpdatesMarker = QStringLiteral("IDS_Recently_updates_Series");
const QString MainBoardMarker = QStringLiteral("主板");
const QString HelpRootPrefix = QStringLiteral("root\\");

// Categories of g_contentsMode that filter the top-level nodes.
enum Category : int { NewEnergy = 1, FuelCars = 2, RepairManuals = 4 };

bool shownInCategory(const CatalogueNode &node)
{
    if (node.nameKey.contains(RecentUpdatesMarker))
        return false;
    if (g_contentsMode == FuelCars)
        return node.nameKey.contains(FuelCarMarker);
    if (g_contentsMode == NewEnergy)
        return !node.nameKey.contains(FuelCarMarker);
    return true;
}

// Whether a node is a main board drawing, by the name the catalogue data gives it: the shown label is a
// translation and names a main board in Chinese only.
bool isMainBoardDrawing(const CatalogueNode *node)
{
    if (node->type != CatalogueNode::Drawing || node->index < 0
        || size_t(node->index) >= CKolFunction::nodeInfos.size())
        return false;
    return CKolFunction::nodeInfos[size_t(node->index)].displayName.contains(MainBoardMarker);
}

void setSplash(int value)
{
    if (g_splashScreen)
        g_splashScreen->setValue(value);
}

} // namespace

TreeWidget::TreeWidget(QWidget *parent)
    : QTreeWidget(parent)
    , folderIcon(themedPicture(QStringLiteral(":/imgs/contents_widget/folder_close_icon%1.png")))
    , fileIcon(themedPicture(QStringLiteral(":/imgs/contents_widget/file_icon%1.png")))
    , caseIcon(QStringLiteral(":/imgs/fun_area_page/community_icon_checked.png"))
{
    connect(this, &QTreeWidget::itemClicked, this, &TreeWidget::onOriginalItemClicked);
    const auto itemsGo = [this] { ++itemGeneration; };
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, itemsGo);
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, itemsGo);
}

TreeWidget::~TreeWidget()
{
    // The base class removes the items after this part of the tree has gone.
    disconnect(model(), nullptr, this, nullptr);
}

void TreeWidget::loadData(int languageNumber)
{
    QElapsedTimer timer;
    timer.start();
    CKolFileRW::uncompressCarHelp(CKolFunction::lanInfos, nodeInfosHelp);
    setSplash(15);
    qDebug() << "CKolFileRW::uncompressCarHelp(CKolFunction::lanInfos, nodeInfosHelp)";
    dataLoaded = CKolFileRW::uncompressKolLan(CKolFunction::lanInfos, CKolFunction::nodeInfos);
    if (!dataLoaded) {
        // The version last downloaded is forgotten, so that the next update fetches the package again even
        // where the server's version has not changed since.
        QSettings().remove(packageFileName(Package::Catalogue));
        return;
    }
    setSplash(20);
    language = languageNumber;
    languageRows.clear();
    languageRows.reserve(CKolFunction::lanInfos.size());
    for (qsizetype row = 0; row < CKolFunction::lanInfos.size(); ++row)
        languageRows.insert(CKolFunction::lanInfos.at(row).code, int(row));

    nodes.build(CKolFunction::nodeInfos, CatalogueNodes::Kind::Main,
        [this](const DrawingInfo &entry) { return label(entry.nameKey); });
    rootNode = nodes.root();
    setSplash(25);
    topNodes = rootNode ? rootNode->children : QList<CatalogueNode *>();
    helpNodes.build(
        nodeInfosHelp, CatalogueNodes::Kind::Help, [](const DrawingInfo &entry) { return entry.displayName; });
    helpRootNode = helpNodes.root();
    helpTopNodes = helpRootNode ? helpRootNode->children : QList<CatalogueNode *>();
    CKolFunction::sendErrorLog(
        QStringLiteral("%1耗时%2毫秒").arg(QStringLiteral("TreeWidget::loadData")).arg(timer.elapsed()));
}

QString TreeWidget::label(const QString &nameKey) const
{
    const QList<LanInfo> &rows = CKolFunction::lanInfos;
    // A key that the table lacks takes its first row; an empty table has no label to give.
    if (rows.isEmpty())
        return CKolFunction::getLanName(nameKey);
    const LanInfo &row = rows.at(languageRows.value(nameKey, 0));
    if (language == 1)
        return row.chineseName;
    if (language == 2)
        return row.otherName;
    return row.englishName;
}

QTreeWidgetItem *TreeWidget::makeItem(const CatalogueNode &node, const QIcon &icon) const
{
    auto *item = new QTreeWidgetItem(QStringList {node.name});
    item->setData(0, TypeRole, node.type);
    item->setData(0, IndexRole, node.index);
    item->setIcon(0, icon);
    return item;
}

void TreeWidget::clearItems()
{
    clear();
    drawingNodes.clear();
}

void TreeWidget::createTree()
{
    clearItems();
    if (!dataLoaded)
        return;
    // Items are filled before they join the tree, so that the view hears of each branch once.
    QList<QTreeWidgetItem *> items;
    QTreeWidgetItem *seriesItem = nullptr;
    for (const CatalogueNode *node : std::as_const(topNodes)) {
        if (!shownInCategory(*node))
            continue;
        QTreeWidgetItem *item = makeItem(*node, folderIcon);
        for (CatalogueNode *child : std::as_const(node->children))
            addChildItems(item, child);
        items.append(item);
        if (node->code == SeriesCode)
            seriesItem = item;
    }
    if (seriesItem) {
        for (const CatalogueNode *node : std::as_const(drawingNodes)) {
            if (node->code == SeriesExtraCode) {
                seriesItem->addChild(makeItem(*node, fileIcon));
                break;
            }
        }
    }
    addTopLevelItems(items);
    createRecentlyUsedItems();
}

void TreeWidget::addChildItems(QTreeWidgetItem *parentItem, CatalogueNode *node)
{
    if (node->type == CatalogueNode::Drawing) {
        parentItem->addChild(makeItem(*node, fileIcon));
        drawingNodes.append(node);
        return;
    }
    QTreeWidgetItem *item = makeItem(*node, folderIcon);
    parentItem->addChild(item);
    for (CatalogueNode *child : std::as_const(node->children))
        addChildItems(item, child);
    // A folder with a main board among its drawings offers the repair cases of its drawings, right after the
    // leading run of drawings.
    const bool hasMainBoard = std::any_of(node->children.cbegin(), node->children.cend(), isMainBoardDrawing);
    if (!hasMainBoard)
        return;
    int position = 0;
    while (position < item->childCount() && item->child(position)->data(0, TypeRole).toInt() == CatalogueNode::Drawing)
        ++position;
    auto *cases = new QTreeWidgetItem(QStringList {tr("维修案例")});
    cases->setIcon(0, caseIcon);
    cases->setData(0, IndexRole, -1);
    item->insertChild(position, cases);
}

void TreeWidget::createRecentlyUsedItems()
{
    if (g_recentlyUsed.isEmpty())
        return;
    const QString branchName = tr("最近使用文件");
    QTreeWidgetItem *branch = nullptr;
    for (int i = 0; i < topLevelItemCount() && !branch; ++i) {
        if (topLevelItem(i)->text(0) == branchName)
            branch = topLevelItem(i);
    }
    if (!branch)
        return;
    qDeleteAll(branch->takeChildren());
    QList<QTreeWidgetItem *> items;
    for (const int drawing : std::as_const(g_recentlyUsed)) {
        if (drawing < 0 || size_t(drawing) >= CKolFunction::nodeInfos.size())
            continue;
        if (const CatalogueNode *node = nodes.atEntry(drawing))
            items.append(makeItem(*node, fileIcon));
    }
    branch->addChildren(items);
}

void TreeWidget::createTreeHelp()
{
    clearItems();
    if (!dataLoaded)
        return;
    QList<QTreeWidgetItem *> items;
    for (const CatalogueNode *node : std::as_const(helpTopNodes)) {
        QTreeWidgetItem *item = makeItem(*node, folderIcon);
        for (const CatalogueNode *child : std::as_const(node->children))
            addHelpItems(item, child);
        items.append(item);
    }
    addTopLevelItems(items);
}

void TreeWidget::addHelpItems(QTreeWidgetItem *parentItem, const CatalogueNode *node)
{
    QTreeWidgetItem *item = makeItem(*node, folderIcon);
    parentItem->addChild(item);
    for (const CatalogueNode *child : std::as_const(node->children))
        addHelpItems(item, child);
}

void TreeWidget::createWordBankTree()
{
    clearItems();
    if (!rootNode)
        return;
    const CatalogueNode *bank = nullptr;
    for (const CatalogueNode *child : std::as_const(rootNode->children)) {
        if (child->index >= 0 && size_t(child->index) < CKolFunction::nodeInfos.size()
            && CKolFunction::nodeInfos[size_t(child->index)].code == WordBankCode) {
            bank = child;
            break;
        }
    }
    if (!bank)
        return;
    QList<QTreeWidgetItem *> items;
    for (const CatalogueNode *series : std::as_const(bank->children)) {
        QTreeWidgetItem *item = makeItem(*series, folderIcon);
        for (CatalogueNode *child : std::as_const(series->children))
            addChildItems(item, child);
        items.append(item);
    }
    addTopLevelItems(items);
}

void TreeWidget::onOriginalItemClicked(QTreeWidgetItem *item, int column)
{
    if (!item)
        return;
    if (g_contentsMode != RepairManuals) {
        qDebug() << "直接转发单击信号";
        emit filteredItemClicked(item, column);
        return;
    }
    if (item->data(column, TypeRole).toInt() == CatalogueNode::ManualDocument) {
        // Documents open on a double click.
        qDebug() << "点击了维修手册文件";
        return;
    }
    const int helpIndex = item->data(column, IndexRole).toInt();
    qDebug() << "汽车图纸维修手册目录 处理叶子目录" << helpIndex;
    if (item->childCount() > 0) {
        qDebug() << QStringLiteral("子节点数量=%1").arg(item->childCount());
        emit filteredItemClicked(item, column);
        return;
    }
    listManualDocuments(item, helpIndex);
}

void TreeWidget::listManualDocuments(QTreeWidgetItem *item, int helpIndex)
{
    if (helpIndex < 0 || size_t(helpIndex) >= nodeInfosHelp.size() || listing)
        return;
    CKolFunction::buildHelpNodePath(helpIndex);
    const DrawingInfo &entry = nodeInfosHelp[size_t(helpIndex)];
    // The server knows the folder by its path below the root; helpFiles encodes it for the query.
    QString folder = entry.docName + u'\\' + entry.displayName;
    if (const qsizetype at = folder.indexOf(HelpRootPrefix); at >= 0)
        folder.remove(at, HelpRootPrefix.size());

    QStringList names;
    const QPointer<TreeWidget> self(this);
    const quint64 generation = itemGeneration;
    listing = true;
    CKolServer server;
    server.helpFiles(folder, names);
    // The call waits in an event loop: the tree, or the folder's item, may have gone meanwhile.
    if (!self)
        return;
    listing = false;
    if (generation != itemGeneration)
        return;
    for (const QString &name : std::as_const(names)) {
        // A document's name becomes the name of its local file.
        if (!isPlainFileName(name))
            continue;
        auto *document = new QTreeWidgetItem(QStringList {name});
        document->setIcon(0, fileIcon);
        document->setData(0, TypeRole, CatalogueNode::ManualDocument);
        document->setData(0, IndexRole, int(g_manualDocuments.size()));
        item->addChild(document);
        DrawingInfo &listed = g_manualDocuments.emplace_back();
        listed.index = int(g_manualDocuments.size() - 1);
        listed.displayName = name;
        listed.docName = folder + u'\\' + name;
    }
    item->setExpanded(true);
}

void TreeWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    if (QTreeWidgetItem *item = itemAt(position); item && position.x() < visualItemRect(item).left()) {
        // The branch indicator opens and closes the folder by itself.
        QTreeWidget::mousePressEvent(event);
        return;
    }
    QTreeWidget::mousePressEvent(event);
    // The press may have changed the tree: the item is looked up again.
    if (QTreeWidgetItem *item = itemAt(position); item && item->childCount() > 0)
        item->setExpanded(!item->isExpanded());
}
