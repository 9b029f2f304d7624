/*
 * Shows a part's pins in five columns, takes measured values into them and rates these against the
 * references. A typed value arrives through onCellChanged and a meter's reading through
 * placeReading; both can spread over the net by the row index that fill builds, and both are rated
 * by rateRow. Except for Backspace and Delete, code here that writes a value blocks the table's
 * signals first, since setText would otherwise come back as an edit. The cells themselves hold the
 * values, so refill must save them before it rebuilds the rows.
 */
#include "pages/measure/PinTable.h"

#include "core/Preferences.h"
#include "pages/measure/PinRating.h"
#include "pages/measure/TableLook.h"
#include "widgets/Theme.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>

namespace {

constexpr Qt::ItemFlags PlainCell = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

QColor normalColor()
{
    return g_darkTheme ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace

PinTable::PinTable(QWidget *parent) : QTableWidget(parent)
{
    setStyleSheet(measureTableStyle());
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setColumnCount(5);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalHeaderLabels({tr("位号"), tr("测量值"), tr("参考值"), tr("网络"), QStringLiteral("状态")});
    // Status texts written by the handler's own rating would fire this signal too; the handler
    // drops changes outside the value column.
    connect(this, &QTableWidget::cellChanged, this, &PinTable::onCellChanged);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int) { emit pinReached(pinAt(row)); });
}

void PinTable::fill(const QStringList &pins, const QStringList &references, const QStringList &nets, bool voltageMode)
{
    // Each setItem would otherwise run onCellChanged on a half-built row. The model is a separate
    // object and still tells the view what to draw.
    const QSignalBlocker quiet(this);
    clearContents();
    m_rowsOfNet.clear();
    setRowCount(int(pins.size()));
    for (int row = 0; row < rowCount(); ++row) {
        // value() gives an empty text past the end, so nets and references may be shorter than
        // pins.
        const QString net = nets.value(row);
        m_rowsOfNet[net].append(row);
        // Voltage mode leaves the reference empty, and with it a rating has no status.
        const QString cells[] = {pins[row], QString(), voltageMode ? QString() : references.value(row), net, QString()};
        for (int column = 0; column < 5; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            item->setFlags(column == ValueColumn ? PlainCell | Qt::ItemIsEditable : PlainCell);
            setItem(row, column, item);
        }
        // A net name too long for its column is cut at its end; its tool tip tells it whole.
        item(row, NetColumn)->setToolTip(net);
        // Set for shown rows too: a row that stays through setRowCount keeps its hidden state from
        // the fill before.
        setRowHidden(row, PinRating::isSkippedNet(net));
    }
    fitColumns();
}

// With a focus margin of 2, margin is 3: a text 40 pixels wide needs 40 + 6 + 1 = 47 with the grid
// shown.
int PinTable::textWidth(const QString &text) const
{
    // The item delegate keeps this much air on each side of a cell's text, and the grid takes a line.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(text) + 2 * margin + (showGrid() ? 1 : 0);
}

void PinTable::fitColumns()
{
    // A style sheet's font reaches the widget when it is polished; text measured before that could
    // get the wrong width.
    ensurePolished();
    QHeaderView *header = horizontalHeader();
    auto need
        = [this, header](int column) { return std::max(header->sectionSizeHint(column), sizeHintForColumn(column)); };
    // Pins, values and references are short: their columns are as wide as their headers and texts. The status
    // column is wide enough for either rating before any is shown, so that the first one moves nothing.
    int taken = 0;
    for (const int column : {PinColumn, ValueColumn, ReferenceColumn}) {
        // The width is read back because the header may not grant exactly what was asked.
        setColumnWidth(column, need(column));
        taken += columnWidth(column);
    }
    const int status
        = std::max({header->sectionSizeHint(StatusColumn), textWidth(PinRating::statusText(PinRating::Status::Normal)),
            textWidth(PinRating::statusText(PinRating::Status::Abnormal))});
    // The status column, the last, stretches over what the others leave, but never below this.
    setColumnWidth(StatusColumn, status);
    // The net column takes what is left, up to its longest name. Only a page too narrow for every header
    // scrolls sideways.
    const int least = header->sectionSizeHint(NetColumn);
    // With 600 pixels, 250 taken and a status of 70, 280 are left: a net name needing 320 gets
    // 280, one needing 150 gets 150 and the status column stretches over the rest.
    setColumnWidth(
        NetColumn, std::clamp(viewport()->width() - taken - status, least, std::max(least, need(NetColumn))));
}

