#pragma once

#include "core/network/ZebUpgradeFile.h"
#include "datafiles/CurrentRecordings.h"
#include "pages/bootdetect/CurrentCapture.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The boot-current curves of a drawing's model as the current-analysis service lists them: the caller's
// own, the official ones and other users' curves, each in the service's order. A record whose file name
// would leave the data folder is not listed.
class CurveList
{
public:
    enum Group { Own, Official, Others };
    enum ItemKind { CurveItem = 2, PartsItem = 3, NetsItem = 4 };

    // One line of the list: a curve with its parts and nets lines under it.
    struct Entry
    {
        CurrentAnalysisRecord *record;
        QString text;
        QString parts; // empty: no parts line
        QString nets;
    };

    // Takes the three lists of the query.
    void setCurves(
        QList<CurrentAnalysisRecord> own, QList<CurrentAnalysisRecord> official, QList<CurrentAnalysisRecord> others);
    qsizetype size() const { return qsizetype(m_records.size()); }
    bool isEmpty() const { return m_records.empty(); }

    // The lines in list order; "(我的数据)" follows the own curves' names.
    QList<Entry> entries() const;
    CurrentAnalysisRecord *find(int listIndex) const;

    // The curve files to fetch: those missing from the data folder or whose MD5 is not the listed one.
    QList<ZebUpgradeFile> filesToFetch() const;

private:
    struct Listed
    {
        Group group;
        std::unique_ptr<CurrentAnalysisRecord> record;
    };
    std::vector<Listed> m_records;
};

// The points of a stored curve on the reference graph: times from its interval, currents in amperes.
struct CurvePoints
{
    QList<double> times;
    QList<double> values;
    double peak = 0;
};
CurvePoints curvePoints(const CurrentAnalysisRecord &record);

// A capture as it is saved: the checks, the samples of the whole capture or of a marked span, and the
// record's fields that follow from them.
struct CurveSave
{
    QString error; // the warning that ends the save; empty when it may go on
    QList<double> samples;
    int intervalMs = 0;
    QString rateText;
};
// span: the marked span's two times in either order, when the user chose the selected part.
CurveSave prepareCurveSave(
    const CurrentCapture::Series &capture, int accountType, std::optional<std::pair<double, double>> span);

// The stored name of an uploaded curve: the upper-case MD5 of account type, series, model and name.
QString curveFileName(int accountType, const QString &series, const QString &model, const QString &name);
