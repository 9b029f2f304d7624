/*
 * Searches the chip table for the typed text and lists the matches, one row per phone model of
 * each chip. Each text change goes to the model, which rebuilds its rows from two global tables;
 * showHandle loads them when the page is switched on. A row has two forms of the phone model: the
 * translated name for display and the raw one, which a double-click uses to find the main board.
 * If there is a board, the page emits its index and the chip's designator and leaves the opening
 * to whoever is connected.
 */
#include "knowledge/search/HardwareSearchPage.h"

#include "core/Edition.h"
#include "datafiles/ReferencePackages.h"
#include "knowledge/PageSupport.h"
#include "knowledge/search/BuyLinkDialogs.h"
#include "knowledge/search/MainBoard.h"
#include "knowledge/search/PartTypes.h"
#include "schematic/pages/DocumentPage.h"
#include "widgets/Lists.h"
#include "widgets/buttons/PushButton.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The order matches headers, which headerData indexes by section; a new column needs its header at
// the same place, before ColumnCount.
enum Column { Number, Model, Part, Chip, Capacity, Type, Maker, Kind, RamCapacity, RamType, Remark, ColumnCount };

const char *const headers[] = {QT_TRANSLATE_NOOP("HardwareSearchPage", "序号"),
    QT_TRANSLATE_NOOP("HardwareSearchPage", "机型"), QT_TRANSLATE_NOOP("HardwareSearchPage", "器件"),
    QT_TRANSLATE_NOOP("HardwareSearchPage", "型号"), QT_TRANSLATE_NOOP("HardwareSearchPage", "容量"),
    QT_TRANSLATE_NOOP("HardwareSearchPage", "类型"), QT_TRANSLATE_NOOP("HardwareSearchPage", "厂商"), "UFFS/EMMC",
    QT_TRANSLATE_NOOP("HardwareSearchPage", "暂存容量/RA M"), QT_TRANSLATE_NOOP("HardwareSearchPage", "暂存类型"),
    QT_TRANSLATE_NOOP("HardwareSearchPage", "备注")};

} // namespace

void ChipResultModel::search(const QString &text)
{
    // Clearing the field keeps the previous results; the empty text is contained in every chip
    // model and would list the whole table.
    if (text.isEmpty())
        return;
    // The reset starts before m_headerPending changes, because the first search also takes the
    // column count from 0 to ColumnCount and the view must see rows and columns change together.
    beginResetModel();
    m_headerPending = false;
    m_text = text;
    m_rows.clear();
    for (qsizetype i = 0; i < g_hardDiskModels.size(); ++i) {
        const HardDiskModel &chip = g_hardDiskModels.at(i);
        if (!chip.chipModel.contains(text, Qt::CaseInsensitive))
            continue;
        // The empty model keeps a chip without phone models in the list: a chip with three models
        // gives three rows, one with none gives a single row with blank model and part.
        if (chip.phoneModels.isEmpty())
            m_rows.append({i, {}, {}});
        // The row stores the chip's position in g_hardDiskModels, not a copy, so that table must
        // keep its order while rows exist. The designator is looked up here, once, so g_modelParts
        // has to be loaded before the search.
        for (const QString &model : chip.phoneModels)
            m_rows.append({i, model, g_modelParts.value(model)});
    }
    endResetModel();
}

int ChipResultModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ChipResultModel::columnCount(const QModelIndex &parent) const
{
    // No columns before the first search, so the page starts without a header.
    return parent.isValid() || m_headerPending ? 0 : ColumnCount;
}

QVariant ChipResultModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    // UserRole gives the untranslated model and the designator, the forms that the board lookup
    // and partLocateSignal take.
    if (role == Qt::UserRole) {
        if (index.column() == Model)
            return row.model;
        if (index.column() == Part)
            return row.part;
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    const HardDiskModel &chip = g_hardDiskModels.at(row.chip);
    switch (index.column()) {
    case Number:
        return index.row() + 1;
    case Model:
        return row.model.isEmpty() ? QString() : CKolFunction::getLanName(row.model);
    case Part:
        return row.part;
    case Chip:
        // Painted as HTML; highlightKeyword escapes every piece.
        return highlightKeyword(m_text, chip.chipModel);
    case Capacity:
        return chip.capacity;
    case Type:
        return chip.chipType;
    case Maker:
        return chip.vendor;
    case Kind:
        return chip.storageKind;
    case RamCapacity:
        return chip.ramCapacity;
    case RamType:
        return chip.ramType;
    case Remark:
        return chip.remark;
    default:
        return {};
    }
}

