/*
 * Builds the window's frame and handles its page switching, curve and scaling. The constructor
 * puts the status strip and the page stack under the title bar and leaves the DC curve showing. A
 * page type then goes through showPage, which looks up a table row, sets the stacked widgets and
 * shows the tiles that belong to the chosen view. Samples reach appendCurvePoint one at a time,
 * and it moves the visible range along by a key count that outlives an emptied curve. A resize
 * ends in rescaleViews, which derives sizes and fonts from design numbers and needs the widgets to
 * exist.
 */
#include "instruments/livepages/TARVOSKSpecPages.h"

#include "instruments/link/TransmitSignals.h"
#include "instruments/livepages/PointerWidget.h"
#include "instruments/livepages/WindowHelpers.h"
#include "platform/gui/Compositing.h"
#include "widgets/animated/ORVDpiAwareness.h"

#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <qcustomplot.h>

namespace {

// The size is cut to whole points and held at 1 or more, because QFont rejects a point size of
// zero or below: 19.2 gives 19, and 0.6 gives 1.
QFont yaHei(double points, int weight = 400)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(std::max(int(points), 1));
    font.setWeight(QFont::Weight(weight));
    return font;
}

// The parent owns the button. It takes no keyboard focus, so clicking it does not move the focus
// away from the widget that has it.
QPushButton *stateButton(QWidget *parent, const char *name, const char *icon)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(20, 20));
    return button;
}

// A border-image is stretched over the whole label, so rescaleViews can resize the icon by
// changing the label's fixed size alone.
QLabel *statusIcon(QWidget *parent, const char *name, const char *image)
{
    auto *icon = new QLabel(parent);
    icon->setObjectName(QLatin1String(name));
    icon->setFixedSize(scaled(23), scaled(23));
    icon->setStyleSheet(QStringLiteral("border-image:url(%1);").arg(QLatin1String(image)));
    return icon;
}

} // namespace

// The builders must all have run before the first rescaleViews, which dereferences the widgets
// without checking them for null.
TARVOSKSpecPages::TARVOSKSpecPages(QWidget *parent) : TransferPageSlotDialog(parent)
{
    prepareWindow();
    setStyleSheet(QStringLiteral("QDialog{background-color:rgb(36,47,52);border:1px solid rgb(84,86,83);}"));
    setMinimumSize(532, 361);
    QWidget *titleBar = buildTitleBar(0);
    m_seeThroughButton->setCheckable(true);
    buildStatusBar();

    // Only the period is set here; the constructor does not start the timer.
    m_hintTimer.setInterval(HintPeriodMs);
    connect(&m_hintTimer, &QTimer::timeout, this, &TARVOSKSpecPages::onHintTimer);

    m_pageStack = new QStackedWidget(this);
    m_pageStack->setObjectName(QStringLiteral("pageStack"));
    m_pageStack->setStyleSheet(QStringLiteral("background:#FFFFFF;"));
    m_pageStack->setContentsMargins(0, 0, 0, 0);
    buildMeasuringPage();
    buildPortPage();
    buildRangePage();
    buildVoltageLimitPage();
    buildOverlays();

    auto *bands = new QVBoxLayout(this);
    bands->setSpacing(0);
    // One pixel stays free on each side, so that the bands do not cover the dialog's one-pixel
    // border.
    bands->setContentsMargins(1, 1, 1, 1);
    bands->addWidget(titleBar);
    bands->addWidget(m_statusBar);
    // The other two bands have no stretch, so spare height goes to the page stack.
    bands->addWidget(m_pageStack, 99);

    // With this window as the receiver, Qt drops the connection when the window is destroyed.
    connect(TransmitSignals::instance(), &TransmitSignals::sg_transfer_TARVOSK_heat_data, this,
        &TARVOSKSpecPages::Deal_transfer_TARVOSK_heat_data);
    setMouseTrackingRecursively(this, true);

    // This is the same state as showPage(0) gives. m_pageIndex stays 0, for which showKnobHint has
    // no text.
    m_pageStack->setCurrentIndex(MeasuringPage);
    m_viewStack->setCurrentIndex(CurveView);
    m_panelStack->setCurrentIndex(DcPanel);
    showDcView(CurveView);
}

