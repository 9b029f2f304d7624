#include "catalogue/CatalogueNode.h"

namespace {

// The display name that marks the root entry of a catalogue.
const QString RootName = QStringLiteral("root");

} // namespace

void CatalogueNodes::build(
    const DrawingList &entries, Kind kind, const std::function<QString(const DrawingInfo &)> &label)
{
    m_nodes.clear();
    m_byEntry.clear();
    m_byCode.clear();
    m_root = nullptr;
    m_byEntry.reserve(entries.size());
    m_byCode.reserve(qsizetype(entries.size()));
    for (const DrawingInfo &entry : entries) {
        CatalogueNode &node = m_nodes.emplace_back();
        node.index = entry.index;
        node.code = entry.code;
        node.nameKey = entry.nameKey;
        node.name = label(entry);
        node.m_entry = m_byEntry.size();
        m_byEntry.push_back(&node);
        if (!m_byCode.contains(entry.code))
            m_byCode.insert(entry.code, &node);
    }
    // Children may come before their parents in the list, so linking is a second pass.
    for (size_t i = 0; i < entries.size(); ++i) {
        const DrawingInfo &entry = entries[i];
        CatalogueNode *node = m_byEntry[i];
        if (entry.displayName == RootName) {
            m_root = node;
            continue;
        }
        if (kind == Kind::Help)
            node->type = CatalogueNode::Folder;
        CatalogueNode *parent = m_byCode.value(entry.parentCode);
        if (!parent) {
            drop(node);
            continue;
        }
        parent->type = CatalogueNode::Folder;
        parent->children.append(node);
        node->parent = parent;
    }
}

CatalogueNode *CatalogueNodes::atEntry(qsizetype position) const
{
    if (position < 0 || size_t(position) >= m_byEntry.size())
        return nullptr;
    return m_byEntry[size_t(position)];
}

void CatalogueNodes::drop(CatalogueNode *node)
{
    // The nodes stay allocated until the next build, unreachable from the root; only the tables forget them.
    std::vector<CatalogueNode *> pending {node};
    while (!pending.empty()) {
        CatalogueNode *current = pending.back();
        pending.pop_back();
        auto byCode = m_byCode.find(current->code);
        if (byCode != m_byCode.end() && *byCode == current)
            *byCode = nullptr;
        m_byEntry[current->m_entry] = nullptr;
        for (CatalogueNode *child : std::as_const(current->children))
            pending.push_back(child);
    }
}
