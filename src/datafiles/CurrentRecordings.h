#pragma once

#include <QList>
#include <QString>

// One boot-current curve as the current-analysis service lists and stores it.
struct CurrentAnalysisRecord
{
    QString userId;
    int userType = 0;
    QString model;
    QString series;
    QString errorType; // sample rate, "%1/s"
    QString errorId;
    QString errorName; // Chinese name
    QString errorDesc;
    QString abnormalDevice; // parts, comma-separated
    QString abnormalIc; // MD5 of the curve file
    QString abnormalNetwork; // nets, comma-separated
    int intervalTime = 0; // ms
    QString currentData;
    QString characteristicValue; // English name
    QString fileName; // without extension
    QString fileNameWithExtension;
    QString localPath;
    QList<double> samples; // amperes times 1000, as stored
    QString fileMd5;
    int listIndex = 0;
};

// A recording: magic, count, the samples times 1000 as doubles, trailer; ".kolavt" plain, ".kolav" scrambled.
namespace CurrentRecording {
constexpr quint32 Magic = 0x109EDF94;
constexpr quint32 Trailer = 0x119C91B7;
constexpr qint32 Offset = 17;
} // namespace CurrentRecording

namespace CKolFunction {
// The order of the curves of the current-analysis query: by error name.
bool compareRecordsByFirstString(const CurrentAnalysisRecord &a, const CurrentAnalysisRecord &b);
} // namespace CKolFunction

namespace CKolFileRW {

bool writeCurrentDataFile(const QList<double> &samples, CurrentAnalysisRecord &record);
bool readCurrentDataFromFile(CurrentAnalysisRecord &record);

} // namespace CKolFileRW
