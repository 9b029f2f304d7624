#pragma once

#include "datafiles/LocatingRecords.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

class PdfDocumentView;

// A schematic made for a test: pages of a given size in points, each with filled rectangles (the part,
// net and pin rectangles of its locating data) and lines of real text.
struct SchematicSpec
{
    struct Box
    {
        int page;
        QRectF rect; // in points
        QColor fill;
    };
    QSizeF pageSize {400, 300};
    int pages = 3;
    QList<Box> boxes;
    QList<QStringList> lines; // per page; pages past the list get "page N"
};

QByteArray makePdf(const SchematicSpec &spec);

// A drawing record in the global list whose schematic (second document) and layout (first document) are the
// PDF; its part, net and site rectangles are those given. Returns its index.
int addDrawing(const QByteArray &pdf, const QList<SearchItem> &parts, const QList<SearchItem> &nets,
    const QList<KolSite> &sites, const QString &name = QStringLiteral("sample"));

SearchItem locateItem(const QString &name, int page, const QRectF &rect);

// The view's viewport as drawn once every page that shows has been rendered (nothing is grey or blank).
QImage renderedViewport(PdfDocumentView &view, const QList<std::pair<int, QRectF>> &mustShow);
// The colour of the document where a page rectangle is mapped to: its centre in viewport pixels.
QColor colourAt(const QImage &image, PdfDocumentView &view, int page, QPointF point);
