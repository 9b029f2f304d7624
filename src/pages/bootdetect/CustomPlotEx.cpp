/*
 * Draws live current, live voltage and a reference current on one plot and lets the user mark a
 * span with the right mouse button. Init builds everything once, in an order that matters: the
 * stored colours are loaded before the legend boxes and pens use them, and the graphs are added in
 * the order by which other methods index them. A right click changes the marks, asks for a replot
 * and signals when a span is completed or cleared; paintEvent then draws the marks over the
 * finished plot. The tickers blank labels that do not fit, but leave the ticks themselves.
 */
#include "pages/bootdetect/CustomPlotEx.h"

#include <QPainter>
#include <QSettings>

// The base class makes ticks and labels, then labels too near an end of the axis are emptied. They
// are not removed, because the label at an index belongs to the tick at the same index, and that
// tick is still drawn.
void WholeLabelTicker::generate(const QCPRange &range, const QLocale &locale, QChar formatChar, int precision,
    QVector<double> &ticks, QVector<double> *subTicks, QVector<QString> *tickLabels)
{
    QCPAxisTicker::generate(range, locale, formatChar, precision, ticks, subTicks, tickLabels);
    // Without labels, a rect or a positive range there is nothing to measure, and the range size
    // is a divisor below.
    const QCPAxisRect *rect = m_axis ? m_axis->axisRect() : nullptr;
    if (!tickLabels || !rect || range.size() <= 0)
        return;
    // Ticks are made before the layout is brought up to date: the rect is measured from the viewport and its
    // margins (fixed, as automatic margins are off), which a resize sets at once.
    const QRect viewport = m_axis->parentPlot()->viewport();
    const QMargins margins = rect->margins();
    const QFontMetricsF metrics(m_axis->tickLabelFont());
    const bool horizontal = m_axis->orientation() == Qt::Horizontal;
    const double length = horizontal ? viewport.width() - margins.left() - margins.right()
                                     : viewport.height() - margins.top() - margins.bottom();
    for (int i = 0; i < ticks.size() && i < tickLabels->size(); ++i) {
        QString &label = (*tickLabels)[i];
        if (label.isEmpty())
            continue;
        // The tick's distance in pixels from the lower end of the axis. On a range of 0 to 15 over
        // 300 pixels, tick 5 lies at 100 and keeps a label 20 pixels wide, which needs 11 on each
        // side; tick 15 lies at 300 and loses its label.
        const double along = (ticks[i] - range.lower) / range.size() * length;
        // Half of the label's extent along the axis, plus one pixel to spare: its width on a
        // horizontal axis, its height on a vertical one.
        const double half = (horizontal ? metrics.horizontalAdvance(label) : metrics.height()) / 2 + 1;
        if (along < half || along > length - half)
            label.clear();
    }
}

// The base class derives the step from the width of the range, which gives nothing usable when
// that width is practically 0; a fixed step stands in for it.
double CustomAxisTicler::getTickStep(const QCPRange &range)
{
    if (range.upper - range.lower <= 1e-8)
        return 1.0;
    return QCPAxisTicker::getTickStep(range);
}

QString CustomAxisTicler::getTickLabel(double tick, const QLocale &locale, QChar formatChar, int precision)
{
    // The exact comparison works because ticks are whole multiples of the step, so the one at the
    // origin is exactly 0. The empty label is then passed over in generate.
    if (tick == 0.0)
        return {};
    return QCPAxisTicker::getTickLabel(tick, locale, formatChar, precision);
}

// The key names must match those that loadPlotSettings reads.
void CustomPlotEx::Settings::save() const
{
    QSettings settings;
    settings.setValue(QStringLiteral("JumpCurrent"), JumpCurrent);
    settings.setValue(QStringLiteral("VoltageColor"), VoltageColor);
    settings.setValue(QStringLiteral("CurrentColor"), CurrentColor);
    settings.setValue(QStringLiteral("RefCurrentColor"), RefCurrentColor);
}

// Red takes the lowest byte: yellow, with red and green at 255, gives 255 + 256 * 255 = 65535,
// which is the default voltage colour. Alpha is not stored, and unpack returns an opaque colour.
qint32 CustomPlotEx::pack(const QColor &color)
{
    return color.red() + 256 * color.green() + 65536 * color.blue();
}

