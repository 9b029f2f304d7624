#pragma once

#include "core/network/ZebUpgradeFile.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/VersionIndexes.h"

#include <QList>
#include <QString>

// Before a drawing opens: every data file it uses is compared with the server's and the local
// version index, what is missing or outdated is downloaded, and the caller learns whether the
// drawing may open. An outdated file stays usable until its replacement has arrived whole.
namespace CKolFunction {

// True when the drawing may open; on false message holds the text to show (unchanged for a
// drawing without parent).
bool checkPCBdata(int index, QString &message);
// One manual document of the vehicle edition's help tree (an index of g_manualDocuments).
bool checkPCBdataHelp(int index, QString &message);

// Fills the drawing's file names and flags and appends the files to fetch; -2 when both counted
// documents are present, else the number of files to fetch.
int getPcbIDFiles(DrawingInfo &drawing, const QString &boardId, const QString &model, QList<ZebUpgradeFile> &files);
QString getKolpfNameByPCB(
    const QString &displayName, const QString &nameKey, const QString &parentCode, const QString &parentNameKey);
// The version the list offers for the file (names compared without letter case); "1004" offers none.
bool findFileVersion(const QString &fileName, QString &version, const QList<FileVersionEntry> &list);

// Whether the name key marks a drawing that contributor groups share: "User_Maintenance_Zone" or one of the
// deployment's contributor markers.
bool hasSharedDrawingMarker(const QString &nameKey);

// Whether the logged-in account may open a drawing of one customer.
bool mayOpenCustomerDrawing(const QString &nameKey);

} // namespace CKolFunction
