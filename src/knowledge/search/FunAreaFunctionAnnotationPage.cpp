/*
 * Lists the part and net names of a drawing in two tables, takes the user's notes beside them and
 * uploads the notes on request. setIndex loads the names into the two models, and a show event
 * tries again while both are empty. A click on a row locates the object in the board view; in the
 * other direction the two selection slots pick the row of a given name, if its tab is shown. The
 * typed notes live in the models, keyed by row, so loading names again drops them, saved or not.
 */
#include "knowledge/search/FunAreaFunctionAnnotationPage.h"

#include "boardview/view/InteractiveView.h"
#include "knowledge/PageSupport.h"
#include "server/rest/CKolServer.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/buttons/TabButton.h"
#include "widgets/dialogs/MsgBox.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The values are the column positions in both models, and ColumnCount has to stay last to be their
// number.
enum Column { Number, Name, Note, ColumnCount };
// The values double as page indexes of the stack.
enum Tab { PartTab = 0, NetTab = 1 };
// Sent to the server with each note to tell the two sorts apart; these start at 1, unlike the tab
// values.
enum Kind { PartNote = 1, NetNote = 2 };

// Sorting is left off, so a row of the view is the same row of the model, which the notes and the
// selection rely on.
QTableView *table(const char *name)
{
    auto *view = new QTableView;
    view->setObjectName(QLatin1String(name));
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->setVisible(false);
    Knowledge::styleAsItemWidget(view);
    return view;
}

} // namespace

// Both headers are kept as untranslated source texts; headerData translates them each time it is
// asked.
AnnotationTableModel::AnnotationTableModel(const char *nameHeader, const char *noteHeader, QObject *parent)
    : QAbstractTableModel(parent), m_nameHeader(nameHeader), m_noteHeader(noteHeader)
{ }

// The notes are cleared with the names because they are keyed by row and would otherwise end up
// beside other names.
void AnnotationTableModel::setNames(const QStringList &names)
{
    beginResetModel();
    m_names = names;
    m_notes.clear();
    m_firstRow.clear();
    // Runs backwards so that the first of several equal names wins, as a later insert replaces an
    // earlier one. For A, B, A the entry of A is first 2 and ends as 0.
    for (qsizetype i = m_names.size() - 1; i >= 0; --i)
        m_firstRow.insert(m_names.at(i), int(i));
    endResetModel();
}

// A table has no rows below its cells, so a valid parent gets 0; columnCount follows the same
// rule.
int AnnotationTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

int AnnotationTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AnnotationTableModel::data(const QModelIndex &index, int role) const
{
    // A note longer than its cell ends in an ellipsis; the whole of it shows as the cell's tool tip.
    if (index.isValid() && role == Qt::ToolTipRole && index.column() == Note)
        return m_notes.value(index.row());
    // Display and edit share one answer, so the editor of a note opens with the text the cell
    // shows.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    switch (index.column()) {
    case Number:
        return QString::number(index.row() + 1);
    case Name:
        return m_names.value(index.row());
    case Note:
        // A row without a note has no entry, and value() then gives an empty string.
        return m_notes.value(index.row());
    default:
        return {};
    }
}

bool AnnotationTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != Note || role != Qt::EditRole)
        return false;
    // An emptied note is kept as an empty string, which counts as no note when saving. The signal
    // below makes the views repaint the cell.
    m_notes.insert(index.row(), value.toString());
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags AnnotationTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // The note column alone can be edited; setData makes the same test for callers that do not ask
    // for the flags.
    if (index.column() == Note)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant AnnotationTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The context has to be the one the texts were marked with, here and in buildForm, or the
    // translation would not be found.
    const char *const texts[]
        = {QT_TRANSLATE_NOOP("FunAreaFunctionAnnotationPage", "序号"), m_nameHeader, m_noteHeader};
    return section >= 0 && section < ColumnCount
        ? QCoreApplication::translate("FunAreaFunctionAnnotationPage", texts[section])
        : QVariant();
}

FunAreaFunctionAnnotationPage::FunAreaFunctionAnnotationPage(QWidget *parent) : QWidget(parent)
{
    buildForm();
    // Needs the button bar and the stack that buildForm makes.
    tabBarInit();
    QMetaObject::connectSlotsByName(this);
    // QTableView has no cellClicked signal, so a connection by name cannot serve these handlers;
    // its clicked signal is split into row and column instead.
    connect(m_partTable, &QTableView::clicked, this,
        [this](const QModelIndex &index) { on_deviceAnnotationsTableWidget_cellClicked(index.row(), index.column()); });
    connect(m_netTable, &QTableView::clicked, this, [this](const QModelIndex &index) {
        on_networkAnnotationsTableWidget_cellClicked(index.row(), index.column());
    });
}

