#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Adds bookmarks to a PDF as an incremental update: an outline tree and a catalogue that opens with it. The
// document must have a classic cross-reference table, as the PDFs Qt writes do.
struct PdfBookmark
{
    QString title;
    int page = 0; // from 0
    double top = 0; // in page points from the bottom edge, where the view opens
    QList<PdfBookmark> children;
};

// Null when the document's structure cannot be found.
QByteArray addPdfBookmarks(const QByteArray &pdf, const QList<PdfBookmark> &bookmarks);
