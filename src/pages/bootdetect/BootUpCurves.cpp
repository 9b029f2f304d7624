// The boot-up page's currents: live records and statistics, reference and recorded curves, saves and
// replays.
#include "pages/bootdetect/FunAreaBootUpDetectPage.h"

#include "boardview/view/InteractiveView.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/base/Log.h"
#include "core/network/FileDownload.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/DrawingInfo.h"
#include "pages/bootdetect/BootLinks.h"
#include "pages/bootdetect/CustomPlotEx.h"
#include "pages/bootdetect/PlotHelpers.h"
#include "pages/common/WifiDialogs.h"
#include "server/rest/CKolServer.h"
#include "widgets/ComboBoxes.h"
#include "widgets/buttons/ToolButton.h"
#include "widgets/dialogs/MsgBox.h"

#include <QCheckBox>
#include <QDebug>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtConcurrent>

namespace {

// The width is a minimum, not a limit: 0.5 gives 0.500V and 12.5 gives 12.500V.
QString volts(double value)
{
    return QStringLiteral("%1V").arg(value, 5, 'f', 3, QChar(u'0'));
}

QString amperes(double value)
{
    return QStringLiteral("%1A").arg(value, 5, 'f', 3, QChar(u'0'));
}

const DrawingInfo *drawingOf(int index)
{
    return BootLinks::drawing(index);
}

// Splitting an empty text would give one empty name, so it is turned into an empty list instead.
// Names are not trimmed: "U1, U2" yields a second name that starts with a space.
QStringList splitNames(const QString &text)
{
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char(','));
}

} // namespace

// Live records.

void FunAreaBootUpDetectPage::takeRecords(RecordParsers::Framing framing)
{
    using namespace RecordParsers;
    BootLinks &shared = BootLinks::instance();
    bool taken = false;
    // The qualified name is needed, since the member function of the same name would hide the
    // parser's despite the using directive.
    for (const QString &record : RecordParsers::takeRecords(shared.recordBuffer, framing)) {
        // With HostOrBrace framing the format is chosen anew for each record: without the host
        // prefix it is Brace, with it parseType decides, where 10 means Ostravel and other values
        // mean Dovran. Other framings keep Tarvosk.
        Format format = Format::Tarvosk;
        if (framing == Framing::HostOrBrace) {
            const bool host = record.startsWith(QLatin1String("{host:"));
            format = !host ? Format::Brace : shared.parseType == 10 ? Format::Ostravel : Format::Dovran;
        }
        // A record that does not parse is skipped and the loop goes on with the next one.
        if (const std::optional<Reading> reading = parse(format, record, selectorFor(format, shared.dataSource)))
            takeReading(*reading, &taken);
    }
    // The labels and axes follow once per chunk, whatever number of records it held.
    if (taken)
        afterSamples();
}

void FunAreaBootUpDetectPage::takeReading(const RecordParsers::Reading &reading, bool *taken)
{
    // The capture decides whether the reading counts and gives it its time. A refused reading
    // reaches neither the plot nor the running maxima, and taken keeps the value it had, so one
    // accepted reading is enough for the whole chunk.
    double t = 0;
    if (!m_capture.add(
            reading.voltage, reading.current, ui->checkBox->isChecked(), ui->customPlot->PlotSettings.JumpCurrent, &t))
        return;
    ui->customPlot->graph(0)->addData(t, reading.current);
    ui->customPlot->graph(1)->addData(t, reading.voltage);
    // The maxima get the same points as the graphs, which lets fitValueAxes work during a capture
    // without scanning the graph data.
    m_visibleCurrent.add(t, reading.current);
    m_visibleVoltage.add(t, reading.voltage);
    *taken = true;
}

void FunAreaBootUpDetectPage::afterSamples()
{
    const double t = m_capture.lastSampleTime();
    // The plot keeps the last five windows; the series keep everything.
    ui->customPlot->graph(0)->data()->removeBefore(t - 5 * m_visibleSeconds);
    // With a window of 10 s and the last sample at 100 s, points before 50 s leave the plot.
    ui->customPlot->graph(1)->data()->removeBefore(t - 5 * m_visibleSeconds);
    // This can end the capture when its time limit is reached, before the axes are placed below.
    updatePlotStatDataSlot(false);
    if (!m_autoScroll) {
        adjustYAxisRange();
        return;
    }
    {
        // The axes are fitted once below, from the live maxima.
        const QSignalBlocker quiet(ui->customPlot->xAxis);
        // The axis stands still until the first window is full, then slides. With a window of 10
        // s, a sample at 4 s shows 0 to 10 and one at 12 s shows 2 to 12.
        if (t > m_visibleSeconds)
            ui->customPlot->xAxis->setRange(t - m_visibleSeconds, t);
        else
            ui->customPlot->xAxis->setRange(0, m_visibleSeconds);
    }
    fitValueAxes(true);
}

