/*
 * Loads the fault categories and the fault codes from their packages into global lists. Both
 * functions work alike: they return at once when the list is filled, load the package, read the
 * records in sequence into a local list and append that to the global one only after the reader
 * reports no error.
 */
#include "datafiles/FaultFiles.h"

#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "datafiles/PackageLoader.h"

#include <QJsonArray>

QList<FaultTicket> g_faultTickets;
QStringList g_wordLibrarySeries;
QList<BreakDownCode> g_faultCodes;

namespace CKolFileRW {

bool uncompressFaultTickets()
{
    QString traceName = QStringLiteral("CKolFileRW::uncompressFaultTickets");
    FunctionTrace trace(traceName);
    // The list itself is the mark for "loaded", so a package without records is read again on the
    // next call.
    if (!g_faultTickets.isEmpty())
        return true;
    const LoadedPackage package
        = loadPackage(Package::FaultTickets, *dataFilePath(packageFileName(Package::FaultTickets)));
    if (!package)
        return false;
    PackageReader in = package.body->records();
    // Collected locally so that a package that breaks off midway leaves the global list empty and
    // a later call can try again.
    QList<FaultTicket> tickets;
    const qint32 count = in.count(PackageFormat::Width::Int32, 21);
    for (qint32 i = 0; i < count && in.ok(); ++i) {
        FaultTicket ticket;
        // The reads must follow the order of the stored fields, which differs from the order of
        // the struct's members.
        ticket.ticketNumber = in.i32();
        ticket.categoryType = in.i32();
        ticket.flag = in.u8();
        ticket.ticketText1 = in.s16();
        ticket.ticketText2 = in.s16();
        ticket.ticketText3 = in.s16();
        ticket.ticketCode = in.s16();
        ticket.chineseName = in.s16g();
        ticket.englishName = in.s16();
        tickets.append(ticket);
    }
    if (!in.ok())
        return false;
    // The series names come from the JSON header, not from the records. When the key is missing,
    // toArray gives an empty array and no name is added.
    const QJsonArray series = package.body->header.value(QLatin1String("FullWordLibrarySeries")).toArray();
    for (const QJsonValue &name : series)
        g_wordLibrarySeries.append(name.toString());
    g_faultTickets.append(tickets);
    return false;
}

bool uncompressKolBreakDownCode()
{
    QString traceName = QStringLiteral("CKolFileRW::uncompressKolBreakDownCode");
    FunctionTrace trace(traceName);
    if (!g_faultCodes.isEmpty())
        return true;
    const LoadedPackage package = loadPackage(Package::FaultCodes, *dataFilePath(packageFileName(Package::FaultCodes)));
    if (!package)
        return false;
    PackageReader in = package.body->records();
    QList<BreakDownCode> codes;
    const qint32 count = in.count(PackageFormat::Width::Int32, 42);
    for (qint32 i = 0; i < count && in.ok(); ++i) {
        // priority is not part of the record and keeps its 0 here.
        BreakDownCode code;
        code.firstNumber = in.i32();
        code.codeId = in.i32();
        code.bucket = in.i32();
        code.matchKind = in.i32();
        code.pattern1 = in.s16();
        code.codeName = in.s16();
        code.pattern2 = in.s16();
        code.pattern3 = in.s16();
        code.excludedPattern = in.s16();
        code.chineseText = in.s16g();
        code.chineseText2 = in.s16g();
        code.chipNames = in.s16List();
        code.list2 = in.s16List();
        code.list3 = in.s16List();
        codes.append(code);
    }
    if (!in.ok())
        return false;
    g_faultCodes.append(codes);
    return true;
}

} // namespace CKolFileRW
