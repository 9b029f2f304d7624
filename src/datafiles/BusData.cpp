/*
 * Loads the bus data package and sorts its records into global collections by bus type. Inside a
 * collection the kind number picks a list, the model, group and device names pick an entry of it,
 * and the records hang below that entry. Each record object is shared by its entry and
 * g_busAllRecords, which owns it. Board names are gathered on the way, apart from the entries. No
 * lock guards these globals, so loading must not run beside code that reads them.
 */
#include "datafiles/BusData.h"

#include "core/Edition.h"
#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "datafiles/PackageLoader.h"

#include <QCoreApplication>

CKolBusDataResultNew g_busUart;
CKolBusDataResultNew g_busI2c;
CKolBusDataResultNew g_busEeprom;
CKolBusDataResultNew g_busOther;
QList<CKolBusData *> g_busAllRecords;

// A known recordId is updated in place, so pointers to the old record stay valid; its names, kind
// and id are left alone. Otherwise one new copy goes into both lists. Only this entry's records
// are compared, not all of allRecords.
void CKolBusDataName::addCKolBusData(const CKolBusData &record, QList<CKolBusData *> &allRecords)
{
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        CKolBusData &old = **it;
        if (old.recordId != record.recordId)
            continue;
        old.pointText = record.pointText;
        old.busType = record.busType;
        old.busNote = record.busNote;
        old.busText4 = record.busText4;
        old.busText2 = record.busText2;
        old.busText1 = record.busText1;
        old.busText3 = record.busText3;
        return;
    }
    auto *added = new CKolBusData(record);
    records.append(added);
    allRecords.append(added);
}

// Every number other than 0 and 9 lands in the personal list, negative ones included.
QList<CKolBusDataName *> &CKolBusDataResultNew::listFor(qint32 kindNumber)
{
    return kindNumber == 0 ? official : kindNumber == 9 ? contributor : personal;
}

// All three names must match for an entry to be reused. A new entry starts without records and
// belongs to the list it was appended to.
CKolBusDataName *CKolBusDataResultNew::findCKolBusDataName(
    QList<CKolBusDataName *> &list, const QString &modelKey, const QString &groupKey, const QString &deviceName)
{
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->modelKey == modelKey && (*it)->groupKey == groupKey && (*it)->deviceName == deviceName)
            return *it;
    }
    list.append(new CKolBusDataName {modelKey, groupKey, deviceName, {}});
    return list.last();
}

static void addOnce(QStringList &list, const QString &name)
{
    if (list.lastIndexOf(name) < 0)
        list.append(name);
}

void CKolBusDataResultNew::addPcbName00(qint32 kindNumber, const QString &boardName)
{
    const bool low = kindNumber < 2;
    // Counts every call, while the name is kept once: two calls with kind 0 and the same board add
    // 2 here and one name to the list.
    ++(low ? lowAdditions : highAdditions);
    addOnce(low ? firstBoardNamesLow : firstBoardNamesHigh, boardName);
}

void CKolBusDataResultNew::addPcbName(qint32 kindNumber, const QString &boardName)
{
    const bool low = kindNumber < 2;
    ++(low ? lowAdditions : highAdditions);
    addOnce(low ? secondBoardNamesLow : secondBoardNamesHigh, boardName);
}

namespace {

// The comparison is exact, so "uart" in small letters goes to g_busOther.
CKolBusDataResultNew &collectionFor(const QString &busType)
{
    if (busType == QLatin1String("UART"))
        return g_busUart;
    if (busType == QLatin1String("I2C"))
        return g_busI2c;
    if (busType == QLatin1String("EEPROM"))
        return g_busEeprom;
    return g_busOther;
}

// The records stay owned by g_busAllRecords; the name entries belong to their lists.
void clearForReload(CKolBusDataResultNew &collection)
{
    for (auto *list : {&collection.personal, &collection.official, &collection.contributor})
        qDeleteAll(*list);
    collection.personal.clear();
    collection.official.clear();
    collection.contributor.clear();
    collection.firstBoardNamesLow.clear();
    collection.secondBoardNamesLow.clear();
}

} // namespace

namespace BusSources {

// The Chinese text is also the key for the translation; changing it here alone loses the
// translated form.
QString personal()
{
    return QCoreApplication::translate("DrawingInfo", "个人");
}

QString official()
{
    return QCoreApplication::translate("DrawingInfo", "官方");
}

QString contributor()
{
    return CKolFunction::pickByLanguage(QStringLiteral("贡献者"), QStringLiteral("Contributor"));
}

} // namespace BusSources

namespace CKolFileRW {

bool uncompressBus()
{
    QString traceName = QStringLiteral("CKolFileRW::uncompressBus");
    FunctionTrace trace(traceName);
    // Entries in g_busOther mark the data as loaded, and the package is then not read again.
    if (!g_busOther.personal.isEmpty() || !g_busOther.official.isEmpty() || !g_busOther.contributor.isEmpty())
        return true;
    const LoadedPackage package = loadPackage(Package::BusData, *dataFilePath(packageFileName(Package::BusData)));
    if (!package)
        return false;
    PackageReader in = package.body->records();
    QList<CKolBusData> records;
    const qint32 count = in.count(PackageFormat::Width::Int32, 28);
    for (qint32 i = 0; i < count && in.ok(); ++i) {
        // The reads follow the order of the fields in the package, so they must not be rearranged.
        CKolBusData record;
        record.modelKey = in.s16();
        record.groupKey = in.s16();
        record.deviceName = in.s16();
        record.pointText = in.s16();
        record.busText1 = in.s16();
        record.busText2 = in.s16();
        record.busText3 = in.s16();
        record.busNote = in.s16g();
        record.busText4 = in.s16();
        record.busType = in.s16();
        record.kindNumber = in.i32();
        record.recordId = in.i32();
        records.append(record);
    }
    // The records are held in a local list until all of them are read, so a damaged package leaves
    // the collections untouched.
    if (!in.ok())
        return false;
    for (CKolBusDataResultNew *collection : {&g_busOther, &g_busUart, &g_busI2c})
        clearForReload(*collection);
    for (CKolBusData &record : records) {
        CKolBusDataResultNew &collection = collectionFor(record.busType);
        // Filled in before the record is stored, so the copy in the collection carries this text
        // too.
        if (record.pointText.isEmpty())
            record.pointText = QStringLiteral("缺数据");
        CKolBusDataName *entry = CKolBusDataResultNew::findCKolBusDataName(
            collection.listFor(record.kindNumber), record.modelKey, record.groupKey, record.deviceName);
        entry->addCKolBusData(record, g_busAllRecords);
        const QString boardName = CKolFunction::getLanName(record.modelKey);
        // "U1-01" contains "-0" and puts the board into the first list of names, "U1-12" into the
        // second. One board can stand in both.
        if (record.pointText.contains(QLatin1String("-0")))
            collection.addPcbName00(record.kindNumber, boardName);
        else
            collection.addPcbName(record.kindNumber, boardName);
    }
    return false;
}

} // namespace CKolFileRW
