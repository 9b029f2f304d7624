#pragma once

#include "pages/bootdetect/Plot.h"

#include <QColor>
#include <QList>
#include <QPen>

// Ticks as the default ticker does. Its labels are drawn inside the axis rect, centred on their ticks, and clipped
// to it: a label that would reach past the rect's edge is left out rather than shown cut.
class WholeLabelTicker : public QCPAxisTicker
{
public:
    // The axis whose rect and label font measure the labels; axes that share the ticker share both.
    explicit WholeLabelTicker(const QCPAxis *axis) : m_axis(axis) { }

protected:
    void generate(const QCPRange &range, const QLocale &locale, QChar formatChar, int precision, QVector<double> &ticks,
        QVector<double> *subTicks, QVector<QString> *tickLabels) override;

private:
    const QCPAxis *m_axis;
};

// The value axes' ticker: no label at 0, so that the inside labels leave the plot's lower corners free.
class CustomAxisTicler : public WholeLabelTicker
{
public:
    using WholeLabelTicker::WholeLabelTicker;

protected:
    double getTickStep(const QCPRange &range) override;
    QString getTickLabel(double tick, const QLocale &locale, QChar formatChar, int precision) override;
};

// The plot of the boot-up page: real-time current (graph 0, left axis), real-time voltage (graph 1, right
// axis) and a reference current (graph 2, left axis) on a fixed dark background, with a legend row and the
// unit captions. Two right-clicks mark a span, which is shaded and asked about; a third clears it. The
// jump-current threshold and the curve colours are kept in the settings.
class CustomPlotEx : public QCustomPlot
{
    Q_OBJECT

public:
    // Colours are stored as 0x00BBGGRR.
    struct Settings
    {
        qint32 JumpCurrent = 1; // mA
        qint32 VoltageColor = 65535;
        qint32 CurrentColor = 255;
        qint32 RefCurrentColor = 65280;

        void save() const;
    };
    static qint32 pack(const QColor &color);
    static QColor unpack(qint32 value);

    explicit CustomPlotEx(QWidget *parent = nullptr);

    // The dark ground in both themes, and the red of the voltage axis's texts, light enough to read on it.
    static QColor ground() { return QColor(8, 32, 60); }
    static QColor voltageInk() { return QColor(255, 77, 77); }

    Settings PlotSettings;

    void loadPlotSettings();
    void applyPlotSettings(const QColor &voltage, const QColor &current, const QColor &reference, int jumpCurrent);
    void plotSettingsValues(QColor &voltage, QColor &current, QColor &reference, int &jumpCurrent) const;
    bool selectionRange(double &lo, double &hi) const;
    void clearSelection();
    void clearRealtimeCurves();
    void clearReferenceCurve();
    int markCount() const { return int(m_selectionKeys.size()); }

signals:
    void updatePlotStatDataSignal(bool selectFlag);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Init();
    QCPItemRect *addLegendBox(int slot, const QString &name, const QColor &color);
    QPen pen(const QColor &color) const;
    void applyPens();

    QList<QPen> m_pens;
    QCPItemRect *m_currentBox = nullptr;
    QCPItemRect *m_voltageBox = nullptr;
    QCPItemRect *m_referenceBox = nullptr;
    QList<double> m_selectionKeys;
    QList<double> m_selectionValues;
    QColor m_voltageColor;
    QColor m_currentColor;
    QColor m_referenceColor;
    int m_jumpCurrent = 1;
};