TARVOSKSpecPages::~TARVOSKSpecPages() = default;

void TARVOSKSpecPages::buildStatusBar()
{
    m_statusBar = new QWidget(this);
    m_statusBar->setObjectName(QStringLiteral("statusBar"));
    m_statusBar->setStyleSheet(
        QStringLiteral("QWidget{background-color:rgb(92, 108, 116);} QWidget>QLabel{color:white;}"));
    // Where nothing composites, see-through lies on the window's own ground, on which the strip's white title
    // would fade: there the strip keeps its colour.
    if (!Platform::desktopComposites())
        m_statusBar->setProperty("backgroundTransparent", false);
    auto *row = new QHBoxLayout(m_statusBar);
    row->setSpacing(0);
    row->setContentsMargins(5, 0, 5, 0);

    auto *leftBox = new QWidget(m_statusBar);
    leftBox->setMinimumWidth(20);
    auto *leftRow = new QHBoxLayout(leftBox);
    leftRow->setContentsMargins(0, 0, 0, 0);
    m_statusLeftIcon = statusIcon(leftBox, "statusLeftIcon", ":/imgs/OrVell/OSTRAVEL_Top_image1.png");
    leftRow->addWidget(m_statusLeftIcon);

    m_titleLabel = new QLabel(QStringLiteral("TARVOSK"), m_statusBar);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_subtitleLabel = new QLabel(QStringLiteral("TARVOSK"), m_statusBar);
    m_subtitleLabel->setObjectName(QStringLiteral("subtitleLabel"));
    for (QLabel *title : {m_titleLabel, m_subtitleLabel}) {
        title->setFont(yaHei(16, 500));
        title->setMinimumWidth(scaled(243));
        title->setAlignment(Qt::AlignCenter);
    }
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_titleLabel->setContentsMargins(20, 0, 0, 0);
    // The subtitle is not added to the row either, so it takes no room there, yet rescaleViews
    // still keeps its font and width in step with the title.
    m_subtitleLabel->hide();

    auto *rightBox = new QWidget(m_statusBar);
    rightBox->setMinimumWidth(90);
    auto *rightRow = new QHBoxLayout(rightBox);
    rightRow->setContentsMargins(0, 0, 0, 0);
    rightRow->setSpacing(0);
    m_bleButton = stateButton(rightBox, "bleButton", ":/imgs/OrVell/ble_open_black.png");
    m_wifiButton = stateButton(rightBox, "wifiButton", ":/imgs/OrVell/wifi_level_4_black.png");
    m_statusRightIcon = statusIcon(rightBox, "statusRightIcon", ":/imgs/OrVell/OSTRAVEL_Top_image2.png");
    rightRow->addWidget(m_bleButton);
    rightRow->addSpacing(10);
    rightRow->addWidget(m_wifiButton);
    rightRow->addSpacing(10);
    rightRow->addWidget(m_statusRightIcon);

    row->addWidget(leftBox);
    row->addStretch();
    row->addWidget(m_titleLabel, 0, Qt::AlignCenter);
    row->addStretch();
    row->addWidget(rightBox);
}

QString TARVOSKSpecPages::seeThroughSheet() const
{
    return QStringLiteral("QWidget{background-color:transparent;border:none;}");
}

QString TARVOSKSpecPages::titleText() const
{
    return m_titleLabel->text();
}

// The name is ignored: the title follows setCustomName.
void TARVOSKSpecPages::setDeviceName(const QString &)
{ }

// The name is also kept in m_modelName, which onHintTimer compares with the title to tell a name
// from a hint. Both must change together, or the timer would take the new name for a hint and put
// the old one back. A hint on display is replaced at once.
void TARVOSKSpecPages::setCustomName(const QString &name)
{
    const QString shown = name.isEmpty() ? QStringLiteral("TARVOSK") : name;
    m_titleLabel->setText(shown);
    m_modelName = shown;
}