QColor CustomPlotEx::unpack(qint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, 255);
}

CustomPlotEx::CustomPlotEx(QWidget *parent) : QCustomPlot(parent)
{
    Init();
}

QPen CustomPlotEx::pen(const QColor &color) const
{
    return QPen(QBrush(color), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void CustomPlotEx::Init()
{
    setBackground(QBrush(ground()));
    // This must come before the legend boxes and applyPens, which take their colours from the
    // fields it fills.
    loadPlotSettings();
    legend->setTextColor(Qt::white);
    legend->setBorderPen(QPen(Qt::white, 1, Qt::DashLine));

    QFont captionFont(QStringLiteral("Microsoft YaHei"), 12, 700);
    const std::pair<const char *, bool> captions[] = {{"A", false}, {"V", true}};
    // The unit captions stand in a band above the axis rect: the tick labels, drawn inside it, never meet them.
    const int captionBand = QFontMetrics(captionFont).height() + 4;
    for (const auto &[unit, right] : captions) {
        auto *caption = new QCPItemText(this);
        // The caption sits above the axis rect, where clipping to that rect would hide it.
        caption->setClipToAxisRect(false);
        caption->position->setType(QCPItemPosition::ptAxisRectRatio);
        caption->position->setAxisRect(axisRect());
        // Coordinates are fractions of the axis rect, with 0 at its top edge; the bottom alignment
        // below places the text on top of that edge, in the caption band.
        caption->position->setCoords(right ? 0.98 : 0.02, 0);
        caption->setPositionAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom);
        caption->setText(QLatin1String(unit));
        caption->setFont(captionFont);
        caption->setColor(right ? voltageInk() : QColor(Qt::white));
        caption->setPen(Qt::NoPen);
        caption->setBrush(Qt::NoBrush);
    }

    // With automatic margins on, the layout would replace the margins set next, and
    // WholeLabelTicker measures from fixed ones.
    axisRect()->setAutoMargins(QCP::msNone);
    axisRect()->setMargins(QMargins(-1, captionBand, 0, 0));
    const QPen white(Qt::white, 1);
    for (QCPAxis *axis : {xAxis, yAxis}) {
        axis->setBasePen(white);
        axis->setTickPen(white);
        axis->setSubTickPen(white);
        axis->setTickLabelSide(QCPAxis::lsInside);
        axis->setLabelPadding(10);
        axis->setTickLabelColor(Qt::white);
    }
    xAxis->setRange(0, 15);
    yAxis->setRange(0, 0.3);
    xAxis->grid()->setVisible(false);
    yAxis->grid()->setPen(QPen(QColor(43, 64, 88), 1, Qt::DashLine));
    yAxis2->setRange(0, 4.5);
    yAxis2->setBasePen(white);
    yAxis2->setTickPen(QPen(voltageInk(), 1));
    yAxis2->setSubTickPen(QPen(voltageInk(), 1));
    yAxis2->setTickLabelSide(QCPAxis::lsInside);
    yAxis2->setLabelPadding(10);
    xAxis2->setTickLabelColor(voltageInk());
    xAxis2->grid()->setVisible(false);
    yAxis2->setTickLabelColor(voltageInk());
    yAxis2->grid()->setPen(QPen(QColor(255, 0, 0), 1, Qt::DashLine));
    // QCustomPlot hides the right axis by default.
    yAxis2->setVisible(true);

    const QFont font(QStringLiteral("Microsoft YaHei"), 10, 400);
    setFont(font);
    for (QCPAxis *axis : {xAxis, yAxis, yAxis2}) {
        axis->setLabelFont(font);
        axis->setTickLabelFont(font);
    }
    // Both value axes share one ticker that measures against yAxis. This holds as long as they
    // have the same rect and tick label font, which the loop above sets alike.
    const QSharedPointer<QCPAxisTicker> ticker(new CustomAxisTicler(yAxis));
    yAxis->setTicker(ticker);
    yAxis2->setTicker(ticker);
    xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new WholeLabelTicker(xAxis)));
    legend->setVisible(false);

    m_currentBox = addLegendBox(0, tr("实时电流"), m_currentColor);
    m_voltageBox = addLegendBox(1, tr("实时电压"), m_voltageColor);
    m_referenceBox = addLegendBox(2, tr("参考电流"), m_referenceColor);

    // The order fixes the indices: 0 is the live current, 1 the live voltage on the right axis, 2
    // the reference. applyPens, the names and the clear methods depend on it.
    addGraph(xAxis, yAxis);
    addGraph(xAxis, yAxis2);
    addGraph(xAxis, yAxis);
    graph(0)->rescaleValueAxis(true);
    graph(2)->rescaleValueAxis(true);
    yAxis2->rescale(true);
    // This has to follow the addGraph calls, since applyPens only reaches graphs that exist.
    applyPens();
    const QString names[] = {tr("实时电流"), tr("实时电压"), tr("参考电流")};
    for (int i = 0; i < 3; ++i) {
        graph(i)->setName(names[i]);
        graph(i)->setLineStyle(QCPGraph::lsLine);
    }
    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    // Dragging and zooming act on time only, so the mouse leaves the value ranges alone.
    axisRect()->setRangeDrag(Qt::Horizontal);
    axisRect()->setRangeZoom(Qt::Horizontal);
}

