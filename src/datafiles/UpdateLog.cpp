#include "datafiles/UpdateLog.h"

#include "core/AppIdentity.h"
#include "core/Edition.h"
#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "core/network/FileDownload.h"
#include "datafiles/DownloadCheck.h"
#include "datafiles/Inflation.h"
#include "datafiles/PackageLoader.h"
#include "datafiles/PackageRefresh.h"

#include <QFile>

namespace CKolFileRW {

QList<UpdateLogEntry> parseUpdateLog(const QByteArray &data)
{
    QList<UpdateLogEntry> entries;
    qsizetype lastClose = 0;
    qsizetype lastOpen = 0;
    QString title;
    const qsizetype last = data.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        if (data[i] == '[' || i == last) {
            if (lastClose < i) {
                entries.append({title, QString::fromUtf8(data.mid(lastClose + 1, i - 1 - lastClose))});
                title.clear();
            }
            lastOpen = i;
        } else if (data[i] == ']') {
            lastClose = i;
        }
        if (lastOpen < lastClose) {
            title = QString::fromUtf8(data.mid(lastOpen, lastClose - lastOpen + 1));
            lastOpen = lastClose;
        }
    }
    return entries;
}

QString updateLogFileName(int languageKind)
{
    const QString language = languageKind == 0 ? QStringLiteral("EN")
        : languageKind == 1                    ? QStringLiteral("CN")
                                               : QStringLiteral("TR");
    return CKolFunction::getEdition() == 2 ? QStringLiteral("kolPcb%1car.log").arg(language)
                                           : QStringLiteral("kolPcb%1.log").arg(language);
}

bool uncompressPcbUpdateLog(int languageKind, QList<UpdateLogEntry> &entries)
{
    QString traceName = QStringLiteral("CKolFileRW::uncompressPcbUpdateLog");
    FunctionTrace trace(traceName);
    const QString name = updateLogFileName(languageKind);
    const QString path = *dataFilePath(name);
    if (!QFile::exists(path)) {
        // With no address and no version this is the common-file address, through the proxy when one is set.
        const auto fetch = [name] {
            return CKolFunction::downloadDataFile(
                QString(), g_dataFolder, name, QString(), DownloadCheck::forFile(name));
        };
        if (onGuiThread()) {
            if (PackageArrivals::instance().fetch(name, fetch))
                CKolFunction::sendErrorLog(QStringLiteral("下载数据更新文件（后台）"));
            return false;
        }
        CKolFunction::sendErrorLog(QStringLiteral("下载数据更新文件"));
        fetch();
    }
    QByteArray bytes;
    if (readDataFile(path, bytes) != LoadFailure::None)
        return false;
    QFile::remove(path);
    const QByteArray text = inflateZlibStream(bytes, Inflated::UpdateLog);
    if (text.isEmpty()) {
        CKolFunction::sendErrorLog(path + QStringLiteral("解压失败"));
        return false;
    }
    entries.append(parseUpdateLog(text));
    return true;
}

} // namespace CKolFileRW