void FunAreaBootUpDetectPage::adjustYAxisRange()
{
    fitValueAxes(false);
}

// Fits both value axes to what lies in the visible time range. Live calls take the highest values
// from the running maxima; other calls scan the graphs, which also works after the user has moved
// the time axis.
void FunAreaBootUpDetectPage::fitValueAxes(bool live)
{
    QCustomPlot *plot = ui->customPlot;
    const QCPRange keys = plot->xAxis->range();
    // Leaves out unset when the graph has no points in the visible range, so that "nothing there"
    // stays distinct from a value of zero.
    auto upper = [&keys](QCPGraph *graph, std::optional<double> &out) {
        if (graph->data()->isEmpty())
            return;
        bool found = false;
        const QCPRange range = graph->getValueRange(found, QCP::sdBoth, keys);
        if (found)
            out = range.upper;
    };
    std::optional<double> current, reference, voltage;
    if (live) {
        current = m_visibleCurrent.since(keys.lower);
        voltage = m_visibleVoltage.since(keys.lower);
    } else {
        upper(plot->graph(0), current);
        upper(plot->graph(1), voltage);
    }
    if (plot->graphCount() > 2)
        upper(plot->graph(2), reference);
    // Negative current is raised to zero, and a reference curve in view can lift the common
    // maximum, so both curves fit on the current axis.
    double m = current ? std::max(0.0, *current) : 0.0;
    if (reference)
        m = std::max(m, *reference);
    // The floors keep a small signal from filling the plot: a peak of 2 A gives an axis up to 2.5,
    // while 0.1 A would give 0.125 and gets 0.3. For the voltage, 4.2 V gives 4.62 and 3.8 V gets
    // 4.5.
    plot->yAxis->setRange(0, std::max(0.3, 1.25 * m));
    plot->yAxis2->setRange(0, std::max(4.5, 1.1 * voltage.value_or(0.0)));
    // A fast supply brings a chunk every few milliseconds: the plot is drawn at most at the frame rate.
    if (!m_replotTimer->isActive())
        m_replotTimer->start();
}

void FunAreaBootUpDetectPage::showStatistics(const CurrentCapture::Statistics &stats)
{
    ui->realtimeVolValue->setText(volts(stats.latestVoltage));
    ui->realtimeCurrentValue->setText(amperes(stats.latestCurrent));
    ui->peakCurrentValue->setText(amperes(stats.peakCurrent));
    // A value that the statistics leave out keeps the text its label already has.
    if (stats.averageVoltage)
        ui->averageVolValue->setText(volts(*stats.averageVoltage));
    if (stats.averageCurrent)
        ui->averageCurrentValue->setText(amperes(*stats.averageCurrent));
    if (stats.seconds)
        ui->sampleTimeValue->setText(QStringLiteral("%1s").arg(*stats.seconds));
    if (stats.rate)
        ui->sampleFrequencyValue->setText(QStringLiteral("%1/s").arg(*stats.rate));
}

// Two uses: with selectFlag the labels show the span between the plot's marks, otherwise the
// capture as a whole, and only the second can stop a capture at its time limit.
void FunAreaBootUpDetectPage::updatePlotStatDataSlot(bool selectFlag)
{
    if (selectFlag) {
        double lo = 0;
        double hi = 0;
        if (!ui->customPlot->selectionRange(lo, hi) || m_capture.currents().isEmpty())
            return;
        // Marks set from right to left span the same samples.
        if (const auto stats = m_capture.spanStatistics(lo, hi))
            showStatistics(*stats);
        return;
    }
    // An empty or non-numeric field reads as 0.
    const int limit = ui->detectTimeLineEdit->text().toInt();
    const CurrentCapture::Statistics stats = m_capture.statistics(m_capturing, limit);
    showStatistics(stats);
    if (stats.timeLimitReached) {
        // The button goes back first, so that the stop sees every button off and tells the instrument.
        ui->startDetectBtn->setChecked(false);
        startOrStopDetectSlot(true, true);
    }
}