void PinTable::fitLongerValue()
{
    // Widths the user chose are kept until a value no longer fits its column.
    if (sizeHintForColumn(ValueColumn) > columnWidth(ValueColumn))
        fitColumns();
}

// Widths the user dragged last until the next resize, which lays out the columns anew.
void PinTable::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    fitColumns();
}

void PinTable::refill(
    const QStringList &pins, const QStringList &references, const QStringList &nets, int mode, int newMode)
{
    // Must come before fill, which empties the cells. The old mode picks the store, as the values
    // on show were measured in it.
    keep(mode);
    fill(pins, references, nets, newMode != 0);
    const QSignalBlocker quiet(this);
    restore(newMode);
    // fill fitted the columns while the values were still empty; the restored ones may need more
    // room.
    fitColumns();
    if (rowCount() > 0)
        selectRow(0);
}

// The store is replaced, not added to, so a value the user deleted does not come back. Of two rows
// with the same pin name the first filled one counts: with 470 and 480 entered, restore writes 470
// into both.
void PinTable::keep(int mode)
{
    QHash<QString, Kept> &kept = m_kept[mode == 0 ? 0 : 1];
    kept.clear();
    for (int row = 0; row < rowCount(); ++row) {
        if (!text(row, ValueColumn).isEmpty() && !kept.contains(pinAt(row)))
            kept.insert(pinAt(row), {text(row, ValueColumn), text(row, StatusColumn)});
    }
}

void PinTable::restore(int mode)
{
    const QHash<QString, Kept> &kept = m_kept[mode == 0 ? 0 : 1];
    for (int row = 0; row < rowCount(); ++row) {
        const auto found = kept.constFind(pinAt(row));
        if (found == kept.cend())
            continue;
        item(row, ValueColumn)->setText(found->value);
        // The status returns as it was shown; it is not rated again, even if the reference or the
        // error range has changed.
        setStatus(row, found->status);
    }
}

QString PinTable::selectFirstSignalPin()
{
    for (int row = 0; row < rowCount(); ++row) {
        selectRow(row);
        const QString net = text(row, NetColumn);
        // Letter case counts here: a net named "gnd" is taken for a signal.
        if (net != QLatin1String("GND") && net != QLatin1String("NC"))
            return pinAt(row);
    }
    return {};
}

// A missing cell or a row outside the table reads as empty, so callers need not check first.
QString PinTable::text(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

QString PinTable::pinAt(int row) const
{
    return text(row, PinColumn);
}

QStringList PinTable::pins() const
{
    QStringList list;
    for (int row = 0; row < rowCount(); ++row)
        list.append(pinAt(row));
    return list;
}

// Runs parallel to pins(): entry i belongs to the same row, hidden rows and empty values included.
QStringList PinTable::values() const
{
    QStringList list;
    for (int row = 0; row < rowCount(); ++row)
        list.append(text(row, ValueColumn));
    return list;
}

bool PinTable::isSkippedRow(int row) const
{
    return PinRating::isSkippedNet(text(row, NetColumn));
}

bool PinTable::selectPin(const QString &pin)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (pinAt(row) == pin) {
            setCurrentCell(row, PinColumn);
            return true;
        }
    }
    return false;
}

void PinTable::setStatus(int row, const QString &status)
{
    // The colour is found from the text, as a kept status has nothing else to tell it by.
    setStatus(row, status, status == PinRating::statusText(PinRating::Status::Abnormal));
}

