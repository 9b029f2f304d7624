#pragma once

#include "core/Edition.h"
#include "datafiles/DrawingInfo.h"

#include <QList>
#include <QString>

// A board node's motherboard code.
struct MotherboardCode
{
    QString boardName; // compared with a node's parentNameKey, ignoring case
    QString boardCode;
    QString text3;
    QString text4;
};

extern QList<MotherboardCode> g_motherboardCodes;

// The parent code of the top categories.
inline constexpr char CatalogueRootCode[] = "08000001";

namespace CKolFileRW {

// The drawing catalogue of the edition: translations, nodes with their parents, brand nodes and board codes.
bool uncompressKolLan(QList<LanInfo> &lanInfos, DrawingList &nodes);
// The vehicle edition's help catalogue.
bool uncompressCarHelp(QList<LanInfo> &lanInfos, DrawingList &nodes);
// Motherboard codes, linked to the board nodes of CKolFunction::nodeInfos; true only when the package was read.
bool uncompressMotherboardCode();

} // namespace CKolFileRW
