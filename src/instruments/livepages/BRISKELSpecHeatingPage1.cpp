/*
 * Builds a dialog page that shows heater and fan levels as bars, readings as large digits or as
 * curves, the set values and three preset buttons. The constructor stacks four bands, and the
 * builder methods create the widgets once and keep them in members. Each resize event then goes
 * through rescaleViews, which derives sizes and fonts from the page's current size. It uses
 * widgets from the status, main and bottom bands without checking them, so all builders must have
 * run before the first resize event.
 */
#include "instruments/livepages/BRISKELSpecHeatingPage1.h"

#include "instruments/livepages/FittedLabel.h"
#include "instruments/livepages/WindowHelpers.h"
#include "widgets/Theme.h"
#include "widgets/animated/ORVDpiAwareness.h"
#include "widgets/animated/RotatingWidgets.h"

#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaEnum>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <qcustomplot.h>

namespace {

// The names passed in are the member names without "m_", so a widget can be found by the name used
// in the code.
QLabel *label(QWidget *parent, const char *name, const QString &text = {})
{
    auto *made = new FittedLabel(text, parent);
    made->setObjectName(QLatin1String(name));
    return made;
}

QFont pageFont(const char *family, int points)
{
    QFont made {QLatin1String(family)};
    // Qt rejects a point size of 0 or less. A very small page can lead there, as rescaleViews cuts
    // fractions off: 12 points at a factor of 0.05 become 0, which is raised to 1.
    made.setPointSize(std::max(points, 1));
    return made;
}

QProgressBar *bar(QWidget *parent, const char *name, int maximum, int value, const QString &sheet)
{
    auto *made = new QProgressBar(parent);
    made->setObjectName(QLatin1String(name));
    made->setOrientation(Qt::Vertical);
    made->setFixedWidth(scaled(20));
    made->setRange(0, maximum);
    made->setValue(value);
    // The percentage is shown by a label of its own under the bar, see powerColumn.
    made->setTextVisible(false);
    made->setStyleSheet(sheet);
    return made;
}

// The heater's bar: its frame in its red, as far lighter as it must be to read on the page.
QString heatBarSheet()
{
    // Only the frame colour is filled in. The chunk's gradient runs from top to bottom, nearly
    // transparent at 0.1 and solid at 1.0, so the bar is strongest at its foot.
    return QStringLiteral("QProgressBar{border: 1px solid %1;border-radius:2px;color:rgb(241, 75, 33);text-align: "
                          "bottom;background: transparent;}QProgressBar::chunk{background: qlineargradient(x1:0, "
                          "y1:0, x2:0, y2:1,stop:0 rgba(247, 66, 1, 0.1),stop:0.1 rgba(247, 66, 1, 0.2),stop:0.3 "
                          "rgba(247, 66, 1, 0.4),stop:1 rgba(247, 66, 1, 1.0));border-radius:2px;}")
        .arg(hotAirInk(QColor(247, 66, 1)).name());
}
// Has the same build as the heater's sheet, but its frame colour is fixed, so it can stay a plain
// literal.
const char *const FanBarSheet
    = "QProgressBar{border: 1px solid rgb(79, 154, 215);border-radius:2px;color: rgb(68, 170, 254);text-align: "
      "bottom;background: transparent;}QProgressBar::chunk{background: qlineargradient(x1:0, y1:0, x2:0, "
      "y2:1,stop:0 rgba(66, 163, 241, 0.1),stop:0.1 rgba(66, 163, 241, 0.2),stop:0.3 rgba(68, 160, 234, "
      "0.4),stop:1 rgba(54, 165, 255, 1.0));border-radius:2px;}";
// The preset buttons: white captions, on a green darkened as far as white needs while checked.
QString presetSheet()
{
    // The computed green applies to the checked state only; an unchecked button stays dark grey.
    return QStringLiteral("QPushButton{background-color:rgb(56,56,56);color:white;padding:1px 7px 1px 7px;border:1px "
                          "solid qlineargradient(x1:0, y1:1, x2:1, y2:1,stop:0 rgb(255, 255, 255),stop:1 rgb(142, "
                          "142, 142));border-radius:2px;}QPushButton:checked{background-color:%1;}")
        .arg(readableFill(QColor(44, 170, 52)).name());
}

// A column of icon, bar and percentage.
QVBoxLayout *powerColumn(QWidget *icon, QProgressBar *bar, QLabel *percent)
{
    // Has no parent yet: the row that adds the column takes it over, while the widgets already
    // belong to the area.
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    // Only the horizontal alignment is given, so the bar still fills its height. Its factor of 9
    // against the 0 of the closing stretch gives it the spare room.
    column->addWidget(bar, 9, Qt::AlignHCenter);
    column->addSpacing(5);
    column->addWidget(percent, 0, Qt::AlignHCenter);
    column->addSpacing(6);
    column->addStretch();
    return column;
}

} // namespace