// The window is neither hidden nor closed here; the signal leaves that to its receivers.
void TARVOSKSpecPages::closeClicked()
{
    clearCurve();
    emit sg_show_device_window_mode();
}

// Only the points go. m_curveKeys, the sample counter and the axis ranges stay, so the next sample
// carries on at the next key. No replot is requested, so the old trace can stay on screen until
// the next one.
void TARVOSKSpecPages::clearCurve()
{
    m_curvePlot->graph(0)->data()->clear();
    m_curvePlot->graph(1)->data()->clear();
}

void TARVOSKSpecPages::maximiseToggled(bool restored)
{
    if (restored) {
        // The window system may deliver the restored size late; the views follow the final size.
        waitProcessingEvents(50);
        rescaleViews();
        update();
    } else {
        rescaleViews();
    }
}

void TARVOSKSpecPages::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_W)
        cycleDebugPage();
    TransferPageSlotDialog::keyPressEvent(event);
}

// The page is shown before the counter advances, so the first press shows page type 0. Only the
// layout changes: m_pageIndex keeps its value, and the knob hint goes on following that.
void TARVOSKSpecPages::cycleDebugPage()
{
    qDebug() << "CurrentWidget num" << m_debugPageCycle;
    showPage(m_debugPageCycle);
    m_debugPageCycle = m_debugPageCycle == 11 ? 0 : m_debugPageCycle + 1;
}

void TARVOSKSpecPages::resizeEvent(QResizeEvent *event)
{
    TransferPageSlotDialog::resizeEvent(event);
    rescaleViews();
}

// Alternates the name and the hint, each for one timer period. On a page without a hint the title
// stays equal to the name, so the next tick takes the first branch again.
void TARVOSKSpecPages::onHintTimer()
{
    if (m_titleLabel->text() == m_modelName)
        showKnobHint();
    else
        m_titleLabel->setText(m_modelName);
}

// m_pageIndex counts from 1, one more than showPage's argument. Pages 1 to 6 are the DC and
// boot-line pages with three views each; 7 and 8 are the port cards and the fast-charge curve,
// whose hint leaves out the pointer. Other pages leave the title alone.
void TARVOSKSpecPages::showKnobHint()
{
    if (m_pageIndex >= 1 && m_pageIndex <= 6)
        m_titleLabel->setText(tr("短按旋钮切换指针/数显/曲线"));
    else if (m_pageIndex == 7 || m_pageIndex == 8)
        m_titleLabel->setText(tr("短按旋钮切换数显/曲线"));
}

// Page type 4, for example, selects the measuring page, the pointer view and the boot panel.
// showBootView then shows tiles 0, 3 and 4, the regulation button and view row 0 are hidden, and
// view row 1 is shown.
void TARVOSKSpecPages::showPage(int pageType)
{
    // One row per page type: the page, and on the measuring page its view, panel and panel arrangement.
    struct Layout
    {
        int page;
        int view;
        int panel;
    };
    // The row number is the page type, so the order of the rows matters. A view of -1 marks a page
    // that has no views or side panel.
    static constexpr Layout Layouts[] = {
        {MeasuringPage, CurveView, DcPanel},
        {MeasuringPage, PointerView, DcPanel},
        {MeasuringPage, DigitalView, DcPanel},
        {MeasuringPage, CurveView, BootPanel},
        {MeasuringPage, PointerView, BootPanel},
        {MeasuringPage, DigitalView, BootPanel},
        {PortPage, -1, -1},
        {MeasuringPage, CurveView, FastChargePanel},
        {RangePage, -1, -1},
        {LimitPage, -1, -1},
        {RangePage, -1, -1},
    };
    if (pageType < 0 || pageType >= int(std::size(Layouts)))
        return;
    const Layout &layout = Layouts[pageType];
    m_pageStack->setCurrentIndex(layout.page);
    // The view and panel stacks keep their last setting while another page covers them.
    if (layout.view < 0)
        return;
    m_viewStack->setCurrentIndex(layout.view);
    m_panelStack->setCurrentIndex(layout.panel);
    // The fast-charge panel has no tiles that depend on the view, so neither branch handles it.
    if (layout.panel == DcPanel)
        showDcView(layout.view);
    else if (layout.panel == BootPanel)
        showBootView(layout.view);
    // The DC output and the boot line share the pointer and digital views. Their differing parts
    // must be set on each change, or those of the previous page would stay visible.
    if (layout.view == PointerView) {
        const bool dc = layout.panel == DcPanel;
        m_pointerRegulationButton->setVisible(dc);
        m_viewRows[0]->setVisible(dc);
        m_viewRows[1]->setVisible(!dc);
    } else if (layout.view == DigitalView) {
        m_viewRows[2]->setVisible(layout.panel == DcPanel);
    }
}

