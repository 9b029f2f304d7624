#pragma once

#include <QRect>
#include <QRectF>
#include <QString>

// One located text or rectangle of a schematic: a hit of a text search, or a part or net name of the
// drawing's locating file.
struct SearchItem
{
    int page = 0; // from 0
    int index = 0; // a text hit: index of its first character in the page text
    QString text; // the part or net name, or the text found
    QString context; // a text hit: the text around it
    bool flag = false; // carried with the item, read by nobody
    QRectF rect; // in page points; empty for text hits
    bool byIndex = false; // locate through the text selection at index, not the rectangle
};

// One pin's site in the drawing's schematic.
struct KolSite
{
    QRect rect; // in page points
    QString pinName;
    int page = 0; // from 0
    QString partName;
    QString note;
};
