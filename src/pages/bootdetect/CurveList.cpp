/*
 * Holds the listed curves of a drawing and turns them into list lines, download requests and plot
 * points, and prepares a capture for saving. setCurves replaces the whole list; entries, find and
 * filesToFetch then read it without changing it. The path runs both ways: curvePoints turns a
 * stored record into times and amperes, while prepareCurveSave turns a capture into samples, a
 * duration and a rate text that curveInterval can parse.
 */
#include "pages/bootdetect/CurveList.h"

#include "core/AppIdentity.h"
#include "core/Edition.h"
#include "core/TextUtils.h"
#include "core/base/DataPath.h"
#include "core/base/Deployment.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString curvePath(const CurrentAnalysisRecord &record)
{
    return dataFilePath(record.fileName + QStringLiteral(".kolav")).value_or(QString());
}

} // namespace

// The lists come by value so that their records can be moved out. Earlier records are destroyed
// here, so pointers obtained from entries or find end with this call.
void CurveList::setCurves(
    QList<CurrentAnalysisRecord> own, QList<CurrentAnalysisRecord> official, QList<CurrentAnalysisRecord> others)
{
    m_records.clear();
    const std::pair<Group, QList<CurrentAnalysisRecord> *> groups[]
        = {{Own, &own}, {Official, &official}, {Others, &others}};
    for (const auto &[group, list] : groups) {
        for (CurrentAnalysisRecord &record : *list) {
            // The name becomes a path in the data folder: one that names another place is not listed.
            if (!isPlainFileName(QString(record.fileName + QStringLiteral(".kolav"))))
                continue;
            // Each record has its own allocation, so its address stays the same while the vector
            // grows; entries and find hand out that address.
            m_records.push_back({group, std::make_unique<CurrentAnalysisRecord>(std::move(record))});
        }
    }
}

QList<CurveList::Entry> CurveList::entries() const
{
    QList<Entry> lines;
    for (const Listed &listed : m_records) {
        const CurrentAnalysisRecord &record = *listed.record;
        Entry entry {
            listed.record.get(), CKolFunction::pickByLanguage(record.errorName, record.characteristicValue), {}, {}};
        if (listed.group == Own)
            entry.text += QCoreApplication::translate("FunAreaBootUpDetectPage", "(我的数据)");
        if (!record.abnormalDevice.isEmpty() && record.abnormalDevice != entry.text)
            entry.parts = record.abnormalDevice;
        if (!record.abnormalNetwork.isEmpty() && record.abnormalNetwork != entry.text)
            entry.nets = record.abnormalNetwork;
        lines.append(entry);
    }
    return lines;
}

// The first record with that index wins, and nullptr means that none has it. The list keeps
// ownership of the result.
CurrentAnalysisRecord *CurveList::find(int listIndex) const
{
    for (const Listed &listed : m_records) {
        if (listed.record->listIndex == listIndex)
            return listed.record.get();
    }
    return nullptr;
}

QList<ZebUpgradeFile> CurveList::filesToFetch() const
{
    QList<ZebUpgradeFile> files;
    for (const Listed &listed : m_records) {
        const CurrentAnalysisRecord &record = *listed.record;
        const QString path = curvePath(record);
        // abnormalIc holds the MD5 expected of the file. A file that exists but has different
        // content is fetched again.
        if (QFileInfo::exists(path) && CKolFunction::md5OfFile(path) == record.abnormalIc)
            continue;
        ZebUpgradeFile file;
        // The name is set first because the URL below is built from it.
        file.fileName = record.fileName + QStringLiteral(".kolav");
        file.folder = g_dataFolder;
        file.url = Deployment::url(
            Deployment::Hosts::Files, QStringLiteral("/uploads/drawingCurrentData/%1").arg(file.fileName))
                       .toString();
        file.wanted = true;
        files.append(file);
    }
    return files;
}

CurvePoints curvePoints(const CurrentAnalysisRecord &record)
{
    CurvePoints points;
    const qsizetype n = record.samples.size();
    // Here errorType supplies the rate text and intervalTime the duration in milliseconds. With a
    // rate text of 100/s the points fall at 0, 0.01, 0.02 s and so on.
    const double dt = curveInterval(n, record.errorType, record.intervalTime);
    double t = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const double value = record.samples[i] / 1000.0;
        // The peak starts at 0, so a curve with no positive sample reports 0.
        points.peak = std::max(points.peak, value);
        points.times.append(t);
        points.values.append(value);
        t += dt;
    }
    return points;
}

CurveSave prepareCurveSave(
    const CurrentCapture::Series &capture, int accountType, std::optional<std::pair<double, double>> span)
{
    CurveSave save;
    // This check comes first and also keeps the divisor of the rate below from being 0.
    if (capture.durationMs < 20000) {
        save.error = QCoreApplication::translate("FunAreaBootUpDetectPage", "保存失败，采集时间低于20秒");
        return save;
    }
    const double rate = double(capture.times.size()) * 1000.0 / double(capture.durationMs);
    // 1700 samples in 20000 ms make exactly 85 per second and pass, 1699 do not. Account types
    // from 2 up skip this check.
    if (rate < 85 && accountType < 2) {
        save.error = QCoreApplication::translate(
            "FunAreaBootUpDetectPage", "保存失败：设备采集频率有误，请确认设备固件版本是否升级到最新。");
        return save;
    }
    save.intervalMs = int(capture.durationMs);
    // The rate that the statistics showed; a capture whose statistics never ran has its measured one.
    const double shownRate = capture.rate > 0 ? capture.rate : rate;
    if (span) {
        const double lo = std::min(span->first, span->second);
        const double hi = std::max(span->first, span->second);
        for (qsizetype i = 0; i < capture.currents.size(); ++i) {
            if (capture.times[i] >= lo && capture.times[i] <= hi)
                save.samples.append(capture.currents[i]);
        }
        // The span's duration follows from its number of samples, not from its marks: 500 samples
        // at 100 per second give 5000 ms.
        save.intervalMs = int(double(save.samples.size()) * 1000.0 / shownRate);
    } else {
        save.samples = capture.currents;
    }
    // The fraction is cut off, so a rate of 99.7 is stored as 99/s and read back as 99.
    save.rateText = QStringLiteral("%1/s").arg(int(shownRate));
    if (save.samples.isEmpty())
        save.error = QCoreApplication::translate("FunAreaBootUpDetectPage", "保存失败，请重试");
    return save;
}

QString curveFileName(int accountType, const QString &series, const QString &model, const QString &name)
{
    // The three texts go into one arg call, so a percent marker inside the series or model is not
    // taken for a placeholder.
    return CKolFunction::md5OfString(QStringLiteral("%1%2%3%4").arg(accountType).arg(series, model, name));
}
