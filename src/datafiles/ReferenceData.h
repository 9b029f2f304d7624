#pragma once

#include "datafiles/DrawingInfo.h"

#include <QList>
#include <QMutex>
#include <QString>

// One pin resistance that a user measured and uploaded.
struct PinValueRecord
{
    int accountType = 0;
    QString createAccount;
    QString text3;
    QString id;
    QString model;
    QString text6;
    QString part;
    QString pinNo;
    QString value; // "pinR"
    QString text10;
    QString text11;
};

// Filled by the update task on a pool thread, read by the board worker and changed by the pin upload: every
// access holds g_pinResistancesLock.
extern QList<PinValueRecord> g_pinResistances;
extern QMutex g_pinResistancesLock;

// The resistance and voltage reference file: version 30, magic, layout flag, then lists A, B and C; the whole
// file scrambled with offset 30.
namespace ReferenceFile {
constexpr qint32 Version = 30;
constexpr quint32 Magic = 0x087C0482;
constexpr qint32 Offset = 30;
constexpr qsizetype MinSize = 20;
} // namespace ReferenceFile

namespace CKolFileRW {

bool readExcelRVData(const QString &fileName, QList<PinReferenceRecord> &listA, QList<AnnotationRecord> &listB,
    QList<AnnotationRecord> &listC);
bool readPinDataRVs();

} // namespace CKolFileRW