void FunAreaBootUpDetectPage::CurrentPlaybackDataSlot(double timestamp, double dataV, double dataA)
{
    QCustomPlot *plot = ui->customPlot;
    plot->graph(0)->addData(timestamp, dataA);
    if (timestamp > m_visibleSeconds)
        plot->xAxis->setRange(timestamp - m_visibleSeconds, timestamp);
    plot->graph(1)->addData(timestamp, dataV);
    // The sample is added before the statistics are taken, so that they include it. The time axis
    // was set to start at 0 when the replay began and moves only once the sample passes the first
    // window.
    m_capture.addReplayed(timestamp, dataV, dataA);
    updatePlotStatDataSlot(false);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// Empties the plot, the reference curve in graph 2 included, and turns scrolling back on. It does
// not touch m_capture.
void FunAreaBootUpDetectPage::resetRealtimeCapture()
{
    ui->customPlot->clearSelection();
    for (int i = 0; i < ui->customPlot->graphCount() && i < 3; ++i)
        ui->customPlot->graph(i)->data()->clear();
    m_visibleCurrent.clear();
    m_visibleVoltage.clear();
    m_autoScroll = true;
    ui->customPlot->replot(QCustomPlot::rpRefreshHint);
}

// Reference curves.

void FunAreaBootUpDetectPage::loadReferenceCurves()
{
    // This marks the attempt, not its success: it is set even when there is no drawing or the
    // query fails.
    m_referenceCurvesLoaded = true;
    ui->treeWidget->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const DrawingInfo *drawing = drawingOf(m_drawingIndex);
    if (!drawing)
        return; // a manual's tab has no model to list curves of
    CurrentAnalysisRecord filter;
    filter.model = drawing->parentNameKey;
    filter.series = CKolFunction::getTopCategoryCode(filter.model);
    QList<CurrentAnalysisRecord> own, official, others;
    QString message;
    const QPointer<FunAreaBootUpDetectPage> self(this);
    const int count = CKolServer().currentDataQuery(filter, own, official, others, message);
    if (!self)
        return; // the drawing was closed while the service answered
    // Zero shows a notice in the tree, a negative count leaves the tree as it is, and a positive
    // one fills it.
    if (count == 0) {
        auto *notice = new QTreeWidgetItem(ui->treeWidget);
        notice->setText(0, QStringLiteral("%1").arg(tr("该机型暂无电流数据")));
        return;
    }
    if (count < 0)
        return;
    m_curves.setCurves(std::move(own), std::move(official), std::move(others));
    for (const CurveList::Entry &entry : m_curves.entries()) {
        auto *item = new QTreeWidgetItem(ui->treeWidget);
        item->setText(0, entry.text);
        item->setData(0, Qt::UserRole, int(CurveList::CurveItem));
        // The item stores the record's listIndex, with which treeItemChosen finds the record
        // again. The parts and nets items need no index, as their own text is the list of names.
        item->setData(0, Qt::UserRole + 1, entry.record->listIndex);
        if (!entry.parts.isEmpty()) {
            auto *parts = new QTreeWidgetItem(item);
            parts->setText(0, entry.parts);
            parts->setData(0, Qt::UserRole, int(CurveList::PartsItem));
        }
        if (!entry.nets.isEmpty()) {
            auto *nets = new QTreeWidgetItem(item);
            nets->setText(0, entry.nets);
            nets->setData(0, Qt::UserRole, int(CurveList::NetsItem));
        }
    }
    // The list of files is built here and handed to the worker by value, so the task does not read
    // m_curves from its thread. The result is dropped on purpose: nothing here waits for the
    // downloads.
    if (!m_curves.isEmpty())
        static_cast<void>(QtConcurrent::run(CKolFunction::downloadFilesTask, m_curves.filesToFetch()));
}

void FunAreaBootUpDetectPage::on_treeWidget_itemClicked(QTreeWidgetItem *item, int column)
{
    treeItemChosen(item, column);
}

void FunAreaBootUpDetectPage::on_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    treeItemChosen(item, column);
}

