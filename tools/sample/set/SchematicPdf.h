#pragma once

#include "datafiles/LocatingRecords.h"
#include "sample/set/BoardGenerator.h"

#include <QByteArray>
#include <QList>

// The board's schematic: a contents page, then one page per circuit with the part symbols, their pins and the
// nets at the pins, as real text; bookmarks name the circuits and their chips. What it drew is returned as the
// locating data of the drawing, in page points.
struct Schematic
{
    QByteArray pdf;
    QList<SearchItem> partRects;
    QList<SearchItem> netRects;
    QList<KolSite> sites;
};

Schematic drawSchematic(const SampleBoard::Board &board, const QString &title);

// A short manual or layout document of a few pages of text, with bookmarks.
QByteArray drawTextDocument(const QString &title, const QStringList &sections);
