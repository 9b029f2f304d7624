#pragma once

#include "datafiles/DrawingInfo.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

struct FENNIKData;
struct PartSpecInfo;

// Hashed look-ups of a catalogue list by code, name key and parent code, each keeping the list's order, so
// that every answer is the first match a scan of the list would give.
class CatalogueIndex
{
public:
    explicit CatalogueIndex(const DrawingList &nodes);

    // Position of the first node with the code, or -1.
    int firstWithCode(const QString &code) const;
    // Positions of the nodes with the name key, and of the children of a code, in list order; the function
    // returns true to stop.
    template<typename F> void forEachWithNameKey(const QString &nameKey, F f) const
    {
        for (int i = m_firstByName.value(nameKey, -1); i >= 0; i = m_nextByName[size_t(i)]) {
            if (f(i))
                return;
        }
    }
    template<typename F> void forEachChildOf(const QString &code, F f) const
    {
        for (int i = m_firstChild.value(code, -1); i >= 0; i = m_nextChild[size_t(i)]) {
            if (f(i))
                return;
        }
    }
    // Position of the parent of the first node named so that has one, or -1.
    int parentOfName(const QString &nameKey) const;

    size_t size() const { return m_size; }
    // Whether the index still describes the list: nothing removed since it was built and nothing appended.
    bool describes(const DrawingList &nodes) const { return m_size == nodes.size() && m_removals == nodes.removals(); }

private:
    size_t m_size = 0;
    size_t m_removals = 0;
    const DrawingList *m_nodes = nullptr;
    // Heads of chains through the list: one hash entry per key and one link per node, nothing more.
    QHash<QString, int> m_firstByCode;
    QHash<QString, int> m_firstByName;
    QHash<QString, int> m_firstChild;
    std::vector<int> m_nextByName;
    std::vector<int> m_nextChild;
};

// The index of CKolFunction::nodeInfos, rebuilt when the list has changed. The catalogue is read at start-up on
// the GUI thread before any worker runs; after that the list and its index are only read.
const CatalogueIndex &catalogueIndex();

namespace CKolFunction {

int getParentNodeIndex(int position);
DrawingInfo getParentNodeByNodeName(const QString &nameKey);
QString getTopCategoryCode(const QString &nameKey);
// 1001 ... 6001 by the top category, 0 for none.
int getCategoryType(const QString &nameKey);
int GetMotherBoardIndexByModel(const QString &model);
void GetChargingCircuit(QList<SignalNode *> &nodes, const DrawingInfo &drawing);
void buildHelpNodePath(int position);
FENNIKData *getFENNIKData(const QString &model);
bool findPartSpec(PartSpecInfo &out, const QString &deviceName, const QString &model, int deviceType);

} // namespace CKolFunction