// The kind stored in the item decides where the names come from: a curve item takes parts and nets
// from its record, the other two split their own text. The names are then located on the drawing.
void FunAreaBootUpDetectPage::treeItemChosen(QTreeWidgetItem *item, int column)
{
    if (!item || column < 0)
        return;
    const int kind = item->data(column, Qt::UserRole).toInt();
    QStringList parts, nets;
    if (kind == CurveList::CurveItem) {
        CurrentAnalysisRecord *record = m_curves.find(item->data(column, Qt::UserRole + 1).toInt());
        if (!record)
            return;
        // The samples are read at the click. If there are none, showImportedCurve draws nothing,
        // yet the record's parts and nets are still located.
        CKolFileRW::readCurrentDataFromFile(*record);
        showImportedCurve(record);
        parts = splitNames(record->abnormalDevice);
        nets = splitNames(record->abnormalNetwork);
    } else if (kind == CurveList::PartsItem) {
        parts = splitNames(item->text(column));
    } else if (kind == CurveList::NetsItem) {
        nets = splitNames(item->text(column));
    } else {
        return;
    }
    const DrawingInfo *drawing = drawingOf(m_drawingIndex);
    // Tested only after the curve is shown, so a curve can be drawn even without a board view.
    if (!drawing || !drawing->view)
        return;
    // locateObjects takes the nets before the parts.
    if (kind == CurveList::CurveItem)
        drawing->view->locateObjects(nets, parts, {});
    else if (kind == CurveList::PartsItem)
        drawing->view->locateParts(parts);
    else
        drawing->view->locateNets(nets);
}

void FunAreaBootUpDetectPage::showImportedCurve(CurrentAnalysisRecord *record)
{
    // An import is refused during a capture, since it would set the time axis back to the start.
    if (m_capturing || record->samples.isEmpty())
        return;
    const CurvePoints points = curvePoints(*record);
    m_importTimes = points.times;
    m_importValues = points.values;
    m_importPeak = points.peak;
    qDebug() << "reference curve starts at" << m_importTimes.value(0) << m_importValues.value(0);
    // setData replaces the points of graph 2, so one reference curve is shown at a time.
    ui->customPlot->graph(2)->setData(QVector<double>(m_importTimes.cbegin(), m_importTimes.cend()),
        QVector<double>(m_importValues.cbegin(), m_importValues.cend()));
    ui->customPlot->xAxis->setRange(0, m_visibleSeconds);
    adjustYAxisRange();
}

// Saving.

void FunAreaBootUpDetectPage::on_saveBtn_clicked()
{
    m_pickMode = true;
    ui->currentNameLineEdit->clear();
    ui->enCurrentNameLineEdit->clear();
    ui->relativeNetLineEdit->clear();
    ui->relativePartLineEdit->clear();
    // Index 1 is savePage, by the order in which BootUpForm::setupUi adds the pages.
    ui->overallStackedWidget->setCurrentIndex(1);
}

void FunAreaBootUpDetectPage::on_saveToServerBtn_clicked()
{
    const int accountType = CKolFunction::loginInfo.accountType;
    std::optional<std::pair<double, double>> span;
    double lo = 0;
    double hi = 0;
    // The span stays unset when the box is off or the plot has no marks.
    if (ui->saveSelectedCheckBox->isChecked() && ui->customPlot->selectionRange(lo, hi))
        span = std::pair(lo, hi);
    // A save during or after a replay takes the capture as it was recorded.
    const CurrentCapture::Series recorded = m_capture.recorded();
    const CurveSave save = prepareCurveSave(recorded, accountType, span);
    if (!save.error.isEmpty()) {
        MsgBox::warning(save.error);
        return;
    }
    const DrawingInfo *drawing = drawingOf(m_drawingIndex);
    m_curveRecord.errorName = ui->currentNameLineEdit->text();
    m_curveRecord.characteristicValue = ui->enCurrentNameLineEdit->text();
    m_curveRecord.abnormalDevice = ui->relativePartLineEdit->text();
    m_curveRecord.abnormalNetwork = ui->relativeNetLineEdit->text();
    m_curveRecord.userType = accountType;
    m_curveRecord.model = drawing ? drawing->parentNameKey : QString();
    m_curveRecord.series = CKolFunction::getTopCategoryCode(m_curveRecord.model);
    // The name is built from the series, model and error name, so these are filled in first.
    m_curveRecord.fileName
        = curveFileName(accountType, m_curveRecord.series, m_curveRecord.model, m_curveRecord.errorName);
    m_curveRecord.intervalTime = save.intervalMs;
    m_curveRecord.errorType = save.rateText;
    if (!CKolFileRW::writeCurrentDataFile(save.samples, m_curveRecord)) {
        MsgBox::warning(tr("保存失败，请重试"));
        return;
    }
    // The order matters: write the file, copy its fileMd5, then upload the record. A failed write
    // ends the save before anything is sent.
    m_curveRecord.abnormalIc = m_curveRecord.fileMd5;
    QString message;
    const QPointer<FunAreaBootUpDetectPage> self(this);
    const bool uploaded = CKolServer().currentDataUpload(m_curveRecord, message);
    if (!self)
        return;
    if (!uploaded) {
        MsgBox::warning(tr("保存失败，请重试"));
        return;
    }
    MsgBox::success(tr("保存成功"));
    // Tested once more, because the page may have gone while the message was up.
    if (self) {
        ui->dataStackedWidget->setCurrentIndex(0);
        ui->dataShowLeftWidget->show();
    }
}

