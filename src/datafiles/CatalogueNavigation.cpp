#include "datafiles/CatalogueNavigation.h"

#include "core/Edition.h"
#include "core/base/Log.h"
#include "datafiles/BusData.h"
#include "datafiles/CatalogueFiles.h"
#include "datafiles/PartSpecs.h"
#include "datafiles/ReferencePackages.h"
#include "datafiles/SignalChain.h"

#include <QCoreApplication>
#include <QMutex>

#include <algorithm>
#include <memory>

namespace {

struct CategoryTypeRow
{
    int type;
    std::initializer_list<const char *> codes;
};

const CategoryTypeRow CategoryTypes[] = {
    {1001,
        {"08000002", "08000292", "08000305", "08000312", "08000426", "08000325", "08001480", "08001481", "08000653",
            "08004291", "08000889", "08000942", "08002776", "08003301"}},
    {2001, {"08000003", "08002285", "08002284", "08002050", "08004203"}},
    {3001, {"08001929", "08000848"}},
    {4001, {"08004564"}},
    {5001, {"08000938"}},
    {6001, {"08005092"}},
};

// The top category above the node named so: the climb starts at its parent. A cycle in the parent links
// ends the climb after as many steps as the list has nodes.
int topCategoryPosition(const QString &nameKey)
{
    if (nameKey.isEmpty())
        return -1;
    const CatalogueIndex &index = catalogueIndex();
    const DrawingList &nodes = CKolFunction::nodeInfos;
    QString current = nameKey;
    for (size_t steps = 0; steps <= index.size(); ++steps) {
        const int parent = index.parentOfName(current);
        if (parent < 0)
            return -1;
        if (nodes[size_t(parent)].parentCode == QLatin1String(CatalogueRootCode))
            return parent;
        current = nodes[size_t(parent)].nameKey;
    }
    return -1;
}

} // namespace

CatalogueIndex::CatalogueIndex(const DrawingList &nodes)
    : m_size(nodes.size())
    , m_removals(nodes.removals())
    , m_nodes(&nodes)
    , m_nextByName(nodes.size(), -1)
    , m_nextChild(nodes.size(), -1)
{
    m_firstByCode.reserve(qsizetype(nodes.size()));
    m_firstByName.reserve(qsizetype(nodes.size()));
    QHash<QString, int> lastByName;
    QHash<QString, int> lastChild;
    lastByName.reserve(qsizetype(nodes.size()));
    const auto link = [](QHash<QString, int> &first, QHash<QString, int> &last, std::vector<int> &next,
                          const QString &key, int position) {
        auto tail = last.find(key);
        if (tail == last.end()) {
            first.insert(key, position);
            last.insert(key, position);
        } else {
            next[size_t(*tail)] = position;
            *tail = position;
        }
    };
    for (size_t i = 0; i < nodes.size(); ++i) {
        const DrawingInfo &node = nodes[i];
        if (!m_firstByCode.contains(node.code))
            m_firstByCode.insert(node.code, int(i));
        link(m_firstByName, lastByName, m_nextByName, node.nameKey, int(i));
        link(m_firstChild, lastChild, m_nextChild, node.parentCode, int(i));
    }
}

int CatalogueIndex::firstWithCode(const QString &code) const
{
    return m_firstByCode.value(code, -1);
}

int CatalogueIndex::parentOfName(const QString &nameKey) const
{
    int parent = -1;
    forEachWithNameKey(nameKey, [&](int position) {
        parent = firstWithCode((*m_nodes)[size_t(position)].parentCode);
        return parent >= 0;
    });
    return parent;
}

const CatalogueIndex &catalogueIndex()
{
    static QMutex mutex;
    static std::unique_ptr<CatalogueIndex> index;
    QMutexLocker lock(&mutex);
    if (!index || !index->describes(CKolFunction::nodeInfos))
        index = std::make_unique<CatalogueIndex>(CKolFunction::nodeInfos);
    return *index;
}

void DrawingInfo::resolveParentNode()
{
    const int parent = catalogueIndex().firstWithCode(parentCode);
    if (parent < 0)
        return;
    parentIndex = CKolFunction::nodeInfos[size_t(parent)].index;
    parentNameKey = CKolFunction::nodeInfos[size_t(parent)].nameKey;
}

void DrawingInfo::addSourceTags()
{
    if (!sourceTags.isEmpty())
        return;
    const auto holds = [this](const QList<CKolBusDataName *> &list) {
        return std::any_of(list.cbegin(), list.cend(), [this](const CKolBusDataName *entry) {
            return entry->modelKey == parentNameKey && !entry->records.isEmpty();
        });
    };
    if (holds(g_busOther.personal))
        sourceTags.append(BusSources::personal());
    if (holds(g_busOther.official))
        sourceTags.append(BusSources::official());
    if (holds(g_busOther.contributor))
        sourceTags.append(BusSources::contributor());
}

