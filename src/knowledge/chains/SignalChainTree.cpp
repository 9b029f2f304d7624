/*
 * Builds a three-level tree widget from a drawing's flat list of signal nodes and turns clicks on
 * it into locations in the board view. Nodes are linked by text keys: valueText1 names the group,
 * valueText2 the parent and id the node itself. Items carry the numeric nodeId instead, by which a
 * click finds its node again. From there textA leads to the signal lines, whose names SignalNames
 * collects and hands to the view. build does not load anything, so loadChain has to run first for
 * a drawing whose chain is still in its file.
 */
#include "knowledge/chains/SignalChainTree.h"

#include "boardview/view/InteractiveView.h"
#include "core/Edition.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/SignalChain.h"
#include "widgets/Theme.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QIcon>
#include <QJsonObject>
#include <QTreeWidget>

#include <algorithm>

namespace SignalChainTree {

namespace {

// Made at the first call and kept, so the picture is the one for the theme active at that moment;
// the same holds for fileIcon.
const QIcon &folderIcon()
{
    static const QIcon icon(themedPicture(QStringLiteral(":/imgs/contents_widget/folder_close_icon%1.png")));
    return icon;
}

const QIcon &fileIcon()
{
    static const QIcon icon(themedPicture(QStringLiteral(":/imgs/contents_widget/file_icon%1.png")));
    return icon;
}

// The item has no parent yet: the caller has to add it to the tree or to another item, which then
// owns it.
QTreeWidgetItem *makeItem(const SignalNode *node, const QString &text, const QIcon &icon)
{
    auto *item = new QTreeWidgetItem;
    item->setText(0, text);
    item->setData(0, NodeIdRole, node->nodeId);
    item->setIcon(0, icon);
    return item;
}

bool isChainRoot(const SignalNode *node, Chains chains)
{
    // A chain's root is a tree node whose own key is its group key.
    if (node->numberC != ChainNode || node->id != node->valueText1)
        return false;
    return chains == Chains::All || node->chineseName == ispRootName();
}

// Pairs a second-level item with its node, so that addChain can find a leaf's parent by key
// without going back through the item.
struct Branch
{
    QTreeWidgetItem *item;
    const SignalNode *node;
};

} // namespace

QString ispRootName()
{
    return QStringLiteral("ISP测试点");
}

QString label(const SignalNode *node, bool bare)
{
    const QString name = CKolFunction::pickByLanguage(node->chineseName, node->englishName);
    // The ISP root keeps its Chinese name in every language, by which it is found; it is shown translated.
    if (name == ispRootName())
        return QCoreApplication::translate("SignalChainTree", "ISP测试点");
    // A copy named "USB" becomes "USB(信号链引用副本)", with the suffix translated; bare gives "USB".
    if (bare || node->numberC != ChainCopyNode)
        return name;
    return QStringLiteral("%1(%2)").arg(name, QCoreApplication::translate("SignalChainTree", "信号链引用副本"));
}

void loadChain(DrawingInfo &drawing)
{
    // Both lists have to be empty, so repeated calls do not load the chain twice. If loading
    // leaves them empty, the next call tries again.
    if (drawing.hasSignalChain && drawing.signalNodes.isEmpty() && drawing.signalLines.isEmpty())
        CKolFileRW::uncompressJmsg(drawing);
}

// The lists borrow the nodes of the drawing and of the shared g_circuitCategoryNodes. A node whose
// group key belongs to no root ends up in no group.
QList<QList<SignalNode *>> chainGroups(DrawingInfo &drawing)
{
    QList<SignalNode *> &nodes = drawing.signalNodes;
    std::stable_sort(nodes.begin(), nodes.end(), CKolFunction::compareFunctionEntries);
    QList<SignalNode *> roots;
    QHash<QString, QList<SignalNode *>> byGroup;
    for (SignalNode *node : std::as_const(nodes)) {
        // The root is put into its own group as well, where addChain looks for it. The kind of
        // node is not checked here; isChainRoot does that later.
        if (node->id == node->valueText1)
            roots.append(node);
        byGroup[node->valueText1].append(node);
    }
    for (SignalNode *builtIn : std::as_const(g_circuitCategoryNodes)) {
        // One equal name, Chinese or English, is enough to keep a built-in category out.
        // Categories already added are in roots too, so of two with the same name only the first
        // gets in.
        const bool named = std::any_of(roots.cbegin(), roots.cend(), [&](const SignalNode *root) {
            return root->chineseName == builtIn->chineseName || root->englishName == builtIn->englishName;
        });
        if (!named)
            roots.append(builtIn);
    }
    // Sorting after the built-in categories have joined lets them take their place among the
    // drawing's own chains; the order of appending decides only between equals.
    std::stable_sort(roots.begin(), roots.end(), CKolFunction::compareFunctionEntriesBySecondOrder);
    QList<QList<SignalNode *>> groups;
    groups.reserve(roots.size());
    for (SignalNode *root : std::as_const(roots)) {
        QList<SignalNode *> group = byGroup.value(root->valueText1);
        std::stable_sort(group.begin(), group.end(), CKolFunction::compareFunctionEntriesByOrder);
        groups.append(group.isEmpty() ? QList<SignalNode *> {root} : group);
    }
    return groups;
}

// The group is taken by value because the root is removed from it. With root A, node B (valueText2
// "A") becomes a branch and C (valueText2 "B") a leaf under it. A node whose parent is C is not
// shown, since C is not a branch.
QTreeWidgetItem *addChain(QTreeWidget *tree, QList<SignalNode *> group, const Options &options, QJsonArray *circuitTree)
{
    const auto found = std::find_if(
        group.cbegin(), group.cend(), [&](const SignalNode *node) { return isChainRoot(node, options.chains); });
    if (found == group.cend())
        return nullptr;
    const SignalNode *chain = *found;
    group.erase(found);

    const QString chainLabel = label(chain, true);
    if (circuitTree)
        qDebug() << "FunAreaFaultLocationPage::TreeShowChainNew=" << chainLabel;
    auto *chainItem = makeItem(chain, chainLabel, folderIcon());
    // This has to come before any setExpanded, which has no effect on an item that is not yet in a
    // tree widget.
    tree->addTopLevelItem(chainItem);

    QList<Branch> branches;
    QJsonArray branchLabels;
    // All branches are collected before any leaf is placed, because a leaf can come before its
    // branch in the group's order.
    for (const SignalNode *node : std::as_const(group)) {
        if (node->valueText2 != chain->id)
            continue;
        const QString text = label(node);
        auto *item = makeItem(node, text, fileIcon());
        chainItem->addChild(item);
        branches.append({item, node});
        branchLabels.append(text);
    }
    if (options.expandParents && !group.isEmpty())
        chainItem->setExpanded(true);
    for (const SignalNode *node : std::as_const(group)) {
        // The search runs from the last branch back and stops at the first match, so a leaf gets
        // one parent: the later branch if two share a key.
        for (auto branch = branches.crbegin(); branch != branches.crend(); ++branch) {
            if (options.expandParents)
                branch->item->setExpanded(true);
            if (branch->node->id == node->valueText2) {
                branch->item->addChild(makeItem(node, label(node), fileIcon()));
                // Branches start with the file icon and change to the folder once they have a
                // leaf.
                branch->item->setIcon(0, folderIcon());
                break;
            }
        }
    }

    // A chain with "*" in its label is left out of the circuit tree only; its item stays in the
    // widget. A chain without branches gets no "signalNode" key at all.
    if (circuitTree && !chainLabel.contains(u'*')) {
        QJsonObject entry {{QStringLiteral("signalRoot"), chainLabel}};
        if (!branchLabels.isEmpty())
            entry.insert(QStringLiteral("signalNode"), branchLabels);
        circuitTree->append(entry);
    }
    return chainItem;
}

// Items are added to what the tree already holds, so a caller that rebuilds has to clear it first.
// The drawing's nodes are sorted as a side effect.
int build(QTreeWidget *tree, DrawingInfo &drawing, const Options &options, QJsonArray *circuitTree)
{
    int added = 0;
    for (const QList<SignalNode *> &group : chainGroups(drawing)) {
        if (addChain(tree, group, options, circuitTree))
            ++added;
    }
    return added;
}

SignalNode *node(const DrawingInfo &drawing, int id)
{
    const auto found = std::find_if(drawing.signalNodes.cbegin(), drawing.signalNodes.cend(),
        [id](const SignalNode *node) { return node->nodeId == id; });
    return found == drawing.signalNodes.cend() ? nullptr : *found;
}

SignalNode *node(const DrawingInfo &drawing, const QTreeWidgetItem *item, int column)
{
    if (!item || column < 0)
        return nullptr;
    bool ok = false;
    // makeItem stores the id in column 0 only, so these items give null for other columns.
    const int id = item->data(column, NodeIdRole).toInt(&ok);
    return ok ? node(drawing, id) : nullptr;
}

// The item must not be null. For a chain with branch B (leaves C1 and C2) and branch D (no leaves)
// the result is the chain, C1, C2 and D. B is left out there, but comes first when B itself is
// clicked.
QList<QTreeWidgetItem *> clickedItems(QTreeWidgetItem *item)
{
    QList<QTreeWidgetItem *> items {item};
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem *child = item->child(i);
        if (child->childCount() == 0) {
            items.append(child);
            continue;
        }
        for (int j = 0; j < child->childCount(); ++j)
            items.append(child->child(j));
    }
    return items;
}