// The curve buttons and the replay.

void FunAreaBootUpDetectPage::on_clearImportCurveBtn_clicked()
{
    ui->customPlot->clearReferenceCurve();
    ui->customPlot->replot(QCustomPlot::rpRefreshHint);
}

void FunAreaBootUpDetectPage::on_clearRealtimeCurveBtn_clicked()
{
    ui->customPlot->clearRealtimeCurves();
    // The maxima go together with the points; otherwise the axis would still be fitted to values
    // no longer drawn. m_capture is not cleared here.
    m_visibleCurrent.clear();
    m_visibleVoltage.clear();
    ui->customPlot->replot(QCustomPlot::rpRefreshHint);
}

void FunAreaBootUpDetectPage::on_resetCurveBtn_clicked()
{
    QCustomPlot *plot = ui->customPlot;
    // The first call fits the axes to the current alone. The next two may only enlarge them, so
    // the result covers all three graphs.
    plot->graph(0)->rescaleAxes(false);
    plot->graph(1)->rescaleAxes(true);
    plot->graph(2)->rescaleAxes(true);
    plot->replot(QCustomPlot::rpRefreshHint);
}

void FunAreaBootUpDetectPage::stopPlayback()
{
    if (!m_playback)
        return;
    m_playback->stopPlayback();
    delete m_playback; // quits and waits for its thread
    m_playback = nullptr;
}

void FunAreaBootUpDetectPage::on_playbackBtn_clicked()
{
    if (m_capturing) {
        MsgBox::warning(tr("正在采集数据，不能回放"));
        return;
    }
    // Taken before startReplay, and from the recording rather than from the samples fed back by a
    // replay, so a repeated replay shows the same data.
    const CurrentCapture::Series recorded = m_capture.recorded();
    if (recorded.currents.isEmpty()) {
        MsgBox::warning(tr("还未采集数据，不能回放"));
        return;
    }
    // A new replay replaces a running one and shows the whole capture from its start.
    stopPlayback();
    m_playback = new ThreadCurrentPlayback(recorded.times, recorded.voltages, recorded.currents);
    connect(m_playback, &ThreadCurrentPlayback::CurrentPlaybackDataSignal, this,
        &FunAreaBootUpDetectPage::CurrentPlaybackDataSlot);
    // The captured pointer is only compared. If another replay has taken its place by the time the
    // delayed call runs, the test fails and the new one goes on.
    ThreadCurrentPlayback *playback = m_playback;
    connect(m_playback, &ThreadCurrentPlayback::played, this, [this, playback] {
        // Released once the last sample is shown.
        QTimer::singleShot(0, this, [this, playback] {
            if (m_playback == playback)
                stopPlayback();
        });
    });
    ui->customPlot->xAxis->setRange(0, m_visibleSeconds);
    resetRealtimeCapture();
    m_capture.startReplay();
    // The thread starts last, when its signals are connected and the graphs cleared, so no sample
    // of the replay is wiped by the reset.
    m_playback->start(QThread::InheritPriority);
    m_playback->startTimer(10);
}