namespace CKolFunction {

int getParentNodeIndex(int position)
{
    if (position < 0 || size_t(position) >= nodeInfos.size())
        return -1;
    const int parent = catalogueIndex().firstWithCode(nodeInfos[size_t(position)].parentCode);
    if (parent >= 0)
        FunctionTrace trace(QStringLiteral("parent NodeName:%1").arg(nodeInfos[size_t(parent)].nameKey));
    return parent;
}

DrawingInfo getParentNodeByNodeName(const QString &nameKey)
{
    FunctionTrace trace(QStringLiteral("CKolFunction::getParentNodeByNodeName"));
    const int parent = catalogueIndex().parentOfName(nameKey);
    return parent < 0 ? DrawingInfo() : nodeInfos[size_t(parent)];
}

QString getTopCategoryCode(const QString &nameKey)
{
    const int top = topCategoryPosition(nameKey);
    return top < 0 ? QString() : nodeInfos[size_t(top)].code;
}

int getCategoryType(const QString &nameKey)
{
    const QString code = getTopCategoryCode(nameKey);
    if (code.isEmpty())
        return 0;
    for (const CategoryTypeRow &row : CategoryTypes) {
        for (const char *rowCode : row.codes) {
            if (code == QLatin1String(rowCode))
                return row.type;
        }
    }
    return 0;
}

int GetMotherBoardIndexByModel(const QString &model)
{
    FunctionTrace trace(QStringLiteral("CKolFunction::GetMotherBoardIndexByModel"));
    const CatalogueIndex &index = catalogueIndex();
    int found = -1;
    for (const char *mark : {"mother", "_BOARD"}) {
        index.forEachWithNameKey(model, [&](int modelPosition) {
            index.forEachChildOf(nodeInfos[size_t(modelPosition)].code, [&](int child) {
                if (nodeInfos[size_t(child)].nameKey.contains(QLatin1String(mark)))
                    found = nodeInfos[size_t(child)].index;
                return found >= 0;
            });
            return found >= 0;
        });
        if (found >= 0)
            return found;
    }
    return -1;
}

void GetChargingCircuit(QList<SignalNode *> &out, const DrawingInfo &drawing)
{
    FunctionTrace trace(QStringLiteral("CKolFunction::GetChargingCircuitwhile"));
    const QString wanted = pickByLanguage(QStringLiteral("充电电路"), QStringLiteral("Charging circuit"));
    const SignalNode *circuit = nullptr;
    for (auto it = drawing.signalNodes.crbegin(); it != drawing.signalNodes.crend() && !circuit; ++it) {
        if (pickByLanguage((*it)->chineseName, (*it)->englishName) == wanted)
            circuit = *it;
    }
    if (!circuit)
        return;
    for (SignalNode *node : drawing.signalNodes) {
        if (node != circuit && node->valueText1 == circuit->valueText1)
            out.append(node);
    }
    std::sort(out.begin(), out.end(), [](const SignalNode *a, const SignalNode *b) { return a->valueA < b->valueA; });
}

void buildHelpNodePath(int position)
{
    if (position < 0 || size_t(position) >= nodeInfosHelp.size())
        return;
    const CatalogueIndex index(nodeInfosHelp);
    QString path;
    int current = position;
    // A cycle in the parent links ends the walk after as many steps as the list has nodes.
    for (size_t steps = 0; steps < nodeInfosHelp.size(); ++steps) {
        current = index.firstWithCode(nodeInfosHelp[size_t(current)].parentCode);
        if (current < 0)
            break;
        const QString &name = nodeInfosHelp[size_t(current)].displayName;
        path = path.isEmpty() ? name : name + u'\\' + path;
    }
    nodeInfosHelp[size_t(position)].docName = path;
}

FENNIKData *getFENNIKData(const QString &model)
{
    CKolFileRW::uncompressFENNIKDatas(g_fennikDataList);
    for (FENNIKData &data : g_fennikDataList) {
        if (data.model == model) {
            data.initData();
            return &data;
        }
    }
    return nullptr;
}

bool findPartSpec(PartSpecInfo &out, const QString &deviceName, const QString &model, int deviceType)
{
    if (deviceType < 0 || deviceType >= PartDeviceTypeCount)
        return false;
    for (const PartSpecInfo &record : std::as_const(g_partSpecTables[size_t(deviceType)].records)) {
        if (record.model == model && record.deviceName == deviceName) {
            out = record;
            return true;
        }
    }
    return false;
}

} // namespace CKolFunction