SignalNames clickedNames(const DrawingInfo &drawing, QTreeWidgetItem *item)
{
    SignalNames names;
    for (const QTreeWidgetItem *collected : clickedItems(item))
        names.addNode(drawing, node(drawing, collected));
    return names;
}

const SignalNode *click(const DrawingInfo &drawing, QTreeWidgetItem *item, int column)
{
    const SignalNode *clicked = node(drawing, item, column);
    if (clicked && clicked->numberC == ChainNode)
        item->setExpanded(!item->isExpanded());
    // The names are read through column 0, whatever column was clicked, so the lines are located
    // even when the returned node is null.
    clickedNames(drawing, item).locate(drawing.view);
    return clicked;
}

} // namespace SignalChainTree

void SignalNames::addLine(const DrawingInfo &drawing, const QString &lineKey)
{
    // The loop goes on after a match because several lines can share a key, for instance one
    // listing nets and one listing parts. netNames holds the names whatever their kind; lineValue
    // tells which list they belong to.
    for (const SignalLine *line : drawing.signalLines) {
        if (line->id != lineKey)
            continue;
        switch (line->lineValue) {
        case SignalLine::Pins:
            pins += line->netNames;
            break;
        case SignalLine::Parts:
            parts += line->netNames;
            break;
        case SignalLine::Nets:
            nets += line->netNames;
            break;
        default:
            break;
        }
    }
}

void SignalNames::addNode(const DrawingInfo &drawing, const SignalNode *node)
{
    if (node && node->numberC == SignalChainTree::SignalLineNode)
        addLine(drawing, node->textA);
}

void SignalNames::locate(InteractiveView *view) const
{
    if (!view)
        return;
    const bool hasPins = !pins.isEmpty(), hasParts = !parts.isEmpty(), hasNets = !nets.isEmpty();
    if (hasNets && !hasParts && !hasPins) {
        qDebug() << "pcbView->locateNets";
        view->locateNets(nets);
    } else if (hasParts && !hasNets && !hasPins) {
        qDebug() << "pcbView->locateParts";
        view->locateParts(parts);
    } else if (hasPins && !hasNets && !hasParts) {
        qDebug() << "pcbView->locatePins";
        view->locatePads(pins);
    } else {
        qDebug() << "多种 或没有";
        // Reached with three empty lists too, so a click on an item without signal lines still
        // calls the view.
        view->locateObjects(nets, parts, pins);
    }
}