void PinTable::setStatus(int row, const QString &status, bool abnormal)
{
    QTableWidgetItem *cell = item(row, StatusColumn);
    if (!cell)
        return;
    cell->setText(status);
    cell->setForeground(abnormal ? panelRed() : normalColor());
}

void PinTable::rateRow(int row, double value)
{
    const PinRating::Status status = PinRating::rate(value, text(row, ReferenceColumn), g_errorRange);
    setStatus(row, PinRating::statusText(status), status == PinRating::Status::Abnormal);
}

bool PinTable::placeReading(bool resistance, const QString &reading)
{
    const std::optional<QString> shown
        = resistance ? PinRating::resistanceText(reading) : PinRating::voltageText(reading);
    const int start = currentRow();
    if (!shown || start < 0 || start >= rowCount())
        return false;
    // The search ends at the last row and does not wrap. From row 2, with 2 and 3 filled and 4
    // skipped, the reading lands in row 5.
    int row = start;
    while (row < rowCount() && (!text(row, ValueColumn).isEmpty() || isSkippedRow(row)))
        ++row;
    if (row >= rowCount())
        return false;
    selectRow(row);
    // Emitted before the blocker below, which would swallow this signal as well.
    emit pinReached(pinAt(row));
    const QSignalBlocker quiet(this);
    item(row, ValueColumn)->setText(*shown);
    const bool over = *shown == QLatin1String("OL");
    // "OL" stays on the measured pin; numbers alone spread over the net.
    if (!over)
        autoFillSameNet(text(row, NetColumn), *shown);
    rateRow(row, over ? PinRating::valueOf(*shown, PinRating::Form::Edit) : shown->toDouble());
    fitLongerValue();
    return true;
}

void PinTable::autoFillSameNet(const QString &net, const QString &value)
{
    // Unconnected pins share no net: a reading on one of them is that pin's alone.
    if (value.isEmpty() || !g_sameNetworkAutoFill || net == QLatin1String("NC"))
        return;
    // One pass: the rows are filled and rated here, not through the edit handler of each.
    const QSignalBlocker quiet(this);
    const double number = PinRating::valueOf(value, PinRating::Form::Fill);
    // Values already in these rows are overwritten. The row that started the spreading is among
    // them.
    for (const int row : m_rowsOfNet.value(net)) {
        if (row >= rowCount() || text(row, NetColumn) != net)
            continue;
        item(row, ValueColumn)->setText(value);
        rateRow(row, number);
    }
}

void PinTable::onCellChanged(int row, int column)
{
    if (column != ValueColumn)
        return;
    const QString value = text(row, ValueColumn);
    // An empty value does not spread: clearing one pin leaves the others of its net as they are.
    autoFillSameNet(text(row, NetColumn), value);
    const QSignalBlocker quiet(this);
    fitLongerValue();
    if (value.isEmpty()) {
        setStatus(row, QString());
        return;
    }
    if (item(row, ReferenceColumn))
        rateRow(row, PinRating::valueOf(value, PinRating::Form::Edit));
}

void PinTable::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        const int row = currentRow();
        if (row < 0) {
            QTableWidget::keyPressEvent(event);
            return;
        }
        // Signals stay on here, so that onCellChanged clears the old status along with the value.
        item(row, ValueColumn)->setText(QString());
        setCurrentCell(row, ValueColumn);
        editItem(item(row, ValueColumn));
        return;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && currentColumn() == ValueColumn && currentRow() >= 0
        && rowCount() > 0) {
        int row = currentRow() >= rowCount() ? 0 : currentRow();
        // Once round at most: a table whose every row is skipped keeps its row.
        for (int step = 0; step < rowCount(); ++step) {
            // The step wraps: in a table of 4 rows with row 3 skipped, Return in row 2 goes to row
            // 0.
            row = (row + 1) % rowCount();
            if (!isSkippedRow(row))
                break;
        }
        setCurrentCell(row, ValueColumn);
        editItem(item(row, ValueColumn));
        emit pinReached(pinAt(row));
        return;
    }
    QTableWidget::keyPressEvent(event);
}
