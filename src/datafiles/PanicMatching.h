#pragma once

#include <QList>
#include <QString>

struct CrashRecord;

// One panic found in a phone's boot log.
struct BootPanicEntry
{
    bool valid = true;
    QString panicText; // from one panic marker to the next
    QString md5;
    QString boardCode;
    int matchIndex = -1;
    QString modelName;
    QString nodeCode; // catalogue node of the model
    QString text8;
    int markerKind = 0; // 1 to 3

    // The normalised panic line, its bucket and the present flag into the second panic-line group of out.
    bool extractPanicLine(CrashRecord &out) const;
    // Fills modelName and nodeCode; the index in g_faultCodes of the matching code, or -1.
    int findBreakDownCode();
};

// A phone in recovery or DFU mode, from the identity string of its boot log (the fields of the device
// library's record, zero before parsing).
struct DeviceIdentity
{
    quint32 cpid = 0;
    quint32 cprv = 0;
    quint32 cpfm = 0;
    quint32 scep = 0;
    quint32 bdid = 0;
    quint64 ecid = 0;
    quint32 ibfl = 0;
    QByteArray srnm; // null when the key is missing
    QByteArray imei;
    QByteArray srtg;
    QByteArray serialString;
};

// One device model of the device library's list.
struct AppleDeviceRow
{
    QString productType;
    QString hardwareModel;
    quint32 boardId = 0;
    quint32 chipId = 0;
    QString displayName;
};

// The device library's list, followed by the rows it is too old to know.
const QList<AppleDeviceRow> &appleDeviceRows();

namespace CKolFunction {

bool normalizeText(QString &text);
int findPanicMarker(const QString &text, int from, int &kind);
void prioritizeBreakDownCodes(const QString &productType);
QString prioritizeBreakDownCodesByBoard(const QString &boardCode);
bool parseDfuSerial(DeviceIdentity &identity, AppleDeviceRow &row, const char *identityString);
bool describeAppleDevice(DeviceIdentity &identity, AppleDeviceRow &row, QString log, QString &out);

} // namespace CKolFunction
