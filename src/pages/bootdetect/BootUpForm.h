#pragma once

#include <QCoreApplication>
#include <QString>

class ColorSliderWidget;
class CustomPlotEx;
class FunAreaIphoneBootUp;
class GradBgComboBox;
class PushButton;
class ToolButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QTextBrowser;
class QTreeWidget;
class QWidget;

// The widgets of the boot-up page, built and named as the page's slots expect them.
struct BootUpForm
{
    // The form's texts belong to the page.
    Q_DECLARE_TR_FUNCTIONS(FunAreaBootUpDetectPage)

public:
    void setupUi(QWidget *page);
    void retranslateUi();

    QWidget *topWidget, *buttonWidget;
    QStackedWidget *BootUpStackedWidget;
    QWidget *androidPage;
    FunAreaIphoneBootUp *IphonePage;
    QSplitter *overallSplitter, *splitter;
    QWidget *widget_4, *widget_3, *bottomOpeWidget, *dataShowWidget, *topOpeWidget, *centerOpeWidget, *plotWidget;
    QStackedWidget *overallStackedWidget, *logStackedWidget, *AIstackedWidget, *dataStackedWidget;
    QWidget *logPage, *savePage, *setpage, *phonePage, *carPage, *btnLeftWidget, *btnRightWidget, *treePage,
        *dataShowPage, *AIElectricPage, *dataShowLeftWidget, *settingsWidget_2;
    QWidget *logPages[6]; // logPage1 to logPage5 (0: the phone page's)
    QScrollArea *LScrollArea, *RScrollArea;
    CustomPlotEx *customPlot;

    QLabel *bottomOpeDeviceLabel, *baudRateLabel, *uartLabel, *topOpeDeviceLabel, *dataSourceLabel;
    GradBgComboBox *bottomOpeDeviceComboBox, *baudRateComboBox, *uartComboBox, *topOpeDeviceComboBox,
        *dataSourceComboBox;
    PushButton *bottomOpeRefreshBtn, *installDriverBtn, *skipUartBtn, *serialportBtn, *logBtn, *bottomOpeHelpBtn;
    QPushButton *bottomOpeConnectBtn;
    PushButton *logBtns[6];
    QPushButton *AiBtn0;
    PushButton *AiBtns[6]; // 1 to 5
    QTextBrowser *logTextBrowsers[6];
    QTextBrowser *AiTextBrowser;
    QTreeWidget *treeWidget;

    QLabel *statCaptions[7];
    QLabel *realtimeVolValue, *realtimeCurrentValue, *averageVolValue, *averageCurrentValue, *peakCurrentValue,
        *sampleTimeValue, *sampleFrequencyValue;

    QLabel *saveCurrentTitieLabel, *saveCurrentLabel, *currentNameLabel, *enCurrentNameLabel, *relativeNetLabel,
        *relativePartLabel;
    QLineEdit *currentNameLineEdit, *enCurrentNameLineEdit, *relativePartLineEdit, *relativeNetLineEdit;
    QCheckBox *saveFullCheckBox, *saveSelectedCheckBox;
    PushButton *saveToLocalBtn, *saveToServerBtn, *backBtn;

    QLabel *settingLabel, *startCurrentValueLabel, *startCurrentUnit, *startCurrentHint1, *startCurrentHint2;
    QLineEdit *startCurrentValueLineEdit;
    QLabel *realtimeVolColLabel, *realtimeCurColorLabel, *importColorLabel;
    ColorSliderWidget *realtimeVolColorSlider, *realtimeCurColorSlider, *importColorSlider;
    PushButton *settingsOkBtn, *settingsBackBtn, *restoreDefBtn;

    PushButton *topOpeRefreshBtn, *topOpeConnectBtn, *wifiBtn, *topOpeHelpBtn;
    ToolButton *startDetectBtn;
    QPushButton *resetCurveBtn, *clearImportCurveBtn, *clearRealtimeCurveBtn, *playbackBtn, *saveBtn, *settingsBtn,
        *clipBtn, *undoAllBtn, *openFileBtn;
    QCheckBox *checkBox;
    QLabel *detectTimeLabel, *detectTimeUnitLabel;
    QLineEdit *detectTimeLineEdit;
};
