/*
 * Declares a dialog in which a few shared views and side panels serve eleven page layouts. The
 * page stack selects one of four pages; on the measuring page the view stack and the panel stack
 * are set separately, by the enum values below. Widget pointers start as null and are filled while
 * the constructor runs its builders. Later code reaches the widgets through named pointers and
 * through lists whose order carries meaning, so a builder and the code that indexes its list must
 * be changed together.
 */
#pragma once

#include "instruments/link/StationRecords.h"
#include "instruments/livepages/TransferPageSlotDialog.h"

#include <QList>
#include <QTimer>

class PointerWidget;
class QCustomPlot;
class QLabel;
class QStackedWidget;

// The live window of the power-supply station. The station decides which of its screens it shows (the user
// turns and presses its knob); the window follows the station's page index and shows the matching view:
// the DC output, the boot line and the fast-charge ports each as curve, pointer or digits, the port cards,
// the current ranges, the voltage limit, and the station's two dialog boxes over the page below.
class TARVOSKSpecPages : public TransferPageSlotDialog
{
    Q_OBJECT

public:
    // The page stack's design size; the views scale with the window against it.
    static constexpr int DesignWidth = 532;
    // Covers the status strip and the page stack together; the title bar is not counted.
    static constexpr int DesignHeight = 368;
    // The curve shows this many samples and keeps at most this many more in its graphs.
    static constexpr int CurveSpan = 226;
    // Checked against the point count of the voltage graph and, plus one, against the length of
    // m_curveKeys.
    static constexpr int CurveKeep = 280;
    static constexpr int HintDelayMs = 1500;
    // Name and hint take turns, so a full round lasts ten seconds.
    static constexpr int HintPeriodMs = 5000;
    static constexpr int BannerMs = 1500;
    // The D+ and D- readings are shown as the mean of this many.
    static constexpr int PortSamples = 4;

    enum Kind : int { ResultFlag = 1, StopFlag = 2, Name = 3, Basic = 4, BrokenBasic = -4, Details = 5 };
    // The values are passed to m_pageStack as indices, so they must match the order in which the
    // pages are added to it.
    enum Page : int { MeasuringPage, PortPage, RangePage, LimitPage };
    // Indices into m_viewStack, under the same rule as Page.
    enum View : int { CurveView, PointerView, DigitalView };
    // Indices into m_panelStack; showPage also compares them to decide which tiles to switch.
    enum Panel : int { DcPanel, BootPanel, FastChargePanel };

    explicit TARVOSKSpecPages(QWidget *parent = nullptr);
    ~TARVOSKSpecPages() override;

    void setDeviceName(const QString &name) override;
    void setCustomName(const QString &name) override;

    // Lays the window out for the station's page index - 1 (0 to 10); other values change nothing.
    void showPage(int pageType);
    // Switches tiles only. The view stack is left alone, so the caller has to set it to the same
    // view.
    void showDcView(int view);
    void showBootView(int view);
    void showKnobHint();
    void rescaleViews();
    // Takes one sample per call. The horizontal axis counts samples, not time, so a pause in the
    // data leaves no gap in the trace.
    void appendCurvePoint(double voltage, double current);
    void highlightPreset(int which);
    void applyRange(int range);

    // The common scale as rescaleViews last set it, rounded to two decimals; 1.0 before that.
    double viewScale() const { return m_scale; }
    // Counts from 1, so the matching showPage argument is one less; 0 until a page index has been
    // set.
    int pageIndex() const { return m_pageIndex; }
    // Returns what the title shows at the moment, which can be the knob hint instead of the name.
    QString titleText() const;
    QCustomPlot *curve() const { return m_curvePlot; }
    PointerWidget *pointer() const { return m_pointer; }
    QStackedWidget *pageStack() const { return m_pageStack; }
    QStackedWidget *viewStack() const { return m_viewStack; }
    QStackedWidget *panelStack() const { return m_panelStack; }
    const QTimer &hintTimer() const { return m_hintTimer; }
    // Dereferences the pointer without a check, so it may be called only once the timer has been
    // created.
    const QTimer &hintDelayTimer() const { return *m_hintDelayTimer; }

public slots:
    void Deal_transfer_TARVOSK_heat_data(int kind, ST_TARVOSK_TRANSFER_DATA data);
    // The qualified call goes straight to QWidget, past any show() declared in a class between.
    void show() { QWidget::show(); }

protected:
    QString seeThroughSheet() const override;
    void closeClicked() override;
    void maximiseToggled(bool restored) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Declared only by name: the methods below take it by reference, so the header needs no
    // definition.
    struct OutputSource;

    // Builders of the views, in the order the constructor calls them.
    void buildStatusBar();
    void buildMeasuringPage();
    void buildCurveView();
    void buildPointerView();
    void buildDigitalView();
    QWidget *buildDcPanel();
    QWidget *buildBootLinePanel();
    QWidget *buildFastChargePanel();
    void buildPortPage();
    void buildRangePage();
    void buildVoltageLimitPage();
    void buildOverlays();
    QWidget *tile(QWidget *parent, const char *icon, const QString &caption, bool blue, QPushButton **button = nullptr,
        QLabel **captionLabel = nullptr);

