/*
 * Turns a drawing's locating package into three lists: part name rectangles, net name rectangles
 * and pin sites. The sections follow one another with no markers between them, so they have to be
 * read in that order from one cursor. A bad value fails that cursor for good, and one check at the
 * end covers all three. Records go to local lists first, so a damaged file adds nothing to the
 * caller's lists.
 */
#include "datafiles/LocatingFile.h"

#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "datafiles/PackageLoader.h"

#include <limits>

namespace {

using PackageFormat::Width;

bool fits(qint64 v)
{
    return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
}

// Pages count from 1 in the file; rectangles are stored as corners. A page or rectangle that no integer can hold
// fails the reader, as a count past the data does.
qint32 pageIndex(PackageReader &in)
{
    // Widened before the subtraction, so that the lowest qint32 is caught by the check instead of
    // overflowing. Page 1 in the file becomes 0.
    const qint64 page = qint64(in.i32()) - 1;
    if (!fits(page)) {
        in.bytes().fail();
        return 0;
    }
    return qint32(page);
}

QRect cornersRect(PackageReader &in)
{
    // The four reads are separate statements because the order of the corners in the file matters,
    // and C++ does not fix the order in which function arguments are evaluated.
    const qint32 x1 = in.i32();
    const qint32 y1 = in.i32();
    const qint32 x2 = in.i32();
    const qint32 y2 = in.i32();
    const qint64 width = qint64(x2) - x1;
    const qint64 height = qint64(y2) - y1;
    // A QRect keeps the far corner x2 - 1, y2 - 1.
    if (!fits(width - 1) || !fits(height - 1) || !fits(qint64(x2) - 1) || !fits(qint64(y2) - 1) || !fits(width)
        || !fits(height)) {
        in.bytes().fail();
        return {};
    }
    // Corners 10, 20 and 110, 70 give a width of 100 and a height of 50, and QRect then reports
    // 109 and 69 as its right and bottom.
    return QRect(x1, y1, qint32(width), qint32(height));
}

QList<SearchItem> readNameRects(PackageReader &in)
{
    QList<SearchItem> items;
    // 28 bytes is the smallest record: an empty name is its 4-byte count, then come page, index
    // and four corners of 4 bytes each.
    const qint32 count = in.count(Width::Int32, 28);
    for (qint32 i = 0; i < count && in.ok(); ++i) {
        SearchItem item;
        item.text = in.s32();
        item.page = pageIndex(in);
        item.index = in.i32();
        item.rect = cornersRect(in);
        items.append(item);
    }
    return items;
}

bool readLocatingFile(
    const QString &fileName, QList<SearchItem> &partRects, QList<SearchItem> &netRects, QList<KolSite> &sites)
{
    const auto path = dataFilePath(fileName);
    if (!path)
        return false;
    const LoadedPackage package = loadPackage(Package::LocatingFile, *path);
    if (!package)
        return false;
    PackageReader in = package.body->records();
    const QList<SearchItem> parts = readNameRects(in);
    const QList<SearchItem> nets = readNameRects(in);
    QList<KolSite> read;
    // Again 28 bytes at least: two empty strings, the page and four corners.
    const qint32 count = in.count(Width::Int32, 28);
    for (qint32 i = 0; i < count && in.ok(); ++i) {
        KolSite site;
        site.partName = in.s32();
        site.pinName = in.s32();
        site.page = pageIndex(in);
        site.rect = cornersRect(in);
        read.append(site);
    }
    if (!in.ok())
        return false;
    partRects.append(parts);
    netRects.append(nets);
    sites.append(read);
    return true;
}

} // namespace

namespace CKolFileRW {

bool uncompressSearchItemKolSite(
    const QString &fileName, QList<SearchItem> &partRects, QList<SearchItem> &netRects, QList<KolSite> &sites)
{
    QString traceName = QStringLiteral("CKolFileRW::uncompressSearchItemKolSite");
    FunctionTrace trace(traceName);
    const bool result = readLocatingFile(fileName, partRects, netRects, sites);
    // The sizes are those of the caller's lists, so they include whatever the lists held before
    // the call.
    CKolFunction::sendErrorLog(QStringLiteral("定位数据:SearchItemsPartRect=%1,SearchItemsNetRect=%2,kolSitesRect=%3")
                                   .arg(partRects.size())
                                   .arg(netRects.size())
                                   .arg(sites.size()));
    return result;
}

} // namespace CKolFileRW
