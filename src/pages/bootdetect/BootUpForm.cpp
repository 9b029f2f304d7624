/*
 * Builds the widget tree of the boot-up page in code and gives it its texts. setupUi works from
 * the outside in: each container is made first, then its layout and children, because every child
 * needs its parent at construction. The widgets are owned by their Qt parents, while the form's
 * members only point to them. retranslateUi comes last in setupUi, since it writes to widgets from
 * all over the tree. Stacked pages are chosen by index elsewhere, so the order in which they are
 * added is part of the form's contract.
 */
#include "pages/bootdetect/BootUpForm.h"

#include "pages/bootdetect/CustomPlotEx.h"
#include "pages/bootdetect/FunAreaIphoneBootUp.h"
#include "widgets/ComboBoxes.h"
#include "widgets/animated/Gauges.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/buttons/ToolButton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A device box with room for "KOLV_TARVOSK(ttyUSB10)" before any entry is there, at least the given width.
void roomForDevices(QComboBox *box, int least)
{
    // With this policy the size hint follows the contents length set below and not the entries, so
    // the box does not change width as devices come and go.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The sample label has 22 characters: 12 for KOLV_TARVOSK and 10 for the port with its
    // brackets.
    box->setMinimumContentsLength(22);
    // The hint is read after the policy and length are set, as it depends on both. With least at
    // 150, a hint of 140 gives 150 and a hint of 210 gives 210.
    box->setMinimumWidth(std::max(least, box->minimumSizeHint().width()));
}

// The parent takes ownership, so the caller need not delete the result. The object name is what
// style sheets and findChild go by, and slots named like on_treeWidget_itemClicked follow the
// pattern that connectSlotsByName matches against it, so a name should change only together with
// its uses.
template<typename T> T *make(QWidget *parent, const QString &name)
{
    auto *widget = new T(parent);
    widget->setObjectName(name);
    return widget;
}

// Building the layout on the widget installs it there. A widget holds one layout, so this is
// called once for each widget.
QHBoxLayout *row(QWidget *widget, int spacing = 6, QMargins margins = {6, 0, 6, 0})
{
    auto *layout = new QHBoxLayout(widget);
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

// Margins are zero so that nested columns add no gaps between the parts of the page. A caller that
// wants some sets them afterwards, as the settings page does.
QVBoxLayout *column(QWidget *widget, int spacing = 0)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// A page of a log stack: the log view over its two buttons.
QWidget *logViewPage(BootUpForm &ui, QWidget *parent, int k, const QString &name)
{
    // Fills slot k of the form's arrays, with k from 0 to 5: 0 is the view on phonePage, 1 to 5
    // are those in AIstackedWidget.
    QWidget *page = make<QWidget>(parent, name);
    QVBoxLayout *layout = column(page, 4);
    ui.logTextBrowsers[k] = make<QTextBrowser>(page, QStringLiteral("logTextBrowser%1").arg(k));
    layout->addWidget(ui.logTextBrowsers[k]);
    QWidget *buttons = make<QWidget>(page, QStringLiteral("logButtons%1").arg(k));
    QHBoxLayout *buttonRow = row(buttons);
    ui.logBtns[k] = make<PushButton>(buttons, QStringLiteral("logBtn%1").arg(k));
    buttonRow->addWidget(ui.logBtns[k]);
    // View 0 has a plain button of fixed size, kept in AiBtn0. AiBtns[0] is not set here, which is
    // why loops over AiBtns start at 1.
    if (k == 0) {
        ui.AiBtn0 = make<QPushButton>(buttons, QStringLiteral("AiBtn0"));
        ui.AiBtn0->setFixedSize(110, 28);
        buttonRow->addWidget(ui.AiBtn0);
    } else {
        ui.AiBtns[k] = make<PushButton>(buttons, QStringLiteral("AiBtn%1").arg(k));
        buttonRow->addWidget(ui.AiBtns[k]);
    }
    // The stretch takes the spare width and keeps both buttons at the left.
    buttonRow->addStretch();
    layout->addWidget(buttons);
    // The page is stored and also returned. Placing it in a layout or stack is left to the caller.
    ui.logPages[k] = page;
    return page;
}

} // namespace

