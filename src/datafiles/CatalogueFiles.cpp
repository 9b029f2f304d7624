#include "datafiles/CatalogueFiles.h"

#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/PackageLoader.h"
#include "platform/AppFolder.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDevice>
#include <QLoggingCategory>

QList<MotherboardCode> g_motherboardCodes;
namespace CKolFunction {
DrawingList nodeInfos;
}
DrawingList nodeInfosHelp;
DrawingList g_manualDocuments;
QList<int> g_brandNodeIndexes;

// The header text and node count of a catalogue, for developers; off unless the category is switched on.
Q_LOGGING_CATEGORY(lcCatalogue, "klv.datafiles.catalogue", QtInfoMsg)

namespace {

using PackageFormat::Width;

// Top-level nodes that are categories rather than brands.
constexpr const char *NonBrandCodes[] = {"08003864", "08002147", "08002694", "08000026", "08000938", "08000384"};

bool isBrandNode(const DrawingInfo &node)
{
    if (node.parentCode != QLatin1String(CatalogueRootCode))
        return false;
    for (const char *code : NonBrandCodes) {
        if (node.code == QLatin1String(code))
            return false;
    }
    return true;
}

void traceOnce(const QString &name)
{
    QString traced = name;
    FunctionTrace trace(traced);
}

const QString Dashes = QStringLiteral("----------------------------------");

// Categories then nodes, appended in file order. Reads a whole list before it appends anything, so that a
// damaged package leaves the lists as they were.
bool readCatalogueRecords(
    PackageReader in, Width countWidth, QList<LanInfo> &lanInfos, DrawingList &nodes, bool markBrands)
{
    QList<LanInfo> categories;
    const qint32 categoryCount = in.count(countWidth, 8);
    for (qint32 i = 0; i < categoryCount && in.ok(); ++i) {
        LanInfo info;
        info.code = in.s16();
        info.chineseName = in.s16g();
        const qsizetype at = info.chineseName.indexOf(u'@');
        if (at >= 0)
            info.chineseName = info.chineseName.mid(at + 1);
        info.englishName = in.s16();
        info.otherName = in.s16();
        categories.append(info);
    }
    const qint32 nodeCount = in.count(countWidth, 16);
    qCDebug(lcCatalogue) << "nodeInfo count=" << nodeCount;
    // Nodes go straight into the list, which never moves an entry; a damaged record takes them out again.
    const size_t before = nodes.size();
    const qsizetype brandsBefore = g_brandNodeIndexes.size();
    for (qint32 i = 0; i < nodeCount && in.ok(); ++i) {
        DrawingInfo &node = nodes.emplace_back();
        node.code = in.s16();
        node.displayName = in.s16g();
        node.nameKey = in.s16();
        node.docName = in.s16();
        node.fileName = in.s16();
        node.parentCode = in.s16();
        node.kind = in.i32();
        node.index = qint32(nodes.size() - 1);
        if (markBrands && isBrandNode(node))
            g_brandNodeIndexes.append(node.index);
    }
    if (!in.ok()) {
        nodes.truncate(before);
        g_brandNodeIndexes.resize(brandsBefore);
        return false;
    }
    lanInfos.append(categories);
    return true;
}

// Parents by code, first match, through the hashed index.
void resolveParents(DrawingList &nodes)
{
    std::optional<CatalogueIndex> own;
    const CatalogueIndex &index = &nodes == &CKolFunction::nodeInfos ? catalogueIndex() : own.emplace(nodes);
    for (DrawingInfo &node : nodes) {
        const int parent = index.firstWithCode(node.parentCode);
        if (parent < 0)
            continue;
        node.parentIndex = nodes[size_t(parent)].index;
        node.parentNameKey = nodes[size_t(parent)].nameKey;
    }
}

// Adds owner read and write to a file that cannot be opened; false when even that fails.
bool makeOwnerReadable(const QString &path)
{
    return QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

namespace CKolFileRW {

bool uncompressKolLan(QList<LanInfo> &lanInfos, DrawingList &nodes)
{
    QString traceName = QStringLiteral("CKolFileRW::uncompressKolLan");
    FunctionTrace trace(traceName);
    const QString fileName = packageFileName(Package::Catalogue);
    const QString address
        = CKolFunction::getEdition() == 2 ? CKolFunction::loginInfo.car2MM4Url : CKolFunction::loginInfo.lang2MM4Url;
    if (!address.isEmpty())
        CKolFunction::sendErrorLog(address);
    QString path = *dataFilePath(fileName);
    CKolFunction::sendErrorLog(path);
    if (!QFile::exists(path)) {
        path = QDir::cleanPath(
            QStringLiteral("%1/../Resources/%2/%3").arg(Platform::applicationFolder(), g_dataFolder, fileName));
    }
    const LoadedPackage package = loadPackage(Package::Catalogue, path);
    switch (package.failure) {
    case LoadFailure::None:
        break;
    case LoadFailure::Empty:
    case LoadFailure::InflateFailed:
        // Removed so that the next update fetches it again; the tree cannot go on without a catalogue.
        QFile::remove(path);
        return false;
    case LoadFailure::BadMagic:
    case LoadFailure::BadTrailer:
        traceOnce(QStringLiteral("文件校验失败%1").arg(traceName) + Dashes);
        CKolFunction::sendErrorLog(
            package.failure == LoadFailure::BadMagic ? QStringLiteral("0008") : QStringLiteral("0009"));
        return false;
    default:
        return false;
    }
    qCDebug(lcCatalogue).noquote() << package.body->headerText;
    if (!readCatalogueRecords(package.body->records(), Width::UInt16, lanInfos, nodes, true))
        return false;
    resolveParents(nodes);
    uncompressMotherboardCode();
    return true;
}

bool uncompressCarHelp(QList<LanInfo> &lanInfos, DrawingList &nodes)
{
    QString traceName = QStringLiteral("CKolFileRW::uncompressCarHelp");
    FunctionTrace trace(traceName);
    if (CKolFunction::getEdition() != 2)
        return false;
    QElapsedTimer timer;
    timer.start();
    const QString path = *dataFilePath(packageFileName(Package::HelpCatalogue));
    CKolFunction::sendErrorLog(path);
    CKolFunction::sendErrorLog(QStringLiteral("0001"));
    if (!QFile::exists(path)) {
        CKolFunction::sendErrorLog(QStringLiteral("0002"));
        traceOnce(QStringLiteral("目录文件不存在"));
        CKolFunction::sendErrorLog(QStringLiteral("0004"));
        return false;
    }
    CKolFunction::sendErrorLog(QStringLiteral("0005"));
    const LoadedPackage package = loadPackage(Package::HelpCatalogue, path);
    bool result = false;
    switch (package.failure) {
    case LoadFailure::None:
        CKolFunction::sendErrorLog(QStringLiteral("0006"));
        result = readCatalogueRecords(package.body->records(), Width::Int32, lanInfos, nodes, false);
        break;
    case LoadFailure::Missing:
        CKolFunction::sendErrorLog(QStringLiteral("0010"));
        traceOnce(QStringLiteral("文件不存在%1").arg(traceName) + Dashes);
        break;
    case LoadFailure::OpenFailed:
        if (QFileInfo(path).isFile()) {
            if (!makeOwnerReadable(path)) {
                CKolFunction::sendErrorLog(QStringLiteral("0022"));
                QFile::remove(path);
                return false;
            }
            CKolFunction::sendErrorLog(QStringLiteral("0022success"));
            qDebug() << "Read-only attribute removed successfully.";
        } else {
            qDebug() << "File does not exist or is not a regular file.";
        }
        break;
    case LoadFailure::BadMagic:
    case LoadFailure::BadTrailer:
        CKolFunction::sendErrorLog(QStringLiteral("0006"));
        traceOnce(QStringLiteral("文件校验失败%1").arg(traceName) + Dashes);
        CKolFunction::sendErrorLog(
            package.failure == LoadFailure::BadMagic ? QStringLiteral("0008") : QStringLiteral("0009"));
        break;
    default:
        CKolFunction::sendErrorLog(QStringLiteral("0006"));
        break;
    }
    CKolFunction::sendErrorLog(
        QStringLiteral("%1耗时%2毫秒").arg(QStringLiteral("uncompressCarHelp")).arg(timer.elapsed()));
    return result;
}

bool uncompressMotherboardCode()
{
    QString traceName = QStringLiteral("CKolFileRW::uncompressMotherboardCode");
    FunctionTrace trace(traceName);
    const QString path = *dataFilePath(packageFileName(Package::MotherboardCodes));
    const LoadedPackage package = loadPackage(Package::MotherboardCodes, path);
    bool result = false;
    switch (package.failure) {
    case LoadFailure::None: {
        PackageReader in = package.body->records();
        QList<MotherboardCode> codes;
        const qint32 count = in.count(Width::Int32, 4);
        for (qint32 i = 0; i < count && in.ok(); ++i) {
            MotherboardCode code;
            code.boardName = in.s16();
            code.boardCode = in.s16();
            codes.append(code);
        }
        if (!in.ok())
            return false;
        g_motherboardCodes = codes;
        result = true;
        break;
    }
    case LoadFailure::Missing:
        traceOnce(QStringLiteral("文件不存在%1").arg(traceName) + Dashes);
        break;
    case LoadFailure::OpenFailed:
        break;
    case LoadFailure::BadMagic:
    case LoadFailure::BadTrailer:
        traceOnce(QStringLiteral("文件校验失败%1").arg(traceName) + Dashes);
        return false;
    default:
        return false;
    }
    // Board nodes get their code, ignoring case; of several codes for one board the last counts.
    QHash<QString, qsizetype> lastByBoard;
    for (qsizetype i = 0; i < g_motherboardCodes.size(); ++i)
        lastByBoard.insert(g_motherboardCodes.at(i).boardName.toUpper(), i);
    for (DrawingInfo &node : CKolFunction::nodeInfos) {
        if (!node.nameKey.contains(QLatin1String("mother")))
            continue;
        const auto code = lastByBoard.constFind(node.parentNameKey.toUpper());
        if (code != lastByBoard.cend())
            node.boardCodeText = g_motherboardCodes.at(*code).boardCode + u'@' + CKolFunction::getLanName(node.nameKey);
    }
    return result;
}

} // namespace CKolFileRW