BRISKELSpecHeatingPage1::BRISKELSpecHeatingPage1(QWidget *parent) : TransferPageSlotDialog(parent)
{
    prepareWindow();
    // The selector names QDialog, so background and border apply to the dialog and not to the
    // widgets inside it.
    setStyleSheet(QStringLiteral("QDialog{background-color:rgb(36,47,52);border:1px solid rgb(84,86,83);}"));
    auto *bands = new QVBoxLayout(this);
    bands->setSpacing(0);
    // One pixel is left free on each side, otherwise the bands would cover the dialog's border.
    bands->setContentsMargins(1, 1, 1, 1);
    bands->addWidget(buildTitleBar(6));
    bands->addWidget(buildStatusBar());
    // The only band with a stretch factor: extra height goes to the main area while the other
    // three keep their own.
    bands->addWidget(buildMainArea(), 99);
    bands->addWidget(buildBottomBar());
    // Both calls come after the bands are built, when the child widgets exist. The filter
    // installed is the page's own eventFilter below.
    setMouseTrackingRecursively(this, true);
    installEventFilterRecursively(this, this);
}

QWidget *BRISKELSpecHeatingPage1::buildStatusBar()
{
    auto *status = new QWidget(this);
    // The text size is fixed at 20 pixels by this sheet, and a sheet's font wins over setFont. In
    // this band rescaleViews therefore resizes only the three icons.
    status->setStyleSheet(QStringLiteral("QWidget{background-color:rgb(92, 108, 116);} "
                                         "QWidget>QLabel{color:white;font:normal 400 20px \"Source Han Sans CN\"}"));
    m_modelLabel = label(status, "modelLabel");
    m_customNameLabel = label(status, "customNameLabel");
    m_workStateLabel = label(status, "workStateLabel");
    m_timeLabel = label(status, "timeLabel");
    m_versionLabel = label(status, "versionLabel");
    m_wifiIcon = label(status, "wifiIcon");
    m_wifiIcon->setFixedSize(scaled(20), scaled(20));
    // A border image is stretched over the whole widget, so the fixed size alone decides how large
    // the icon appears.
    m_wifiIcon->setStyleSheet(QStringLiteral("border-image:url(:/imgs/OrVell/wifi_close.png)"));
    m_bleIcon = label(status, "bleIcon");
    m_bleIcon->setFixedSize(scaled(24), scaled(24));
    m_bleIcon->setStyleSheet(QStringLiteral("border-image:url(:/imgs/OrVell/ble_open.png)"));
    m_voiceIcon = label(status, "voiceIcon");
    m_voiceIcon->setFixedSize(scaled(24), scaled(24));
    m_voiceIcon->setStyleSheet(QStringLiteral("border-image:url(:/imgs/OrVell/vol_close.png)"));

    auto *row = new QHBoxLayout(status);
    row->setSpacing(0);
    row->setContentsMargins(10, 0, 10, 0);
    // Each number is the stretch that follows the widget, and an entry without a widget adds
    // stretch only. The numbers sum to 140, so the gap after the model label gets 22 + 30 = 52
    // parts of 140 of the free width. The -1 ends the row with no stretch, which puts the last
    // icon at the right margin.
    const std::pair<QWidget *, int> items[]
        = {{m_modelLabel, 22}, {nullptr, 30}, {m_customNameLabel, 30}, {m_workStateLabel, 14}, {m_timeLabel, 14},
            {m_versionLabel, 22}, {m_wifiIcon, 4}, {m_bleIcon, 4}, {m_voiceIcon, -1}};
    for (const auto &[widget, stretch] : items) {
        if (widget)
            row->addWidget(widget, 0, Qt::AlignVCenter);
        if (stretch >= 0)
            row->addStretch(stretch);
    }
    return status;
}

