#pragma once

#include "core/WifiList.h"
#include "datafiles/CurrentRecordings.h"
#include "instruments/link/MdnsDiscoverer.h"
#include "pages/bootdetect/AiAnswer.h"
#include "pages/bootdetect/BootUpForm.h"
#include "pages/bootdetect/CurrentCapture.h"
#include "pages/bootdetect/CurveList.h"
#include "pages/bootdetect/RecordParsers.h"
#include "pages/bootdetect/TcpRecords.h"
#include "pages/bootdetect/UartLog.h"
#include "widgets/FunArea.h"

#include <QColor>
#include <QPointer>
#include <QSerialPort>
#include <QWidget>

#include <array>
#include <memory>

class AIClient;
class GeneralProgressDlg;
class QTextEdit;
class QThread;
class QTimer;
class QTreeWidgetItem;
class ThreadCurrentPlayback;
class WifiSetup;

// The boot-up analysis page of a drawing's function area: the live current and voltage of a board as it
// powers on, from the boot tools, meters and supplies of the upper device box; the reference curves of the
// drawing's model; the saved and replayed captures; and the boot log that the UART adapter of the lower box
// delivers, in one view or, from the NUVELL adapter, in five groups, each with an AI analysis. Its second
// tab is the phone boot-log tab. The links and their state are shared by every page (BootLinks): connection
// reports reach every page, data only the pages of the drawing whose board view is current.
class FunAreaBootUpDetectPage : public QWidget, public FunctionPage
{
    Q_OBJECT

public:
    // How much of a log its views keep, in characters: its newest part (some 25,000 lines of a boot log).
    static constexpr int LogTail = 2 << 20;

    explicit FunAreaBootUpDetectPage(QWidget *parent = nullptr);
    ~FunAreaBootUpDetectPage() override;

    void setIndex(int index) override;
    void showHandle(bool show) override;

    static QList<FunAreaBootUpDetectPage *> pageList;
    // In the vehicle edition the main window closes a supply's port when the home tab is chosen.
    static void closeSupplySerialPort();

    BootUpForm *form() const { return ui.get(); }
    int drawingIndex() const { return m_drawingIndex; }
    bool capturing() const { return m_capturing; }
    bool recordsArmed() const { return m_recordsArmed; }
    const CurrentCapture &capture() const { return m_capture; }
    const CurveList &curves() const { return m_curves; }
    const CurrentAnalysisRecord &curveRecord() const { return m_curveRecord; }
    WifiSetup *wifiSetup() const { return m_wifi; }
    GeneralProgressDlg *progressDialog() const { return m_progressDialog; }
    ThreadCurrentPlayback *playback() const { return m_playback; }
    UartLogParserWorker *uartParserWorker() const { return m_uartParserWorker; }
    AIClient *aiClient(int group) const { return m_aiClients[group]; }
    // The clock of the capture's times (monotonic milliseconds), for tests that need time to pass.
    void setCaptureClock(CurrentCapture::Clock clock) { m_capture.setClock(std::move(clock)); }

signals:
    void uartDataSignals(QString uartData, bool clearFlag);
    void locatePartPinNetPdfViewToPcbViewSignals(QString name1, QString name2, int itype);
    void handleUartLog5Signals();

public slots:
    void handleUartLog5Slots() { }
    void selectObjSlots(int objType, QString objName, QString netName);
    void CurrentPlaybackDataSlot(double timestamp, double dataV, double dataA);
    static bool allButtonsoff();
    void uartDataSlots(QString uartData, bool clearFlag);
    void updatePlotStatDataSlot(bool selectFlag);
    static void handleSerialConnectUart(int code, QString text);
    static void handleSerialErrorUart(QSerialPort::SerialPortError error);
    static void handleSerialDataUart(QByteArray data);
    static void handleSerialConnectRustavel(int code, QString text);
    static void handleSerialErrorRustavel(QSerialPort::SerialPortError error);
    static void handleSerialDataRustavel(QByteArray data);
    static void handleTcpRustavelData(QByteArray data);
    void handleDeviceFound(WiFiDeviceInfo deviceInfo);
    void handleDeviceLost(QString deviceName);
    void startOrStopDetectSlot(bool startDetect, bool oneClickPowerOn);