void TARVOSKSpecPages::showDcView(int view)
{
    // Items of the DC panel: pointer, curve, digital, range tile, CV button, CV tile, readout, voltage 1, 2.
    static const QList<int> Shown[] = {{0, 4, 6}, {2, 3, 7}, {1, 5, 8}};
    // Each row starts with the tile of the next view in the round curve, pointer, digital. For the
    // curve it is {0, 4, 6}: the pointer tile, the CV button and the readout. Any value other than
    // the first two views takes the digital row.
    const QList<int> &shown = Shown[view == CurveView ? 0 : view == PointerView ? 1 : 2];
    for (int i = 0; i < m_dcTiles.size(); ++i)
        m_dcTiles[i]->setVisible(shown.contains(i));
}

void TARVOSKSpecPages::showBootView(int view)
{
    // Items 1 to 6 of the boot-line panel: pointer, curve, digital, range, readout, blank; the power-on tile
    // (item 0) always shows.
    static const QList<int> Shown[] = {{1, 5}, {3, 4}, {2, 6}};
    const QList<int> &shown = Shown[view == CurveView ? 0 : view == PointerView ? 1 : 2];
    m_bootTiles[0]->show();
    // Only items 1 to 6 are switched; later entries in the list keep their visibility.
    for (int i = 1; i <= 6; ++i)
        m_bootTiles[i]->setVisible(shown.contains(i));
}

// From a fresh start the first call puts a zero point at key 226 and the sample at key 227, shows
// the range 1 to 227 and leaves the counter at 2. Each later call moves all of this on by one key.
void TARVOSKSpecPages::appendCurvePoint(double voltage, double current)
{
    QCPGraph *voltages = m_curvePlot->graph(0);
    QCPGraph *currents = m_curvePlot->graph(1);
    // The zero point lies one key before the first sample, so the trace rises from zero. As long
    // as the list holds keys, this is not repeated, even after clearCurve.
    if (m_curveKeys.isEmpty()) {
        const double key = double(m_curveSampleCounter + CurveSpan);
        voltages->addData(key, 0);
        currents->addData(key, 0);
        m_curveKeys.append(key);
        ++m_curveSampleCounter;
    }
    const double key = double(m_curveSampleCounter + CurveSpan);
    m_curveKeys.append(key);
    // Emptying the graphs keeps their keys; those are consumed one per sample, so that the key list (and with it
    // the graphs) never holds more than a full curve's worth however often the curve is emptied.
    if (voltages->dataCount() > CurveKeep || m_curveKeys.size() > CurveKeep + 1) {
        // removeBefore drops only points with smaller keys, so the point at the list's first key
        // stays until a later call, when the following key has become the first. The points
        // dropped are already left of the visible range.
        voltages->data()->removeBefore(m_curveKeys.first());
        currents->data()->removeBefore(m_curveKeys.first());
        m_curveKeys.removeFirst();
    }
    // The new sample's key is the right edge, so the newest point always sits there.
    m_curvePlot->xAxis->setRange(double(m_curveSampleCounter), key);
    QCPAxis *left = m_curvePlot->yAxis;
    QCPAxis *right = m_curvePlot->yAxis2;
    // The axis only grows here, with a fifth of headroom so that a slow rise does not change it at
    // every sample. With an upper end of 10, a voltage of 12 moves it to 14.4, and the label shows
    // the same number.
    if (voltage > left->range().upper) {
        left->setRangeUpper(voltage * 1.2);
        m_curveVoltMaxLabel->setText(QString::asprintf("%2.1f", voltage * 1.2));
    }
    if (current > right->range().upper) {
        right->setRangeUpper(current * 1.2);
        m_curveCurrentMaxLabel->setText(QString::asprintf("%2.1f", current * 1.2));
    }
    voltages->addData(key, voltage);
    currents->addData(key, current);
    ++m_curveSampleCounter;
    // Queued replots requested before the event loop runs again are merged into one.
    m_curvePlot->replot(QCustomPlot::rpQueuedReplot);
}

