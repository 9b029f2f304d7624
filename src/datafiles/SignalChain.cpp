#include "datafiles/SignalChain.h"

#include "core/LoginInfo.h"
#include "core/ReferenceTables.h"
#include "core/TextUtils.h"
#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/PackageLoader.h"

#include <algorithm>
#include <memory>
#include <vector>

bool SignalBase::setModel(const QString &modelName)
{
    account = CKolFunction::loginInfo.userId;
    accountType = CKolFunction::loginInfo.accountType;
    brandCode = CKolFunction::getTopCategoryCode(modelName);
    model = modelName;
    return true;
}

SignalLine::SignalLine(const QString &chinese, const QString &english, const QString &modelName)
    : keyName(chinese), chineseName(chinese), englishName(english)
{
    model = modelName;
}

SignalClass::SignalClass(const QString &chinese, const QString &english, const QString &modelName)
    : chineseName(chinese), englishName(english), keyName(chinese)
{
    recordType = 1;
    model = modelName;
}

SignalNode::SignalNode()
{
    recordType = 3;
}

bool SignalNode::setModel(const QString &modelName)
{
    counter1 = 0;
    counter2 = 0;
    return SignalBase::setModel(modelName);
}

bool SignalNode::setNode(const QString &name, const QString &secondName, const QString &text1, const QString &text2,
    int a, int b, const QString &modelName, bool withValues)
{
    const QString first = name.trimmed();
    const QString second = secondName.trimmed();
    if (first.isEmpty() || second.isEmpty())
        return false;
    setModel(modelName);
    chineseName = first;
    englishName = second;
    QString key;
    if (withValues) {
        valueB = b;
        valueA = a;
        valueText1 = text1;
        valueText2 = text2;
        key = accountType == 0 ? QStringLiteral("%1~%2~%3~%4").arg(modelName, QStringLiteral("0"), first, valueText1)
                               : QStringLiteral("%1~%2~%3~%4").arg(modelName, first, account, valueText1);
    } else {
        valueA = valueB = 0;
        key = accountType == 0 ? QStringLiteral("%1~%2~%3").arg(modelName, QStringLiteral("0"), first)
                               : QStringLiteral("%1~%2~%3").arg(modelName, first, account);
    }
    id = CKolFunction::md5OfString(key);
    if (!withValues)
        valueText1 = id;
    return true;
}

QList<SignalNode *> g_circuitCategoryNodes;

namespace CKolFunction {

void fillCircuitCategoryNodes()
{
    if (!g_circuitCategoryNodes.isEmpty())
        return;
    const auto add = [](const QString &chinese, const QString &english) {
        auto *node = new SignalNode;
        node->nodeGroup = 1100;
        node->setNode(chinese, english, QString(), QString(), 0, 0, QString(), false);
        g_circuitCategoryNodes.append(node);
    };
    for (const CircuitCategory &category : std::as_const(g_circuitCategories))
        add(category.nameZh, category.nameEn);
    // The ISP test points: the flash-data page looks for this root by its name in every interface language.
    add(QStringLiteral("ISP测试点"), QStringLiteral("ISP测试点"));
}

bool compareFunctionEntries(const SignalNode *a, const SignalNode *b)
{
    if (a->valueB != b->valueB)
        return a->valueB < b->valueB;
    if (a->valueText1 == b->valueText1)
        return a->valueA < b->valueA;
    return a->chineseName < b->chineseName;
}

bool compareFunctionEntriesByOrder(const SignalNode *a, const SignalNode *b)
{
    return a->valueA < b->valueA;
}

bool compareFunctionEntriesBySecondOrder(const SignalNode *a, const SignalNode *b)
{
    return a->nodeGroup < b->nodeGroup;
}

} // namespace CKolFunction

namespace {

using PackageFormat::Width;

// Smallest encoded sizes, so that counts the data cannot hold fail before anything is made.
constexpr qsizetype MinLineSize = 8 + 12 * 2 + 4;
constexpr qsizetype MinClassSize = 4 + 11 * 2 + 4;
constexpr qsizetype MinNodeSize = 24 + 15 * 2;

void readLine(PackageReader &in, SignalLine &line)
{
    line.accountType = in.i32();
    line.lineValue = in.i32();
    for (QString *field : {&line.account, &line.baseText, &line.brandCode, &line.model, &line.id, &line.keyName})
        in.guardedS16(*field);
    in.guardedS16(line.chineseName, PackageReader::Gbk);
    for (QString *field : {&line.englishName, &line.extra3, &line.extra4, &line.extra6, &line.extra5})
        in.guardedS16(*field);
    line.netNames = in.s16List();
}

} // namespace

