#include "server/updates/DataFileCheck.h"

#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/TextUtils.h"
#include "core/base/Deployment.h"
#include "core/base/Log.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/PlainFiles.h"
#include "platform/AppFolder.h"
#include "server/rest/ServerLog.h"
#include "server/updates/CKolDlgUpdateFile.h"
#include "widgets/dialogs/MsgBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include <optional>

namespace CKolFunction {

namespace {

const QLatin1String CustomerPrefix("IDS_KCustomized_");

// A counted document is present when it is larger than this.
constexpr qint64 PresentSize = 200;

struct CustomerGroup
{
    const Deployment::Setting &drawings;
    std::initializer_list<int> accountTypes;
};

const CustomerGroup CustomerGroups[] = {
    {Deployment::Lists::FirstCustomerDrawings, {0, 5, 99, 100}},
    {Deployment::Lists::SecondCustomerDrawings, {0, 6, 99, 100}},
};

// One file of a drawing's data, looked up in both version indexes and queued when it is missing or
// outdated. The old copy stays until the download has replaced it with a whole new one.
class FileSteps
{
public:
    FileSteps(QString &traceName, QList<ZebUpgradeFile> &files) : m_traceName(traceName), m_files(files) { }

    // Whether the server offers the file.
    bool step(const QString &fileName, const char *mark, bool counted)
    {
        QString serverVersion;
        if (!findFileVersion(fileName, serverVersion, g_serverFileVersionIndex))
            return false;
        m_traceName += QLatin1String(mark);
        QString localVersion;
        findFileVersion(fileName, localVersion, g_localFileVersions);
        const QString path = QStringLiteral("%1/%2/%3").arg(Platform::applicationFolder(), g_dataFolder, fileName);
        const bool exists = QFileInfo::exists(path);
        const qint64 size = CKolFileRW::getFileSize(path);
        if (counted && exists && size > PresentSize)
            --m_presence;
        if (serverVersion.compare(localVersion, Qt::CaseInsensitive) != 0 || size < PresentSize || !exists) {
            sendErrorLog(QStringLiteral("有新版本文件: %1\n").arg(fileName));
            ZebUpgradeFile file;
            file.fileName = fileName;
            file.folder = g_dataFolder;
            file.version = serverVersion;
            file.localVersion = localVersion;
            file.wanted = true;
            m_files.append(file);
        }
        return true;
    }

