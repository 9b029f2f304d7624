#pragma once

#include <QHash>
#include <QStringList>
#include <QTableWidget>

// The pin table of one part tab of the resistance preview: pin, measured value, reference value, net and
// status. Readings land in the next free row from the selected one down, typed values are rated as they
// change, a value can spread over the pins of its net, and Return steps to the next row. What the user
// entered is kept by pin name for each measure mode while the tab lives, so that sorting the pins again or
// switching the mode brings it back.
class PinTable : public QTableWidget
{
    Q_OBJECT

public:
    enum Column { PinColumn = 0, ValueColumn, ReferenceColumn, NetColumn, StatusColumn };

    explicit PinTable(QWidget *parent = nullptr);

    // Fills the rows anew (the measured values and statuses are emptied); rows of skipped nets are hidden.
    void fill(const QStringList &pins, const QStringList &references, const QStringList &nets, bool voltageMode);
    // Keeps the entered values of the mode, fills the rows anew and brings back the values kept for newMode.
    void refill(const QStringList &pins, const QStringList &references, const QStringList &nets, int mode, int newMode);
    // The first pin on a net that is neither "GND" nor "NC", selected; else the last row is, and it is empty.
    QString selectFirstSignalPin();

    // A meter's reading: written into the first row from the selected one down that holds no value and is not
    // skipped, then rated. False when no row takes it.
    bool placeReading(bool resistance, const QString &reading);
    // Copies the value into every row of the net and rates it there.
    void autoFillSameNet(const QString &net, const QString &value);
    // Makes the row of that pin current.
    bool selectPin(const QString &pin);
    QString pinAt(int row) const;
    QStringList values() const;
    QStringList pins() const;
    bool isSkippedRow(int row) const;

signals:
    // The user or a reading reached this pin: the board view shows it.
    void pinReached(const QString &pin);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Kept
    {
        QString value;
        QString status;
    };

    // Every header, pin, value, reference and status whole at the table's width, the nets as whole as the rest
    // leaves room for.
    void fitColumns();
    void fitLongerValue();
    int textWidth(const QString &text) const;
    void onCellChanged(int row, int column);
    void setStatus(int row, const QString &status);
    void setStatus(int row, const QString &status, bool abnormal);
    void rateRow(int row, double value);
    QString text(int row, int column) const;
    void keep(int mode);
    void restore(int mode);

    QHash<QString, Kept> m_kept[2];
    // The rows of each net, in order, as the last fill made them: a value spreads over these alone.
    QHash<QString, QList<int>> m_rowsOfNet;
};