namespace CKolFileRW {

bool hasLightningLine(const DrawingInfo &drawing)
{
    return std::any_of(drawing.signalLines.cbegin(), drawing.signalLines.cend(),
        [](const SignalLine *line) { return line->englishName == QLatin1String("USB data positive 2"); });
}

QString uncompressJmsg(DrawingInfo &drawing)
{
    FunctionTrace trace(QStringLiteral("CKolFileRW::uncompressJmsg"));
    drawing.usbDataPositive2 = false;
    const auto path = dataFilePath(drawing.signalChainName + QStringLiteral(".jmsg"));
    if (!path)
        return QStringLiteral("没有信号链文件");
    const LoadedPackage package = loadPackage(Package::SignalChain, *path);
    switch (package.failure) {
    case LoadFailure::None:
        break;
    case LoadFailure::Missing:
        return QStringLiteral("没有信号链文件");
    case LoadFailure::BadMagic:
        return QStringLiteral("信号链文件版本有误");
    default:
        return QStringLiteral("信号链文件数据校验失败");
    }
    const QString model = package.body->header.value(QLatin1String("model")).toString();
    PackageReader in = package.body->records();
    std::vector<std::unique_ptr<SignalLine>> lines;
    std::vector<std::unique_ptr<SignalClass>> classes;
    std::vector<std::unique_ptr<SignalNode>> nodes;
    std::vector<QStringList> memberIds;
    qint32 count = in.count(Width::Int32, MinLineSize);
    for (qint32 i = 0; i < count && in.ok(); ++i) {
        auto line = std::make_unique<SignalLine>(QStringLiteral("xx"), QStringLiteral("xx"), model);
        readLine(in, *line);
        lines.push_back(std::move(line));
    }
    count = in.count(Width::Int32, MinClassSize);
    for (qint32 i = 0; i < count && in.ok(); ++i) {
        auto signalClass = std::make_unique<SignalClass>(QStringLiteral("xx"), QStringLiteral("xx"), model);
        signalClass->accountType = in.i32();
        signalClass->account = in.s16();
        signalClass->baseText = in.s16();
        signalClass->brandCode = in.s16();
        signalClass->model = in.s16();
        signalClass->id = in.s16();
        signalClass->chineseName = in.s16g();
        signalClass->englishName = in.s16();
        signalClass->note = in.s16g();
        signalClass->extra1 = in.s16();
        signalClass->extra2 = in.s16();
        signalClass->extra3 = in.s16();
        memberIds.push_back(in.s16List());
        classes.push_back(std::move(signalClass));
    }
    count = in.count(Width::Int32, MinNodeSize);
    for (qint32 i = 0; i < count && in.ok(); ++i) {
        auto node = std::make_unique<SignalNode>();
        for (int *field :
            {&node->accountType, &node->valueB, &node->numberC, &node->valueA, &node->nodeId, &node->nodeGroup})
            *field = in.i32();
        node->account = in.s16();
        node->baseText = in.s16();
        node->brandCode = in.s16();
        node->model = in.s16();
        node->textA = in.s16();
        node->chineseName = in.s16g();
        for (QString *field : {&node->englishName, &node->valueText2, &node->textB, &node->valueText1, &node->id,
                 &node->textC, &node->textD, &node->textE, &node->textF})
            *field = in.s16();
        nodes.push_back(std::move(node));
    }
    if (!in.ok())
        return QStringLiteral("信号链文件数据校验失败");
    for (auto &line : lines)
        drawing.signalLines.append(line.release());
    drawing.usbDataPositive2 = hasLightningLine(drawing);
    for (size_t c = 0; c < classes.size(); ++c) {
        for (const QString &id : memberIds[c]) {
            for (SignalLine *line : std::as_const(drawing.signalLines)) {
                if (line->id == id) {
                    classes[c]->lines.append(line);
                    break;
                }
            }
        }
        drawing.signalClasses.append(classes[c].release());
    }
    for (auto &node : nodes)
        drawing.signalNodes.append(node.release());
    return QString();
}

} // namespace CKolFileRW