// Slots are 0.16 of the rect's width apart with slot 1 at 0.45, so slot 0 starts at 0.29 and slot
// 2 at 0.61. The plot owns the items; the returned box is kept so that its colour can change
// later.
QCPItemRect *CustomPlotEx::addLegendBox(int slot, const QString &name, const QColor &color)
{
    const double x = 0.45 + (slot - 1) * 0.16;
    auto *box = new QCPItemRect(this);
    for (QCPItemPosition *corner : {box->topLeft, box->bottomRight}) {
        corner->setType(QCPItemPosition::ptAxisRectRatio);
        corner->setAxisRect(axisRect());
    }
    box->topLeft->setCoords(x, 0.04);
    box->bottomRight->setCoords(x + 0.025, 0.07);
    box->setBrush(QBrush(color));
    box->setPen(Qt::NoPen);
    auto *label = new QCPItemText(this);
    label->position->setType(QCPItemPosition::ptAxisRectRatio);
    label->position->setAxisRect(axisRect());
    // The text is centred on this point, halfway down the box, which spans 0.04 to 0.07.
    label->position->setCoords(x + 0.025 + 0.06, 0.04 + 0.03 * 0.5);
    label->setText(name);
    label->setColor(Qt::white);
    label->setFont(QFont(QStringLiteral("Microsoft YaHei"), 10));
    label->setPadding(QMargins(2, 0, 0, 0));
    return box;
}

void CustomPlotEx::applyPens()
{
    m_pens = {pen(m_currentColor), pen(m_voltageColor), pen(m_referenceColor)};
    for (int i = 0; i < graphCount() && i < 3; ++i)
        graph(i)->setPen(m_pens[i]);
}

// Fills the fields only; boxes and pens are coloured by Init and applyPlotSettings.
void CustomPlotEx::loadPlotSettings()
{
    QSettings settings;
    Settings stored;
    stored.JumpCurrent = settings.value(QStringLiteral("JumpCurrent"), 0).toInt();
    stored.VoltageColor = settings.value(QStringLiteral("VoltageColor"), 0).toInt();
    stored.CurrentColor = settings.value(QStringLiteral("CurrentColor"), 0).toInt();
    stored.RefCurrentColor = settings.value(QStringLiteral("RefCurrentColor"), 0).toInt();
    // Four zeros are taken as nothing stored yet, and the defaults are written back. A single 0 is
    // kept, since it is a valid threshold and also the packed form of black.
    if (stored.JumpCurrent == 0 && stored.VoltageColor == 0 && stored.CurrentColor == 0
        && stored.RefCurrentColor == 0) {
        stored = Settings();
        stored.save();
    }
    PlotSettings = stored;
    m_voltageColor = unpack(stored.VoltageColor);
    m_currentColor = unpack(stored.CurrentColor);
    m_referenceColor = unpack(stored.RefCurrentColor);
    m_jumpCurrent = stored.JumpCurrent;
}

