#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One bus-data record: a bus device of a model's board with its test points.
struct CKolBusData
{
    qint32 kindNumber = 0; // 0 official, 9 contributor, any other personal; below 2 the low board-name lists
    qint32 recordId = 0;
    QString spareText;
    QString modelKey; // catalogue name key of the model
    QString groupKey;
    QString deviceName;
    QString pointText; // device list; "缺数据" when the package has none
    QString busText1; // SDA point
    QString busText2; // SCL point
    QString busText3; // V1.8 point
    QString busType; // "UART", "I2C", "EEPROM" or another
    QList<QStringList> items;
    QString busNote; // Chinese remark
    QString busText4; // English remark
};

// The records of one device name.
struct CKolBusDataName
{
    QString modelKey;
    QString groupKey;
    QString deviceName;
    QList<CKolBusData *> records;

    // Replaces the texts of the record with the same id, or appends the record here and to allRecords.
    void addCKolBusData(const CKolBusData &record, QList<CKolBusData *> &allRecords);
};

// One collection per bus type. The entries and records are owned by the collection and g_busAllRecords.
struct CKolBusDataResultNew
{
    QList<CKolBusDataName *> personal; // list A: kindNumber neither 0 nor 9
    QList<CKolBusDataName *> official; // list B: kindNumber 0
    QList<CKolBusDataName *> contributor; // list C: kindNumber 9
    QStringList firstBoardNamesLow, firstBoardNamesHigh;
    QStringList secondBoardNamesLow, secondBoardNamesHigh;
    int highAdditions = 0;
    int lowAdditions = 0;

    QList<CKolBusDataName *> &listFor(qint32 kindNumber);
    // The entry with the three texts, searched from the last; a new empty one is appended when none matches.
    static CKolBusDataName *findCKolBusDataName(
        QList<CKolBusDataName *> &list, const QString &modelKey, const QString &groupKey, const QString &deviceName);
    void addPcbName00(qint32 kindNumber, const QString &boardName);
    void addPcbName(qint32 kindNumber, const QString &boardName);
};

extern CKolBusDataResultNew g_busUart;
extern CKolBusDataResultNew g_busI2c;
extern CKolBusDataResultNew g_busEeprom;
extern CKolBusDataResultNew g_busOther;
extern QList<CKolBusData *> g_busAllRecords;

// The names under which the three lists of a bus kind are offered, in the interface language.
namespace BusSources {
QString personal();
QString official();
QString contributor();
} // namespace BusSources

namespace CKolFileRW {

// True when already loaded (nothing done); false after every load attempt.
bool uncompressBus();

} // namespace CKolFileRW
