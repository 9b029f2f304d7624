#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The test points of one kind (SDA, SCL, V1.8) of a bus record, stepped through one per click: after the
// last the first comes again.
class TestPoints
{
public:
    TestPoints() = default;
    // Pad designators separated by ","; an empty piece between commas counts, a trailing one does not.
    explicit TestPoints(const QString &text);

    qsizetype count() const { return m_points.size(); }
    bool isEmpty() const { return m_points.isEmpty(); }
    QStringList points() const { return m_points; }
    // The next point to locate.
    QString next();
    // "%1(%2)": the kind's name and the number of points.
    static QString buttonText(const QString &kind, qsizetype count);

private:
    QStringList m_points;
    qsizetype m_cursor = 0;
};

// One device of a bus record: its part designator and its bus address (kept in 8 bits, signed).
struct BusDevice
{
    QString part;
    qint8 address = 0;
};

// Reads a device list ("U1-3~U2-0~"): every item ended by "~" that holds a "-" gives the part before its
// first "-" and the address after it (0 when that is no number); text after the last "~" is not read. The
// devices come sorted by address.
QList<BusDevice> readBusDevices(const QString &text);
