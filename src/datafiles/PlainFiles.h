#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// One phone panic report.
struct CrashRecord
{
    QString fileMd5;
    QString filePath;
    QString bugType;
    QString timestamp;
    QString osVersion;
    QString incidentId;
    QString build;
    QString product; // the phone's product type
    QString kernel;
    QString incident;
    QString crashReporterKey;
    QString date;
    QString panicString;
    QString panicLine1; // first panic-line group
    int panicBucket1 = 0;
    bool panicPresent1 = false;
    QString panicLine2; // second group: the normalised panic line of the matching
    int panicBucket2 = 0;
    bool panicPresent2 = false;
    QString line1;
    QString line2;
    QString line3;
    QString text23, text24, text25;
    QString panicSummary; // the first 900 characters of panicString
    QString panicReason; // line1 after its first ":"
    QString text28, text29;
    QString rawPanicText;
    int rawPanicBucket = -1;
    bool headerRead = false;
    bool bodyRead = false;
    int reasonLetter = -1; // 1 to 26 for the first letter of line1
};

// Photo kinds of a board photo file.
enum BoardPhotoKind { NoPhoto = 0, PhotoKind1 = 1, PhotoKind2 = 2 };

namespace CKolFileRW {

// Sets a damaged file aside in its folder as <yyyyMMddHHmmss><name>, the only set-aside copy of that name.
bool renameBadFile(const QString &path, const QString &reason);

QString GetBinFileVersion(const QString &path);
qint64 getFileSize(const QString &path);
int readCSV(const QString &path, QList<QStringList> &rows);
bool readOsLansSoft(QStringList &entries);
int readSwtFull(const QString &name, QImage *image);
void readPanicLog(const QString &path, CrashRecord &record);

} // namespace CKolFileRW