    void on_bottomOpeRefreshBtn_clicked();
    void on_bottomOpeConnectBtn_clicked();
    void on_uartComboBox_currentIndexChanged(int index);
    void on_serialportBtn_clicked();
    void on_topOpeRefreshBtn_clicked();
    void on_topOpeConnectBtn_clicked();
    void on_logBtn_clicked() { }
    void on_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_treeWidget_itemClicked(QTreeWidgetItem *item, int column);
    void on_customPlot_customContextMenuRequested(QPoint) { }
    void on_resetCurveBtn_clicked();
    void on_clearImportCurveBtn_clicked();
    void on_clearRealtimeCurveBtn_clicked();
    void on_playbackBtn_clicked();
    void on_settingsBtn_clicked();
    void on_openFileBtn_clicked() { }
    void on_saveBtn_clicked();
    void on_topOpeHelpBtn_clicked();
    void on_bottomOpeHelpBtn_clicked();
    void on_backBtn_clicked();
    void on_settingsBackBtn_clicked();
    void on_saveToServerBtn_clicked();
    void on_restoreDefBtn_clicked();
    void on_settingsOkBtn_clicked();
    void on_installDriverBtn_clicked();
    void on_baudRateComboBox_currentIndexChanged(int index);
    void on_skipUartBtn_clicked();
    void on_checkBox_clicked(bool checked);
    void on_wifiBtn_clicked();
    void handleWifiNamePsw(WIFI_INFO info);
    void adjustYAxisRange();
    void on_dataSourceComboBox_currentIndexChanged(int index);
    void on_logBtn1_clicked() { showLogStart(1); }
    void on_AiBtn1_clicked() { analyseGroup(1); }
    void on_logBtn2_clicked() { showLogStart(2); }
    void on_AiBtn2_clicked() { analyseGroup(2); }
    void on_logBtn3_clicked() { showLogStart(3); }
    void on_AiBtn3_clicked() { analyseGroup(3); }
    void on_logBtn4_clicked() { showLogStart(4); }
    void on_AiBtn4_clicked() { analyseGroup(4); }
    void on_logBtn5_clicked() { showLogStart(5); }
    void on_AiBtn5_clicked() { analyseGroup(5); }
    void on_logBtn0_clicked() { showLogStart(0); }
    void on_AiBtn0_clicked();

private:
    void showChoiceUnlessConnected();
    // The plot's settings into the settings form: the start current and the three colours.
    void showPlotSettings();
    // Lifecycle and look.
    void buildTabBars();
    void setIcons();
    void mirrorSharedState();
    QList<FunAreaBootUpDetectPage *> static pagesOfCurrentDrawing();

    // Instruments.
    static bool devSelect();
    static bool devShow();
    static bool uartDevSelect();
    static bool uartDevShow();
    static void setDeviceType(const QString &label);
    void connectDevRustavel();
    void connectDevUart();
    void disconnectDevRustavel();
    void disconnectDevUart();
    void setConnectState(int code, const QString &text);
    void setUartConnectState(int code);
    void sendUsageRecord(int type, const char *feature);
    static void fetchFirmwareWhenMissing(const QString &path, const QString &fileName);
    static void wireExchanges();
    static void autoStartCaptures();

    // Records and statistics.
    void takeRecords(RecordParsers::Framing framing);
    // Text of a stream framed by "host": the instrument's "KOL_OK" arms the page, and what comes after it is
    // taken while the page captures. The radio's own lines are passed over.
    void takeHostRecords(const QString &text);
    void takeReading(const RecordParsers::Reading &reading, bool *taken);
    void afterSamples();
    // Fits the value axes; the live maxima serve while the time axis follows the newest sample.
    void fitValueAxes(bool live);
    void resetRealtimeCapture();
    void showStatistics(const CurrentCapture::Statistics &stats);

    // Curves.
    void loadReferenceCurves();
    void showImportedCurve(CurrentAnalysisRecord *record);
    void treeItemChosen(QTreeWidgetItem *item, int column);
    void stopPlayback();

    // Log views.
    void flushGroups();
    void showLogStart(int group);
    void analyseGroup(int group);
    void analyseLog(int group);
    void createAiClient(int group, int mode);
    void answerChunk(int group, const QString &chunk);
    void answerLink(const QUrl &url);
    void takeRadioAnswer(const QByteArray &answer);

    std::unique_ptr<BootUpForm> ui;
    int m_drawingIndex = -1;
    bool m_recordsArmed = false;
    bool m_capturing = false;
    bool m_referenceCurvesLoaded = false;
    int m_visibleSeconds = 15;
    bool m_pickMode = false;
    bool m_autoScroll = true;
    QColor m_voltageColor, m_currentColor, m_importColor;
    CurrentCapture m_capture;
    CurveList m_curves;
    CurrentAnalysisRecord m_curveRecord;
    GeneralProgressDlg *m_progressDialog = nullptr;
    QPointer<MdnsDiscoverer> m_mdnsDiscoverer;
    std::array<AIClient *, 6> m_aiClients {};
    std::array<AiAnswer, 6> m_answers;
    QThread *m_parserThread = nullptr;
    UartLogParserWorker *m_uartParserWorker = nullptr;
    std::array<QString, 5> m_groupTexts;
    QTimer *m_groupFlushTimer = nullptr;
    QTimer *m_replotTimer = nullptr;
    WindowMaximum m_visibleCurrent, m_visibleVoltage;
    WifiSetup *m_wifi = nullptr;
    TcpRecordAssembler m_tcpRecords;
    ThreadCurrentPlayback *m_playback = nullptr;
    QString m_sdaPointText;
    QList<double> m_importTimes, m_importValues;
    double m_importPeak = 0;
};
