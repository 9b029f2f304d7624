/*
 * Queries the server for parts by type and values and shows the answer page by page. The chosen
 * type, an entry of PartTypes::partTypes(), decides which condition rows are visible, what
 * newQuery sends and which columns the table gets. doGoPage is the one path to the server: the
 * query button starts a new query through it, and the navigator's toPage repeats the stored query
 * with another page number. A double-click on a row emits partLocateSignal for the main board of
 * its phone model, and partSpecsSearchSlots fills the conditions from a part's designator and
 * model.
 */
#include "knowledge/search/PartSearchPage.h"

#include "core/Edition.h"
#include "core/Preferences.h"
#include "core/base/Log.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/DrawingInfo.h"
#include "knowledge/PageSupport.h"
#include "knowledge/search/BuyLinkDialogs.h"
#include "knowledge/search/MainBoard.h"
#include "knowledge/search/PageNavigatorWidget.h"
#include "knowledge/search/PartTypes.h"
#include "schematic/pages/DocumentPage.h"
#include "server/rest/CKolServer.h"
#include "widgets/ComboBoxes.h"
#include "widgets/LineEdits.h"
#include "widgets/Lists.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/dialogs/MsgBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>

using Knowledge::named;

namespace {

constexpr int PageSize = 200;
// The delegate is set for this column whatever the part type, so fillResultTable has to give it
// escaped text even where nothing is marked.
constexpr int HighlightedColumn = 3; // painted as HTML

GradBgComboBox *unitBox(const char *name)
{
    auto *box = named<GradBgComboBox>(name);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

QLineEdit *conditionEdit(const char *name)
{
    auto *edit = named<QLineEdit>(name);
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

} // namespace

void PartSearchPage::ConditionRow::setVisible(bool visible)
{
    for (QWidget *widget : std::initializer_list<QWidget *> {label, edit, units}) {
        if (widget)
            widget->setVisible(visible);
    }
}

PartSearchPage::PartSearchPage(QWidget *parent) : QWidget(parent)
{
    buildForm();
    setStyleSheet(PartTypes::searchBoxStyle());
    // Comes before setCurrentIndex, so that a change of type already runs its slot and sets up the
    // condition rows and columns.
    QMetaObject::connectSlotsByName(this);
    m_typeBox->setCurrentIndex(PartTypes::ChipType);
    m_navigator->hide();
    // Queued: the page is fetched from the event loop, not inside the navigator's buttons or edit.
    connect(m_navigator, &PageNavigatorWidget::toPage, this, &PartSearchPage::doGoPage, Qt::QueuedConnection);
    m_table->installEventFilter(this);
    m_table->setItemDelegateForColumn(HighlightedColumn, new RichTextDelegate(this));
}

void PartSearchPage::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PartSearchPage"));
    resize(563, 741);
    setFocusPolicy(Qt::NoFocus);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *conditions = named<QWidget>("searchSelWidget");
    auto *grid = new QGridLayout(conditions);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(9, 9, 9, 9);
    auto *typeLabel = named<QLabel>("partTypeSelLabel");
    typeLabel->setText(tr("请选择器件类型"));
    m_typeBox = named<GradBgComboBox>("partTypeComboBox");
    m_typeBox->setFixedHeight(23);
    m_typeBox->setFocusPolicy(Qt::ClickFocus);
    // Item positions equal the indexes of partTypes(); the other methods use currentIndex() on
    // that basis, and the server gets it as deviceType.
    for (const PartTypes::PartType &type : PartTypes::partTypes())
        m_typeBox->addItem(PartTypes::translated(type.name));
    auto *buy = named<PushButton>("toPartBuyBtn");
    buy->setText(tr("器件购买"));
    buy->setMinimumSize(73, 23);
    buy->setCursor(Qt::PointingHandCursor);
    buy->setType(PushButton::Themed);
    grid->addWidget(typeLabel, 0, 0);
    grid->addWidget(m_typeBox, 0, 1);
    grid->addWidget(buy, 0, 2);

    const char *const labels[] = {"hasUnitCondition1Label", "hasUnitCondition2Label", "condition3Label"};
    const char *const edits[] = {"hasUnitCond1LineEdit", "hasUnitCond2LineEdit", "cond3LineEdit"};
    const char *const units[] = {"hasUnitCond1ComboBox", "hasUnitCond2ComboBox"};
    for (int i = 0; i < 3; ++i) {
        m_rows[i].label = named<QLabel>(labels[i]);
        m_rows[i].edit = conditionEdit(edits[i]);
        grid->addWidget(m_rows[i].label, i + 1, 0);
        grid->addWidget(m_rows[i].edit, i + 1, 1);
        // Only the first two conditions have a unit box, so the third row's units must be tested
        // before use, as ConditionRow::setVisible does.
        if (i < 2) {
            m_rows[i].units = unitBox(units[i]);
            grid->addWidget(m_rows[i].units, i + 1, 2);
        }
    }
    m_rows[0].label->setText(tr("请输入阻值"));

    m_queryButton = named<PushButton>("queryBtn");
    m_queryButton->setText(tr("查询"));
    m_queryButton->setMinimumSize(73, 23);
    m_queryButton->setCursor(Qt::PointingHandCursor);
    m_queryButton->setType(PushButton::Themed);
    for (const ConditionRow &row : m_rows)
        searchOnReturn(row.edit, m_queryButton);
    m_ownModel = named<QCheckBox>("currentModelCheckBox");
    m_ownModel->setText(tr("本机"));
    m_ownModel->setFocusPolicy(Qt::ClickFocus);
    m_brandBox = unitBox("brandComboBox");
    grid->addWidget(m_queryButton, 4, 0);
    grid->addWidget(m_ownModel, 4, 1, Qt::AlignCenter);
    grid->addWidget(m_brandBox, 4, 2);
    column->addWidget(conditions);

    auto *results = named<QWidget>("resultShowWidget");
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setVerticalStretch(1);
    results->setSizePolicy(policy);
    auto *resultColumn = new QVBoxLayout(results);
    resultColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    resultColumn->setSpacing(6);
    resultColumn->setContentsMargins(1, 0, 0, 0);
    m_navigator = new PageNavigatorWidget;
    m_navigator->setObjectName(QStringLiteral("pageNavigatorWidget"));
    m_navigator->setFixedHeight(26);
    m_table = named<QTableWidget>("partSearchTableWidget");
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setVisible(false);
    Knowledge::styleAsItemWidget(m_table);
    resultColumn->addWidget(m_navigator);
    resultColumn->addWidget(m_table);
    column->addWidget(results, 1);
}

void PartSearchPage::setIndex(int drawingIndex)
{
    const FunctionTrace trace(QStringLiteral("PartSearchPage::setIndex"));
    if (drawingIndex == -1)
        return;
    m_drawingIndex = drawingIndex;
    // The item data is the brand's drawing index; -1 stands for no limit, and newQuery then sends
    // no series.
    m_brandBox->addItem(tr("不限品牌"), -1);
    for (const int brand : std::as_const(g_brandNodeIndexes)) {
        if (const DrawingInfo *node = Knowledge::drawing(brand))
            m_brandBox->addItem(CKolFunction::getLanName(node->nameKey), brand);
    }
}

void PartSearchPage::on_partTypeComboBox_currentIndexChanged(int index)
{
    if (index < 0 || index >= PartTypes::partTypes().size())
        return;
    const PartTypes::PartType &type = PartTypes::partTypes().at(index);
    const std::optional<PartTypes::ValueCondition> values[] = {type.first, type.second};
    for (int i = 0; i < 2; ++i) {
        ConditionRow &row = m_rows[i];
        // A type without this condition hides the row and leaves its old text; newQuery skips the
        // row by the same test, so that text is not sent.
        row.setVisible(values[i].has_value());
        if (!values[i])
            continue;
        row.label->setText(PartTypes::translated(values[i]->label));
        row.edit->clear();
        row.units->clear();
        row.units->addItems(PartTypes::units(values[i]->units));
        // The units have to be in the box first, since the preset is picked by its text.
        row.units->setCurrentText(QString::fromUtf8(values[i]->presetUnit));
    }
    m_rows[2].setVisible(type.third.has_value());
    if (type.third) {
        m_rows[2].label->setText(PartTypes::translated(type.third->label));
        m_rows[2].edit->clear();
    }
    setResultColumns(index);
}

// Also the way to empty the results: rows and navigator go before the type is checked, so an
// invalid type leaves an empty table with its former columns. A caller that still needs the
// navigator shows it again afterwards, as doGoPage does.
void PartSearchPage::setResultColumns(int type)
{
    m_table->clearContents();
    m_table->setRowCount(0);
    m_navigator->hide();
    if (type < 0 || type >= PartTypes::partTypes().size())
        return;
    const QList<PartTypes::Column> &columns = PartTypes::partTypes().at(type).columns;
    m_table->setColumnCount(int(columns.size()));
    QStringList headers;
    for (const PartTypes::Column column : columns)
        headers.append(PartTypes::header(column));
    m_table->setHorizontalHeaderLabels(headers);
}

// Builds the request from the form, or returns nothing when no type is chosen or a value that the
// type needs is blank; for a blank value the user gets that condition's message first.
std::optional<QJsonObject> PartSearchPage::newQuery(int pageNo)
{
    QJsonObject query;
    const int brand = m_brandBox->currentData().toInt();
    // An empty box has no item data, and toInt() would turn that into 0, which passes for a
    // drawing index; the test of currentIndex() prevents a brand filter that nobody chose.
    if (m_brandBox->currentIndex() >= 0 && brand >= 0) {
        if (const DrawingInfo *node = Knowledge::drawing(brand))
            query.insert(QStringLiteral("series"), node->code);
    }
    if (m_ownModel->isChecked())
        query.insert(QStringLiteral("model"), Knowledge::modelName(m_drawingIndex));
    query.insert(QStringLiteral("size"), PageSize);
    query.insert(QStringLiteral("page"), pageNo);
    const int index = m_typeBox->currentIndex();
    if (index < 0 || index >= PartTypes::partTypes().size())
        return std::nullopt;
    const PartTypes::PartType &type = PartTypes::partTypes().at(index);
    const std::optional<PartTypes::ValueCondition> values[] = {type.first, type.second};
    const char *const unitKeys[] = {"resistanceType", "ecType"};
    QJsonObject keys;
    for (int i = 0; i < 2; ++i) {
        if (!values[i])
            continue;
        const QString text = m_rows[i].edit->text().trimmed();
        if (text.isEmpty()) {
            MsgBox::warning(PartTypes::translated(values[i]->emptyMessage));
            return std::nullopt;
        }
        keys.insert(QLatin1String(values[i]->valueKey), text);
        // The unit goes out as its position in the box, not its text: the second unit of the first
        // condition sends resistanceType 1. The order of PartTypes::units is therefore part of the
        // request.
        keys.insert(QLatin1String(unitKeys[i]), m_rows[i].units->currentIndex());
    }
    if (type.third) {
        const QString text = m_rows[2].edit->text().trimmed();
        if (text.isEmpty()) {
            MsgBox::warning(PartTypes::translated(type.third->emptyMessage));
            return std::nullopt;
        }
        keys.insert(QLatin1String(type.third->key), text);
    }
    query.insert(QStringLiteral("deviceType"), index);
    for (auto key = keys.constBegin(); key != keys.constEnd(); ++key)
        query.insert(key.key(), key.value());
    return query;
}

void PartSearchPage::doGoPage(int pageNo, bool isNewQuery)
{
    // The result of a query must not be written by a second one while the first waits.
    if (m_querying)
        return;
    if (isNewQuery) {
        const std::optional<QJsonObject> query = newQuery(pageNo);
        if (!query)
            return;
        m_storedQuery = *query;
    } else {
        // Only the page number changes, so paging keeps the conditions of the query even if the
        // user has edited the fields since.
        m_storedQuery.insert(QStringLiteral("page"), pageNo);
    }
    m_querying = true;
    m_queryButton->setEnabled(false);
    m_navigator->setEnabled(false);
    // The page may be destroyed while queryParts runs. The answer therefore goes into locals, and
    // no member is touched after the call until self is tested.
    PartSpecQueryResult result;
    QString message;
    const QPointer<PartSearchPage> self(this);
    const bool answered = CKolServer().queryParts(result, QJsonDocument(m_storedQuery), message);
    if (!self)
        return;
    if (answered) {
        m_result = result;
        m_shownPage = pageNo;
        if (m_result.total == 0) {
            setResultColumns(m_typeBox->currentIndex());
        } else {
            fillResultTable();
            // fillResultTable hid the navigator, so it is shown again only when there is more than
            // one page.
            if (m_result.lastPage > 1) {
                // setPageCount goes back to page 1, so calling it after a move to page 4 would put
                // the navigator out of step with the rows.
                if (isNewQuery)
                    m_navigator->setPageCount(m_result.lastPage);
                m_navigator->show();
            }
        }
    } else if (!isNewQuery) {
        // The rows of the last page stay, and so does the navigator.
        m_navigator->showPage(m_shownPage);
    }
    // Reached on success and failure alike, so a failed query does not leave the controls
    // disabled.
    m_querying = false;
    m_queryButton->setEnabled(true);
    m_navigator->setEnabled(true);
}

void PartSearchPage::fillResultTable()
{
    const int index = m_typeBox->currentIndex();
    setResultColumns(index);
    if (index < 0 || index >= PartTypes::partTypes().size())
        return;
    const QList<PartTypes::Column> &columns = PartTypes::partTypes().at(index).columns;
    // Only these two types mark the searched text; for the others search stays empty. It comes
    // from the stored query because the field may have been edited since.
    const QString search = index == PartTypes::ChipType || index == Diode
        ? m_storedQuery.value(QLatin1String("specs")).toString()
        : QString();
    int row = 0;
    // The three lists follow one another under a running row: with 2, 0 and 3 records they fill
    // rows 0 to 1 and 2 to 4, numbered 1 to 5. The numbers start again at 1 on each page.
    for (const QList<PartSpecInfo> *list : {&m_result.userData, &m_result.user0Data, &m_result.user1Data}) {
        // The table grows first, because setItem takes no item for a row that does not exist.
        m_table->setRowCount(row + int(list->size()));
        for (const PartSpecInfo &record : *list) {
            for (int c = 0; c < columns.size(); ++c) {
                const PartTypes::Column kind = columns.at(c);
                QString text
                    = kind == PartTypes::Column::Number ? QString::number(row + 1) : PartTypes::cellText(kind, record);
                if (c == HighlightedColumn) {
                    const bool marked = kind == PartTypes::Column::Specs && !search.isEmpty()
                        && text.contains(search, Qt::CaseInsensitive);
                    // Unescaped, a less-than sign in a value would be read by the delegate as the
                    // start of a tag.
                    text = marked ? highlightKeyword(search, text) : text.toHtmlEscaped();
                }
                auto *item = new QTableWidgetItem(text);
                // Number carries the model for the board lookup and Model carries the designator.
                // The double-click reads them from columns 0 and 1, so each type's column list has
                // to begin with Number and Model.
                if (kind == PartTypes::Column::Number)
                    item->setData(Qt::UserRole, record.model);
                else if (kind == PartTypes::Column::Model)
                    item->setData(Qt::UserRole, record.deviceName);
                m_table->setItem(row, c, item);
            }
            ++row;
        }
    }
    m_table->resizeColumnsToContents();
    m_table->scrollToTop();
}

void PartSearchPage::on_queryBtn_clicked()
{
    // The page may be gone when doGoPage returns, so m_drawingIndex is read only after the test.
    const QPointer<PartSearchPage> self(this);
    doGoPage(1, true);
    if (!self)
        return;
    Knowledge::countUse(
        60, QStringLiteral("func_statistics_partquery"), m_drawingIndex, Knowledge::UsageName::DrawingName);
}

// Prepares the form for the given part and sends nothing; the query button is still needed.
void PartSearchPage::partSpecsSearchSlots(QString deviceName, QString model)
{
    const int index = PartTypes::typeOfDesignator(deviceName);
    m_typeBox->setCurrentIndex(index);
    // setCurrentIndex emits nothing when the type stays the same, so the slot is called directly
    // to clear the previous part's values; after a real change it just runs a second time.
    on_partTypeComboBox_currentIndexChanged(index);
    if (index == PartTypes::ConnectorType) {
        // The board view sends a connector as "J" and its pad count.
        m_rows[2].edit->setText(deviceName.mid(1));
        return;
    }
    PartSpecInfo found;
    // Without a specification the type stays selected, with blank values and preset units.
    if (!CKolFunction::findPartSpec(found, deviceName, model, index))
        return;
    const PartTypes::PartType &type = PartTypes::partTypes().at(index);
    const std::optional<PartTypes::ValueCondition> values[] = {type.first, type.second};
    const int unitsOf[] = {found.resistanceType, found.ecType};
    for (int i = 0; i < 2; ++i) {
        if (!values[i])
            continue;
        m_rows[i].edit->setText(found.*(values[i]->value));
        m_rows[i].units->setCurrentIndex(unitsOf[i]);
    }
    // A third condition can lack a matching field in PartSpecInfo; its member pointer is then null
    // and the edit stays blank.
    if (type.third && type.third->value)
        m_rows[2].edit->setText(found.*(type.third->value));
}

void PartSearchPage::on_partSearchTableWidget_cellDoubleClicked(int row, int column)
{
    static_cast<void>(column);
    QString traceName = QStringLiteral("PartSearchPage::on_partSearchTableWidget_cellDoubleClicked");
    const FunctionTrace trace(traceName);
    const QTableWidgetItem *number = m_table->item(row, 0);
    const QTableWidgetItem *model = m_table->item(row, 1);
    if (!number || !model)
        return;
    const QString designator = model->data(Qt::UserRole).toString();
    traceName += QStringLiteral(", ") + designator;
    // The hidden value of the first cell is the model to look up; the second cell's text is only
    // for the warning. On a negative index the warning has been given and nothing is emitted.
    const int board = MainBoard::ofModel(number->data(Qt::UserRole).toString(), model->text());
    if (board >= 0)
        emit partLocateSignal(board, designator);
}

void PartSearchPage::on_toPartBuyBtn_clicked()
{
    PartBuyLinkDialog dialog(m_drawingIndex);
    dialog.exec();
}

bool PartSearchPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && Knowledge::isSpacePress(event))
        emit showModeToggleRequested();
    // The table still gets the key press.
    return false;
}
