#pragma once

#include "instruments/link/StationRecords.h"
#include "instruments/livepages/TransferPageSlotDialog.h"

class QCustomPlot;
class QLabel;
class QProgressBar;
class QStackedWidget;
class QHBoxLayout;
class RotateImg;

// The live page of the hot-air stations BRISKEL, CARDUN and VELMOT: the air temperature in large digits,
// the fan speed, the heater and fan power as two bars, the heating mode and work state, the station's time,
// the presets M1 to M3 with the active one marked, the Wi-Fi, Bluetooth and voice state, and, while the
// station shows its curve screen, a running plot of temperature and fan speed. Escape and Enter are
// swallowed; the key C switches the see-through mode on and R off.
class BRISKELSpecHeatingPage1 : public TransferPageSlotDialog
{
    Q_OBJECT

public:
    // The page's design size; the view scale follows the window against it.
    static constexpr int DesignWidth = 576;
    static constexpr int DesignHeight = 380;
    // One curve point stands for this many seconds; the time axis shows the last 40 of them.
    static constexpr double SampleSeconds = 0.13;
    static constexpr double VisibleSeconds = 40;
    // After this many points the curve starts again from empty.
    static constexpr quint64 CurveRestart = 110769;
    // A change of a set value shows in the large digits for this long.
    static constexpr qint64 ChangeShownMs = 1500;

    explicit BRISKELSpecHeatingPage1(QWidget *parent = nullptr);

    void setDeviceName(const QString &name) override;
    void setCustomName(const QString &name) override;
    // 0 to 150 for BRISKEL, else 0 to 120 for CARDUN, else 0 to 100 for VELMOT; other texts keep the range.
    void setFanRangeByModel(const QString &model);
    void refreshTexts();
    void appendCurvePoint(double temperature, double fan);
    void rescaleViews(int width, int height);

    QCustomPlot *curve() const { return m_curvePlot; }
    quint64 sampleCounter() const { return m_sampleCounter; }
    double viewFactor() const { return m_factor; }

public slots:
    void Deal_transfer_BRISKEL_heat_data(int kind, ST_BRISKEL_TRANSFER_DATA data);

signals:
    void clicked();

protected:
    QString seeThroughSheet() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildStatusBar();
    QWidget *buildMainArea();
    QWidget *buildNumbersView();
    QWidget *buildCurveView();
    QWidget *buildBottomBar();
    void showBasicState(const ST_BRISKEL_TRANSFER_DATA &data);
    void showDetails(const ST_BRISKEL_TRANSFER_DATA &data);
    void setModeText(const QString &text, const QString &colour);

    QLabel *m_modelLabel;
    QLabel *m_customNameLabel;
    QLabel *m_workStateLabel;
    QLabel *m_timeLabel;
    QLabel *m_versionLabel;
    QLabel *m_wifiIcon;
    QLabel *m_bleIcon;
    QLabel *m_voiceIcon;
    QLabel *m_heatIcon;
    QProgressBar *m_heatBar;
    QLabel *m_heatPercentLabel;
    RotateImg *m_fanSpinIcon;
    QProgressBar *m_fanBar;
    QLabel *m_fanPercentLabel;
    QLabel *m_modeLabel;
    QStackedWidget *m_displayStack;
    QLabel *m_bigTempLabel;
    QLabel *m_separator;
    QLabel *m_celsiusLabel;
    QLabel *m_bigFanLabel;
    QHBoxLayout *m_fanDigitsRow;
    QCustomPlot *m_curvePlot;
    QLabel *m_tempIcon;
    QLabel *m_fanIcon;
    QLabel *m_setTempCaption;
    QLabel *m_setFanCaption;
    QLabel *m_setTempValue;
    QLabel *m_setFanValue;
    QPushButton *m_m1Button;
    QPushButton *m_m2Button;
    QPushButton *m_m3Button;
    QPushButton *m_centreButton;

    int m_heatMode = -1;
    int m_language = 0;
    int m_workStatus = 0;
    int m_setTemp = 0;
    int m_lastSetTemp = 0;
    int m_lastSetFan = 0;
    int m_lastMLevel = -1;
    bool m_tempSetChanged = false;
    bool m_fanSetChanged = false;
    bool m_mLevelChanged = false;
    qint64 m_tempSetChangedAt = 0;
    qint64 m_fanSetChangedAt = 0;
    // The points of this page's curve since it last started again; each window counts its own.
    quint64 m_sampleCounter = 0;
    double m_factor = 1;
};