QWidget *BRISKELSpecHeatingPage1::buildMainArea()
{
    auto *area = new QWidget(this);
    area->setStyleSheet(QStringLiteral("background-color:rgb(36,47,52);"));
    auto *row = new QHBoxLayout(area);
    row->setSpacing(0);
    row->setContentsMargins(10, 10, 10, 4);

    m_heatIcon = label(area, "heatIcon");
    m_heatIcon->setFixedSize(scaled(28), scaled(28));
    m_heatIcon->setStyleSheet(QStringLiteral("QWidget{border-image:url(:/imgs/OrVell/BRISKEL_page1_heat.png);}"));
    m_heatBar = bar(area, "heatBar", 100, 80, heatBarSheet());
    m_heatPercentLabel = label(area, "heatPercentLabel", QStringLiteral("20%"));
    // A fixed width keeps the column still when the text changes between one and three digits.
    m_heatPercentLabel->setFixedWidth(scaled(46));
    m_heatPercentLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_heatPercentLabel->setFont(pageFont("Microsoft YaHei", 12));
    setWidgetTextColor(m_heatPercentLabel, hotAirInk(QColor(241, 75, 33)));

    m_fanSpinIcon = new RotateImg(QStringLiteral(":/imgs/OrVell/BRISKEL_page1_cool.png"), area);
    m_fanSpinIcon->setObjectName(QStringLiteral("fanSpinIcon"));
    m_fanSpinIcon->setFixedSize(scaled(28), scaled(28));
    // The top of 150 holds until setFanRangeByModel recognises a model.
    m_fanBar = bar(area, "fanBar", 150, 60, QLatin1String(FanBarSheet));
    m_fanPercentLabel = label(area, "fanPercentLabel");
    m_fanPercentLabel->setFixedWidth(scaled(46));
    m_fanPercentLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_fanPercentLabel->setFont(pageFont("Microsoft YaHei", 12));
    setWidgetTextColor(m_fanPercentLabel, QColor(68, 170, 254));

    m_modeLabel = label(area, "modeLabel");
    // Only the height is set here; the width follows with the first rescaleViews.
    m_modeLabel->setFixedHeight(scaled(28));
    m_modeLabel->setAlignment(Qt::AlignCenter);
    m_modeLabel->setStyleSheet(QStringLiteral(
        "background-color:qlineargradient(x1:0, y1:1, x2:1, y2:1,stop:0 rgba(149, 165, 172, 0),stop:0.17 rgba(97, "
        "164, 201, 0.39),stop:0.49 rgba(0, 162, 255, 1),stop:0.85 rgba(83, 158, 201, 0.34),stop:1 rgba(92, 108, 116, "
        "0));color:rgb(255, 167, 9);"));
    m_displayStack = new QStackedWidget(area);
    m_displayStack->setObjectName(QStringLiteral("displayStack"));
    // The order fixes the stack's indexes: 0 is the numbers view and 1 the curve view, which is
    // shown first. Code that switches views depends on it.
    m_displayStack->addWidget(buildNumbersView());
    m_displayStack->addWidget(buildCurveView());
    m_displayStack->setCurrentIndex(1);

    m_tempIcon = label(area, "tempIcon");
    m_tempIcon->setFixedSize(scaled(22), scaled(22));
    m_tempIcon->setStyleSheet(QStringLiteral("border-image:url(:/imgs/OrVell/BRISKEL_page1_temp.png)"));
    m_fanIcon = label(area, "fanIcon");
    m_fanIcon->setFixedSize(scaled(22), scaled(22));
    m_fanIcon->setStyleSheet(QStringLiteral("border-image:url(:/imgs/OrVell/BRISKEL_page1_fan.png)"));
    m_setTempCaption = label(area, "setTempCaption", tr("设定温度："));
    m_setFanCaption = label(area, "setFanCaption", tr("设定风速："));
    m_setTempValue = label(area, "setTempValue");
    m_setFanValue = label(area, "setFanValue");
    for (QLabel *text : {m_setTempCaption, m_setFanCaption, m_setTempValue, m_setFanValue}) {
        text->setFont(pageFont("Microsoft YaHei", 13));
        setWidgetTextColor(text, Qt::white);
    }
    m_setTempValue->setAlignment(Qt::AlignCenter);
    m_setFanValue->setAlignment(Qt::AlignCenter);

    auto *setValues = new QHBoxLayout;
    setValues->setSpacing(0);
    setValues->setContentsMargins(0, 0, 0, 0);
    // The three stretches of this row have equal weight, so the temperature pair and the fan pair
    // stand with the same free space before, between and after them.
    setValues->addStretch();
    setValues->addWidget(m_tempIcon);
    setValues->addWidget(m_setTempCaption);
    setValues->addWidget(m_setTempValue, 0, Qt::AlignHCenter);
    setValues->addStretch();
    setValues->addWidget(m_fanIcon);
    setValues->addWidget(m_setFanCaption);
    setValues->addWidget(m_setFanValue, 0, Qt::AlignHCenter);
    setValues->addStretch();

    auto *centre = new QVBoxLayout;
    centre->setSpacing(0);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(m_modeLabel, 0, Qt::AlignHCenter);
    centre->addSpacing(6);
    centre->addStretch(1);
    // Of the spare height the stack takes 99 parts of 101, leaving one part above and one below
    // it.
    centre->addWidget(m_displayStack, 99);
    centre->addStretch(1);
    centre->addLayout(setValues);
    centre->addSpacing(4);

    row->addLayout(powerColumn(m_heatIcon, m_heatBar, m_heatPercentLabel));
    // The side columns have a factor of 0 and keep their natural width, so a wider page widens the
    // centre only.
    row->addLayout(centre, 9);
    row->addLayout(powerColumn(m_fanSpinIcon, m_fanBar, m_fanPercentLabel));
    return area;
}

