#pragma once

#include "datafiles/DrawingInfo.h"

#include <QHash>
#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

// One entry of a catalogue as a node of its tree: a drawing until another entry is attached to it, then a
// folder.
class CatalogueNode
{
public:
    // The node types that catalogue items carry in their first data role. A manual document is an item only:
    // the server lists a manual folder's documents when the folder is first clicked.
    enum Type : int { ManualDocument = -1, Folder = 1, Drawing = 2 };

    int type = Drawing;
    QString name; // the text shown
    QString code; // the entry's node code, such as "08000026"
    QString nameKey; // the key into the catalogue's translation table
    QList<CatalogueNode *> children; // in the order of their entries
    CatalogueNode *parent = nullptr; // null for the root and for nodes not attached
    int index = 0; // the entry's position in its list: the drawing number for the main catalogue

    const QString &getName() const { return name; }
    int getIndex() const { return index; }
    int getType() const { return type; }

private:
    friend class CatalogueNodes;
    size_t m_entry = 0; // position of the entry in the list it was built from
};

// The nodes of one catalogue list, one per entry, linked under the entry whose display name is "root". An
// entry whose parent code names no node is dropped together with every node already attached below it, and so
// is every later entry that names a dropped node as its parent. Without a root entry nothing is linked under
// it and the tree is empty. Of several entries with one code, the first is the one that children and look-ups
// by code find.
class CatalogueNodes
{
public:
    enum class Kind {
        Main, // a node becomes a folder when another is attached to it
        Help, // every node but the root is a folder
    };

    // Builds the nodes of the list, naming each with label; replaces what was built before.
    void build(const DrawingList &entries, Kind kind, const std::function<QString(const DrawingInfo &)> &label);

    CatalogueNode *root() const { return m_root; }
    // The node of the entry at that position; null when it was dropped or lies outside the list.
    CatalogueNode *atEntry(qsizetype position) const;
    // The first node with the code; null when there is none or it was dropped.
    CatalogueNode *withCode(const QString &code) const { return m_byCode.value(code); }

private:
    void drop(CatalogueNode *node);

    std::deque<CatalogueNode> m_nodes; // owns the nodes; a deque never moves what it holds
    std::vector<CatalogueNode *> m_byEntry;
    QHash<QString, CatalogueNode *> m_byCode;
    CatalogueNode *m_root = nullptr;
};