void FunAreaFunctionAnnotationPage::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FunAreaFunctionAnnotationPage"));
    resize(622, 756);
    setWindowTitle(QStringLiteral("Form"));
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto *top = new QWidget;
    top->setObjectName(QStringLiteral("topWidget"));
    top->setMinimumHeight(30);
    auto *row = new QHBoxLayout(top);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(-1, 0, -1, 0);
    m_buttonBar = new QWidget;
    m_buttonBar->setObjectName(QStringLiteral("buttonWidget"));
    row->addWidget(m_buttonBar, 1);
    m_save = new PushButton;
    m_save->setObjectName(QStringLiteral("saveBtn"));
    m_save->setType(PushButton::Themed);
    m_save->setText(tr("保存"));
    row->addWidget(m_save);
    column->addWidget(top);

    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("Widget"));
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    bodyColumn->setSpacing(0);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget;
    m_stack->setObjectName(QStringLiteral("tableStackedWidget"));
    // Thousands of parts and nets: views over models, under the tables' names.
    m_parts = new AnnotationTableModel(QT_TRANSLATE_NOOP("FunAreaFunctionAnnotationPage", "器件名称"),
        QT_TRANSLATE_NOOP("FunAreaFunctionAnnotationPage", "器件注释"), this);
    m_nets = new AnnotationTableModel(QT_TRANSLATE_NOOP("FunAreaFunctionAnnotationPage", "网络名称"),
        QT_TRANSLATE_NOOP("FunAreaFunctionAnnotationPage", "网络注释"), this);
    m_partTable = table("deviceAnnotationsTableWidget");
    m_partTable->setModel(m_parts);
    // Here any typed key opens the editor too; the net table below leaves that trigger out.
    m_partTable->setEditTriggers(
        QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_netTable = table("networkAnnotationsTableWidget");
    m_netTable->setModel(m_nets);
    m_netTable->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_netTable->setTabKeyNavigation(false);
    m_netTable->verticalHeader()->setStretchLastSection(false);
    const char *const pages[] = {"page", "page_2"};
    const char *const layouts[] = {"verticalLayout_3", "verticalLayout_4"};
    QTableView *const tables[] = {m_partTable, m_netTable};
    // The pages are added in the order of the Tab values, so page 0 holds the part table and page
    // 1 the net table.
    for (int i = 0; i < 2; ++i) {
        auto *page = new QWidget;
        page->setObjectName(QLatin1String(pages[i]));
        auto *pageColumn = new QVBoxLayout(page);
        pageColumn->setObjectName(QLatin1String(layouts[i]));
        pageColumn->setSpacing(0);
        pageColumn->setContentsMargins(0, 0, 0, 0);
        pageColumn->addWidget(tables[i]);
        m_stack->addWidget(page);
    }
    m_stack->setCurrentIndex(PartTab);
    bodyColumn->addWidget(m_stack);
    column->addWidget(body, 1);
}

void FunAreaFunctionAnnotationPage::tabBarInit()
{
    auto *bar = new QHBoxLayout(m_buttonBar);
    bar->setSpacing(6);
    bar->setContentsMargins(0, 0, 0, 0);
    const QString captions[] = {tr("器件注释"), tr("网络注释")};
    for (int page = 0; page < 2; ++page) {
        // The loop's number becomes the button's page number, which doTabBtnClicked reads back as
        // the stack index.
        auto *button = new TabButton(page, m_buttonBar);
        button->initHosted(captions[page], false, nullptr);
        bar->addWidget(button);
        connect(button, &QPushButton::clicked, this, &FunAreaFunctionAnnotationPage::doTabBtnClicked);
        m_tabs.append(button);
    }
    bar->addStretch();
    // setChecked does not emit clicked, so the current tab and the page are set by hand as well.
    m_tabs.first()->setChecked(true);
    m_currentTab = PartTab;
    m_stack->setCurrentIndex(PartTab);
}

void FunAreaFunctionAnnotationPage::doTabBtnClicked()
{
    // sender() is only set while a signal is being delivered, so a direct call of this method does
    // nothing.
    auto *button = qobject_cast<TabButton *>(sender());
    if (!button)
        return;
    // The click may have switched off the button of the page already shown, so it is checked again
    // and the page stays.
    if (button->pageNo() == m_currentTab) {
        button->setChecked(true);
        return;
    }
    m_currentTab = button->pageNo();
    m_stack->setCurrentIndex(m_currentTab);
}

// Loads at once, which also discards notes typed for the drawing bound before.
void FunAreaFunctionAnnotationPage::setIndex(int drawingIndex)
{
    m_drawingIndex = drawingIndex;
    loadTableData();
}

void FunAreaFunctionAnnotationPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The host binds the pages before the board has been read: the names come with the board.
    if (m_parts->rowCount() == 0 && m_nets->rowCount() == 0)
        loadTableData();
}

// The names go in first, because the column widths are measured from the models' contents.
void FunAreaFunctionAnnotationPage::loadTableData()
{
    m_partTable->verticalHeader()->setVisible(false);
    m_netTable->verticalHeader()->setVisible(false);
    m_parts->setNames(Knowledge::partNames(m_drawingIndex));
    m_nets->setNames(Knowledge::netNames(m_drawingIndex));
    fitNameColumn(m_partTable, *m_parts);
    fitNameColumn(m_netTable, *m_nets);
}

