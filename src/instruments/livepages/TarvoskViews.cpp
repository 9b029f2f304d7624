// The views of the power-supply station's window, as its screens look.
#include "instruments/livepages/FittedLabel.h"
#include "instruments/livepages/PointerWidget.h"
#include "instruments/livepages/TARVOSKSpecPages.h"
#include "instruments/livepages/WindowHelpers.h"
#include "widgets/animated/ORVDpiAwareness.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <qcustomplot.h>

namespace {

// Declarations without a selector, shared by the preset labels of the pointer view and the digital
// view, so a change here moves both rows together.
const char *const PlainPreset = "background:transparent;color:#000000;border:1px solid #555555;";
// The look of a range that is not chosen. buildRangePage() gives it to the first three entries and
// writes a separate sheet for the chosen one.
const char *const PlainRange = "border-radius:5px;background:#E5E6EA;";

// The weight is on the scale where 400 is normal and 500 is medium. The cast is needed because an
// int does not turn into QFont::Weight by itself.
QFont yaHei(int points, int weight = 400)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(points);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// Makes a label of the station's look. The parent owns the label, so callers may keep the returned
// pointer as long as the parent lives. Callers that build labels in a loop pass a placeholder name
// and set the final object name afterwards.
QLabel *text(QWidget *parent, const char *name, const QString &shown, int points, const QString &sheet = {},
    Qt::Alignment alignment = Qt::AlignCenter, int weight = 400)
{
    auto *label = new FittedLabel(shown, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(yaHei(points, weight));
    label->setAlignment(alignment);
    // With an empty sheet the label gets none of its own and takes what the sheets of its
    // ancestors say; dcVoltValue and bootCurrentValue are made this way.
    if (!sheet.isEmpty())
        label->setStyleSheet(sheet);
    return label;
}

// The file name is joined to a resource prefix, so callers pass a bare name with its extension,
// such as "TARVOSK_CV.svg".
QIcon icon(const char *file)
{
    return QIcon(QStringLiteral(":/imgs/OrVell/") + QLatin1String(file));
}

// With a parent the layout installs itself on that widget, which must not have a layout yet.
// Without one it belongs to nobody until the caller adds it to another layout, which then takes it
// over. Spacing and margins start at zero instead of the style's defaults, so gaps come from the
// caller's spacers, stretches and later margins.
QVBoxLayout *column(QWidget *parent = nullptr)
{
    auto *layout = new QVBoxLayout(parent);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// The horizontal twin of column(), with the same rules on ownership and zeroed gaps.
QHBoxLayout *row(QWidget *parent = nullptr)
{
    auto *layout = new QHBoxLayout(parent);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// Ticks at exactly a sixth of the range each, whatever the range.
class SixthsTicker : public QCPAxisTicker
{
protected:
    // Replacing the step skips the base class's rounding to readable numbers. A range of 0 to 0.6
    // gives a step of 0.1 and ticks at 0, 0.1 and on up to 0.6; a range of 0 to 0.06 gives a step
    // of 0.01. The ticks are counted from zero, so they meet both ends of a range that starts
    // there.
    double getTickStep(const QCPRange &range) override { return range.size() / 6; }
};

// A value over its unit, in the readout grids: value right-aligned in column 1, unit in column 2 at the
// bottom left.
void readoutRow(QGridLayout *grid, int line, QLabel *value, QLabel *unit)
{
    // Column 0 stays empty in the grids that use this helper. The cell alignment keeps the values
    // flush on their right edge, so the figures of the three quantities line up whatever their
    // width.
    grid->addWidget(value, line, 1, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(unit, line, 2, Qt::AlignLeft | Qt::AlignBottom);
}

} // namespace

// Builds one coloured tile with an icon button above a caption and hands back the tile for the
// layout. The button and the caption go out through the two optional pointers, so a caller can
// connect, resize or restyle them; a null pointer means the caller does not want that part. The
// tile owns both.
QWidget *TARVOSKSpecPages::tile(QWidget *parent, const char *iconFile, const QString &caption, bool blue,
    QPushButton **button, QLabel **captionLabel)
{
    auto *made = new QWidget(parent);
    made->setFixedSize(scaled(90), scaled(80));
    // Lets the style paint the sheet's fill and rounded corners on a plain QWidget.
    made->setAttribute(Qt::WA_StyledBackground);
    // The tiles carry white captions: their fills darkened as far as white needs.
    made->setStyleSheet(stationFillSheet(blue ? QColor(0x52, 0x9B, 0xFF) : QColor(0xFF, 0x7F, 0x24))
        + QStringLiteral("border-radius:7px;"));
    made->setProperty("backgroundTransparent", false);
    auto *layout = column(made);
    auto *iconButton = new QPushButton(made);
    iconButton->setFlat(true);
    // A click on the icon leaves the keyboard focus where it was.
    iconButton->setFocusPolicy(Qt::NoFocus);
    // The tile's sheet has no selector and so reaches its children too. The button clears border
    // and background itself, or it would paint a fill of its own over the tile.
    iconButton->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    iconButton->setIcon(icon(iconFile));
    iconButton->setIconSize(QSize(scaled(40), scaled(30)));
    auto *name = new FittedLabel(caption, made);
    name->setAlignment(Qt::AlignCenter);
    name->setStyleSheet(QStringLiteral("color:#FFFFFF;"));
    // The size is read once, here, so m_tileCaptionFontSize has to hold its value before the
    // panels are built.
    name->setFont(yaHei(m_tileCaptionFontSize));
    // Three equal stretches share the spare height above the icon, between icon and caption, and
    // below the caption.
    layout->addStretch();
    layout->addWidget(iconButton, 0, Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(name, 0, Qt::AlignCenter);
    layout->addStretch();
    if (button)
        *button = iconButton;
    if (captionLabel)
        *captionLabel = name;
    return made;
}

// Builds the page that pairs a large view on the left with a narrow panel on the right. The two
// stacks switch independently. Both must exist before the build calls below, since the views and
// panels take them as parents.
void TARVOSKSpecPages::buildMeasuringPage()
{
    auto *page = new QWidget(m_pageStack);
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = row(page);
    m_viewStack = new QStackedWidget(page);
    m_viewStack->setObjectName(QStringLiteral("viewStack"));
    m_viewStack->setMinimumSize(scaled(432), scaled(300));
    m_viewStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_viewStack->setContentsMargins(5, 10, 5, 0);
    m_viewStack->setStyleSheet(QStringLiteral("background:#FFFFFF;"));
    m_panelStack = new QStackedWidget(page);
    m_panelStack->setObjectName(QStringLiteral("panelStack"));
    m_panelStack->setFixedSize(scaled(100), scaled(300));
    m_panelStack->setContentsMargins(5, 0, 5, 0);
    m_panelStack->setStyleSheet(QStringLiteral("background:#FFFFFF;"));
    // The panel stack has a fixed width, so in practice the extra width of a wider window goes to
    // the view stack.
    layout->addWidget(m_viewStack, 3);
    layout->addWidget(m_panelStack, 1);

    // The order of these calls is the page number in m_viewStack: curve 0, pointer 1, digital 2.
    // DigitalView and whatever else selects a view by index depend on it. The pointer view must
    // also come before the digital view because both append to m_viewRows.
    buildCurveView();
    buildPointerView();
    buildDigitalView();
    m_viewStack->setCurrentIndex(DigitalView);
    m_panelStack->addWidget(buildDcPanel());
    m_panelStack->addWidget(buildBootLinePanel());
    m_panelStack->addWidget(buildFastChargePanel());
    m_panelStack->setCurrentIndex(FastChargePanel);

    // The timer is created stopped and fires once per start. Starting it again while it runs
    // begins the wait anew, so the hint appears HintDelayMs after the last start.
    m_hintDelayTimer = new QTimer(this);
    m_hintDelayTimer->setSingleShot(true);
    m_hintDelayTimer->setInterval(HintDelayMs);
    // The hint is shown first and m_hintTimer is started from that moment. With this as the
    // context object, the connection ends when the object is destroyed.
    connect(m_hintDelayTimer, &QTimer::timeout, this, [this] {
        showKnobHint();
        m_hintTimer.start();
    });
    // The page is added once it is complete. Its index in m_pageStack follows from the order in
    // which the page builders are called.
    m_pageStack->addWidget(page);
}

// Sets up one plot with two value scales over a common key axis: volts on the left axis, current
// on the right. The four axes also draw the frame, and the top axis serves for the vertical grid
// lines alone.
void TARVOSKSpecPages::buildCurveView()
{
    m_curvePlot = new QCustomPlot(m_viewStack);
    m_curvePlot->setObjectName(QStringLiteral("curvePlot"));
    m_curvePlot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_curvePlot->setBackground(QColor("#ffffff"));
    // The plot paints its background itself, with a brush. The same colour is kept as a property
    // beside it, so the two have to be changed together.
    m_curvePlot->setProperty(PlotBackgroundProperty, QColor("#ffffff"));
    const QPen black(Qt::black, 1);

    QCPAxis *keys = m_curvePlot->xAxis;
    keys->setRange(0, 180);
    keys->setTickLabelFont(yaHei(10));
    // Transparent instead of switched off: the labels stay unseen but still take up their height,
    // which keeps the space below the plot.
    keys->setTickLabelColor(Qt::transparent);
    // The step strategy puts the number of ticks before round figures. For 0 to 180 a count of six
    // gives a step of 30.
    keys->ticker()->setTickCount(6);
    keys->ticker()->setTickStepStrategy(QCPAxisTicker::tssMeetTickCount);
    keys->grid()->setVisible(false);

    // One row per value axis: the axis, the top of its range, its label colour and its decimals.
    // The decimals follow from the sixths: 0.6 / 6 = 0.1 needs one, 0.06 / 6 = 0.01 needs two. A
    // smaller top needs more decimals, or neighbouring labels would read the same.
    const std::tuple<QCPAxis *, double, QColor, int> values[] = {
        {m_curvePlot->yAxis, 0.6, stationRed(), 1},
        {m_curvePlot->yAxis2, 0.06, QColor("#0031ff"), 2},
    };
    for (const auto &[axis, top, colour, decimals] : values) {
        // The right axis is invisible by default in QCustomPlot; the left one is visible already
        // and does not mind the call.
        axis->setVisible(true);
        axis->setRange(0, top);
        axis->setTickLabelFont(yaHei(12));
        axis->setTickLabelColor(colour);
        axis->setNumberFormat(QStringLiteral("f"));
        axis->setNumberPrecision(decimals);
        axis->setTickLabelPadding(8);
        // Each axis gets a ticker of its own. The shared pointer owns it, so it must not be
        // deleted elsewhere.
        axis->setTicker(QSharedPointer<QCPAxisTicker>(new SixthsTicker));
        axis->setTickLabels(true);
    }
    // Both value axes are cut into sixths from zero, so their grid lines would fall at the same
    // heights. The left grid therefore serves both scales and the right one stays off.
    m_curvePlot->yAxis->grid()->setPen(QPen(QColor(218, 218, 218), 1, Qt::DotLine));
    m_curvePlot->yAxis2->grid()->setVisible(false);

    // No graph is attached to this axis. Its range of 0 to 0.06 with six ticks yields a step of
    // 0.01, which means vertical lines at even sixths of the width. As the grid of the bottom axis
    // is off, these lines stay put when the key range changes.
    QCPAxis *top = m_curvePlot->xAxis2;
    top->setVisible(true);
    top->setRange(0, 0.06);
    top->ticker()->setTickCount(6);
    top->setTickLabels(true);
    top->setTickLabelColor(Qt::transparent);
    top->setTickLabelPadding(2);
    top->grid()->setVisible(true);
    top->grid()->setPen(QPen(QColor(218, 218, 218), 1, Qt::SolidLine));

    // The base lines of the four axes form a closed black frame. Tick marks and subticks are
    // removed, so the labels and the grid carry the divisions.
    for (QCPAxis *axis : {keys, m_curvePlot->yAxis, m_curvePlot->yAxis2, top}) {
        axis->setBasePen(black);
        axis->setTickPen(Qt::NoPen);
        axis->setSubTicks(false);
        axis->setTickLength(0, 0);
    }
    keys->setPadding(0);
    keys->setOffset(0);
    keys->setLabelPadding(0);

    // The order fixes the graph index: graph 0 is the voltage on the left axis, graph 1 the
    // current on the right. Both share the bottom axis as key.
    const std::pair<QCPAxis *, QColor> graphs[]
        = {{m_curvePlot->yAxis, stationInk(QColor(255, 43, 6))}, {m_curvePlot->yAxis2, QColor("#0031ff")}};
    for (const auto &[axis, colour] : graphs) {
        QCPGraph *graph = m_curvePlot->addGraph(keys, axis);
        graph->setPen(QPen(colour, 1.2));
        graph->setScatterStyle(QCPScatterStyle::ssNone);
    }
    // These two labels repeat the tops of the axes set above, 0.6 and 0.06, as widgets floating on
    // the plot. They are in no layout, so they need to be placed by hand, and they start hidden.
    // If a starting range changes, its text has to change with it.
    m_curveVoltMaxLabel = text(m_curvePlot, "curveVoltMaxLabel", QStringLiteral("0.6"), 12);
    m_curveCurrentMaxLabel = text(m_curvePlot, "curveCurrentMaxLabel", QStringLiteral("0.06"), 12);
    m_curveVoltMaxLabel->hide();
    m_curveCurrentMaxLabel->hide();
    m_viewStack->addWidget(m_curvePlot);
}

// Builds the dial with two alternative rows beneath it, a SET/MAX grid and a plain readout. Both
// rows sit in the same column, and a hidden widget takes no room there, so switching between them
// means showing one and hiding the other.
void TARVOSKSpecPages::buildPointerView()
{
    auto *view = new QWidget(m_viewStack);
    auto *layout = column(view);
    m_pointer = new PointerWidget(view);
    m_pointer->setObjectName(QStringLiteral("pointer"));
    m_pointer->setFullScale(300);
    m_pointer->setDivisions(3);
    m_pointer->setValue(0, false);
    m_pointer->setFixedSize(scaled(430), scaled(200));
    m_pointer->setFont(QFont(QStringLiteral("SimSun"), 14));
    // This layout lies on the dial itself, so the regulation badge floats over the drawing instead
    // of taking space beside it.
    auto *badgeRow = row(m_pointer);
    m_pointerRegulationButton = new QPushButton(m_pointer);
    m_pointerRegulationButton->setObjectName(QStringLiteral("pointerRegulationButton"));
    m_pointerRegulationButton->setLayoutDirection(Qt::RightToLeft);
    m_pointerRegulationButton->setIcon(icon("TARVOSK_CV.svg"));
    m_pointerRegulationButton->setIconSize(QSize(scaled(60), scaled(30)));
    m_pointerRegulationButton->setStyleSheet(QStringLiteral("color:#FFFFFF;border:none;background:transparent;"));
    // The stretches of 20 and 1 push the badge close to the right edge: of 210 spare pixels, 200
    // go to its left and 10 to its right.
    badgeRow->addStretch(20);
    badgeRow->addWidget(m_pointerRegulationButton, 0, Qt::AlignTop);
    badgeRow->addStretch(1);
    layout->addWidget(m_pointer, 0, Qt::AlignCenter);

    // The SET/MAX grid of the DC output.
    auto *grid = new QWidget(view);
    grid->setAttribute(Qt::WA_StyledBackground);
    // A default for labels inside the grid. The sheets given to the cells and presets below set
    // background and colour themselves and win over this rule, so it shows where a label's own
    // sheet is cleared.
    grid->setStyleSheet(QStringLiteral("QLabel{Background:#A8A8A8;color:#000000;}"));
    auto *columns = row(grid);
    columns->setContentsMargins(0, 0, 0, 2);
    const QString cell = QStringLiteral("background:#ECEDF3;color:#000000;");
    // One row per grid column, giving names and texts for the upper two labels and the members
    // that receive the three labels. The first store is null for the two captions, as they have no
    // member; they stay reachable through m_pointerViewLabels.
    const std::tuple<const char *, QString, const char *, QString, QLabel **, QLabel **, QLabel **> cells[] = {
        {"pointerSetCaption", QStringLiteral("SET"), "pointerSetVolt", QStringLiteral("3.560V"), nullptr,
            &m_pointerSetVolt, &m_pointerPresetM1},
        {"pointerMaxCaption", QStringLiteral("MAX"), "pointerSetCurrent", QStringLiteral("5.000I"), nullptr,
            &m_pointerSetCurrent, &m_pointerPresetM2},
        {"pointerOutVolt", QStringLiteral("0.000V"), "pointerOutCurrent", QStringLiteral("000.0mA"), &m_pointerOutVolt,
            &m_pointerOutCurrent, &m_pointerPresetM3},
    };
    // Read with the same index as the rows above, so both arrays need three entries in matching
    // order.
    const char *const presets[] = {"M1:1.8v/8.0a", "M2:4.2v/8.0a", "M3:12.0v/8.0a"};
    QList<QWidget *> top, middle, bottom;
    int index = 0;
    for (const auto &[firstName, firstText, secondName, secondText, firstStore, secondStore, presetStore] : cells) {
        auto *cellColumn = column();
        QLabel *first = text(grid, firstName, firstText, 15, cell);
        QLabel *second = text(grid, secondName, secondText, 15, cell);
        // The name passed here is replaced in the next statement by one with the column number,
        // such as pointerPresetM2 for index 1.
        QLabel *preset = text(grid, "pointerPreset", QLatin1String(presets[index]), 15, QLatin1String(PlainPreset));
        preset->setObjectName(QStringLiteral("pointerPresetM%1").arg(index + 1));
        first->setFixedSize(scaled(85), scaled(28));
        second->setFixedSize(scaled(85), scaled(28));
        preset->setFixedSize(scaled(133), scaled(30));
        cellColumn->addWidget(first, 0, Qt::AlignHCenter);
        cellColumn->addStretch();
        // The fixed 3 pixels beside the stretch keep the labels apart even when there is no spare
        // height and the stretch shrinks to nothing.
        cellColumn->addSpacing(3);
        cellColumn->addWidget(second, 0, Qt::AlignHCenter);
        cellColumn->addStretch();
        cellColumn->addSpacing(3);
        cellColumn->addWidget(preset, 0, Qt::AlignHCenter);
        columns->addLayout(cellColumn);
        // Only the first store may be null; the other two are set in each row of the table and are
        // written without a test.
        if (firstStore)
            *firstStore = first;
        *secondStore = second;
        *presetStore = preset;
        top << first;
        middle << second;
        bottom << preset;
        ++index;
    }
    // The grid starts hidden and the readout below starts visible, which matches the fast charge
    // panel chosen first on the measuring page in having no SET/MAX row.
    grid->hide();
    layout->addWidget(grid);

    // The readout row of the boot line.
    auto *readout = new QWidget(view);
    auto *readoutRowLayout = row(readout);
    readoutRowLayout->setContentsMargins(10, 0, 10, 0);
    m_pointerVoltReadout = text(readout, "pointerVoltReadout", QStringLiteral("4.500V"), 24);
    m_pointerCurrentReadout = text(readout, "pointerCurrentReadout", QStringLiteral("4.500A"), 24);
    m_pointerPowerReadout = text(readout, "pointerPowerReadout", QStringLiteral("0.000W"), 24);
    readoutRowLayout->addWidget(m_pointerVoltReadout);
    readoutRowLayout->addStretch();
    readoutRowLayout->addWidget(m_pointerCurrentReadout);
    readoutRowLayout->addStretch();
    readoutRowLayout->addWidget(m_pointerPowerReadout);
    layout->addWidget(readout);

    // m_viewRows is a list by position: the SET/MAX grid, then this readout, then the preset strip
    // that buildDigitalView() appends.
    m_viewRows << grid << readout;
    // Twelve labels in a fixed order. The captions SET and MAX come from top[0] and top[1],
    // because no member holds them; the third upper label is already m_pointerOutVolt.
    m_pointerViewLabels << top[0] << m_pointerSetVolt << top[1] << m_pointerSetCurrent << m_pointerOutVolt
                        << m_pointerOutCurrent << m_pointerPresetM1 << m_pointerPresetM2 << m_pointerPresetM3
                        << m_pointerVoltReadout << m_pointerCurrentReadout << m_pointerPowerReadout;
    m_viewStack->addWidget(view);
}

// Builds three large lines of value and unit for volts, amperes and watts, with the preset strip
// below. Labels have fixed sizes, so a longer number does not shift its neighbours.
void TARVOSKSpecPages::buildDigitalView()
{
    m_digitalView = new QWidget(m_viewStack);
    m_digitalView->setObjectName(QStringLiteral("digitalView"));
    auto *layout = column(m_digitalView);
    layout->setContentsMargins(0, 0, 0, 2);
    // The units hang from the top of their boxes. The top margins set below then bring them down
    // to the wanted height beside the large figures.
    const Qt::Alignment unitPlace = Qt::AlignRight | Qt::AlignTop;
    m_digitalVoltValue = text(m_digitalView, "digitalVoltValue", QStringLiteral("0.000"), 80,
        QStringLiteral("color:#606060;background:transparent;"), Qt::AlignCenter, 500);
    m_digitalVoltUnit = text(m_digitalView, "digitalVoltUnit", QStringLiteral("V"), 35,
        stationRedSheet() + QStringLiteral("background:#FFFFFF;"), unitPlace, 500);
    m_digitalCurrentValue = text(m_digitalView, "digitalCurrentValue", QStringLiteral("0.000"), 80,
        QStringLiteral("color:#606060;margin-bottom:0px;background:transparent;"), Qt::AlignCenter, 500);
    m_digitalCurrentUnit = text(m_digitalView, "digitalCurrentUnit", QStringLiteral("A"), 35,
        QStringLiteral("color:#0031ff;margin-bottom:0px;background:#FFFFFF;"), unitPlace, 500);
    m_digitalPowerValue = text(m_digitalView, "digitalPowerValue", QStringLiteral("0.000"), 40,
        QStringLiteral("color:#606060;"), Qt::AlignCenter, 500);
    m_digitalPowerUnit = text(m_digitalView, "digitalPowerUnit", QStringLiteral("W"), 24,
        stationInkSheet(QColor(0xF1, 0x9F, 0x11)), unitPlace, 500);
    m_digitalVoltValue->setFixedSize(scaled(275), scaled(100));
    m_digitalCurrentValue->setFixedSize(scaled(275), scaled(100));
    m_digitalPowerValue->setFixedSize(scaled(275), scaled(50));
    m_digitalVoltUnit->setFixedSize(scaled(60), scaled(98));
    m_digitalCurrentUnit->setFixedSize(scaled(60), scaled(98));
    m_digitalPowerUnit->setFixedSize(scaled(60), scaled(50));
    // 38 pixels lower the two large units and 10 the small one. With top alignment, the top margin
    // alone decides where the letter sits.
    m_digitalVoltUnit->setContentsMargins(0, 38, 0, 0);
    m_digitalCurrentUnit->setContentsMargins(0, 38, 0, 0);
    m_digitalPowerUnit->setContentsMargins(0, 10, 0, 0);

    const std::pair<QLabel *, QLabel *> lines[] = {{m_digitalVoltValue, m_digitalVoltUnit},
        {m_digitalCurrentValue, m_digitalCurrentUnit}, {m_digitalPowerValue, m_digitalPowerUnit}};
    // The stretch below each line. The first two gaps get twice the share of the last, so the
    // presets stay nearer to the power line.
    const int after[] = {2, 2, 1};
    for (int i = 0; i < 3; ++i) {
        auto *line = row();
        // 7 parts to the left and 3 to the right put the line right of the middle: of 100 spare
        // pixels, 70 lie before the value and 30 after the unit.
        line->addStretch(7);
        line->addWidget(lines[i].first);
        line->addWidget(lines[i].second);
        line->addStretch(3);
        layout->addLayout(line);
        layout->addStretch(after[i]);
    }

    auto *presets = new QWidget(m_digitalView);
    presets->setMinimumHeight(scaled(30));
    presets->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    presets->setStyleSheet(QStringLiteral("background:transparent;"));
    auto *presetRow = row(presets);
    const char *const texts[] = {"M1:1.8v/8.0a", "M2:4.2v/8.0a", "M3:12.0v/8.0a"};
    // Addresses of the members, so one loop can create the three labels and store each in its own
    // member. The order must match the texts above.
    QLabel **stores[] = {&m_digitalPresetM1, &m_digitalPresetM2, &m_digitalPresetM3};
    for (int i = 0; i < 3; ++i) {
        *stores[i] = text(presets, "digitalPreset", QLatin1String(texts[i]), 15, QLatin1String(PlainPreset));
        (*stores[i])->setObjectName(QStringLiteral("digitalPresetM%1").arg(i + 1));
        (*stores[i])->setFixedSize(scaled(133), scaled(30));
        // A stretch before each label and one after the last give four equal gaps.
        presetRow->addStretch();
        presetRow->addWidget(*stores[i]);
    }
    presetRow->addStretch();
    layout->addWidget(presets);
    // Appended after the two rows of the pointer view, which makes this the third entry.
    m_viewRows << presets;
    m_viewStack->addWidget(m_digitalView);
}

// Builds the panel from three groups of alternatives, each stacked in the same place. The widgets
// exist from the start and are shown or hidden later, so a change of layout creates nothing anew.
QWidget *TARVOSKSpecPages::buildDcPanel()
{
    auto *panel = new QWidget(m_panelStack);
    auto *layout = column(panel);
    QPushButton *pointerButton, *curveButton, *digitalButton, *rangeButton, *volt1Button, *volt2Button;
    QLabel *pointerCaption, *curveCaption, *digitalCaption, *rangeCaption, *volt1Caption, *volt2Caption;
    // tile() writes the button and caption pointers, which are uninitialised until then; they must
    // not be read before this call.
    QWidget *pointerTile = tile(panel, "TARVOSK_Pointer.svg", tr("指针"), false, &pointerButton, &pointerCaption);
    QWidget *curveTile = tile(panel, "TARVOSK_Curve.svg", tr("曲线"), false, &curveButton, &curveCaption);
    QWidget *digitalTile = tile(panel, "TARVOSK_digital.svg", tr("数显"), false, &digitalButton, &digitalCaption);
    QWidget *rangeTile = tile(panel, "TARVOSK_Pointer.svg", tr("量程"), false, &rangeButton, &rangeCaption);
    // The regulation badge exists twice: this bare button, and the one below inside a box of tile
    // size. They are separate widgets, so a change of icon has to be made on both.
    m_dcRegulationButton = new QPushButton(panel);
    m_dcRegulationButton->setObjectName(QStringLiteral("dcRegulationButton"));
    m_dcRegulationButton->setIcon(icon("TARVOSK_CV.svg"));
    m_dcRegulationButton->setIconSize(QSize(scaled(60), scaled(30)));
    m_dcRegulationButton->setStyleSheet(QStringLiteral("color:#FFFFFF;border:none;background:transparent;"));
    auto *cvTile = new QWidget(panel);
    cvTile->setFixedSize(scaled(90), scaled(80));
    m_dcRegulationTileButton = new QPushButton(cvTile);
    m_dcRegulationTileButton->setObjectName(QStringLiteral("dcRegulationTileButton"));
    m_dcRegulationTileButton->setIcon(icon("TARVOSK_CV.svg"));
    m_dcRegulationTileButton->setIconSize(QSize(scaled(60), scaled(30)));
    m_dcRegulationTileButton->setStyleSheet(QStringLiteral("color:#FFFFFF;border:none;background:transparent;"));
    column(cvTile)->addWidget(m_dcRegulationTileButton, 0, Qt::AlignCenter);

    auto *readout = new QWidget(panel);
    // A minimum instead of a fixed width: the readout may grow when its figures need more room.
    readout->setMinimumWidth(scaled(90));
    auto *readoutColumn = column(readout);
    auto *grid = new QGridLayout;
    grid->setSpacing(3);
    m_dcVoltValue = text(readout, "dcVoltValue", QStringLiteral("3.560"), 19);
    m_dcUnitVolt = text(
        readout, "dcUnitVolt", QStringLiteral("V"), 13, stationRedSheet() + QStringLiteral("background:transparent;"));
    m_dcCurrentValue = text(readout, "dcCurrentValue", QStringLiteral("5.000"), 19);
    m_dcUnitCurrent = text(
        readout, "dcUnitCurrent", QStringLiteral("A"), 13, QStringLiteral("color:#0000FF;background:transparent;"));
    m_dcPowerValue = text(readout, "dcPowerValue", QStringLiteral("0.000"), 19);
    m_dcUnitPower = text(readout, "dcUnitPower", QStringLiteral("W"), 13,
        stationInkSheet(QColor(0xFF, 0xA8, 0x2A)) + QStringLiteral("background:transparent;"));
    // The two lists run in parallel, volts, amperes, watts, and the index is also the grid row. A
    // value and its unit must keep the same position.
    m_dcReadoutValues = {m_dcVoltValue, m_dcCurrentValue, m_dcPowerValue};
    m_dcReadoutUnits = {m_dcUnitVolt, m_dcUnitCurrent, m_dcUnitPower};
    for (int i = 0; i < 3; ++i) {
        // The units are bottom-aligned in their cells; the bottom margin lifts them off the cell's
        // lower edge towards the base line of the larger figures.
        m_dcReadoutUnits[i]->setContentsMargins(0, 0, 0, 5);
        readoutRow(grid, i, m_dcReadoutValues[i], m_dcReadoutUnits[i]);
    }
    readoutColumn->addStretch();
    readoutColumn->addLayout(grid);
    readoutColumn->addStretch();

    QWidget *volt1Tile = tile(panel, "TARVOSK_V.svg", tr("电压"), false, &volt1Button, &volt1Caption);
    QWidget *volt2Tile = tile(panel, "TARVOSK_V.svg", tr("电压"), false, &volt2Button, &volt2Caption);

    // Three groups, parted by two stretches. One widget of each is visible at first: the pointer
    // tile, the bare regulation button and the readout. Three items of full tile height would take
    // 240 of the 300 pixels at a scale of one, plus 15 of fixed spacing, and leave 45 for the
    // stretches. Showing more than one per group soon uses that up.
    layout->addSpacing(10);
    for (QWidget *item : {pointerTile, curveTile, digitalTile})
        layout->addWidget(item, 0, Qt::AlignHCenter);
    layout->addStretch();
    for (QWidget *item : {rangeTile, static_cast<QWidget *>(m_dcRegulationButton), volt2Tile})
        layout->addWidget(item, 0, Qt::AlignHCenter);
    layout->addStretch();
    for (QWidget *item : {cvTile, readout, volt1Tile})
        layout->addWidget(item, 0, Qt::AlignHCenter);
    layout->addSpacing(5);

    m_dcTiles
        = {pointerTile, curveTile, digitalTile, rangeTile, m_dcRegulationButton, cvTile, readout, volt1Tile, volt2Tile};
    // Paired by position with m_dcTiles, nine entries in both. The loop runs to the length of the
    // tile list, so a tile added there needs a name here, or the loop reads past the end of this
    // array.
    const char *const dcNames[] = {"dcPointerTile", "dcCurveTile", "dcDigitalTile", "dcRangeTile", "dcRegulationButton",
        "dcCvTile", "dcReadout", "dcVoltTile1", "dcVoltTile2"};
    for (int i = 0; i < m_dcTiles.size(); ++i)
        m_dcTiles[i]->setObjectName(QLatin1String(dcNames[i]));
    // What remains visible is one widget per group; hidden ones take no space in the column.
    for (QWidget *hidden : {curveTile, digitalTile, rangeTile, cvTile, volt1Tile, volt2Tile})
        hidden->hide();
    // Within this panel the first six buttons and captions match by position, with volt1 before
    // volt2 in both lists. The two regulation buttons have no caption, so later panels are
    // shifted: the boot line's pointer button is entry 8, its caption entry 6. Do not use one
    // index for both lists.
    m_tileIconButtons << pointerButton << volt1Button << volt2Button << curveButton << digitalButton << rangeButton
                      << m_dcRegulationTileButton << m_dcRegulationButton;
    m_tileCaptions << pointerCaption << volt1Caption << volt2Caption << curveCaption << digitalCaption << rangeCaption;
    return panel;
}

// Builds the boot line's panel: a power tile at the top, a group of view tiles, and a last group
// holding the range tile, the readout or a blank. It also starts the m_bootTiles list that the
// fast charge panel extends.
QWidget *TARVOSKSpecPages::buildBootLinePanel()
{
    auto *panel = new QWidget(m_panelStack);
    auto *layout = column(panel);
    QPushButton *pointerButton, *curveButton, *digitalButton, *rangeButton;
    QLabel *pointerCaption, *curveCaption, *digitalCaption, *rangeCaption;
    QWidget *bootTile = tile(panel, "TARVOSK_Boot.svg", tr("开机"), false, &m_bootButton, &m_bootCaption);
    m_bootButton->setObjectName(QStringLiteral("bootButton"));
    m_bootCaption->setObjectName(QStringLiteral("bootCaption"));
    // Replaces the white set by tile(), to go with the lighter fill given to this tile below.
    m_bootCaption->setStyleSheet(QStringLiteral("color:#333333;"));
    // A dark caption: the tile keeps its light orange.
    bootTile->setProperty("focusedTile", true);
    // The two properties record the state that the sheet below is made for, so code that restyles
    // the tile later can tell it from the others.
    bootTile->setProperty("darkCaption", true);
    bootTile->setStyleSheet(stationTileSheet(true, true));
    // Styled again before it is first shown: the style reads its rules anew, or it would paint the first fill.
    bootTile->style()->unpolish(bootTile);
    bootTile->style()->polish(bootTile);
    // tile() left the margins at zero; 5 pixels on top move icon and caption slightly down.
    bootTile->layout()->setContentsMargins(0, 5, 0, 0);
    QWidget *pointerTile = tile(panel, "TARVOSK_Pointer.svg", tr("指针"), false, &pointerButton, &pointerCaption);
    QWidget *curveTile = tile(panel, "TARVOSK_Curve.svg", tr("曲线"), false, &curveButton, &curveCaption);
    QWidget *digitalTile = tile(panel, "TARVOSK_digital.svg", tr("数显"), false, &digitalButton, &digitalCaption);
    QWidget *rangeTile = tile(panel, "TARVOSK_Pointer.svg", tr("量程"), false, &rangeButton, &rangeCaption);

    auto *readout = new QWidget(panel);
    readout->setFixedSize(scaled(90), scaled(80));
    auto *grid = new QGridLayout(readout);
    // The rows are set apart by 5 pixels while the columns touch. The gap between figure and unit
    // comes from the left margin of the units instead.
    grid->setVerticalSpacing(5);
    grid->setHorizontalSpacing(0);
    // No left margin: a five-character current and its unit only just fit the tile.
    grid->setContentsMargins(0, 0, 0, 0);
    m_bootVoltValue
        = text(readout, "bootVoltValue", QStringLiteral("3.560"), 18, {}, Qt::AlignRight | Qt::AlignVCenter);
    m_bootUnitVolt = text(readout, "bootUnitVolt", QStringLiteral("V"), 13,
        stationRedSheet() + QStringLiteral("background:transparent;"), Qt::AlignLeft | Qt::AlignBottom);
    m_bootCurrentValue = text(readout, "bootCurrentValue", QStringLiteral("5.000"), 18);
    m_bootUnitCurrent = text(readout, "bootUnitCurrent", QStringLiteral("A"), 13,
        QStringLiteral("color:#0000FF;background:transparent;"), Qt::AlignLeft | Qt::AlignBottom);
    // 5 pixels on the left part the unit from its figure, and 3 at the bottom lift the
    // bottom-aligned letter.
    m_bootUnitVolt->setContentsMargins(5, 0, 0, 3);
    m_bootUnitCurrent->setContentsMargins(5, 0, 0, 3);
    readoutRow(grid, 0, m_bootVoltValue, m_bootUnitVolt);
    readoutRow(grid, 1, m_bootCurrentValue, m_bootUnitCurrent);

    auto *blank = new QWidget(panel);
    blank->setFixedSize(scaled(90), scaled(80));
    blank->setStyleSheet(QStringLiteral("background:#FFFFFF;"));

    // At first the boot tile, the pointer tile and the readout are visible. At a scale of one they
    // take 240 of the 300 pixels and the spacing another 20, so the two stretches get 20 each.
    layout->addSpacing(10);
    layout->addWidget(bootTile, 0, Qt::AlignHCenter);
    layout->addStretch();
    for (QWidget *item : {pointerTile, curveTile, digitalTile})
        layout->addWidget(item, 0, Qt::AlignHCenter);
    layout->addStretch();
    for (QWidget *item : {rangeTile, readout, blank})
        layout->addWidget(item, 0, Qt::AlignHCenter);
    layout->addSpacing(10);

    // Assigned, not appended: this starts the list afresh with entries 0 to 6, in the order of the
    // names below. The fast charge panel adds 7 to 9.
    m_bootTiles = {bootTile, pointerTile, curveTile, digitalTile, rangeTile, readout, blank};
    const char *const bootNames[] = {"bootOnTile", "bootPointerTile", "bootCurveTile", "bootDigitalTile",
        "bootRangeTile", "bootReadout", "bootBlankTile"};
    for (int i = 0; i < m_bootTiles.size(); ++i)
        m_bootTiles[i]->setObjectName(QLatin1String(bootNames[i]));
    for (QWidget *hidden : {curveTile, digitalTile, rangeTile, blank})
        hidden->hide();
    // The boot button comes second although its tile is the topmost. The captions follow the same
    // order, so the five pairs of this panel stay aligned among themselves.
    m_tileIconButtons << pointerButton << m_bootButton << curveButton << digitalButton << rangeButton;
    m_tileCaptions << pointerCaption << m_bootCaption << curveCaption << digitalCaption << rangeCaption;
    return panel;
}

// Builds the panel with the Type-C and USB-A tiles, a capacity line and a readout. Its tiles go
// into m_bootTiles, so that list covers two panels.
QWidget *TARVOSKSpecPages::buildFastChargePanel()
{
    auto *panel = new QWidget(m_panelStack);
    auto *layout = column(panel);
    layout->setContentsMargins(0, 10, 0, 0);
    QPushButton *typeCButton, *usbButton;
    QLabel *typeCCaption, *usbCaption;
    QWidget *typeCTile
        = tile(panel, "TARVOSK_Type-C_1.svg", QStringLiteral("Type-C"), true, &typeCButton, &typeCCaption);
    // Larger than the 40 by 30 that tile() gives, and it has to come after that call, which sets
    // its own size.
    typeCButton->setIconSize(QSize(scaled(45), scaled(38)));
    QWidget *usbTile = tile(panel, "TARVOSK_USB-A_1.svg", QStringLiteral("USB-A"), true, &usbButton, &usbCaption);
    m_fastChargeCapacity
        = text(panel, "fastChargeCapacity", QStringLiteral("458mAh"), 11, stationInkSheet(QColor(0x11, 0xC0, 0xBC)));

    auto *readout = new QWidget(panel);
    readout->setFixedWidth(scaled(90));
    auto *readoutColumn = column(readout);
    auto *grid = new QGridLayout;
    grid->setSpacing(3);
    // Here the figures have the colour of their units; the DC and boot line readouts colour the
    // units alone.
    m_fastVoltValue = text(readout, "fastVoltValue", QStringLiteral("3.560"), 18,
        stationRedSheet() + QStringLiteral("background:transparent;"));
    m_fastCurrentValue = text(readout, "fastCurrentValue", QStringLiteral("5.000"), 18,
        QStringLiteral("color:#0000FF;background:transparent;"));
    m_fastPowerValue = text(readout, "fastPowerValue", QStringLiteral("0.000"), 18,
        stationInkSheet(QColor(0xFF, 0xA8, 0x2A)) + QStringLiteral("background:transparent;"));
    m_fastUnitVolt = text(readout, "fastUnitVolt", QStringLiteral("V"), 13, stationRedSheet());
    m_fastUnitCurrent = text(readout, "fastUnitCurrent", QStringLiteral("A"), 13, QStringLiteral("color:#0000FF;"));
    m_fastUnitPower
        = text(readout, "fastUnitPower", QStringLiteral("W"), 13, stationInkSheet(QColor(0xFF, 0xA8, 0x2A)));
    readoutRow(grid, 0, m_fastVoltValue, m_fastUnitVolt);
    readoutRow(grid, 1, m_fastCurrentValue, m_fastUnitCurrent);
    readoutRow(grid, 2, m_fastPowerValue, m_fastUnitPower);
    readoutColumn->addStretch();
    readoutColumn->addLayout(grid);
    readoutColumn->addStretch();

    // Comes on top of the layout's own top margin of 10, so the first tile starts 20 pixels down.
    layout->addSpacing(10);
    layout->addWidget(typeCTile, 0, Qt::AlignHCenter);
    layout->addWidget(usbTile, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addWidget(m_fastChargeCapacity, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addWidget(readout, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    // The USB-A tile is the one visible at first and moves up into the place of the hidden Type-C
    // tile.
    typeCTile->hide();
    typeCTile->setObjectName(QStringLiteral("typeCTile"));
    usbTile->setObjectName(QStringLiteral("usbATile"));
    readout->setObjectName(QStringLiteral("fastReadout"));

    // Adds entries 7, 8 and 9: Type-C, USB-A and the readout. buildBootLinePanel() must have run
    // before, since it assigns the list.
    m_bootTiles << typeCTile << usbTile << readout;
    m_tileIconButtons << typeCButton << usbButton;
    m_tileCaptions << typeCCaption << usbCaption;
    return panel;
}

// Builds a page with three cards in a row: Type-C, USB, and the D+ and D- lines. The two port
// cards come from one loop over parallel arrays, where index 0 is Type-C and index 1 is USB.
void TARVOSKSpecPages::buildPortPage()
{
    auto *page = new QWidget(m_pageStack);
    // The backdrop is in no layout, so the row below neither places nor resizes it beyond its
    // minimum size. It is kept first in m_portPageParts for code that has to reach it.
    auto *backdrop = new QWidget(page);
    backdrop->setObjectName(QStringLiteral("portBackdrop"));
    backdrop->setMinimumSize(scaled(532), scaled(300));
    backdrop->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    backdrop->setStyleSheet(QStringLiteral("background:#DEDEDE;"));
    backdrop->lower();
    auto *layout = row(page);
    layout->setContentsMargins(0, 5, 0, 5);

    const QString cardSheet = QStringLiteral("border-radius:5px;background:#FFFFFF;");
    // Indexed by quantity, volts, amperes, watts, and used for the figure as well as its unit, so
    // the two share a colour.
    const QString pairSheets[]
        = {stationRedSheet(), QStringLiteral("color:#165DFF;"), stationInkSheet(QColor(0xFF, 0x95, 0x00))};
    const char *const units[] = {"V", "A", "W"};
    QWidget *cards[2];
    QWidget *headers[2];
    // These arrays hold the addresses of members, so the loop can create the labels of both cards
    // and store each in its own member. A new port would need an entry in each array and a higher
    // loop bound.
    QLabel **headerIcons[] = {&m_typeCIcon, &m_usbIcon};
    QLabel **headerCaptions[] = {&m_typeCCaption, &m_usbCaption};
    QLabel **capacities[] = {&m_typeCCapacity, &m_usbCapacity};
    QLabel **values[2][3] = {{&m_typeCVoltValue, &m_typeCCurrentValue, &m_typeCPowerValue},
        {&m_usbVoltValue, &m_usbCurrentValue, &m_usbPowerValue}};
    const char *const headerIconsFiles[] = {"TARVOSK_Type-C_2.svg", "TARVOSK_USB-A_2.svg"};
    const char *const headerTexts[] = {"Type-C", "USB"};
    const char *const valueNames[2][3] = {{"typeCVoltValue", "typeCCurrentValue", "typeCPowerValue"},
        {"usbVoltValue", "usbCurrentValue", "usbPowerValue"}};
    const char *const capacityNames[] = {"typeCCapacity", "usbCapacity"};
    // White captions: the blue of the shown port and the grey of the other darkened as far as white needs.
    const QString headerFills[] = {stationFillSheet(QColor(0x52, 0x9B, 0xFF)) + QStringLiteral("border-radius:7px;"),
        stationFillSheet(QColor(0xDE, 0xDE, 0xDE)) + QStringLiteral("border-radius:7px;")};
    // Both headers are made alike but for the fill: the first starts in the blue of the shown
    // port, the second in the grey of the other.
    for (int c = 0; c < 2; ++c) {
        auto *card = new QWidget(page);
        card->setObjectName(c == 0 ? QStringLiteral("typeCCard") : QStringLiteral("usbCard"));
        card->setFixedSize(scaled(160), scaled(280));
        card->setAttribute(Qt::WA_StyledBackground);
        card->setStyleSheet(cardSheet);
        // An orange frame as large as the card and outside its layout. lower() puts it behind the
        // card's contents, so its white fill does not cover them. It starts hidden;
        // m_portCardFrames holds it at the index of its card.
        auto *frame = new QWidget(card);
        frame->setFixedSize(scaled(160), scaled(280));
        frame->setAttribute(Qt::WA_StyledBackground);
        frame->setStyleSheet(QStringLiteral("border-radius:5px;background:#FFFFFF;border:5px solid #FFAD00;"));
        frame->lower();
        frame->hide();
        m_portCardFrames << frame;

        // Fixed in size and narrower than the card, 140 against 160, so the header is centred with
        // 10 on either side.
        auto *header = new QWidget(card);
        header->setObjectName(c == 0 ? QStringLiteral("typeCHeader") : QStringLiteral("usbHeader"));
        header->setFixedSize(scaled(140), scaled(55));
        header->setAttribute(Qt::WA_StyledBackground);
        header->setStyleSheet(headerFills[c]);
        auto *headerRow = row(header);
        *headerIcons[c] = new QLabel(header);
        (*headerIcons[c])->setFixedSize(scaled(50), scaled(24));
        (*headerIcons[c])->setPixmap(icon(headerIconsFiles[c]).pixmap(scaled(50), scaled(24)));
        (*headerIcons[c])->setStyleSheet(QStringLiteral("background:transparent;"));
        *headerCaptions[c] = text(header, "portCaption", QLatin1String(headerTexts[c]), 12,
            QStringLiteral("color:#FFFFFF;background:transparent;"));
        headerRow->addStretch();
        headerRow->addWidget(*headerIcons[c]);
        headerRow->addSpacing(5);
        headerRow->addWidget(*headerCaptions[c]);
        headerRow->addStretch();
        headers[c] = header;

        *capacities[c]
            = text(card, capacityNames[c], QStringLiteral("131mAh"), 11, stationInkSheet(QColor(0xFF, 0x00, 0xFF)));
        auto *grid = new QGridLayout;
        grid->setSpacing(3);
        grid->setContentsMargins(3, 0, 0, 0);
        // Values and units are appended in step, three per card. Quantity v of card c is entry 3 *
        // c + v in both lists: the USB current, with c = 1 and v = 1, is entry 4.
        for (int v = 0; v < 3; ++v) {
            *values[c][v] = text(
                card, valueNames[c][v], QStringLiteral("0.000"), 30, pairSheets[v], Qt::AlignRight | Qt::AlignVCenter);
            QLabel *unit
                = text(card, "portUnit", QLatin1String(units[v]), 15, pairSheets[v], Qt::AlignLeft | Qt::AlignBottom);
            // Lifts the bottom-aligned unit off the cell's lower edge, towards the base line of
            // the figure of twice its size.
            unit->setContentsMargins(0, 0, 0, 6);
            readoutRow(grid, v, *values[c][v], unit);
            m_portValues << *values[c][v];
            m_portUnits << unit;
        }
        auto *cardColumn = column(card);
        cardColumn->addSpacing(20);
        cardColumn->addWidget(header, 0, Qt::AlignHCenter);
        cardColumn->addSpacing(10);
        cardColumn->addWidget(*capacities[c], 0, Qt::AlignHCenter);
        cardColumn->addStretch();
        // The grid is wrapped between two stretches to centre it as a whole; the columns keep
        // their natural width and figure and unit stay together.
        auto *gridRow = row();
        gridRow->addStretch();
        gridRow->addLayout(grid);
        gridRow->addStretch();
        cardColumn->addLayout(gridRow);
        cardColumn->addSpacing(20);
        cards[c] = card;
    }
    // The headers get members of their own because their fills tell which port is shown.
    m_typeCHeader = headers[0];
    m_usbHeader = headers[1];

    auto *lines = new QWidget(page);
    lines->setObjectName(QStringLiteral("dataLinesCard"));
    lines->setFixedSize(scaled(160), scaled(280));
    lines->setStyleSheet(QStringLiteral("border-radius:2px;"));
    m_dPlusTag = text(lines, "dPlusTag", QStringLiteral("D+"), 16,
        stationFillSheet(QColor(0xFF, 0x00, 0x00)) + QStringLiteral("color:#FFFFFF;"));
    m_dMinusTag = text(lines, "dMinusTag", QStringLiteral("D-"), 16,
        stationFillSheet(QColor(0x52, 0x9B, 0xFF)) + QStringLiteral("color:#FFFFFF;"));
    for (QLabel *tag : {m_dPlusTag, m_dMinusTag}) {
        tag->setFixedSize(scaled(70), scaled(50));
        tag->setProperty("backgroundTransparent", false);
    }
    m_dPlusValue = text(lines, "dPlusValue", QStringLiteral("0.005V"), 26, QStringLiteral("color:#4A4A4A;"));
    m_dMinusValue = text(lines, "dMinusValue", QStringLiteral("0.005V"), 26, QStringLiteral("color:#4A4A4A;"));
    auto *linesColumn = column(lines);
    linesColumn->addSpacing(20);
    linesColumn->addWidget(m_dPlusTag, 0, Qt::AlignHCenter);
    linesColumn->addSpacing(5);
    linesColumn->addWidget(m_dPlusValue, 0, Qt::AlignHCenter);
    linesColumn->addStretch();
    linesColumn->addWidget(m_dMinusTag, 0, Qt::AlignHCenter);
    linesColumn->addSpacing(5);
    linesColumn->addWidget(m_dMinusValue, 0, Qt::AlignHCenter);
    linesColumn->addSpacing(10);

    // The shares are 1, 2, 2 and 1, so the gaps between cards are twice the outer ones. In 532
    // pixels the three cards take 480 and leave 52: about 9 at each side and 17 between the cards.
    layout->addStretch(1);
    layout->addWidget(cards[0]);
    layout->addStretch(2);
    layout->addWidget(cards[1]);
    layout->addStretch(2);
    layout->addWidget(lines);
    layout->addStretch(1);
    // The order is part of the contract for code that reads this list by position: backdrop,
    // Type-C card, USB card, data lines, then the two headers.
    m_portPageParts = {backdrop, cards[0], cards[1], lines, m_typeCHeader, m_usbHeader};
    m_pageStack->addWidget(page);
}

// Builds the list of four current ranges, one label per range, with the last one drawn as chosen.
void TARVOSKSpecPages::buildRangePage()
{
    auto *page = new QWidget(m_pageStack);
    auto *layout = column(page);
    // The text serves twice, as what is shown and as the end of the object name: "2A" gives the
    // name range2A.
    const std::pair<QLabel **, const char *> ranges[]
        = {{&m_range300mA, "300mA"}, {&m_range2A, "2A"}, {&m_range3A, "3A"}, {&m_rangeTop, "8A"}};
    // Stretch above each entry. The 3 before the first equals the 3 after the last, so the block
    // stands in the middle with narrower gaps inside.
    const int before[] = {3, 2, 2, 2};
    const QString activeRange
        = QStringLiteral("border-radius:5px;color:#FFFFFF;") + stationFillSheet(QColor(0x01, 0x84, 0xFF));
    int i = 0;
    for (const auto &[store, shown] : ranges) {
        *store = text(page, "range", QLatin1String(shown), 18, i == 3 ? activeRange : QString::fromLatin1(PlainRange));
        (*store)->setObjectName(QStringLiteral("range%1").arg(QLatin1String(shown)));
        (*store)->setFixedSize(scaled(380), scaled(60));
        // The index moves on here, after the sheet for this entry was chosen by i == 3; advancing
        // it earlier would mark the wrong range.
        layout->addStretch(before[i++]);
        layout->addWidget(*store, 0, Qt::AlignHCenter);
    }
    // Replaces the name range8A from the loop, so the name of the top entry does not depend on the
    // figure it shows.
    m_rangeTop->setObjectName(QStringLiteral("rangeTop"));
    layout->addStretch(3);
    m_pageStack->addWidget(page);
}

// Builds the page for the voltage limit: an OFF/ON switch, the limit and an explanatory note. The
// switch is a frame with two labels, and its state is shown by which of them carries the blue
// fill; it starts as ON.
void TARVOSKSpecPages::buildVoltageLimitPage()
{
    auto *page = new QWidget(m_pageStack);
    auto *layout = column(page);
    layout->setContentsMargins(0, 0, 0, 10);
    m_limitSwitch = new QWidget(page);
    m_limitSwitch->setObjectName(QStringLiteral("limitSwitch"));
    m_limitSwitch->setAttribute(Qt::WA_StyledBackground);
    m_limitSwitch->setFixedSize(scaled(210), scaled(42));
    m_limitSwitch->setStyleSheet(QStringLiteral("background:#EBEBEB;border-radius:7px;border:2px solid #666666;"));
    // border:none is needed in both labels, because the frame's sheet has no selector and its 2
    // pixel border would otherwise be drawn around them as well.
    m_limitOffLabel = text(m_limitSwitch, "limitOffLabel", QStringLiteral("OFF"), 15,
        QStringLiteral("background:transparent;border-radius:7px;border:none;"));
    m_limitOnLabel = text(m_limitSwitch, "limitOnLabel", QStringLiteral("ON"), 15,
        QStringLiteral("background:#0184FF;border-radius:7px;border:none;"));
    m_limitOffLabel->setFixedSize(scaled(100), scaled(40));
    m_limitOnLabel->setFixedSize(scaled(100), scaled(40));
    m_limitOnLabel->setContentsMargins(2, 2, 2, 2);
    // Two halves of 100 in a frame of 210 leave 10 pixels, which the stretch puts between them.
    auto *switchRow = row(m_limitSwitch);
    switchRow->addWidget(m_limitOffLabel);
    switchRow->addStretch();
    switchRow->addWidget(m_limitOnLabel);
    m_limitValue = text(
        page, "limitValue", QStringLiteral("24.02V"), 15, QStringLiteral("background:#EBEBEB;border-radius:7px;"));
    m_limitValue->setFixedSize(scaled(210), scaled(42));
    // The line breaks are written into the text and no word wrap is set, so a translation has to
    // bring breaks that suit the fixed width.
    m_limitNote = text(page, "limitNote",
        tr("常规电压设定是根据用户维修类型及使用场景设定一\n个电压上限值，当DC端需要调整到超过常规电压值时\n会有弹窗提"
           "示"),
        15, stationRedSheet() + QStringLiteral("background:#FFFFFF;"), Qt::AlignLeft | Qt::AlignVCenter);
    m_limitNote->setFixedWidth(scaled(470));
    // No stretch follows the note, so it rests on the bottom margin of 10, while the shares of 3,
    // 1 and 1 spread the switch and the value above it.
    layout->addStretch(3);
    layout->addWidget(m_limitSwitch, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addWidget(m_limitValue, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addWidget(m_limitNote, 0, Qt::AlignHCenter);
    m_pageStack->addWidget(page);
}

// Builds what appears over the pages: two dialog boxes on a common layer, and a banner for the
// regulation mode. They are children of this object and not of a page, so they stay in place when
// the page changes. They all start hidden.
void TARVOSKSpecPages::buildOverlays()
{
    // The layer has a fixed size and place and is in no layout. It and one of its boxes must both
    // be shown for a box to appear, as each is hidden on its own below.
    m_overlayLayer = new QWidget(this);
    m_overlayLayer->setObjectName(QStringLiteral("overlayLayer"));
    m_overlayLayer->setFixedSize(scaled(534), scaled(361));
    m_overlayLayer->move(0, 0);
    auto *overlay = column(m_overlayLayer);

    m_overVoltageBox = new QWidget(m_overlayLayer);
    m_overVoltageBox->setObjectName(QStringLiteral("overVoltageBox"));
    m_overVoltageBox->setAttribute(Qt::WA_StyledBackground);
    m_overVoltageBox->setFixedSize(scaled(300), scaled(155));
    // The QWidget selector matches the box and its child widgets. That is why each child below
    // resets the border; without border:none it would get a blue frame of its own.
    m_overVoltageBox->setStyleSheet(
        QStringLiteral("QWidget{background:#FFFFFF;border:1px solid #529BFF;border-radius:5px;}"));
    // The title stays as the station writes it; the request box's title of the same words is translated.
    m_overVoltageTitle = text(m_overVoltageBox, "overVoltageTitle", QStringLiteral("温馨提示"), 16,
        QStringLiteral("background:transparent;color:#2D2D2D;border:none;"));
    m_overVoltageDivider = new QWidget(m_overVoltageBox);
    // The height is not scaled, so the line stays one pixel thin.
    m_overVoltageDivider->setFixedSize(scaled(300), 1);
    m_overVoltageDivider->setStyleSheet(QStringLiteral("background:#000000;border:none;"));
    m_overVoltageText = text(m_overVoltageBox, "overVoltageText", tr("当前电压超过常规电压\n设置，是否继续?"), 14,
        QStringLiteral("border:none;color:#2D2D2D;background:#FFFFFF;"));
    m_overVoltageCaption = text(m_overVoltageBox, "overVoltageCaption", tr("当前设置电压:"), 14,
        QStringLiteral("border:none;color:#2D2D2D;background:#FFFFFF;"));
    m_overVoltageValue = text(m_overVoltageBox, "overVoltageValue", QStringLiteral("12.000 V"), 16,
        QStringLiteral("background:#FFFFFF;border:none;") + stationRedSheet());
    m_overVoltageYesButton = new QPushButton(tr("是"), m_overVoltageBox);
    m_overVoltageYesButton->setObjectName(QStringLiteral("overVoltageYesButton"));
    m_overVoltageYesButton->setStyleSheet(
        QStringLiteral("border:none;color:#FFFFFF;border-radius:9px;") + stationFillSheet(QColor(0x52, 0x9B, 0xFF)));
    m_overVoltageNoButton = new QPushButton(tr("否"), m_overVoltageBox);
    m_overVoltageNoButton->setObjectName(QStringLiteral("overVoltageNoButton"));
    m_overVoltageNoButton->setStyleSheet(
        QStringLiteral("border:none;background:#EBEBEB;color:#2D2D2D;border-radius:9px;"));
    // Without a focus policy of their own the buttons cannot be reached with the Tab key, and a
    // click does not take the focus from another widget.
    for (QPushButton *button : {m_overVoltageYesButton, m_overVoltageNoButton}) {
        button->setFixedSize(scaled(80), scaled(25));
        button->setFont(yaHei(14));
        button->setFocusPolicy(Qt::NoFocus);
    }
    auto *boxColumn = column(m_overVoltageBox);
    boxColumn->addWidget(m_overVoltageTitle, 0, Qt::AlignHCenter);
    boxColumn->addWidget(m_overVoltageDivider);
    boxColumn->addWidget(m_overVoltageText, 0, Qt::AlignHCenter);
    auto *valueRow = row();
    valueRow->addStretch();
    valueRow->addWidget(m_overVoltageCaption);
    valueRow->addWidget(m_overVoltageValue);
    valueRow->addStretch();
    boxColumn->addLayout(valueRow);
    // 1 part above the buttons against 4 below keeps them near the question.
    boxColumn->addStretch(1);
    auto *answers = row();
    // Shares of 1, 2 and 1 around two buttons of 80 in a width of 300: the 140 left over become
    // about 35, 70 and 35.
    answers->addStretch(1);
    answers->addWidget(m_overVoltageYesButton);
    answers->addStretch(2);
    answers->addWidget(m_overVoltageNoButton);
    answers->addStretch(1);
    boxColumn->addLayout(answers);
    boxColumn->addStretch(4);

    m_connectRequestBox = new QWidget(m_overlayLayer);
    m_connectRequestBox->setObjectName(QStringLiteral("connectRequestBox"));
    m_connectRequestBox->setAttribute(Qt::WA_StyledBackground);
    m_connectRequestBox->setFixedSize(scaled(310), scaled(180));
    m_connectRequestBox->setStyleSheet(
        QStringLiteral("QWidget{border:1px solid #529BFF;border-radius:9px;background:#FFFFFF;}"));
    // The rule under the title is the label's own lower border. border-bottom has to follow
    // border:none, which would otherwise erase it, and the zero radius undoes the rounding of the
    // box rule so the line runs straight to both ends.
    m_connectRequestTitle = text(m_connectRequestBox, "connectRequestTitle", tr("温馨提示"), 14,
        QStringLiteral("color:#000000;border:none;border-bottom:1px solid #2C8BC2;border-radius:0px;background:"
                       "transparent;"));
    m_connectRequestTitle->setFixedSize(scaled(310), scaled(35));
    m_connectRequestText = text(m_connectRequestBox, "connectRequestText", tr("正在申请连接"), 14,
        QStringLiteral("color:#000000;border:none;background:transparent;"));
    m_connectRequestText->setFixedWidth(scaled(310));
    m_agreeButton = new QPushButton(tr("同意"), m_connectRequestBox);
    m_agreeButton->setObjectName(QStringLiteral("agreeButton"));
    m_agreeButton->setStyleSheet(
        QStringLiteral("color:#FFFFFF;border:none;") + stationFillSheet(QColor(0x52, 0x9B, 0xFF)));
    m_refuseButton = new QPushButton(tr("拒绝"), m_connectRequestBox);
    m_refuseButton->setObjectName(QStringLiteral("refuseButton"));
    m_refuseButton->setStyleSheet(QStringLiteral("color:#2D2D2D;background:#EBEBEB;border:none;"));
    for (QPushButton *button : {m_agreeButton, m_refuseButton}) {
        button->setFixedSize(scaled(90), scaled(30));
        button->setFocusPolicy(Qt::NoFocus);
    }
    auto *requestColumn = column(m_connectRequestBox);
    requestColumn->setContentsMargins(0, 0, 0, 12); // the buttons clear the box's rounded border
    requestColumn->addWidget(m_connectRequestTitle);
    requestColumn->addStretch();
    requestColumn->addWidget(m_connectRequestText);
    requestColumn->addStretch();
    auto *choices = row();
    choices->addStretch(1);
    choices->addWidget(m_agreeButton);
    choices->addStretch(2);
    choices->addWidget(m_refuseButton);
    choices->addStretch(1);
    requestColumn->addLayout(choices);

    // Both boxes share one column. With one hidden, the other stands in the middle; with both
    // shown, the connection request would be above the voltage question.
    overlay->addStretch();
    overlay->addWidget(m_connectRequestBox, 0, Qt::AlignHCenter);
    overlay->addWidget(m_overVoltageBox, 0, Qt::AlignHCenter);
    overlay->addStretch();
    m_overVoltageBox->hide();
    m_connectRequestBox->hide();
    m_overlayLayer->hide();

    // The banner is a transparent area with two framed labels in it. Neither label is hidden on
    // its own here, so whoever shows the banner has to choose which of them is seen.
    m_modeBanner = new QWidget(this);
    m_modeBanner->setObjectName(QStringLiteral("modeBanner"));
    m_modeBanner->setFixedSize(scaled(430), scaled(300));
    m_modeBanner->move(0, 62);
    m_modeBanner->setStyleSheet(QStringLiteral("background:transparent;"));
    auto *bannerColumn = column(m_modeBanner);
    m_ccModeLabel = text(m_modeBanner, "ccModeLabel", tr("恒流模式"), 45,
        QStringLiteral("border:2px solid #000000;color:#0000ff;border-radius:5px;background:#FFFFFF;"));
    m_cvModeLabel = text(m_modeBanner, "cvModeLabel", tr("恒压模式"), 45,
        QStringLiteral("border:2px solid #000000;border-radius:5px;background:#FFFFFF;") + stationRedSheet());
    // With one label of 80 shown, 220 of the 300 pixels are spare. 4 parts above and 5 below make
    // about 98 and 122, so the banner stands a little above the middle.
    bannerColumn->addStretch(4);
    for (QLabel *banner : {m_ccModeLabel, m_cvModeLabel}) {
        banner->setFixedSize(scaled(240), scaled(80));
        bannerColumn->addWidget(banner, 0, Qt::AlignHCenter);
    }
    bannerColumn->addStretch(5);
    // Puts the banner above its siblings, including the overlay layer created just before. Widgets
    // raised later would cover it again.
    m_modeBanner->raise();
    m_modeBanner->hide();
    // Runs once per start and then hides the whole banner, not the single labels. A new start
    // while it is running begins the full BannerMs again, so a quick second change of mode is
    // shown for its full time.
    m_modeBannerTimer = new QTimer(this);
    m_modeBannerTimer->setSingleShot(true);
    m_modeBannerTimer->setInterval(BannerMs);
    connect(m_modeBannerTimer, &QTimer::timeout, m_modeBanner, &QWidget::hide);
}