QWidget *BRISKELSpecHeatingPage1::buildNumbersView()
{
    // Created without a parent; adding it to the display stack gives it one, and with that its
    // owner. The curve view is handled the same way.
    auto *view = new QWidget;
    m_bigTempLabel = label(view, "bigTempLabel");
    m_bigTempLabel->setFont(pageFont("SimSun", 140));
    m_bigTempLabel->setAlignment(Qt::AlignCenter);
    m_bigTempLabel->setMinimumWidth(scaled(200));
    m_bigTempLabel->setIndent(5);
    setWidgetTextColor(m_bigTempLabel, hotAirInk(QColor(246, 66, 3)));
    m_separator = label(view, "separator");
    m_separator->setFixedSize(scaled(1), scaled(80));
    m_separator->setStyleSheet(QStringLiteral("border-image:url(:/imgs/OrVell/BRISKEL_page1_sep.png);"));
    m_celsiusLabel = label(view, "celsiusLabel", tr("℃"));
    m_celsiusLabel->setFont(pageFont("SimSun", 30));
    setWidgetTextColor(m_celsiusLabel, hotAirInk(QColor(255, 46, 0)));
    m_bigFanLabel = label(view, "bigFanLabel");
    m_bigFanLabel->setFont(pageFont("SimSun", 45));
    setWidgetTextColor(m_bigFanLabel, QColor(79, 154, 212));

    auto *temperature = new QVBoxLayout;
    temperature->addStretch();
    temperature->addWidget(m_bigTempLabel);
    temperature->addStretch();
    temperature->addSpacing(4);
    auto *separator = new QVBoxLayout;
    // Four parts of the free height go above the line and one below, which places it low beside
    // the digits.
    separator->addStretch(4);
    separator->addWidget(m_separator);
    separator->addStretch(1);
    // Kept in a member, unlike the other layouts here, because rescaleViews scales its left
    // margin.
    m_fanDigitsRow = new QHBoxLayout;
    m_fanDigitsRow->setContentsMargins(6, 0, 0, 0);
    m_fanDigitsRow->addSpacing(20);
    m_fanDigitsRow->addWidget(m_bigFanLabel);
    auto *right = new QVBoxLayout;
    // The free height is split 1 : 2 : 1, so a quarter lies above the unit, half between it and
    // the fan digits, and a quarter below them.
    right->addStretch(1);
    right->addWidget(m_celsiusLabel, 0, Qt::AlignLeft);
    right->addStretch(2);
    right->addLayout(m_fanDigitsRow);
    right->addStretch(1);
    auto *row = new QHBoxLayout(view);
    // The list's type is spelled out because horizontal and vertical layouts have different
    // pointer types, from which none could be deduced. The fan digits row is left out, since this
    // loop would clear its margin of 6; its spacing is set on its own below.
    for (QBoxLayout *layout : std::initializer_list<QBoxLayout *> {row, temperature, separator, right}) {
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    m_fanDigitsRow->setSpacing(0);
    row->addStretch();
    row->addLayout(temperature);
    row->addStretch();
    row->addLayout(separator);
    row->addLayout(right);
    row->addStretch();
    return view;
}

QWidget *BRISKELSpecHeatingPage1::buildCurveView()
{
    auto *view = new QWidget;
    auto *fill = new QVBoxLayout(view);
    fill->setContentsMargins(0, 0, 0, 0);
    m_curvePlot = new QCustomPlot(view);
    m_curvePlot->setObjectName(QStringLiteral("curvePlot"));
    m_curvePlot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    fill->addWidget(m_curvePlot);

    m_curvePlot->setBackground(QColor(36, 47, 52));
    // The colour is also stored as a property of the plot, where other code can read it. It
    // repeats the value above, and the two have to be changed together.
    m_curvePlot->setProperty(PlotBackgroundProperty, QColor(36, 47, 52));
    m_curvePlot->axisRect()->setBackground(QColor(11, 23, 29));
    const QPen frame(QColor(218, 218, 218), 1);
    QCPAxis *time = m_curvePlot->xAxis;
    time->grid()->setVisible(false);
    time->setRange(0, 36);
    // The count is a wish, not a promise: the ticker rounds the step to a readable number.
    time->ticker()->setTickCount(9);
    time->setTickLength(2, 0);
    time->setSubTicks(false);
    time->setTickLabelPadding(2);
    time->setPadding(0);
    time->setLabelPadding(0);
    time->grid()->setZeroLinePen(Qt::NoPen);
    time->setTickLabelColor(QColor(0, 251, 79));
    time->setBasePen(frame);
    time->setTickPen(frame);

    const std::tuple<QCPAxis *, double, QString, QColor> values[] = {
        {m_curvePlot->yAxis, 600, QStringLiteral("℃"), hotAirInk(QColor(255, 43, 6))},
        {m_curvePlot->yAxis2, 120, QStringLiteral("F"), QColor(79, 176, 255)},
    };
    for (const auto &[axis, top, name, colour] : values) {
        // The plot hides its right axis by default, so without this the fan scale would not
        // appear.
        axis->setVisible(true);
        axis->setRange(0, top);
        axis->setLabel(name);
        axis->setLabelColor(colour);
        // The step is rounded: 600 / 7 is about 86 and becomes 100, 120 / 7 is about 17 and
        // becomes 20. Both scales thus get seven ticks at the same heights. Another range or count
        // can break that match.
        axis->ticker()->setTickCount(7);
        axis->setTickLabelColor(colour);
        axis->grid()->setPen(frame);
        axis->setBasePen(frame);
        axis->setTickPen(frame);
    }
    // The order sets the graph indexes: graph 0 is drawn against the left scale and graph 1
    // against the right one. The curves use the plain red, while the left scale's text has the one
    // adjusted by hotAirInk.
    const std::pair<QCPAxis *, QColor> graphs[]
        = {{m_curvePlot->yAxis, QColor(255, 43, 6)}, {m_curvePlot->yAxis2, QColor(79, 176, 255)}};
    // The temperature scale has no tick marks; the fan scale keeps its own.
    m_curvePlot->yAxis->setTickLength(0, 0);
    m_curvePlot->yAxis->setSubTicks(false);
    for (const auto &[axis, colour] : graphs) {
        QCPGraph *graph = m_curvePlot->addGraph(m_curvePlot->xAxis, axis);
        graph->setPen(QPen(colour, 1.2));
        graph->setScatterStyle(QCPScatterStyle::ssNone);
    }
    return view;
}

QWidget *BRISKELSpecHeatingPage1::buildBottomBar()
{
    auto *bottom = new QWidget(this);
    bottom->setStyleSheet(QStringLiteral("background:rgb(36,47,52);"));
    auto *row = new QHBoxLayout(bottom);
    row->setSpacing(0);
    row->setContentsMargins(12, 0, 12, 4);
    // Holds the addresses of the members, so the loop below can store each new button in its own
    // member. The running index gives them the names m1Button to m3Button.
    QPushButton **presets[] = {&m_m1Button, &m_m2Button, &m_m3Button};
    int index = 1;
    for (QPushButton **preset : presets) {
        *preset = new QPushButton(bottom);
        (*preset)->setObjectName(QStringLiteral("m%1Button").arg(index++));
        (*preset)->setCheckable(true);
        (*preset)->setFont(pageFont("Microsoft YaHei", 14));
        (*preset)->setStyleSheet(presetSheet());
        row->addWidget(*preset);
        // A stretch follows each preset, so the presets and the centre button are spread over the
        // row with three equal gaps.
        row->addStretch();
    }
    m_centreButton = new QPushButton(bottom);
    m_centreButton->setObjectName(QStringLiteral("centreButton"));
    m_centreButton->setFixedSize(scaled(34), scaled(28));
    m_centreButton->setStyleSheet(
        QStringLiteral("border-image:url(:/imgs/OrVell/BRISKEL_page1_center_3x.png);border:1px solid "
                       "qlineargradient(x1:0, y1:1, x2:1, y2:1,stop:0 rgb(255, 255, 255),stop:1 rgb(142, 142, "
                       "142));border-radius:2px;"));
    row->addWidget(m_centreButton);
    return bottom;
}

QString BRISKELSpecHeatingPage1::seeThroughSheet() const
{
    // Uses the same selector as the constructor's sheet and so takes away just the dialog's own
    // background and border. The bands' colours come from their own sheets.
    return QStringLiteral("QDialog{background-color:transparent;border:none;}");
}

void BRISKELSpecHeatingPage1::setDeviceName(const QString &name)
{
    m_modelLabel->setText(name);
}

void BRISKELSpecHeatingPage1::setCustomName(const QString &name)
{
    m_customNameLabel->setText(name);
    // The work state is shown only while there is no custom name: setting a name hides it, and an
    // empty name brings it back.
    m_workStateLabel->setVisible(name.isEmpty());
}

void BRISKELSpecHeatingPage1::setFanRangeByModel(const QString &model)
{
    const std::pair<const char *, int> ranges[] = {{"BRISKEL", 150}, {"CARDUN", 120}, {"VELMOT", 100}};
    // The first word found in the model text decides, and the comparison is case-sensitive. A text
    // with none of them leaves the range as it was.
    for (const auto &[word, top] : ranges) {
        if (model.contains(QLatin1String(word))) {
            // Qt resets a progress bar whose value falls outside the new range, so a bar standing
            // at 130 loses its value when the top becomes 120.
            m_fanBar->setRange(0, top);
            return;
        }
    }
}

bool BRISKELSpecHeatingPage1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // These keys end here, for the page and for every child that carries the filter. A Qt
        // dialog normally answers them by closing itself or by pressing a button.
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return TransferPageSlotDialog::eventFilter(watched, event);
}