// The name column takes the widest name, so that none is cut; the notes take what is left.
void FunAreaFunctionAnnotationPage::fitNameColumn(QTableView *table, const AnnotationTableModel &model)
{
    // Makes sure the style sheet's font has been applied before it is measured.
    table->ensurePolished();
    const QFontMetrics metrics(table->font());
    // Starting from the header's own width keeps its caption whole when the names are short or
    // there are none.
    int widest = table->horizontalHeader()->sectionSizeHint(Name);
    for (int row = 0; row < model.rowCount(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(model.index(row, Name).data().toString()));
    // The cell's margins on both sides and the focus frame.
    const int margins = 2 * table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 12;
    table->horizontalHeader()->resizeSection(Name, widest + margins);
    // The view would measure the numbers in sight only: the last one is the longest, and a digit as wide as any.
    const int count = model.rowCount();
    // With 1250 rows the number has 4 digits, so 0000, 1111 and so on up to 9999 are measured and
    // the widest one sets the column. An empty table counts as one digit.
    const int digits = int(QString::number(count).size());
    int numbers = table->horizontalHeader()->sectionSizeHint(Number);
    for (const QChar digit : QStringLiteral("0123456789"))
        numbers = std::max(numbers, metrics.horizontalAdvance(QString(digits, digit)) + margins);
    table->horizontalHeader()->resizeSection(Number, numbers);
}

void FunAreaFunctionAnnotationPage::on_deviceAnnotationsTableWidget_cellClicked(int row, int column)
{
    static_cast<void>(column);
    // A row outside the model gives an empty name, and then nothing is located.
    const QString name = m_parts->index(row, Name).data().toString();
    InteractiveView *view = Knowledge::boardView(m_drawingIndex);
    if (!name.isEmpty() && view)
        view->locateParts({name});
}

void FunAreaFunctionAnnotationPage::on_networkAnnotationsTableWidget_cellClicked(int row, int column)
{
    static_cast<void>(column);
    // The clicked column does not matter here either: the name is always read from the name
    // column, so a click on a note locates its net.
    const QString name = m_nets->index(row, Name).data().toString();
    InteractiveView *view = Knowledge::boardView(m_drawingIndex);
    // The ground net is never located from here.
    if (!name.isEmpty() && name != QLatin1String("GND") && view)
        view->locateNets({name});
}

// A negative row leaves the present selection as it is. Selecting in code does not emit clicked,
// so a row chosen this way does not locate its object in the board view again.
void FunAreaFunctionAnnotationPage::selectRow(QTableView *table, int row)
{
    if (row >= 0)
        table->selectRow(row);
}

void FunAreaFunctionAnnotationPage::pdfSearchTextSlots(QString strText)
{
    // A text is looked up only while the part tab is in front; the hidden table is neither
    // selected in nor brought forward.
    if (m_stack->currentIndex() == PartTab)
        selectRow(m_partTable, m_parts->rowOf(strText));
}

void FunAreaFunctionAnnotationPage::selectObjSlots(int objType, QString objName, QString netName)
{
    static_cast<void>(objName);
    // The row is found by netName, and only for an objType of 2 while the net tab is in front.
    if (objType == 2 && m_stack->currentIndex() == NetTab)
        selectRow(m_netTable, m_nets->rowOf(netName));
}

void FunAreaFunctionAnnotationPage::on_saveBtn_clicked()
{
    // Every upload waits for its answer; a second save would send the rows again meanwhile.
    if (m_saving)
        return;
    m_saving = true;
    m_save->setEnabled(false);
    // The page may be destroyed during an upload. Then the loop ends at once, leaving the
    // remaining notes unsent and the members untouched.
    const QPointer<FunAreaFunctionAnnotationPage> self(this);
    int failed = 0;
    CKolServer server;
    // Parts go first, then nets, each model paired with the kind its notes are sent under.
    for (const auto &[model, kind] : {std::pair {m_parts, PartNote}, std::pair {m_nets, NetNote}}) {
        // The row count is asked for on each pass, so a shorter list loaded during an upload ends
        // the loop in time.
        for (int row = 0; row < model->rowCount(); ++row) {
            // One request goes out per filled note. Nothing marks a note as sent, so another save
            // uploads all the filled ones again, which also repeats those that failed.
            const QString annotation = model->annotation(row);
            if (annotation.isEmpty())
                continue;
            const QString name = model->names().at(row);
            const bool saved = server.saveDatasAnnotation(name, annotation, kind, m_drawingIndex);
            if (!self)
                return;
            // A failure is counted and the loop goes on, so one lost note does not hold back the
            // rest.
            if (!saved)
                ++failed;
        }
    }
    m_saving = false;
    m_save->setEnabled(true);
    // Shown last, once saving is possible again, and a single time however many notes failed. No
    // member is used after the box closes.
    if (failed > 0)
        MsgBox::warning(tr("有%1条注释未能保存，请检查网络后重新保存").arg(failed));
}
