#pragma once

#include "catalogue/CatalogueNode.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <QTreeWidget>

// The drawing catalogue of the main window: the nodes of the catalogue files, shown by category, with the
// branch of recently used drawings and the repair-manual folders whose documents the server lists. It opens
// nothing itself: whoever shows it reads the two data roles of a double-clicked item and opens the drawing.
//
// Item data in column 0: TypeRole holds the node type (CatalogueNode::Type; none on a repair-case item),
// IndexRole the drawing number in CKolFunction::nodeInfos, the help entry's position in nodeInfosHelp, the
// document's position in g_manualDocuments, or -1 on a repair-case item.
class TreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    static constexpr int TypeRole = Qt::UserRole;
    static constexpr int IndexRole = Qt::UserRole + 1;

    explicit TreeWidget(QWidget *parent = nullptr);
    ~TreeWidget() override;

    // Reads both catalogues and builds their nodes, named in the language given (1 Simplified Chinese,
    // 2 Traditional Chinese, any other English). Called once, before the trees are built. A drawing catalogue
    // that is missing or cannot be read is fetched again by the next update.
    void loadData(int language);
    bool isDataLoaded() const { return dataLoaded; }

    // Each build starts from an empty tree and an empty drawingNodes list.
    // The category of g_contentsMode, ending with the recently used branch.
    void createTree();
    // The repair-manual folders.
    void createTreeHelp();
    // The drawings of g_recentlyUsed, newest first, under the catalogue's own "recently used" branch.
    void createRecentlyUsedItems();
    // The full word bank's branch of the catalogue, under the root set here.
    void createWordBankTree();
    // Removes every item and empties drawingNodes.
    void clearItems();

    CatalogueNode *getRootNode() const { return rootNode; }
    // A tree that borrows another tree's root owns none of its nodes.
    void setRootNode(CatalogueNode *root) { rootNode = root; }

    // The drawing nodes that items were made for in the last build, in the order they were made.
    const QList<CatalogueNode *> &getDrawingNodes() const { return drawingNodes; }

    // True for every node type but a drawing's: only drawing items open a drawing.
    static bool isNotDrawingItem(int nodeType) { return nodeType != CatalogueNode::Drawing; }

signals:
    // The clicks that the tree passes on; a click on a repair-manual folder that lists its documents is not.
    void filteredItemClicked(QTreeWidgetItem *item, int column);

public slots:
    void onOriginalItemClicked(QTreeWidgetItem *item, int column);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString label(const QString &nameKey) const;
    QTreeWidgetItem *makeItem(const CatalogueNode &node, const QIcon &icon) const;
    void addChildItems(QTreeWidgetItem *parentItem, CatalogueNode *node);
    void addHelpItems(QTreeWidgetItem *parentItem, const CatalogueNode *node);
    void listManualDocuments(QTreeWidgetItem *item, int helpIndex);

    QList<CatalogueNode *> drawingNodes;
    QHash<QString, int> languageRows;
    int language = 0;
    CatalogueNodes nodes;
    CatalogueNodes helpNodes;
    CatalogueNode *rootNode = nullptr;
    CatalogueNode *helpRootNode = nullptr;
    QList<CatalogueNode *> topNodes;
    QList<CatalogueNode *> helpTopNodes;
    bool dataLoaded = false;

    QIcon folderIcon;
    QIcon fileIcon;
    QIcon caseIcon;
    // Counts removals of items, so that a server listing that returns after its folder went is dropped.
    quint64 itemGeneration = 0;
    bool listing = false;
};