QVariant ChipResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Translated on each call, since the array holds only the source strings.
    return QCoreApplication::translate("HardwareSearchPage", headers[section]);
}

HardwareSearchPage::HardwareSearchPage(QWidget *parent) : QWidget(parent)
{
    buildForm();
    setStyleSheet(PartTypes::searchBoxStyle());
    // Needs the object names from buildForm, which tie lineEdit and goBuyBtn to their slots.
    // QTableView has no cellDoubleClicked signal, so that slot is connected by hand below.
    QMetaObject::connectSlotsByName(this);
    connect(m_table, &QTableView::doubleClicked, this,
        [this](const QModelIndex &index) { on_tableWidget_cellDoubleClicked(index.row(), index.column()); });
    m_table->installEventFilter(this);
    m_table->setItemDelegateForColumn(Chip, new RichTextDelegate(this));
}

void HardwareSearchPage::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HardwareSearchPage"));
    resize(416, 569);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(1, 0, 0, 1);
    auto *top = new QWidget;
    top->setObjectName(QStringLiteral("topWidget"));
    auto *row = new QHBoxLayout(top);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(6);
    row->setContentsMargins(6, 6, 6, 6);
    auto *label = new QLabel(tr("请输入硬盘型号："));
    label->setObjectName(QStringLiteral("label"));
    label->setMinimumHeight(21);
    m_edit = new QLineEdit;
    m_edit->setObjectName(QStringLiteral("lineEdit"));
    m_edit->setFixedHeight(24);
    m_edit->setFocusPolicy(Qt::ClickFocus);
    auto *buy = new PushButton;
    buy->setObjectName(QStringLiteral("goBuyBtn"));
    buy->setText(tr("硬盘购买"));
    // As high as its caption needs with the window's padding.
    buy->setMinimumHeight(24);
    buy->setCursor(Qt::PointingHandCursor);
    buy->setFocusPolicy(Qt::ClickFocus);
    buy->setType(PushButton::Themed);
    row->addWidget(label);
    row->addWidget(m_edit);
    row->addWidget(buy);
    column->addWidget(top);

    // As many rows as chips and phone models match: a view over a model.
    m_model = new ChipResultModel(this);
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setModel(m_model);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setDefaultSectionSize(60);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setVisible(false);
    Knowledge::styleAsItemWidget(m_table);
    column->addWidget(m_table);
}

void HardwareSearchPage::setIndex(int drawingIndex)
{
    m_drawingIndex = drawingIndex;
}

void HardwareSearchPage::showHandle(bool checked)
{
    // A non-empty chip table stands for both tables being loaded, so the files are not unpacked
    // again on every switch to the page.
    if (!checked || !g_hardDiskModels.isEmpty())
        return;
    CKolFileRW::uncompressHardDiskModelQueryFile();
    CKolFileRW::uncompressModelPartFile();
}

void HardwareSearchPage::on_lineEdit_textChanged(const QString &searchText)
{
    if (searchText.isEmpty())
        return;
    m_model->search(searchText);
    // Runs after the model reset, so the widths fit the new rows.
    m_table->resizeColumnsToContents();
}

void HardwareSearchPage::on_tableWidget_cellDoubleClicked(int row, int column)
{
    static_cast<void>(column);
    const QModelIndex model = m_model->index(row, Model);
    if (!model.isValid())
        return;
    // On a negative index ofModel has already told the user, so the slot just ends.
    const int board = MainBoard::ofModel(model.data(Qt::UserRole).toString(), model.data().toString());
    if (board >= 0)
        emit partLocateSignal(board, m_model->index(row, Part).data(Qt::UserRole).toString());
}

void HardwareSearchPage::on_goBuyBtn_clicked()
{
    HardDiskBuyLinkDialog dialog(m_drawingIndex);
    dialog.exec();
}

bool HardwareSearchPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && Knowledge::isSpacePress(event))
        emit showModeToggleRequested();
    // False lets the table handle the key press too.
    return false;
}
