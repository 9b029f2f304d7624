#include "datafiles/VersionIndexes.h"

#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/TextUtils.h"
#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "core/network/FileDownload.h"
#include "datafiles/DownloadCheck.h"
#include "datafiles/PackageLoader.h"
#include "datafiles/Scrambling.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTime>
#include <QtEndian>

QList<FileVersionEntry> g_localFileVersions;
QList<FileVersionEntry> g_serverFileVersionIndex;
QStringList g_serverFileNames;
QStringList g_serverFileVersions;

namespace {

using PackageFormat::Width;

void appendI32(QByteArray &out, qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Written as UTF-8 with its byte count, so that names outside Latin-1 read back as they were; for ASCII
// this is the same as the older Latin-1 form.
void appendText(QByteArray &out, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    appendI32(out, qint32(bytes.size()));
    out.append(bytes);
}

// Null when the records run past the data.
std::optional<QList<FileVersionEntry>> readEntries(PackageReader in, Width width)
{
    QList<FileVersionEntry> entries;
    const qint32 count = in.count(Width::Int32, width == Width::Int32 ? 8 : 4);
    for (qint32 i = 0; i < count && in.ok(); ++i) {
        FileVersionEntry entry;
        entry.name = width == Width::Int32 ? in.s32() : in.s16();
        entry.version = width == Width::Int32 ? in.s32() : in.s16();
        entries.append(entry);
    }
    if (!in.ok())
        return std::nullopt;
    return entries;
}

} // namespace

namespace CKolFileRW {

bool compressLocalFileVersion()
{
    QString traceName = QStringLiteral("CKolFileRW::compressLocalFileVersion");
    FunctionTrace trace(traceName);
    const QString fileName = packageFileName(Package::LocalVersionIndex);
    const QString path = *dataFilePath(fileName);
    QByteArray data;
    appendI32(data, qint32(PackageFormat::Magic));
    QJsonObject header {{QStringLiteral("userId"), CKolFunction::loginInfo.userId}};
    appendText(data, QString::fromUtf8(QJsonDocument(header).toJson(QJsonDocument::Indented)));
    appendText(data, QTime::currentTime().toString());
    appendI32(data, qint32(g_localFileVersions.size()));
    for (const FileVersionEntry &entry : std::as_const(g_localFileVersions)) {
        appendText(data, entry.name);
        appendText(data, entry.version);
    }
    appendI32(data, qint32(PackageFormat::Trailer));
    QByteArray compressed = qCompress(data);
    encodeData(compressed, packageNameOffset(QFileInfo(fileName).completeBaseName()));
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(compressed) == compressed.size() && file.commit();
}

bool uncompressLocalFileVersion()
{
    return uncompressLocalFileVersion(g_localFileVersions);
}

bool uncompressLocalFileVersion(QList<FileVersionEntry> &list)
{
    QString traceName = QStringLiteral("CKolFileRW::uncompressLocalFileVersion");
    FunctionTrace trace(traceName);
    const LoadedPackage package
        = loadPackage(Package::LocalVersionIndex, *dataFilePath(packageFileName(Package::LocalVersionIndex)));
    if (!package)
        return false;
    const auto entries = readEntries(package.body->records(), Width::Int32);
    if (!entries)
        return false;
    list.append(*entries);
    return true;
}

bool uncompressServerFileVersion(QList<FileVersionEntry> &list)
{
    QString traceName = QStringLiteral("CKolFileRW::uncompressServerFileVersion");
    FunctionTrace trace(traceName);
    const QString fileName = packageFileName(Package::ServerVersionIndex);
    const QString path = *dataFilePath(fileName);
    const QString md5 = CKolFunction::md5OfFile(path);
    if (!QFile::exists(path) || md5 != CKolFunction::loginInfo.md5_serverFilekolvf2MM4)
        CKolFunction::downloadDataFile(CKolFunction::loginInfo.serverFile2MM4, g_dataFolder, fileName, QString(),
            DownloadCheck::forFile(fileName));
    if (QFileInfo(path).isFile()) {
        // Owner read and write only: the file must not become writable for everyone.
        if (!QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            CKolFunction::sendErrorLog(QStringLiteral("0022"));
            QFile::remove(path);
            return false;
        }
        CKolFunction::sendErrorLog(QStringLiteral("0022success"));
    }
    return readServerFileVersion(path, list);
}

bool readServerFileVersion(const QString &path, QList<FileVersionEntry> &list)
{
    const LoadedPackage package = loadPackage(Package::ServerVersionIndex, path);
    if (!package)
        return false;
    const auto entries = readEntries(package.body->records(), Width::Int16);
    if (!entries)
        return false;
    list.append(*entries);
    return true;
}

} // namespace CKolFileRW
