#pragma once

#include "datafiles/LocatingRecords.h"

#include <QList>
#include <QString>

namespace CKolFileRW {

// Part and net name rectangles and pin sites of a drawing's schematic; true when the file was read.
bool uncompressSearchItemKolSite(
    const QString &fileName, QList<SearchItem> &partRects, QList<SearchItem> &netRects, QList<KolSite> &sites);

} // namespace CKolFileRW
