#pragma once

#include <QFont>
#include <QWidget>

// An analogue meter: the upper half of an ellipse as its scale, with major, half and minor ticks, numbered
// major ticks, the unit over a direct-current sign, and a red needle on a grey hub. It draws in a logical
// space of 240 x 140 units scaled to its size; a tick number that stands out of that space shrinks the
// drawing, so that no number is cut.
class PointerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PointerWidget(QWidget *parent = nullptr);

    // A full scale of 300 is a scale in thousandths of the unit: a value in whole units (milli false) is then
    // multiplied by 1000, and on every other scale a value in thousandths by 0.001. Values beyond the full
    // scale stop there; there is no lower bound. The caller repaints.
    void setValue(double value, bool milli);
    void setFullScale(int fullScale); // repaints on a change
    void setDivisions(int divisions);
    void setUnit(const QString &unit);

    double needleAngle() const { return m_needleAngle; }
    int fullScale() const { return m_fullScale; }
    int divisions() const { return m_divisions; }
    QString unit() const { return m_unit; }
    // The numbers of the major ticks from the right end (full scale) to the left end (0).
    QStringList tickLabels() const;
    // The box of the i-th tick number in logical units, as painting places it, and the number's own ink.
    QRectF tickLabelBox(int i) const;
    QRectF tickLabelText(int i) const;
    // What is drawn, in logical units: the logical space, grown where a tick number reaches beyond it.
    QRectF drawnArea() const;
    // The painter's scale and origin for the widget's size: the drawn area as large as the widget lets it,
    // centred across and standing on the bottom.
    double paintScale() const;
    QPointF paintOrigin() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont tickLabelFont() const;

    QString m_unit = QStringLiteral("A");
    double m_needleAngle = 20 + 140.0 * 8 / 9;
    int m_fullScale = 9;
    int m_divisions = 4;
    QFont m_labelFont;
};