// Meant to run once for a page widget, since column() installs the page's layout right at the
// start.
void BootUpForm::setupUi(QWidget *page)
{
    // A starting size only; the layouts follow later changes.
    page->resize(785, 890);
    QVBoxLayout *pageLayout = column(page);
    topWidget = make<QWidget>(page, QStringLiteral("topWidget"));
    QVBoxLayout *topLayout = column(topWidget);
    buttonWidget = make<QWidget>(topWidget, QStringLiteral("buttonWidget"));
    buttonWidget->setFixedHeight(26);
    topLayout->addWidget(buttonWidget);
    pageLayout->addWidget(topWidget);
    BootUpStackedWidget = make<QStackedWidget>(page, QStringLiteral("BootUpStackedWidget"));
    // The stretch of 1 gives the stack all the height that topWidget leaves.
    pageLayout->addWidget(BootUpStackedWidget, 1);

    androidPage = make<QWidget>(BootUpStackedWidget, QStringLiteral("androidPage"));
    IphonePage = make<FunAreaIphoneBootUp>(BootUpStackedWidget, QStringLiteral("IphonePage"));
    // androidPage becomes index 0 and IphonePage index 1.
    BootUpStackedWidget->addWidget(androidPage);
    BootUpStackedWidget->addWidget(IphonePage);
    QVBoxLayout *androidLayout = column(androidPage);
    overallSplitter = make<QSplitter>(androidPage, QStringLiteral("overallSplitter"));
    overallSplitter->setOrientation(Qt::Vertical);
    overallSplitter->setHandleWidth(1);
    androidLayout->addWidget(overallSplitter);

    // The upper part: UART controls over the log, save and settings pages.
    widget_4 = make<QWidget>(overallSplitter, QStringLiteral("widget_4"));
    // No addWidget call is needed for widget_4: a QSplitter takes in a widget constructed as its
    // child. The order of construction sets the position, so widget_4 is on top and widget_3, made
    // later, below it.
    QVBoxLayout *upper = column(widget_4);
    bottomOpeWidget = make<QWidget>(widget_4, QStringLiteral("bottomOpeWidget"));
    // The fixed height holds the two grid rows below, so moving the splitter changes the log area
    // and not the controls.
    bottomOpeWidget->setFixedHeight(60);
    auto *uartGrid = new QGridLayout(bottomOpeWidget);
    uartGrid->setContentsMargins(6, 2, 6, 2);
    uartGrid->setHorizontalSpacing(6);
    uartGrid->setVerticalSpacing(2);
    bottomOpeDeviceLabel = make<QLabel>(bottomOpeWidget, QStringLiteral("bottomOpeDeviceLabel"));
    bottomOpeDeviceComboBox = make<GradBgComboBox>(bottomOpeWidget, QStringLiteral("bottomOpeDeviceComboBox"));
    // Room from the start for an adapter and its port: the page keeps its width as the box fills.
    roomForDevices(bottomOpeDeviceComboBox, 150);
    bottomOpeRefreshBtn = make<PushButton>(bottomOpeWidget, QStringLiteral("bottomOpeRefreshBtn"));
    // A button of the kit like its neighbours, which it matches in size and look.
    bottomOpeConnectBtn = make<PushButton>(bottomOpeWidget, QStringLiteral("bottomOpeConnectBtn"));
    installDriverBtn = make<PushButton>(bottomOpeWidget, QStringLiteral("installDriverBtn"));
    serialportBtn = make<PushButton>(bottomOpeWidget, QStringLiteral("serialportBtn"));
    logBtn = make<PushButton>(bottomOpeWidget, QStringLiteral("logBtn"));
    bottomOpeHelpBtn = make<PushButton>(bottomOpeWidget, QStringLiteral("bottomOpeHelpBtn"));
    baudRateLabel = make<QLabel>(bottomOpeWidget, QStringLiteral("baudRateLabel"));
    baudRateComboBox = make<GradBgComboBox>(bottomOpeWidget, QStringLiteral("baudRateComboBox"));
    uartLabel = make<QLabel>(bottomOpeWidget, QStringLiteral("uartLabel"));
    uartComboBox = make<GradBgComboBox>(bottomOpeWidget, QStringLiteral("uartComboBox"));
    uartComboBox->setMinimumWidth(150);
    skipUartBtn = make<PushButton>(bottomOpeWidget, QStringLiteral("skipUartBtn"));
    // Counts the grid columns from 0 to 7, one for each widget of the first row, so inserting a
    // widget in the list shifts those after it. The second row uses fixed columns and does not
    // shift with them.
    int column0 = 0;
    // The casts give the list a single element type; without them the differing widget classes
    // leave nothing to deduce.
    for (QWidget *widget :
        {static_cast<QWidget *>(bottomOpeDeviceLabel), static_cast<QWidget *>(bottomOpeDeviceComboBox),
            static_cast<QWidget *>(bottomOpeRefreshBtn), static_cast<QWidget *>(bottomOpeConnectBtn),
            static_cast<QWidget *>(installDriverBtn), static_cast<QWidget *>(serialportBtn),
            static_cast<QWidget *>(logBtn), static_cast<QWidget *>(bottomOpeHelpBtn)})
        uartGrid->addWidget(widget, 0, column0++);
    uartGrid->addWidget(baudRateLabel, 1, 0);
    uartGrid->addWidget(baudRateComboBox, 1, 1);
    uartGrid->addWidget(uartLabel, 1, 2);
    // The box spans columns 3 and 4, so the next button goes into column 5.
    uartGrid->addWidget(uartComboBox, 1, 3, 1, 2);
    uartGrid->addWidget(skipUartBtn, 1, 5);
    // Column 8 holds no widget. It takes the spare width, so the controls stay packed at the left.
    uartGrid->setColumnStretch(8, 1);
    upper->addWidget(bottomOpeWidget);

    dataShowWidget = make<QWidget>(widget_4, QStringLiteral("dataShowWidget"));
    QVBoxLayout *dataShowLayout = column(dataShowWidget);
    overallStackedWidget = make<QStackedWidget>(dataShowWidget, QStringLiteral("overallStackedWidget"));
    dataShowLayout->addWidget(overallStackedWidget);
    upper->addWidget(dataShowWidget, 1);

    logPage = make<QWidget>(overallStackedWidget, QStringLiteral("logPage"));
    savePage = make<QWidget>(overallStackedWidget, QStringLiteral("savePage"));
    setpage = make<QWidget>(overallStackedWidget, QStringLiteral("setpage"));
    // The indices are 0 for the log, 1 for the save form and 2 for the settings.
    // on_saveBtn_clicked switches to the save form by its number, so a new page belongs at the
    // end.
    overallStackedWidget->addWidget(logPage);
    overallStackedWidget->addWidget(savePage);
    overallStackedWidget->addWidget(setpage);

    QVBoxLayout *logPageLayout = column(logPage);
    // Splits the log page into the logs at the left and the curve data at the right, again by the
    // order in which the two scroll areas are made.
    splitter = make<QSplitter>(logPage, QStringLiteral("splitter"));
    splitter->setOrientation(Qt::Horizontal);
    splitter->setHandleWidth(1);
    logPageLayout->addWidget(splitter);
    LScrollArea = make<QScrollArea>(splitter, QStringLiteral("LScrollArea"));
    // The scroll area stretches its content to the viewport, and scroll bars appear only when the
    // content's minimum size no longer fits.
    LScrollArea->setWidgetResizable(true);
    logStackedWidget = make<QStackedWidget>(LScrollArea, QStringLiteral("logStackedWidget"));
    LScrollArea->setWidget(logStackedWidget);
    phonePage = make<QWidget>(logStackedWidget, QStringLiteral("phonePage"));
    QVBoxLayout *phoneLayout = column(phonePage);
    // The phone page has one log view with AiTextBrowser beneath it, whereas carPage stacks its
    // views.
    phoneLayout->addWidget(logViewPage(*this, phonePage, 0, QStringLiteral("logPage0")));
    AiTextBrowser = make<QTextBrowser>(phonePage, QStringLiteral("AiTextBrowser"));
    phoneLayout->addWidget(AiTextBrowser);
    carPage = make<QWidget>(logStackedWidget, QStringLiteral("carPage"));
    QVBoxLayout *carLayout = column(carPage);
    btnLeftWidget = make<QWidget>(carPage, QStringLiteral("btnLeftWidget"));
    btnLeftWidget->setFixedHeight(24);
    carLayout->addWidget(btnLeftWidget);
    AIstackedWidget = make<QStackedWidget>(carPage, QStringLiteral("AIstackedWidget"));
    // View k sits at index k - 1 of this stack, so logPage1 is index 0 and logPage5 is index 4.
    for (int k = 1; k <= 5; ++k)
        AIstackedWidget->addWidget(logViewPage(*this, AIstackedWidget, k, QStringLiteral("logPage%1").arg(k)));
    carLayout->addWidget(AIstackedWidget, 1);
    // phonePage is index 0 and carPage index 1.
    logStackedWidget->addWidget(phonePage);
    logStackedWidget->addWidget(carPage);

    RScrollArea = make<QScrollArea>(splitter, QStringLiteral("RScrollArea"));
    RScrollArea->setWidgetResizable(true);
    QWidget *rightSide = make<QWidget>(RScrollArea, QStringLiteral("rightSide"));
    RScrollArea->setWidget(rightSide);
    // The scroll area fills its widget with the plain window colour; the tab bar above the data takes the page's.
    rightSide->setAutoFillBackground(false);
    QVBoxLayout *rightLayout = column(rightSide);
    btnRightWidget = make<QWidget>(rightSide, QStringLiteral("btnRightWidget"));
    // A fixed strip above the data, of the same height as btnLeftWidget, so the two sides line up.
    btnRightWidget->setFixedHeight(24);
    rightLayout->addWidget(btnRightWidget);
    dataShowLeftWidget = make<QWidget>(rightSide, QStringLiteral("dataShowLeftWidget"));
    QVBoxLayout *dataLeftLayout = column(dataShowLeftWidget);
    dataStackedWidget = make<QStackedWidget>(dataShowLeftWidget, QStringLiteral("dataStackedWidget"));
    dataLeftLayout->addWidget(dataStackedWidget);
    rightLayout->addWidget(dataShowLeftWidget, 1);
    treePage = make<QWidget>(dataStackedWidget, QStringLiteral("treePage"));
    QVBoxLayout *treeLayout = column(treePage);
    treeWidget = make<QTreeWidget>(treePage, QStringLiteral("treeWidget"));
    treeWidget->setHeaderLabel(QStringLiteral("1"));
    // Though hidden, the header still governs the column width: loadReferenceCurves sets it to
    // follow the contents.
    treeWidget->setHeaderHidden(true);
    treeWidget->setFrameShape(QFrame::NoFrame);
    // The item texts are data as well as display: treeItemChosen reads the part and net names back
    // from them, so they must not be edited in place.
    treeWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeLayout->addWidget(treeWidget);
    dataShowPage = make<QWidget>(dataStackedWidget, QStringLiteral("dataShowPage"));
    auto *statGrid = new QGridLayout(dataShowPage);
    statGrid->setContentsMargins(12, 8, 12, 8);
    // The addresses of the members let the loop assign them. This list, valueNames and the
    // captions in retranslateUi must keep the same order, or a value would stand beside the wrong
    // caption.
    QLabel **values[] = {&realtimeVolValue, &realtimeCurrentValue, &averageVolValue, &averageCurrentValue,
        &peakCurrentValue, &sampleTimeValue, &sampleFrequencyValue};
    const char *valueNames[] = {"realtimeVolValue", "realtimeCurrentValue", "averageVolValue", "averageCurrentValue",
        "peakCurrentValue", "sampleTimeValue", "sampleFrequencyValue"};
    for (int i = 0; i < 7; ++i) {
        statCaptions[i] = make<QLabel>(dataShowPage, QStringLiteral("statCaption%1").arg(i));
        *values[i] = make<QLabel>(dataShowPage, QLatin1String(valueNames[i]));
        statGrid->addWidget(statCaptions[i], i, 0);
        statGrid->addWidget(*values[i], i, 1);
    }
    // The seven rows are 0 to 6. The empty row 7 takes the spare height and keeps them together at
    // the top.
    statGrid->setRowStretch(7, 1);
    AIElectricPage = make<QWidget>(dataStackedWidget, QStringLiteral("AIElectricPage"));
    // treePage is index 0, to which on_saveToServerBtn_clicked returns after a successful save.
    // The statistics are index 1 and AIElectricPage is index 2.
    dataStackedWidget->addWidget(treePage);
    dataStackedWidget->addWidget(dataShowPage);
    dataStackedWidget->addWidget(AIElectricPage);

    // The save form.
    auto *saveGrid = new QGridLayout(savePage);
    saveGrid->setContentsMargins(20, 10, 20, 10);
    saveCurrentTitieLabel = make<QLabel>(savePage, QStringLiteral("saveCurrentTitieLabel"));
    saveCurrentLabel = make<QLabel>(savePage, QStringLiteral("saveCurrentLabel"));
    currentNameLabel = make<QLabel>(savePage, QStringLiteral("currentNameLabel"));
    enCurrentNameLabel = make<QLabel>(savePage, QStringLiteral("enCurrentNameLabel"));
    relativeNetLabel = make<QLabel>(savePage, QStringLiteral("relativeNetLabel"));
    relativePartLabel = make<QLabel>(savePage, QStringLiteral("relativePartLabel"));
    currentNameLineEdit = make<QLineEdit>(savePage, QStringLiteral("currentNameLineEdit"));
    enCurrentNameLineEdit = make<QLineEdit>(savePage, QStringLiteral("enCurrentNameLineEdit"));
    relativePartLineEdit = make<QLineEdit>(savePage, QStringLiteral("relativePartLineEdit"));
    relativeNetLineEdit = make<QLineEdit>(savePage, QStringLiteral("relativeNetLineEdit"));
    saveFullCheckBox = make<QCheckBox>(savePage, QStringLiteral("saveFullCheckBox"));
    saveSelectedCheckBox = make<QCheckBox>(savePage, QStringLiteral("saveSelectedCheckBox"));
    // Auto-exclusive boxes with the same parent act like radio buttons: checking one clears the
    // other, and the checked one cannot be clicked off. With the full capture checked at the start
    // one of the two is on, so the save need only ask saveSelectedCheckBox.
    saveFullCheckBox->setAutoExclusive(true);
    saveSelectedCheckBox->setAutoExclusive(true);
    saveFullCheckBox->setChecked(true);
    saveToLocalBtn = make<PushButton>(savePage, QStringLiteral("saveToLocalBtn"));
    saveToServerBtn = make<PushButton>(savePage, QStringLiteral("saveToServerBtn"));
    backBtn = make<PushButton>(savePage, QStringLiteral("backBtn"));
    // The title spans all four columns. Below it, each label takes column 0 and its field columns
    // 1 to 3.
    saveGrid->addWidget(saveCurrentTitieLabel, 0, 0, 1, 4, Qt::AlignCenter);
    saveGrid->addWidget(saveCurrentLabel, 1, 0);
    saveGrid->addWidget(saveFullCheckBox, 1, 1);
    saveGrid->addWidget(saveSelectedCheckBox, 1, 2);
    saveGrid->addWidget(currentNameLabel, 2, 0);
    saveGrid->addWidget(currentNameLineEdit, 2, 1, 1, 3);
    saveGrid->addWidget(enCurrentNameLabel, 3, 0);
    saveGrid->addWidget(enCurrentNameLineEdit, 3, 1, 1, 3);
    saveGrid->addWidget(relativePartLabel, 4, 0);
    saveGrid->addWidget(relativePartLineEdit, 4, 1, 1, 3);
    saveGrid->addWidget(relativeNetLabel, 5, 0);
    saveGrid->addWidget(relativeNetLineEdit, 5, 1, 1, 3);
    // Made without a parent; addLayout below hands it to saveGrid. The stretch at either end
    // centres the buttons.
    auto *saveButtons = new QHBoxLayout;
    saveButtons->addStretch();
    saveButtons->addWidget(saveToLocalBtn);
    saveButtons->addWidget(saveToServerBtn);
    saveButtons->addWidget(backBtn);
    saveButtons->addStretch();
    saveGrid->addLayout(saveButtons, 6, 0, 1, 4);
    saveGrid->setRowStretch(7, 1);

    // The plot settings.
    QVBoxLayout *setLayout = column(setpage, 8);
    // Replaces the zero margins that column() has just set.
    setLayout->setContentsMargins(20, 10, 20, 10);
    settingLabel = make<QLabel>(setpage, QStringLiteral("settingLabel"));
    settingLabel->setFixedSize(102, 22);
    settingLabel->setAlignment(Qt::AlignCenter);
    setLayout->addWidget(settingLabel, 0, Qt::AlignHCenter);
    settingsWidget_2 = make<QWidget>(setpage, QStringLiteral("settingsWidget_2"));
    settingsWidget_2->setMaximumHeight(200);
    auto *settingsGrid = new QGridLayout(settingsWidget_2);
    settingsGrid->setObjectName(QStringLiteral("gridLayout_11"));
    settingsGrid->setSpacing(12);
    startCurrentValueLabel = make<QLabel>(settingsWidget_2, QStringLiteral("startCurrentValueLabel"));
    startCurrentValueLineEdit = make<QLineEdit>(settingsWidget_2, QStringLiteral("startCurrentValueLineEdit"));
    startCurrentValueLineEdit->setMaximumSize(70, 25);
    startCurrentUnit = make<QLabel>(settingsWidget_2, QStringLiteral("startCurrentUnit"));
    startCurrentHint1 = make<QLabel>(settingsWidget_2, QStringLiteral("startCurrentHint1"));
    startCurrentHint2 = make<QLabel>(settingsWidget_2, QStringLiteral("startCurrentHint2"));
    settingsGrid->addWidget(startCurrentValueLabel, 0, 0);
    settingsGrid->addWidget(startCurrentValueLineEdit, 0, 1);
    settingsGrid->addWidget(startCurrentUnit, 0, 2);
    settingsGrid->addWidget(startCurrentHint1, 0, 3);
    settingsGrid->addWidget(startCurrentHint2, 1, 0, 1, 4);
    // As with the statistics, the three arrays run in parallel: entry i of each belongs to the
    // same curve, and all three need the same length as the loop.
    QLabel **colorLabels[] = {&realtimeVolColLabel, &realtimeCurColorLabel, &importColorLabel};
    ColorSliderWidget **sliders[] = {&realtimeVolColorSlider, &realtimeCurColorSlider, &importColorSlider};
    const char *colorNames[][2] = {{"realtimeVolColLabel", "realtimeVolColorSlider"},
        {"realtimeCurColorLabel", "realtimeCurColorSlider"}, {"importColorLabel", "importColorSlider"}};
    // Rows 0 and 1 hold the start current and its hints, so the colours take rows 2 to 4 and the
    // buttons below go into row 5. A further colour would have to move the buttons down.
    for (int i = 0; i < 3; ++i) {
        *colorLabels[i] = make<QLabel>(settingsWidget_2, QLatin1String(colorNames[i][0]));
        *sliders[i] = make<ColorSliderWidget>(settingsWidget_2, QLatin1String(colorNames[i][1]));
        (*sliders[i])->setFixedHeight(16);
        settingsGrid->addWidget(*colorLabels[i], 2 + i, 0);
        settingsGrid->addWidget(*sliders[i], 2 + i, 1, 1, 3);
    }
    auto *settingsButtons = new QHBoxLayout;
    settingsButtons->setSpacing(16);
    settingsOkBtn = make<PushButton>(settingsWidget_2, QStringLiteral("settingsOkBtn"));
    settingsBackBtn = make<PushButton>(settingsWidget_2, QStringLiteral("settingsBackBtn"));
    restoreDefBtn = make<PushButton>(settingsWidget_2, QStringLiteral("restoreDefBtn"));
    settingsButtons->addWidget(settingsOkBtn);
    settingsButtons->addWidget(settingsBackBtn);
    settingsButtons->addWidget(restoreDefBtn);
    settingsButtons->addStretch();
    settingsGrid->addLayout(settingsButtons, 5, 0, 1, 4);
    setLayout->addWidget(settingsWidget_2);
    // Keeps the settings at the top of a tall page.
    setLayout->addStretch();

    // The lower part: instrument and capture controls over the plot.
    widget_3 = make<QWidget>(overallSplitter, QStringLiteral("widget_3"));
    // The second child of overallSplitter, and therefore its lower part.
    QVBoxLayout *lower = column(widget_3);
    topOpeWidget = make<QWidget>(widget_3, QStringLiteral("topOpeWidget"));
    topOpeWidget->setFixedHeight(40);
    QHBoxLayout *toolRow = row(topOpeWidget);
    topOpeDeviceLabel = make<QLabel>(topOpeWidget, QStringLiteral("topOpeDeviceLabel"));
    topOpeDeviceComboBox = make<GradBgComboBox>(topOpeWidget, QStringLiteral("topOpeDeviceComboBox"));
    // Called while the box is still empty, so its width does not depend on the devices found at
    // the start.
    roomForDevices(topOpeDeviceComboBox, 170);
    dataSourceLabel = make<QLabel>(topOpeWidget, QStringLiteral("dataSourceLabel"));
    dataSourceComboBox = make<GradBgComboBox>(topOpeWidget, QStringLiteral("dataSourceComboBox"));
    topOpeRefreshBtn = make<PushButton>(topOpeWidget, QStringLiteral("topOpeRefreshBtn"));
    topOpeConnectBtn = make<PushButton>(topOpeWidget, QStringLiteral("topOpeConnectBtn"));
    wifiBtn = make<PushButton>(topOpeWidget, QStringLiteral("wifiBtn"));
    topOpeHelpBtn = make<PushButton>(topOpeWidget, QStringLiteral("topOpeHelpBtn"));
    // The order of the list is the order from left to right.
    for (QWidget *widget : {static_cast<QWidget *>(topOpeDeviceLabel), static_cast<QWidget *>(topOpeDeviceComboBox),
             static_cast<QWidget *>(dataSourceLabel), static_cast<QWidget *>(dataSourceComboBox),
             static_cast<QWidget *>(topOpeRefreshBtn), static_cast<QWidget *>(topOpeConnectBtn),
             static_cast<QWidget *>(wifiBtn), static_cast<QWidget *>(topOpeHelpBtn)})
        toolRow->addWidget(widget);
    toolRow->addStretch();
    lower->addWidget(topOpeWidget);

    centerOpeWidget = make<QWidget>(widget_3, QStringLiteral("centerOpeWidget"));
    centerOpeWidget->setFixedHeight(30);
    QHBoxLayout *captureRow = row(centerOpeWidget, 6);
    startDetectBtn = make<ToolButton>(centerOpeWidget, QStringLiteral("startDetectBtn"));
    startDetectBtn->setFixedSize(35, 23);
    captureRow->addWidget(startDetectBtn);
    // The two arrays must match entry by entry, since the name at i becomes the object name of the
    // button at i. A button added to one has to be added to the other and to the loop's count of
    // 9.
    QPushButton **iconButtons[] = {&resetCurveBtn, &clearImportCurveBtn, &clearRealtimeCurveBtn, &playbackBtn, &saveBtn,
        &settingsBtn, &clipBtn, &undoAllBtn, &openFileBtn};
    const char *iconNames[] = {"resetCurveBtn", "clearImportCurveBtn", "clearRealtimeCurveBtn", "playbackBtn",
        "saveBtn", "settingsBtn", "clipBtn", "undoAllBtn", "openFileBtn"};
    for (int i = 0; i < 9; ++i) {
        *iconButtons[i] = make<QPushButton>(centerOpeWidget, QLatin1String(iconNames[i]));
        (*iconButtons[i])->setFixedSize(27, 27);
        (*iconButtons[i])->setFlat(true);
        captureRow->addWidget(*iconButtons[i]);
    }
    // takeReading asks for the state of this box with every reading, so a change during a capture
    // counts from the next reading on.
    checkBox = make<QCheckBox>(centerOpeWidget, QStringLiteral("checkBox"));
    detectTimeLabel = make<QLabel>(centerOpeWidget, QStringLiteral("detectTimeLabel"));
    // The field has no validator here and takes any text; updatePlotStatDataSlot converts it to a
    // whole number.
    detectTimeLineEdit = make<QLineEdit>(centerOpeWidget, QStringLiteral("detectTimeLineEdit"));
    detectTimeLineEdit->setMaximumWidth(60);
    detectTimeUnitLabel = make<QLabel>(centerOpeWidget, QStringLiteral("detectTimeUnitLabel"));
    captureRow->addSpacing(12);
    captureRow->addWidget(checkBox);
    captureRow->addSpacing(12);
    captureRow->addWidget(detectTimeLabel);
    captureRow->addWidget(detectTimeLineEdit);
    captureRow->addWidget(detectTimeUnitLabel);
    captureRow->addStretch();
    lower->addWidget(centerOpeWidget);

    plotWidget = make<QWidget>(widget_3, QStringLiteral("plotWidget"));
    QVBoxLayout *plotLayout = column(plotWidget);
    customPlot = make<CustomPlotEx>(plotWidget, QStringLiteral("customPlot"));
    // Keeps the plot usable when the splitter is dragged down or the window is small.
    customPlot->setMinimumHeight(200);
    plotLayout->addWidget(customPlot);
    lower->addWidget(plotWidget, 1);

    // Has to stay the last step: it writes through the widget pointers, and those are set only
    // once everything above has run.
    retranslateUi();
}