// Updates the fields, the stored settings, the legend boxes and the pens together so that they
// agree. It does not replot, so the new colours show with the next one.
void CustomPlotEx::applyPlotSettings(
    const QColor &voltage, const QColor &current, const QColor &reference, int jumpCurrent)
{
    m_voltageColor = voltage;
    m_currentColor = current;
    m_referenceColor = reference;
    m_jumpCurrent = jumpCurrent;
    PlotSettings = {jumpCurrent, pack(voltage), pack(current), pack(reference)};
    PlotSettings.save();
    m_currentBox->setBrush(QBrush(current));
    m_voltageBox->setBrush(QBrush(voltage));
    m_referenceBox->setBrush(QBrush(reference));
    applyPens();
}

void CustomPlotEx::plotSettingsValues(QColor &voltage, QColor &current, QColor &reference, int &jumpCurrent) const
{
    voltage = m_voltageColor;
    current = m_currentColor;
    reference = m_referenceColor;
    jumpCurrent = m_jumpCurrent;
}

// The two keys come in click order, so lo can be the larger one; spanStatistics and
// prepareCurveSave accept either order. With fewer than two marks the arguments stay untouched.
bool CustomPlotEx::selectionRange(double &lo, double &hi) const
{
    if (m_selectionKeys.size() != 2)
        return false;
    lo = m_selectionKeys[0];
    hi = m_selectionKeys[1];
    return true;
}

// Neither replots nor signals; mousePressEvent does both itself after calling it.
void CustomPlotEx::clearSelection()
{
    m_selectionKeys.clear();
    m_selectionValues.clear();
}

void CustomPlotEx::clearRealtimeCurves()
{
    graph(0)->setData(QVector<double>(), QVector<double>());
    graph(1)->setData(QVector<double>(), QVector<double>());
}

void CustomPlotEx::clearReferenceCurve()
{
    graph(2)->setData(QVector<double>(), QVector<double>());
}

void CustomPlotEx::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        // Right clicks cycle through no mark, one mark and a full span, and the next click clears
        // it. The marks are changed before the signal goes out, so a connected slot already sees
        // the new state through selectionRange.
        if (m_selectionKeys.size() == 2) {
            clearSelection();
            replot(QCustomPlot::rpRefreshHint);
            emit updatePlotStatDataSignal(false);
        } else {
            // The mark is stored in axis coordinates rather than pixels, so it stays with the data
            // when the plot is dragged or zoomed.
            m_selectionKeys.append(xAxis->pixelToCoord(event->position().x()));
            m_selectionValues.append(yAxis->pixelToCoord(event->position().y()));
            replot(QCustomPlot::rpRefreshHint);
            if (m_selectionKeys.size() == 2)
                emit updatePlotStatDataSignal(true);
        }
    }
    QCustomPlot::mousePressEvent(event);
}

void CustomPlotEx::mouseReleaseEvent(QMouseEvent *event)
{
    QCustomPlot::mouseReleaseEvent(event);
}

void CustomPlotEx::mouseDoubleClickEvent(QMouseEvent *event)
{
    QCustomPlot::mouseDoubleClickEvent(event);
}

void CustomPlotEx::mouseMoveEvent(QMouseEvent *event)
{
    QCustomPlot::mouseMoveEvent(event);
}

void CustomPlotEx::keyPressEvent(QKeyEvent *event)
{
    event->accept(); // keys do nothing on the plot
}

// The marks are painted on the widget after the base class has drawn the plot, so they lie on top,
// and a change of marks needs only a new paint.
void CustomPlotEx::paintEvent(QPaintEvent *event)
{
    QCustomPlot::paintEvent(event);
    if (m_selectionKeys.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen green(Qt::green, 2);
    QRect area = event->rect();
    if (m_selectionKeys.size() == 2) {
        // The second click may lie left of the first, so the keys are ordered before they become
        // the left and right edges.
        const auto [lo, hi] = std::minmax(m_selectionKeys[0], m_selectionKeys[1]);
        area.setLeft(int(xAxis->coordToPixel(lo)));
        area.setRight(int(xAxis->coordToPixel(hi)));
        painter.fillRect(area, QBrush(QColor(0, 0, 0, 50)));
        painter.setPen(green);
        painter.drawLine(area.topLeft(), area.bottomLeft());
        painter.drawLine(area.topRight(), area.bottomRight());
        return;
    }
    // With one mark there is no span to shade yet, so just its line is drawn.
    const int x = int(xAxis->coordToPixel(m_selectionKeys[0]));
    painter.setPen(green);
    painter.drawLine(x, area.top(), x, area.bottom());
}