// Sizes are computed from design constants and the current window, not from earlier results, so
// repeated calls do not add up rounding errors.
void TARVOSKSpecPages::rescaleViews()
{
    const double wr = m_pageStack->width() / double(DesignWidth);
    const double hr = (m_statusBar->height() + m_pageStack->height()) / double(DesignHeight);
    // The smaller ratio wins, so that the views fit both ways. A stack 1000 wide gives 1.88, and
    // strip and stack 600 high together give 1.63; the scale is then 1.63.
    m_scale = QString::number(std::min(wr, hr), 'f', 2).toDouble();
    const double k = m_scale;
    const double s = ORVDpiAwareness::instance()->scale();
    const auto px = [k](double n) { return int(n * k); };
    // Fonts are divided by the DPI scale, pixel sizes are not. With k 1.5 and s 1.25, font(15) is
    // 18 points while px(90) is 135 pixels.
    const auto font = [k, s](double n, int weight = 400) { return yaHei(n * k / s, weight); };
    const auto fix = [&](QWidget *widget, double w, double h) { widget->setFixedSize(px(w), px(h)); };

    // The status bar grows only once the window is a quarter larger than its design.
    const bool large = k * 128 * 0.8 > 128;
    // The threshold is k above 1.25, where 0.8 * k is 1, so the sizes grow from their design
    // values without a jump. At k 1.5 the title gets 19 points, the state icons 24 pixels and the
    // side icons 27.
    const QFont titleFont = large ? yaHei(16 * 0.8 * k, 500) : yaHei(16, 500);
    m_titleLabel->setFont(titleFont);
    m_subtitleLabel->setFont(titleFont);
    const int stateIcon = large ? int(20 * 0.8 * k) : 20;
    m_wifiButton->setIconSize(QSize(stateIcon, stateIcon));
    m_bleButton->setIconSize(QSize(stateIcon, stateIcon));
    const int sideIcon = large ? int(23 * 0.8 * k) : 23;
    m_statusLeftIcon->setFixedSize(sideIcon, sideIcon);
    m_statusRightIcon->setFixedSize(sideIcon, sideIcon);
    m_statusIconSize = large ? int(29 * 0.8 * k) : 29;
    m_titleLabel->setMinimumWidth(px(243));
    m_titleLabel->setContentsMargins(20, 0, m_statusIconSize - 29, 0);
    m_subtitleLabel->setMinimumWidth(px(243));

    fix(m_panelStack, 100, 300);
    m_panelStack->setContentsMargins(px(5), 0, px(5), 0);
    m_viewStack->setContentsMargins(5, px(10), px(5), 0);
    fix(m_pointer, 430, 200);
    for (int i = 0; i < m_pointerViewLabels.size(); ++i) {
        QWidget *text = m_pointerViewLabels[i];
        // These boxes follow width and height separately instead of the common scale, so they
        // spread with a window that is stretched one way.
        if (i < 6)
            text->setFixedSize(int(100 * wr), int(28 * hr));
        else if (i < 9)
            text->setFixedSize(int(145 * wr), int(28 * hr));
        text->setFont(font(i < 9 ? 15 : 24));
    }
    m_pointerRegulationButton->setIconSize(QSize(px(60), px(30)));
    // As wide as built, so that "M3:12.0v/8.0a" fits.
    for (QLabel *preset : {m_digitalPresetM1, m_digitalPresetM2, m_digitalPresetM3}) {
        fix(preset, 133, 30);
        preset->setFont(font(15));
    }
    for (int i = 0; i < m_tileIconButtons.size(); ++i) {
        const bool wide = i == 6 || i == 7 || (i >= 10 && i <= 12);
        // The list is typed as QWidget, and the cast is unchecked, so only push buttons may be put
        // into it. The wide icons are picked by position, so the order of filling matters too.
        static_cast<QPushButton *>(m_tileIconButtons[i])->setIconSize(QSize(px(wide ? 60 : 40), px(30)));
    }
    for (int i = 0; i < m_tileCaptions.size(); ++i)
        m_tileCaptions[i]->setFont(font(i <= 10 ? m_tileCaptionFontSize : 20));
    for (int i = 0; i < m_dcTiles.size(); ++i) {
        // The readout gets only a minimum width, so its height stays free.
        if (i == 6) {
            m_dcTiles[i]->setMinimumWidth(px(90));
            continue;
        }
        fix(m_dcTiles[i], 90, 80);
        if (QLayout *layout = m_dcTiles[i]->layout(); layout && (i <= 3 || i == 7 || i == 8))
            layout->setContentsMargins(0, px(5), 0, 0);
    }
    for (QLabel *unit : std::as_const(m_dcReadoutUnits)) {
        unit->setFont(font(10));
        unit->setContentsMargins(0, 0, 0, px(3));
    }
    for (QLabel *value : std::as_const(m_dcReadoutValues))
        value->setFont(font(19));
    for (int i = 0; i < m_bootTiles.size(); ++i) {
        if (i == 9) {
            m_bootTiles[i]->setFixedWidth(px(90));
            continue;
        }
        fix(m_bootTiles[i], 90, 80);
        if (QLayout *layout = m_bootTiles[i]->layout(); layout && i <= 4)
            layout->setContentsMargins(0, px(5), 0, 0);
    }
    // The boot line's readout is a tile of its own width: a measured current of five characters and "mA" fit
    // it only a little smaller than the other readouts, with the units close to their values.
    for (QLabel *unit : {m_bootUnitVolt, m_bootUnitCurrent}) {
        unit->setFont(font(12));
        unit->setContentsMargins(1, 0, 0, 3);
    }
    m_bootVoltValue->setFont(font(16));
    m_bootCurrentValue->setFont(font(16));
    m_fastChargeCapacity->setFont(font(11));
    for (QLabel *unit : {m_fastUnitVolt, m_fastUnitCurrent, m_fastUnitPower}) {
        unit->setFont(font(13));
        unit->setContentsMargins(0, 0, 0, px(3));
    }
    for (QLabel *value : {m_fastVoltValue, m_fastCurrentValue, m_fastPowerValue})
        value->setFont(font(18));

    for (QLabel *value : {m_digitalVoltValue, m_digitalCurrentValue}) {
        fix(value, 285, 100);
        value->setFont(font(80, 500));
    }
    for (QLabel *unit : {m_digitalVoltUnit, m_digitalCurrentUnit}) {
        fix(unit, 80, 100);
        unit->setFont(font(35, 500));
        unit->setContentsMargins(0, px(28), 0, 0);
    }
    fix(m_digitalPowerValue, 285, 50);
    m_digitalPowerValue->setFont(font(40, 500));
    fix(m_digitalPowerUnit, 80, 50);
    m_digitalPowerUnit->setFont(font(24, 500));
    m_digitalPowerUnit->setContentsMargins(0, px(5), 0, 0);

    // The height is held at zero or more for a stack less than 5 pixels high.
    m_portPageParts[0]->setFixedSize(m_pageStack->width(), std::max(m_pageStack->height() - 5, 0));
    for (int i = 1; i <= 3; ++i)
        fix(m_portPageParts[i], 160, 280);
    for (QWidget *frame : std::as_const(m_portCardFrames))
        fix(frame, 160, 280);
    fix(m_typeCHeader, 140, 55);
    fix(m_usbHeader, 140, 55);
    fix(m_typeCIcon, 50, 24);
    fix(m_usbIcon, 50, 24);
    m_typeCCaption->setFont(font(12));
    m_typeCCaption->setContentsMargins(px(5), 0, 0, 0);
    m_usbCaption->setFont(font(12));
    for (QLabel *value : std::as_const(m_portValues))
        value->setFont(font(30));
    for (QLabel *unit : std::as_const(m_portUnits)) {
        unit->setFont(font(15));
        unit->setContentsMargins(0, 0, 0, px(6));
    }
    for (QLabel *tag : {m_dPlusTag, m_dMinusTag}) {
        fix(tag, 70, 50);
        tag->setFont(font(16));
    }
    m_dPlusValue->setFont(font(26));
    m_dMinusValue->setFont(font(26));

    fix(m_limitSwitch, 210, 42);
    fix(m_limitValue, 210, 42);
    fix(m_limitOnLabel, 100, 40);
    fix(m_limitOffLabel, 100, 40);
    fix(m_limitNote, 470, 120);
    for (QLabel *text : {m_limitOnLabel, m_limitOffLabel, m_limitValue, m_limitNote})
        text->setFont(font(15));
    for (QLabel *range : {m_range300mA, m_range2A, m_range3A, m_rangeTop}) {
        fix(range, 380, 55);
        range->setFont(font(24));
    }

    for (QLabel *banner : {m_ccModeLabel, m_cvModeLabel}) {
        fix(banner, 240, 80);
        // In any other language the banners keep the font they already have.
        if (m_language == 0)
            banner->setFont(font(45));
    }
    // The banner spans the area left of the side panel; a stack narrower than the panel gives
    // width 0.
    m_modeBanner->setFixedSize(std::max(m_pageStack->width() - m_panelStack->width(), 0), m_pageStack->height());
    m_modeBanner->move(0, m_statusIconSize + 32);
    fix(m_overVoltageBox, 300, 155);
    for (QPushButton *button : {m_overVoltageYesButton, m_overVoltageNoButton}) {
        fix(button, 80, 25);
        button->setFont(font(14));
    }
    m_overVoltageText->setFont(font(14));
    m_overVoltageTitle->setFont(font(16));
    // Uses the box's new width, so it must come after the box is sized.
    m_overVoltageDivider->setFixedSize(m_overVoltageBox->width(), 1);
    m_overVoltageCaption->setFont(font(14));
    m_overVoltageValue->setFont(font(16));
    m_overlayLayer->setFixedSize(m_pageStack->width(), m_pageStack->height() + m_statusBar->height());
    // The layer is placed by hand, measured from the window's bottom. In a window 400 high with a
    // stack of 340 and a strip of 30 it starts at y 30, leaving the title bar uncovered.
    m_overlayLayer->move(0, height() - m_pageStack->height() - m_statusBar->height());
    fix(m_connectRequestBox, 310, 180);
    fix(m_connectRequestTitle, 310, 35);
    m_connectRequestText->setFixedWidth(px(310));
    fix(m_agreeButton, 90, 30);
    fix(m_refuseButton, 90, 30);

    for (QCPAxis *axis : {m_curvePlot->xAxis, m_curvePlot->yAxis, m_curvePlot->xAxis2, m_curvePlot->yAxis2})
        axis->setTickLabelFont(font(12));
    m_curvePlot->yAxis->setTickLabelPadding(8);
    m_curvePlot->yAxis2->setTickLabelPadding(8);
    for (int graph = 0; graph < m_curvePlot->graphCount(); ++graph) {
        // pen() returns a copy, so the changed pen has to be set again; colour and style are kept.
        QPen pen = m_curvePlot->graph(graph)->pen();
        pen.setWidthF(1.2 * k);
        m_curvePlot->graph(graph)->setPen(pen);
    }
    for (QLabel *maximum : {m_curveVoltMaxLabel, m_curveCurrentMaxLabel}) {
        maximum->setFont(font(12));
        maximum->setMinimumHeight(px(30));
    }
    m_curvePlot->replot(QCustomPlot::rpQueuedReplot);
    update();
}
