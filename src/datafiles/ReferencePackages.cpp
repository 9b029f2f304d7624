#include "datafiles/ReferencePackages.h"

#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "datafiles/PackageLoader.h"

QList<FENNIKData> g_fennikDataList;
QList<HardDiskModel> g_hardDiskModels;
QHash<QString, QString> g_modelParts;

void FENNIKData::initData()
{
    if (!items.isEmpty())
        return;
    qsizetype open = text.indexOf(u'@');
    while (open >= 0) {
        const qsizetype close = text.indexOf(u'@', open + 1);
        if (close < 0)
            break;
        FENNIKDataItem item;
        item.segment = text.mid(open + 1, close - open - 1);
        items.append(item);
        open = close;
    }
}

namespace {

// A missing table is no error: the page simply shows nothing. One that is there but does not open is.
std::optional<QByteArray> textTable(Package package, bool &result)
{
    const LoadedPackage loaded = loadPackage(package, *dataFilePath(packageFileName(package)));
    result = loaded.failure == LoadFailure::Missing;
    if (!loaded)
        return std::nullopt;
    return loaded.body->data;
}

} // namespace

namespace CKolFileRW {

bool uncompressFENNIKDatas(QList<FENNIKData> &list)
{
    QString traceName = QStringLiteral("CKolFileRW::uncompressFENNIKDatas");
    FunctionTrace trace(traceName);
    if (!list.isEmpty())
        return true;
    const LoadedPackage package = loadPackage(Package::TesterData, *dataFilePath(packageFileName(Package::TesterData)));
    if (!package)
        return false;
    PackageReader in = package.body->records();
    QList<FENNIKData> read;
    const qint32 count = in.count(PackageFormat::Width::UInt16, 4);
    for (qint32 i = 0; i < count && in.ok(); ++i) {
        FENNIKData data;
        data.model = in.s16();
        data.text = in.s16();
        read.append(data);
    }
    if (in.ok())
        list.append(read);
    return false;
}

bool uncompressHardDiskModelQueryFile()
{
    QString traceName = QStringLiteral("CKolFileRW::uncompressHardDiskModelQueryFile");
    FunctionTrace trace(traceName);
    bool result = false;
    const auto text = textTable(Package::StorageChips, result);
    if (!text)
        return result;
    for (const QByteArray &line : text->split('\n')) {
        const QStringList fields = QString::fromUtf8(line).split(u';');
        if (fields.size() < 9) // an empty last line, or a damaged one
            continue;
        HardDiskModel model {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], fields[7],
            fields[8].split(u'|', Qt::SkipEmptyParts)};
        g_hardDiskModels.append(model);
    }
    return true;
}

bool uncompressModelPartFile()
{
    QString traceName = QStringLiteral("CKolFileRW::uncompressModelPartFile");
    FunctionTrace trace(traceName);
    bool result = false;
    const auto text = textTable(Package::ModelParts, result);
    if (!text)
        return result;
    for (const QString &item : QString::fromUtf8(*text).split(u';')) {
        const QStringList parts = item.split(u'|');
        if (parts.size() == 2 && !parts[0].isEmpty() && !parts[1].isEmpty())
            g_modelParts.insert(parts[0], parts[1]);
    }
    return true;
}

} // namespace CKolFileRW
