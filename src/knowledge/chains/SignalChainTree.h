#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

class InteractiveView;
class QTreeWidget;
class QTreeWidgetItem;
class SignalNode;
struct DrawingInfo;

// The signal chains of a drawing as a tree of three levels: a chain, its branches and their leaves. The fault
// page shows every chain, the flash-data page only the ISP test points. Each item holds its node's id in
// column 0 under Qt::UserRole.
namespace SignalChainTree {

inline constexpr int NodeIdRole = 0x0100; // Qt::UserRole
inline constexpr int ChainNode = 0;
inline constexpr int SignalLineNode = 10000;
inline constexpr int ChainCopyNode = 1000000;

// The root of the ISP test points, by its Chinese name: it names the chain in every interface language.
QString ispRootName();

// A node's name in the interface language, the ISP root's translated; a reference copy of a chain says so unless
// bare is set.
QString label(const SignalNode *node, bool bare = false);

// Loads the drawing's chain file when the drawing has one and holds no chain yet.
void loadChain(DrawingInfo &drawing);

// The chains' groups in tree order: the drawing's nodes are sorted in place; the roots are the drawing's own
// followed by the built-in circuit categories that the drawing has no root of the same name for; a root
// without nodes stands alone in its group.
QList<QList<SignalNode *>> chainGroups(DrawingInfo &drawing);

enum class Chains { All, IspTestPoints };
struct Options
{
    Chains chains = Chains::All;
    bool expandParents = false; // every item that is looked at as a parent is expanded
};

// Adds the chain of one group; null when the group has no chain root (of the kind asked for). A circuit tree,
// when given, receives {"signalRoot": chain label, "signalNode": [branch labels]} for a chain whose label
// holds no "*".
QTreeWidgetItem *addChain(
    QTreeWidget *tree, QList<SignalNode *> group, const Options &options, QJsonArray *circuitTree = nullptr);

// Every chain of the drawing; returns how many top-level items were added.
int build(QTreeWidget *tree, DrawingInfo &drawing, const Options &options, QJsonArray *circuitTree = nullptr);

// The first node of the drawing with that id, or null.
SignalNode *node(const DrawingInfo &drawing, int id);
SignalNode *node(const DrawingInfo &drawing, const QTreeWidgetItem *item, int column = 0);

} // namespace SignalChainTree

// The names of the pins, parts and nets that signal lines list, and the one rule by which pages locate them.
struct SignalNames
{
    QStringList pins;
    QStringList parts;
    QStringList nets;

    // The names of every line of the drawing whose key is the line key, by the line's kind.
    void addLine(const DrawingInfo &drawing, const QString &lineKey);
    // The lines of a signal-line node; other nodes add nothing.
    void addNode(const DrawingInfo &drawing, const SignalNode *node);

    // Nets alone, parts alone or pins alone are located as such; anything else (several kinds, or none)
    // together. Nothing happens without a view.
    void locate(InteractiveView *view) const;
};

namespace SignalChainTree {

// What a click on an item locates: the item, each child that has no children and the children of the others.
QList<QTreeWidgetItem *> clickedItems(QTreeWidgetItem *item);
// The names of the signal lines of those items.
SignalNames clickedNames(const DrawingInfo &drawing, QTreeWidgetItem *item);
// A click on an item: a chain's item opens or closes, and the lines below the item are located in the view.
// The node of the item, or null.
const SignalNode *click(const DrawingInfo &drawing, QTreeWidgetItem *item, int column);

} // namespace SignalChainTree
