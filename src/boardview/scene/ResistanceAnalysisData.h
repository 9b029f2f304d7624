#pragma once

#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class QGraphicsItem;

// The pins of one clicked part, for the resistance preview: pin, net and value of each distinct
// pin name, sorted by pin name with shorter names padded, so that pin 2 comes before pin 10.
struct ResistanceAnalysisEntry
{
    QGraphicsItem *item = nullptr;
    QString pinName;
    QString netName;
    QString value; // the measured value, else the reference value
    QString sortKey;
};

class ResistanceAnalysisData
{
public:
    // Sort orders of sortPins: rows top to bottom, columns left to right, or by pin name.
    enum Order { ByName = 0, ByRows = 1, ByColumns = 2 };

    void setData(int drawingIndex, const QString &partName, const QList<QGraphicsItem *> &items);
    // Sorts the entries and lists their pins, values and nets in the new order.
    void sortPins(int order, QStringList &pins, QStringList &values, QStringList &nets);
    // Sends the measured values and, once the server has taken them, writes them into the part's rectangular
    // and round pads; the lists line up with the entries as sortPins left them.
    bool savePinR(QString &error, const QStringList &pins, const QStringList &values);
    bool savePinV(QString &error, const QStringList &pins, const QStringList &values);
    // Writes the values into the part's rectangular and round pads, empty ones left out, and shows them.
    void showMeasuredValues(const QStringList &values);

    QList<ResistanceAnalysisEntry> entries;
    int drawingIndex = -1;
    QString partName;
    QList<QGraphicsItem *> items; // not owned
};

Q_DECLARE_METATYPE(QSharedPointer<ResistanceAnalysisData>)