void BRISKELSpecHeatingPage1::keyPressEvent(QKeyEvent *event)
{
    qDebug() << "key" << event->key() << QMetaEnum::fromType<Qt::Key>().valueToKey(event->key());
    // The base class is not called, so other keys have no effect here. They also go no further, as
    // Qt treats a key event as accepted unless a handler ignores it.
    if (event->key() == Qt::Key_C)
        setTransparent(true);
    else if (event->key() == Qt::Key_R)
        setTransparent(false);
}

void BRISKELSpecHeatingPage1::resizeEvent(QResizeEvent *event)
{
    TransferPageSlotDialog::resizeEvent(event);
    // Runs after the base class has handled the event, with the size the page has now.
    rescaleViews(width(), height());
}

void BRISKELSpecHeatingPage1::rescaleViews(int width, int height)
{
    // The smaller ratio is taken so that the content fits both ways: a page at 2 times the design
    // width and 1.5 times its height gets 1.5.
    const double f = std::min(double(width) / DesignWidth, double(height) / DesignHeight);
    const double s = ORVDpiAwareness::instance()->scale();
    m_factor = f;
    const auto size = [f](double n) { return int(n * f); };
    // Points are divided by the display scale, because the display enlarges them once more, while
    // pixel sizes take the page factor alone. With f = 1.5 and s = 1.25, size(28) gives 42 and
    // points(12) gives 14, cut down from 14.4.
    const auto points = [f, s](double n) { return int(n * f / s); };
    m_wifiIcon->setFixedSize(size(20), size(20));
    m_bleIcon->setFixedSize(size(24), size(24));
    m_voiceIcon->setFixedSize(size(24), size(24));
    // Most numbers from here on repeat those in the builders, which hold only until the first
    // resize. A change of size has to be made in both places.
    m_heatIcon->setFixedSize(size(28), size(28));
    m_heatBar->setFixedWidth(size(20));
    m_fanBar->setFixedWidth(size(20));
    for (QLabel *percent : {m_heatPercentLabel, m_fanPercentLabel}) {
        percent->setFixedWidth(size(46));
        percent->setFont(pageFont("Microsoft YaHei", points(12)));
    }
    m_fanSpinIcon->setFixedSize(size(28), size(28));
    m_fanSpinIcon->setScale(f);
    m_modeLabel->setFixedSize(size(320), size(28));
    m_modeLabel->setFont(pageFont("Microsoft YaHei", points(12)));
    // The fixed width replaces the minimum set in buildNumbersView, and it keeps the neighbours in
    // place while the digits change.
    m_bigTempLabel->setFixedWidth(size(320));
    m_bigTempLabel->setFont(pageFont("SimSun", points(140)));
    m_tempIcon->setFixedSize(size(22), size(22));
    m_fanIcon->setFixedSize(size(22), size(22));
    for (QLabel *text : {m_setTempCaption, m_setTempValue, m_setFanCaption, m_setFanValue})
        text->setFont(pageFont("Microsoft YaHei", points(13)));
    m_celsiusLabel->setFont(pageFont("SimSun", points(30)));
    m_bigFanLabel->setFixedWidth(size(100));
    m_bigFanLabel->setFont(pageFont("SimSun", points(45)));
    // The line's thickness follows the display scale and not the page factor. At a factor of 0.8,
    // size(1) would be cut to 0 and the line would vanish.
    m_separator->setFixedSize(int(s), size(80));
    for (QPushButton *preset : {m_m1Button, m_m2Button, m_m3Button})
        preset->setFont(pageFont("Microsoft YaHei", points(14)));
    m_centreButton->setFixedSize(size(34), size(28));
    m_fanDigitsRow->setContentsMargins(size(6), 0, 0, 0);
    const QFont curveFont = pageFont("Microsoft YaHei", points(12));
    for (QCPAxis *axis : {m_curvePlot->xAxis, m_curvePlot->yAxis, m_curvePlot->yAxis2})
        axis->setTickLabelFont(curveFont);
    // Only the two value axes carry a label, so the time axis needs no label font.
    m_curvePlot->yAxis->setLabelFont(curveFont);
    m_curvePlot->yAxis2->setLabelFont(curveFont);
    // A queued replot is drawn once control returns to the event loop, and requests made before
    // then are merged, so a burst of resize events does not draw the plot each time.
    m_curvePlot->replot(QCustomPlot::rpQueuedReplot);
}