    // The live data.
    void showDetails(const ST_TARVOSK_TRANSFER_DATA &data);
    void selectPage(const ST_TARVOSK_DETAIL_DATA &detail);
    void updateTitleLine(int previous, int current);
    void showRegulationBanner(const ST_TARVOSK_DETAIL_DATA &detail);
    void updateOutputPage(const ST_TARVOSK_DETAIL_DATA &detail, bool focusChanged);
    void updateCurveReadout(const ST_TARVOSK_DETAIL_DATA &detail, const OutputSource &source);
    void updatePointerView(const ST_TARVOSK_DETAIL_DATA &detail, const OutputSource &source);
    void updateDigitalView(const ST_TARVOSK_DETAIL_DATA &detail, const OutputSource &source);
    void showBootState(int state);
    void applyFocusRow(const QList<QWidget *> &tiles, int focused, const QList<int> &others);
    void updatePortPage(const ST_TARVOSK_DETAIL_DATA &detail);
    void updateFastChargeCurve(const ST_TARVOSK_DETAIL_DATA &detail);
    void updateLimitPage(const ST_TARVOSK_DETAIL_DATA &detail);
    void showConnectRequest(const ST_TARVOSK_DETAIL_DATA &detail);
    void showOverVoltageBox(const ST_TARVOSK_DETAIL_DATA &detail);
    void setAxisMaxima(const ST_TARVOSK_DETAIL_DATA &detail);
    void clearCurve();
    void onHintTimer();
    void cycleDebugPage();

    QWidget *m_statusBar = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subtitleLabel = nullptr;
    QLabel *m_statusLeftIcon = nullptr;
    QLabel *m_statusRightIcon = nullptr;
    QPushButton *m_wifiButton = nullptr;
    QPushButton *m_bleButton = nullptr;
    QStackedWidget *m_pageStack = nullptr;
    QStackedWidget *m_viewStack = nullptr;
    QStackedWidget *m_panelStack = nullptr;
    // The position decides when a tile shows: showDcView picks by index from 0 to 8, and
    // rescaleViews treats item 6, the readout, differently from the rest.
    QList<QWidget *> m_dcTiles;
    // Item 0 always shows, items 1 to 6 depend on the view, and item 9 gets a fixed width but no
    // fixed height.
    QList<QWidget *> m_bootTiles;
    // Rows 0 and 1 belong to the pointer view, for the DC output and the boot line; row 2 belongs
    // to the digital view and shows for the DC output only.
    QList<QWidget *> m_viewRows;
    QList<QWidget *> m_portCardFrames;
    // Item 0 is sized to the page stack less 5 pixels of height, items 1 to 3 to 160 x 280 design
    // units, so at least four entries are needed.
    QList<QWidget *> m_portPageParts;
    // Sized by position: the first six are 100 wide, the next three 145, and the rest get only a
    // larger font.
    QList<QWidget *> m_pointerViewLabels;
    QList<QWidget *> m_tileCaptions;
    QList<QWidget *> m_tileIconButtons;
    int m_tileCaptionFontSize = 18;
    // 29 up to a scale of 1.25 and growing beyond it. It also feeds the title's right margin and
    // the top position of the mode banner.
    int m_statusIconSize = 29;
    // The name that onHintTimer puts back after a hint.
    QString m_modelName = QStringLiteral("TARVOSK");
    double m_scale = 1.0;
    int m_pageIndex = 0;
    int m_shownPageIndex = 0;
    int m_lastFocus = 0;
    int m_lastRegulationMode = -1;
    int m_popupSelection = -1;
    int m_language = 0;
    QTimer m_hintTimer;
    QTimer *m_hintDelayTimer = nullptr;
    QCustomPlot *m_curvePlot = nullptr;
    // Keys in ascending order, oldest first. The list outlives clearCurve, and appendCurvePoint
    // takes from its front the key up to which old points are removed.
    QList<double> m_curveKeys;
    QLabel *m_curveVoltMaxLabel = nullptr;
    QLabel *m_curveCurrentMaxLabel = nullptr;
    // The page type that the next press of W shows.
    int m_debugPageCycle = 0;
    // This window's own counts: the key of the next curve sample, and the D+ and D- readings since the last
    // mean shown.
    quint64 m_curveSampleCounter = 0;
    QList<double> m_dPlusSamples;
    QList<double> m_dMinusSamples;

    // Pointer view.
    PointerWidget *m_pointer = nullptr;
    // Shown for the DC output only; showPage hides it when the pointer view serves the boot line.
    QPushButton *m_pointerRegulationButton = nullptr;
    QLabel *m_pointerSetVolt = nullptr;
    QLabel *m_pointerSetCurrent = nullptr;
    QLabel *m_pointerOutVolt = nullptr;
    QLabel *m_pointerOutCurrent = nullptr;
    QLabel *m_pointerPresetM1 = nullptr;
    QLabel *m_pointerPresetM2 = nullptr;
    QLabel *m_pointerPresetM3 = nullptr;
    QLabel *m_pointerVoltReadout = nullptr;
    QLabel *m_pointerCurrentReadout = nullptr;
    QLabel *m_pointerPowerReadout = nullptr;

