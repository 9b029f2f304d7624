/*
 * Reads several small local file formats: a version string, comma-separated rows, a list of
 * length-prefixed texts and a scrambled board photo. The readers do not depend on one another.
 * renameBadFile is the answer to damage: readOsLansSoft calls it to move a bad file out of the way
 * under a time stamp, which also clears older copies of the same name.
 */
#include "datafiles/PlainFiles.h"

#include "core/MemoryReport.h"
#include "core/TextUtils.h"
#include "core/base/ByteReader.h"
#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "datafiles/Scrambling.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

namespace {

constexpr int MaxNoteBytes = 2048;
constexpr qint32 PhotoOffset = 29;

// Only the newest set-aside copy of a name is kept: a file damaged at every start would fill the folder.
void removeOlderCopies(const QString &folder, const QString &name, const QString &kept)
{
    static const QRegularExpression stamp(QStringLiteral("^\\d{14}"));
    const QDir dir(folder);
    // The wildcard also matches the file itself, longer names and other letter case, so the
    // length, the exact ending and 14 leading digits are checked as well. For a.log only
    // 19-character names qualify.
    for (const QString &entry : dir.entryList({QStringLiteral("*") + name}, QDir::Files | QDir::Hidden)) {
        const QString path = dir.filePath(entry);
        if (entry.size() == name.size() + 14 && entry.endsWith(name) && stamp.match(entry).hasMatch()
            && QFileInfo(path) != QFileInfo(kept))
            QFile::remove(path);
    }
}

} // namespace

namespace CKolFileRW {

bool renameBadFile(const QString &path, const QString &reason)
{
    QFileInfo info(path);
    if (!info.exists()) {
        qDebug().noquote() << "错误：源文件不存在 ->" << path;
        return false;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    const QString target = info.absolutePath() + u'/' + stamp + info.fileName();
    // The stamp counts whole seconds, so a second call for the same name within one second can end
    // here.
    if (QFile::exists(target)) {
        qDebug().noquote() << "错误：目标文件已存在 ->" << target;
        return false;
    }
    QFile file(path);
    if (!file.rename(target)) {
        qDebug().noquote() << "文件改名失败：" << file.errorString();
        return false;
    }
    // Older copies go only after the rename has worked, so a failed rename does not cost the last
    // one.
    removeOlderCopies(info.absolutePath(), info.fileName(), target);
    CKolFunction::sendErrorLog(target + reason);
    CKolFunction::sendErrorLog(CKolFunction::memoryReport());
    qDebug().noquote() << "文件改名成功：" << path << " -> " << target;
    return true;
}

QString GetBinFileVersion(const QString &path)
{
    QString traceName = QStringLiteral("CKolFileRW::GetBinFileVersion") + path;
    FunctionTrace trace(traceName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 256)
        return QString();
    QString version;
    // The version lies in bytes 64 to 255, at most 192 characters, and ends early at a zero, 0xFF
    // or carriage return byte.
    for (qsizetype i = 64; i < 256; ++i) {
        const uchar c = uchar(bytes[i]);
        if (c == 0x00 || c == 0xFF || c == 0x0D)
            break;
        version.append(QChar(c));
    }
    return version;
}

qint64 getFileSize(const QString &path)
{
    return QFileInfo(path).size();
}

int readCSV(const QString &path, QList<QStringList> &rows)
{
    QString traceName = QStringLiteral("CKolFileRW::readCSV");
    FunctionTrace trace(traceName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QString missing = QStringLiteral("文件不存在%1----------------------------------").arg(traceName);
        FunctionTrace once(missing);
        return 0;
    }
    // Quotes have no special meaning, so a quoted "a,b" still becomes two fields, and a carriage
    // return stays on the last field.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.isEmpty())
            rows.append(line.split(u','));
    }
    return int(rows.size());
}

bool readOsLansSoft(QStringList &entries)
{
    QString traceName = QStringLiteral("CKolFileRW::readOsLansSoft");
    FunctionTrace trace(traceName);
    const QString path = *dataFilePath(QStringLiteral("Chinese_SimplifiedSoft.log"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        renameBadFile(path, QStringLiteral("打开"));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // Closed before a possible rename, since Windows refuses to rename a file held open this way.
    file.close();
    if (bytes.size() < 200) {
        renameBadFile(path, QStringLiteral("大小"));
        return false;
    }
    ByteReader in(bytes);
    const qint32 count = in.i32le();
    QStringList read;
    for (qint32 i = 0; i < count && in.ok(); ++i) {
        const qint32 length = in.i32le();
        // A zero length ends the list before count is reached and does not count as damage.
        if (length == 0)
            break;
        // A negative, oversized or overlong entry is damage: it ends the reading like a failed read.
        if (length < 0 || length > MaxNoteBytes || !in.fits(length, 1))
            in.fail();
        const QByteArray text = in.bytes(length);
        if (in.ok())
            read.append(QString::fromUtf8(text));
    }
    // A damaged file gives no entries at all rather than the ones before the damage.
    if (!in.ok())
        renameBadFile(path, QStringLiteral("异常"));
    else
        entries.append(read);
    if (in.ok() && entries.isEmpty())
        renameBadFile(path, QStringLiteral("长度"));
    // True also after damage was found in the entries; false is kept for a file that cannot be
    // opened or has fewer than 200 bytes.
    return true;
}

int readSwtFull(const QString &name, QImage *image)
{
    QString traceName = QStringLiteral("CKolFileRW::readSwtFull");
    FunctionTrace trace(traceName);
    const auto path = dataFilePath(name);
    if (!path || !QFile::exists(*path)) {
        traceName += QStringLiteral(",文件不存在");
        return NoPhoto;
    }
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return NoPhoto;
    QByteArray bytes = file.readAll();
    decodeData(bytes, PhotoOffset);
    ByteReader in(bytes);
    const qint32 kind = in.i32le();
    const qint32 length = in.i32le();
    if (!in.ok() || (kind != PhotoKind1 && kind != PhotoKind2) || length < 0 || !in.fits(length, 1))
        return NoPhoto;
    QBuffer buffer;
    // Two int32 values, kind and length, take the first 8 bytes, so the picture starts at offset
    // 8.
    buffer.setData(bytes.mid(8, length));
    if (!buffer.open(QIODevice::ReadOnly)) {
        traceName += QStringLiteral(",QBuffer open失败");
        return NoPhoto;
    }
    QImageReader reader(&buffer, "jpg");
    reader.setDecideFormatFromContent(false);
    *image = reader.read();
    // A failed decode has already replaced the caller's image with a null one; the earlier exits
    // leave it untouched.
    if (image->isNull()) {
        traceName += QStringLiteral(",QImage load失败");
        return NoPhoto;
    }
    traceName += QStringLiteral("：成功");
    return kind;
}

} // namespace CKolFileRW
