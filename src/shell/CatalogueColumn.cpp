/*
 * Forwards the main window's catalogue requests to TreeWidget, so that callers handle a plain
 * QTreeWidget pointer. Apart from makeTree, the functions cast that pointer down unchecked, so it
 * must come from makeTree.
 */
#include "shell/CatalogueColumn.h"

#include "core/WindowState.h"

#include <QTreeWidget>

#include "catalogue/TreeWidget.h"

namespace CatalogueColumn {

// TreeWidget has its own role numbers and the main window reads items by these; a mismatch would
// read the wrong data without any error, so it stops the build.
static_assert(TypeRole == TreeWidget::TypeRole && IndexRole == TreeWidget::IndexRole);

namespace {
constexpr int ManualCategory = 4;
}

QTreeWidget *makeTree(QWidget *parent)
{
    return new TreeWidget(parent);
}

bool load(QTreeWidget *tree, int language)
{
    auto *catalogue = static_cast<TreeWidget *>(tree);
    catalogue->loadData(language);
    return catalogue->isDataLoaded();
}

void rebuild(QTreeWidget *tree)
{
    auto *catalogue = static_cast<TreeWidget *>(tree);
    catalogue->clearItems();
    if (g_contentsMode == ManualCategory)
        catalogue->createTreeHelp();
    else
        catalogue->createTree();
}

void refreshRecentlyUsed(QTreeWidget *tree)
{
    static_cast<TreeWidget *>(tree)->createRecentlyUsedItems();
}

QList<ListedDrawing> listedDrawings(const QTreeWidget *tree)
{
    QList<ListedDrawing> listed;
    for (const CatalogueNode *node : static_cast<const TreeWidget *>(tree)->getDrawingNodes())
        listed.append({node->getName(), node->getType(), node->getIndex()});
    return listed;
}

} // namespace CatalogueColumn