    // Digital view.
    QWidget *m_digitalView = nullptr;
    QLabel *m_digitalVoltValue = nullptr;
    QLabel *m_digitalVoltUnit = nullptr;
    QLabel *m_digitalCurrentValue = nullptr;
    QLabel *m_digitalCurrentUnit = nullptr;
    QLabel *m_digitalPowerValue = nullptr;
    QLabel *m_digitalPowerUnit = nullptr;
    QLabel *m_digitalPresetM1 = nullptr;
    QLabel *m_digitalPresetM2 = nullptr;
    QLabel *m_digitalPresetM3 = nullptr;

    // DC panel.
    QPushButton *m_dcRegulationButton = nullptr;
    QPushButton *m_dcRegulationTileButton = nullptr;
    QLabel *m_dcVoltValue = nullptr;
    QLabel *m_dcUnitVolt = nullptr;
    QLabel *m_dcCurrentValue = nullptr;
    QLabel *m_dcUnitCurrent = nullptr;
    QLabel *m_dcPowerValue = nullptr;
    QLabel *m_dcUnitPower = nullptr;
    // The units and values are also kept as lists, so that rescaleViews can set their fonts in one
    // loop.
    QList<QLabel *> m_dcReadoutUnits;
    QList<QLabel *> m_dcReadoutValues;

    // Boot-line panel.
    QPushButton *m_bootButton = nullptr;
    QLabel *m_bootCaption = nullptr;
    QLabel *m_bootVoltValue = nullptr;
    QLabel *m_bootUnitVolt = nullptr;
    QLabel *m_bootCurrentValue = nullptr;
    QLabel *m_bootUnitCurrent = nullptr;

    // Fast-charge panel.
    QLabel *m_fastChargeCapacity = nullptr;
    QLabel *m_fastVoltValue = nullptr;
    QLabel *m_fastCurrentValue = nullptr;
    QLabel *m_fastPowerValue = nullptr;
    QLabel *m_fastUnitVolt = nullptr;
    QLabel *m_fastUnitCurrent = nullptr;
    QLabel *m_fastUnitPower = nullptr;

    // Port page.
    QWidget *m_typeCHeader = nullptr;
    QWidget *m_usbHeader = nullptr;
    QLabel *m_typeCIcon = nullptr;
    QLabel *m_usbIcon = nullptr;
    QLabel *m_typeCCaption = nullptr;
    QLabel *m_usbCaption = nullptr;
    QLabel *m_typeCCapacity = nullptr;
    QLabel *m_usbCapacity = nullptr;
    QLabel *m_typeCVoltValue = nullptr;
    QLabel *m_typeCCurrentValue = nullptr;
    QLabel *m_typeCPowerValue = nullptr;
    QLabel *m_usbVoltValue = nullptr;
    QLabel *m_usbCurrentValue = nullptr;
    QLabel *m_usbPowerValue = nullptr;
    QList<QLabel *> m_portValues;
    QList<QLabel *> m_portUnits;
    QLabel *m_dPlusTag = nullptr;
    QLabel *m_dMinusTag = nullptr;
    QLabel *m_dPlusValue = nullptr;
    QLabel *m_dMinusValue = nullptr;

    // Range page.
    QLabel *m_range300mA = nullptr;
    QLabel *m_range2A = nullptr;
    QLabel *m_range3A = nullptr;
    QLabel *m_rangeTop = nullptr;

    // Voltage-limit page.
    QWidget *m_limitSwitch = nullptr;
    QLabel *m_limitOffLabel = nullptr;
    QLabel *m_limitOnLabel = nullptr;
    QLabel *m_limitValue = nullptr;
    QLabel *m_limitNote = nullptr;

    // Overlays.
    QWidget *m_overlayLayer = nullptr;
    QWidget *m_overVoltageBox = nullptr;
    QLabel *m_overVoltageTitle = nullptr;
    QWidget *m_overVoltageDivider = nullptr;
    QLabel *m_overVoltageText = nullptr;
    QLabel *m_overVoltageCaption = nullptr;
    QLabel *m_overVoltageValue = nullptr;
    QPushButton *m_overVoltageYesButton = nullptr;
    QPushButton *m_overVoltageNoButton = nullptr;
    QWidget *m_connectRequestBox = nullptr;
    QLabel *m_connectRequestTitle = nullptr;
    QLabel *m_connectRequestText = nullptr;
    QPushButton *m_agreeButton = nullptr;
    QPushButton *m_refuseButton = nullptr;
    QWidget *m_modeBanner = nullptr;
    QLabel *m_ccModeLabel = nullptr;
    QLabel *m_cvModeLabel = nullptr;
    QTimer *m_modeBannerTimer = nullptr;
};