// Sets the texts and also some contents, so a repeated call does more than change the language: it
// refills the baud rates and puts four of the statistics values back to zero.
void BootUpForm::retranslateUi()
{
    bottomOpeDeviceLabel->setText(tr("UART设备"));
    bottomOpeRefreshBtn->setText(tr("刷新"));
    bottomOpeConnectBtn->setText(tr("连接"));
    installDriverBtn->setText(tr("安装驱动"));
    baudRateLabel->setText(tr("波特率"));
    // Emptied first, or a second call would list each rate twice. Filling an empty box selects its
    // first entry, so 115200 becomes the current rate.
    baudRateComboBox->clear();
    baudRateComboBox->addItems({QStringLiteral("115200"), QStringLiteral("921600")});
    uartLabel->setText(tr("UART点"));
    skipUartBtn->setText(tr("UART点"));
    serialportBtn->setText(tr("打开串口"));
    logBtn->setText(tr("日志"));
    bottomOpeHelpBtn->setText(tr("使用帮助"));
    for (int k = 0; k <= 5; ++k)
        logBtns[k]->setText(tr("日志正文"));
    AiBtn0->setText(tr("AI日志分析"));
    // Starts at 1 because the button of view 0 is AiBtn0, set just above.
    for (int k = 1; k <= 5; ++k)
        AiBtns[k]->setText(tr("AI日志分析"));
    // The macro only marks the texts for the translation tools under the named context. The lookup
    // is done by tr in the loop, so its context has to agree with the one given here.
    const char *captions[] = {QT_TRANSLATE_NOOP("FunAreaBootUpDetectPage", "实时电压"),
        QT_TRANSLATE_NOOP("FunAreaBootUpDetectPage", "实时电流"),
        QT_TRANSLATE_NOOP("FunAreaBootUpDetectPage", "平均电压"),
        QT_TRANSLATE_NOOP("FunAreaBootUpDetectPage", "平均电流"),
        QT_TRANSLATE_NOOP("FunAreaBootUpDetectPage", "峰值电流"),
        QT_TRANSLATE_NOOP("FunAreaBootUpDetectPage", "采集时间"),
        QT_TRANSLATE_NOOP("FunAreaBootUpDetectPage", "采集频率")};
    // Caption i belongs to row i of the statistics grid, in the order of the values array in
    // setupUi.
    for (int i = 0; i < 7; ++i)
        statCaptions[i]->setText(tr(captions[i]));
    // Starting texts, which showStatistics overwrites once it has the matching figure: a sample
    // time of 3 then reads 3s.
    averageVolValue->setText(QStringLiteral("0V"));
    averageCurrentValue->setText(QStringLiteral("0A"));
    sampleTimeValue->setText(QStringLiteral("0S"));
    sampleFrequencyValue->setText(QStringLiteral("0Hz"));
    saveCurrentTitieLabel->setText(tr("保存电流"));
    saveCurrentLabel->setText(tr("保存电流"));
    currentNameLabel->setText(tr("电流名称"));
    enCurrentNameLabel->setText(tr("英文名称"));
    relativeNetLabel->setText(tr("相关网络"));
    relativePartLabel->setText(tr("相关器件"));
    saveFullCheckBox->setText(tr("完整电流"));
    saveSelectedCheckBox->setText(tr("选中电流"));
    saveToLocalBtn->setText(tr("保存到本地"));
    saveToServerBtn->setText(tr("保存"));
    backBtn->setText(tr("返回"));
    settingLabel->setText(tr("设置"));
    startCurrentValueLabel->setText(tr("起跳电流值"));
    // Units and the WIFI caption below are plain literals, so they read the same in every
    // language.
    startCurrentUnit->setText(QStringLiteral("mA"));
    startCurrentHint1->setText(tr("大于起跳值，开始录制"));
    startCurrentHint2->setText(tr("起跳电流：设备开机瞬间的最小电流值"));
    realtimeVolColLabel->setText(tr("实时电压颜色"));
    realtimeCurColorLabel->setText(tr("实时电流颜色"));
    importColorLabel->setText(tr("导入电流颜色"));
    settingsOkBtn->setText(tr("确认"));
    settingsBackBtn->setText(tr("返回"));
    restoreDefBtn->setText(tr("恢复默认"));
    topOpeDeviceLabel->setText(tr("电流设备"));
    dataSourceLabel->setText(tr("数据来源"));
    topOpeRefreshBtn->setText(tr("刷新"));
    topOpeConnectBtn->setText(tr("连接"));
    wifiBtn->setText(QStringLiteral("WIFI"));
    topOpeHelpBtn->setText(tr("使用帮助"));
    // The small buttons get no text in this form, so the tool tip is what names them to the user.
    resetCurveBtn->setToolTip(tr("复位曲线"));
    clearImportCurveBtn->setToolTip(tr("清除导入曲线"));
    clearRealtimeCurveBtn->setToolTip(tr("清空实时曲线"));
    playbackBtn->setToolTip(tr("回放"));
    saveBtn->setToolTip(tr("保存"));
    checkBox->setText(tr("检测起跳电流"));
    detectTimeLabel->setText(tr("采集时间："));
    detectTimeUnitLabel->setText(QStringLiteral("s"));
}