    int presence() const { return m_presence; }

private:
    QString &m_traceName;
    QList<ZebUpgradeFile> &m_files;
    int m_presence = 0;
};

// The two documents of a drawing that opens as documents: rows of the catalogue that are no board.
void documentSteps(DrawingInfo &d, FileSteps &steps, bool pictureBoardFirst, const QString &secondName,
    bool secondKnown, const char *firstMark, const char *secondMark)
{
    d.hasFirstDocument = true;
    d.hasSecondDocument = true;
    bool pictureBoard = false;
    if (pictureBoardFirst) {
        d.firstDocumentName = d.nameKey;
        pictureBoard = steps.step(d.nameKey + QStringLiteral(".jmpp"), "jmpp,", true);
        if (pictureBoard)
            d.isPictureBoard = true;
        else
            d.hasFirstDocument = false;
    }
    if (!pictureBoard) {
        d.firstDocumentName = d.nameKey;
        d.hasFirstDocument = steps.step(d.nameKey + QStringLiteral(".jmpf"), firstMark, true);
    }
    d.secondDocumentName = secondName;
    if (!secondKnown || !steps.step(secondName + QStringLiteral(".jmpf"), secondMark, true))
        d.hasSecondDocument = false;
}

void boardSteps(DrawingInfo &d, FileSteps &steps, const QString &boardId, const QString &model)
{
    const QString parent = CKolFunction::nodeInfos.at(size_t(d.parentIndex)).nameKey;
    const bool ab = d.nameKey.contains(QLatin1String("AB_"));
    struct BoardStep
    {
        QString fileName;
        QString DrawingInfo::*field;
        QString fieldValue;
        const char *mark;
        bool DrawingInfo::*offered;
        bool DrawingInfo::*alsoOffered;
        bool counted;
        bool applies;
    };
    const BoardStep table[] = {
        {d.nameKey + QStringLiteral(".jmff"), &DrawingInfo::boardFileName, d.nameKey + QStringLiteral(".jmff"), "",
            &DrawingInfo::hasBoardFile, nullptr, true, true},
        {d.fileName + QStringLiteral(".kolrk"), &DrawingInfo::kolrkFileName, d.fileName + QStringLiteral(".kolrk"),
            "kolrk,", nullptr, nullptr, false, true},
        {parent + QStringLiteral(".jmpf"), &DrawingInfo::secondDocumentName, parent, "jmpf,",
            &DrawingInfo::hasSecondDocument, nullptr, true, true},
        {parent + QStringLiteral(".jm3d"), nullptr, {}, "jm3d,", nullptr, nullptr, false,
            d.nameKey.contains(QLatin1String("Wiring_diagram"))},
        {parent + QStringLiteral(".jmsg"), &DrawingInfo::signalChainName, parent, "jmsg,", &DrawingInfo::hasSignalChain,
            nullptr, false, true},
        {boardId + QStringLiteral(".arj"), &DrawingInfo::archiveFileName, boardId + QStringLiteral(".arj"), "arj,",
            &DrawingInfo::hasArchive, nullptr, false, true},
        {model + (ab ? QStringLiteral("ABFull.arj") : QStringLiteral("Full.arj")), &DrawingInfo::photoFileName,
            model + (ab ? QStringLiteral("ABFull.arj") : QStringLiteral("Full.arj")), "fullswt,",
            &DrawingInfo::hasArchive, &DrawingInfo::hasFullArchive, false, true},
        {model + (ab ? QStringLiteral("ABFull@.arj") : QStringLiteral("Full@.arj")), &DrawingInfo::photoAltFileName,
            model + (ab ? QStringLiteral("ABFull@.arj") : QStringLiteral("Full@.arj")), "fullswt,",
            &DrawingInfo::hasArchive, &DrawingInfo::hasFullArchive, false, true},
        {boardId + QStringLiteral(".zebrv"), &DrawingInfo::zebrvFileName, boardId + QStringLiteral(".zebrv"), "zebrv,",
            nullptr, nullptr, false, true},
        {model + QStringLiteral(".xlsr"), &DrawingInfo::rvFileName, model + QStringLiteral(".xlsr"), "xlsr,", nullptr,
            nullptr, false, true},
        {d.parentNameKey + QStringLiteral(".jmst"), &DrawingInfo::siteFileName,
            d.parentNameKey + QStringLiteral(".jmst"), "jmst,", nullptr, nullptr, false, true},
    };
    for (const BoardStep &step : table) {
        if (!step.applies)
            continue;
        if (step.field)
            d.*step.field = step.fieldValue;
        if (!steps.step(step.fileName, step.mark, step.counted))
            continue;
        // Flags are only set here, never cleared.
        if (step.offered)
            d.*step.offered = true;
        if (step.alsoOffered)
            d.*step.alsoOffered = true;
    }
}

// Records the versions of the first downloaded files in the local version index.
void recordVersions(const QList<ZebUpgradeFile> &files, int downloaded)
{
    for (int i = 0; i < downloaded && i < files.size(); ++i) {
        const ZebUpgradeFile &file = files.at(i);
        const auto entry = std::find_if(g_localFileVersions.begin(), g_localFileVersions.end(),
            [&](const FileVersionEntry &e) { return e.name == file.fileName; });
        if (entry != g_localFileVersions.end())
            entry->version = file.version;
        else
            g_localFileVersions.append({file.fileName, file.version});
    }
}

// Why the drawing's files could not be fetched, as the user is told.
QString downloadFailure(const CKolDlgUpdateFile &dialog)
{
    if (dialog.isCancelled())
        return QCoreApplication::translate("CKolFunction", "打开图纸失败原因：已取消下载图纸数据。");
    if (dialog.isDamaged())
        return QCoreApplication::translate(
            "CKolFunction", "打开图纸失败原因：下载到的图纸数据已损坏，请稍后重新打开以再次下载。");
    if (dialog.error() == QNetworkReply::ContentNotFoundError)
        return QCoreApplication::translate("CKolFunction", "打开图纸失败原因：服务器上没有该图纸数据。");
    return QCoreApplication::translate("CKolFunction", "打开图纸失败原因：网络异常，下载图纸数据失败。");
}

} // namespace

bool hasSharedDrawingMarker(const QString &nameKey)
{
    if (nameKey.contains(QLatin1String("User_Maintenance_Zone")))
        return true;
    const QStringList markers = Deployment::list(Deployment::Lists::ContributorMarkers);
    return std::any_of(
        markers.cbegin(), markers.cend(), [&](const QString &marker) { return nameKey.contains(marker); });
}

bool mayOpenCustomerDrawing(const QString &nameKey)
{
    if (nameKey.size() <= CustomerPrefix.size() || !nameKey.startsWith(CustomerPrefix))
        return true;
    for (const CustomerGroup &group : CustomerGroups) {
        if (Deployment::listed(group.drawings, nameKey))
            return std::find(group.accountTypes.begin(), group.accountTypes.end(), loginInfo.accountType)
                != group.accountTypes.end();
    }
    return false;
}

QString getKolpfNameByPCB(
    const QString &displayName, const QString &nameKey, const QString &parentCode, const QString &parentNameKey)
{
    const auto stripped = [](QString text) {
        for (const char *character : {"=", "/", "+", ".", ")", " "})
            text.remove(QLatin1String(character));
        return text;
    };
    if (displayName.contains(QStringLiteral("硬盘")))
        return stripped(displayName)
            .replace(QStringLiteral("硬盘"), QStringLiteral("_HD_"))
            .remove(QStringLiteral("AB"));
    if (displayName.contains(QStringLiteral("宝马")))
        return stripped(nameKey)
            .replace(QStringLiteral("IDS_"), QStringLiteral("Carkey_"))
            .remove(QStringLiteral("_motherboardAB_PCB"))
            .remove(QStringLiteral("_motherboard_PCB"));
    return parentCode + QLatin1Char('_') + parentNameKey;
}

bool findFileVersion(const QString &fileName, QString &version, const QList<FileVersionEntry> &list)
{
    for (const FileVersionEntry &entry : list) {
        if (entry.name.compare(fileName, Qt::CaseInsensitive) != 0)
            continue;
        if (entry.version.compare(QLatin1String("1004"), Qt::CaseInsensitive) == 0)
            return false;
        version = entry.version;
        return true;
    }
    return false;
}

int getPcbIDFiles(DrawingInfo &d, const QString &boardId, const QString &model, QList<ZebUpgradeFile> &files)
{
    QString traceName = QStringLiteral("CKolFunction::getPcbIDFiles");
    FunctionTrace trace(traceName);
    FileSteps steps(traceName, files);
    const QString &key = d.nameKey;
    if ((key.contains(QLatin1String("IDS_ISKARO_")) && key.contains(QLatin1String("_TYPE")))
        || key.contains(QLatin1String("ncar_case"))) {
        traceName += QLatin1String("ISKARO,");
        documentSteps(d, steps, false, key, true, "jmpf,", "jmpf");
    } else if (key.contains(QLatin1String("maintenance_materials"))) {
        documentSteps(d, steps, true, key, true, "jmpf,", "jmpf,");
    } else if (hasSharedDrawingMarker(key)) {
        // The second document is that of the node above the parent; without one it is not offered.
        const int above = getParentNodeIndex(d.parentIndex);
        const QString aboveKey = above >= 0 ? nodeInfos.at(size_t(above)).nameKey : QString();
        documentSteps(d, steps, true, aboveKey, above >= 0, "jmpf,", "jmpf,");
    } else if (key.contains(QLatin1String("_Layout")) || key.contains(QLatin1String("Fault_Diagram"))
        || key.contains(QLatin1String("block_diagram"))) {
        documentSteps(d, steps, false, d.parentNameKey, true, "", "");
    } else {
        boardSteps(d, steps, boardId, model);
    }
    return steps.presence() == -2 ? -2 : int(files.size());
}

bool checkPCBdata(int index, QString &message)
{
    const FunctionTrace trace(QStringLiteral("CKolFunction::checkPCBdata"));
    if (index < 0 || size_t(index) >= nodeInfos.size())
        return false;
    DrawingInfo &d = nodeInfos[size_t(index)];
    if (!mayOpenCustomerDrawing(d.nameKey)) {
        message = QCoreApplication::translate("CKolFunction", "用户定制，属个人资料，无法查看。");
        return false;
    }
    d.displayNameHex = toOrderHexStringReverse(d.displayName);
    const int parent = getParentNodeIndex(index);
    d.parentIndex = parent;
    if (parent == -1)
        return false;
    const DrawingInfo &parentNode = nodeInfos.at(size_t(parent));
    d.parentNameKey = parentNode.nameKey;
    const QString boardId = getKolpfNameByPCB(d.displayName, d.nameKey, parentNode.code, parentNode.nameKey);
    const QString model = QString(d.nameKey)
                              .remove(QStringLiteral("AB_PCB"))
                              .remove(QStringLiteral("_PCB"))
                              .remove(QStringLiteral("_copper"));
    QList<ZebUpgradeFile> files;
    const int presence = getPcbIDFiles(d, boardId, model, files);
    sendErrorLog(QStringLiteral("localFileCountFlag=%1 upFiles.size()=%2")
                     .arg(QString::number(presence), QString::number(files.size())));
    if (!((d.hasBoardFile || d.hasFirstDocument) && d.hasSecondDocument) || (presence == 0 && files.isEmpty())) {
        message = QCoreApplication::translate("CKolFunction", "图纸数据正在制作完善中");
        ServerLog::debug(QStringLiteral("IDS_DRAWING_IS_INCOMPLETE"));
        return false;
    }
    if (files.isEmpty()) {
        sendErrorLog(QStringLiteral("return true 2"));
        return true;
    }
    // Declining opens the files already here, all of which are still in place.
    if (presence == -2
        && MsgBox::question(QCoreApplication::translate("CKolFunction",
               "图纸数据有更新，确定需要更新后自动打开吗？取消将优先打开已下载数据，"
               "待后台更新完成后再提示。"))
            == 0) {
        sendErrorLog(QStringLiteral("return true 1"));
        return true;
    }
    CKolDlgUpdateFile dialog(&files, loginInfo.isCdn, true, true, QString(), false);
    recordVersions(files, dialog.downloadedCount());
    // A failed download leaves every old file as it was: the drawing opens on its old copy when that is whole.
    if (!dialog.isSuccess() && !dialog.isCancelled() && presence == -2) {
        CKolFileRW::compressLocalFileVersion();
        sendErrorLog(QStringLiteral("return true 3"));
        MsgBox::warning(dialog.isDamaged()
                ? QCoreApplication::translate(
                    "CKolFunction", "下载到的图纸数据更新已损坏，已打开本地原有的图纸数据，请稍后重新打开以再次更新。")
                : QCoreApplication::translate(
                    "CKolFunction", "图纸数据更新失败，已打开本地原有的图纸数据，请稍后重新打开以再次更新。"));
        return true;
    }
    if (!dialog.isSuccess() || dialog.isCancelled()) {
        message = downloadFailure(dialog);
        sendErrorLog(dialog.isCancelled() ? QStringLiteral("return false 2") : QStringLiteral("return false 1"));
        return false;
    }
    CKolFileRW::compressLocalFileVersion();
    sendErrorLog(QStringLiteral("return true 2"));
    return true;
}

bool checkPCBdataHelp(int index, QString &message)
{
    const FunctionTrace trace(QStringLiteral("CKolFunction::checkPCBdataHelp"));
    const DrawingInfo &document = g_manualDocuments.at(size_t(index));
    if (!mayOpenCustomerDrawing(document.nameKey)) {
        message = QCoreApplication::translate("CKolFunction", "用户定制，属个人资料，无法查看。");
        return false;
    }
    ZebUpgradeFile file;
    file.fileName = document.displayName + QStringLiteral(".pdfx");
    file.folder = g_dataFolder;
    const QString address = Deployment::url(Deployment::Hosts::ObjectStorage).toString() + QLatin1Char('/')
        + QString(document.docName + QStringLiteral(".pdfx")).replace(u'\\', u'/');
    file.url = QUrl(address, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
    ServerLog::debug(address);
    ServerLog::debug(file.url);
    file.wanted = true;
    file.useOwnUrl = true;
    if (QFileInfo::exists(QStringLiteral("%1/%2/%3").arg(Platform::applicationFolder(), g_dataFolder, file.fileName)))
        return true;
    const QList<ZebUpgradeFile> files {file};
    CKolDlgUpdateFile dialog(&files, QStringLiteral("false"), false, true, QString(), false);
    if (dialog.isSuccess() && !dialog.isCancelled())
        return true;
    message = downloadFailure(dialog);
    return false;
}

} // namespace CKolFunction
