/*
 * Fills a table with the server's records for the chosen model or series, and two trees with a
 * catalogue section and the drawing's test points. The first showing fills the box and the
 * catalogue tree, so setIndex has to come before showHandle; later showings load the chain and
 * fill the test-point tree if it is empty. A choice in the box and the query button both end in
 * doCurrentIndexChanged, which replaces m_records and then the rows, and a double click finds its
 * record by row number. After the calls during which the page may be destroyed, a QPointer is
 * checked before any member is used.
 */
#include "knowledge/search/FunAreaFullWordBankPage.h"

#include "catalogue/TreeWidget.h"
#include "core/Edition.h"
#include "core/WindowState.h"
#include "core/network/WebAddress.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/FaultFiles.h"
#include "datafiles/PackageLoader.h"
#include "datafiles/PackageRefresh.h"
#include "datafiles/SignalChain.h"
#include "knowledge/PageSupport.h"
#include "knowledge/chains/SignalChainTree.h"
#include "schematic/window/PdfOrImgShowWindow.h"
#include "server/rest/CKolServer.h"
#include "server/updates/DataFileCheck.h"
#include "widgets/ComboBoxes.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/dialogs/MsgBox.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The tree is made without a parent; the splitter takes ownership when it is added. The name
// decides which on_treeWidget slots connectSlotsByName attaches to it.
TreeWidget *bankTree(const char *name)
{
    auto *tree = new TreeWidget;
    tree->setObjectName(QLatin1String(name));
    tree->setFrameShape(QFrame::NoFrame);
    tree->setFrameShadow(QFrame::Sunken);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->header()->setVisible(false);
    // The splitter gives each tree the width its shown names need where the page has room; where it has not, a
    // long catalogue or test-point name scrolls sideways instead of being cut.
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A stretched last column would take the viewport's width, and fitTreesToNames could no longer
    // read from the section size what the names need.
    tree->header()->setStretchLastSection(false);
    return tree;
}

} // namespace

FunAreaFullWordBankPage::FunAreaFullWordBankPage(QWidget *parent) : QWidget(parent)
{
    buildForm();
    // Needs the finished form, because it matches the slots against the children's object names.
    QMetaObject::connectSlotsByName(this);
    for (QWidget *watched : std::initializer_list<QWidget *> {m_table, m_bankTree, m_ispTree})
        watched->installEventFilter(this);
    // The series come with the fault tickets, which may arrive after the page was first shown.
    connect(&PackageArrivals::instance(), &PackageArrivals::arrived, this, [this](const QString &fileName) {
        // Before the first showing there is nothing to do, as showHandle adds the series itself.
        // Afterwards a count of 1 means the box holds the model's entry alone; a higher count
        // means the series are in, and a repeated arrival must not add them twice.
        if (fileName != packageFileName(Package::FaultTickets) || m_firstShow || m_modelBox->count() > 1)
            return;
        CKolFileRW::uncompressFaultTickets();
        // Filling the box must not pass for a choice of the user, which would start a server
        // query.
        const QSignalBlocker quiet(m_modelBox);
        for (const QString &series : std::as_const(g_wordLibrarySeries))
            m_modelBox->addItem(CKolFunction::getLanName(series));
    });
}

// The object names set here are working parts, not labels: the style sheet selects by them, and a
// slot such as on_queryBtn_clicked is attached only while a child is called queryBtn.
void FunAreaFullWordBankPage::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FunAreaFullWordBankPage"));
    resize(552, 595);
    setStyleSheet(QStringLiteral("QWidget#bottomWidget { border-top: 1px solid %1; }\nQWidget#hintWidget "
                                 "{ border-left: 1px solid %1; }")
                      .arg(accentInk()));
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto *top = new QWidget;
    top->setObjectName(QStringLiteral("topWidget"));
    top->setFixedHeight(28);
    auto *row = new QHBoxLayout(top);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(6);
    row->setContentsMargins(6, 0, 6, 0);
    m_modelBox = new GradBgComboBox;
    m_modelBox->setObjectName(QStringLiteral("comboBox"));
    m_modelBox->setMinimumSize(120, 21);
    m_modelBox->setMaximumHeight(21);
    m_modelBox->setFocusPolicy(Qt::ClickFocus);
    m_queryButton = new PushButton;
    m_queryButton->setObjectName(QStringLiteral("queryBtn"));
    m_queryButton->setType(PushButton::Themed);
    m_queryButton->setText(tr("查询本机全字库"));
    m_queryButton->setMinimumSize(117, 21);
    m_queryButton->setFocusPolicy(Qt::ClickFocus);
    row->addWidget(m_modelBox);
    row->addWidget(m_queryButton);
    column->addWidget(top);

    m_table = new QTableWidget(0, 4);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setVisible(false);
    Knowledge::styleAsItemWidget(m_table);
    column->addWidget(m_table);

    auto *bottom = new QWidget;
    bottom->setObjectName(QStringLiteral("bottomWidget"));
    bottom->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    bottomRow->setSpacing(0);
    bottomRow->setContentsMargins(0, 0, 0, 0);
    auto *splitter = new QSplitter(Qt::Horizontal);
    m_splitter = splitter;
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setHandleWidth(2);
    splitter->setStyleSheet(QStringLiteral("QSplitter::handle {background-color: %1;}").arg(accentInk()));
    m_bankTree = bankTree("treeWidget");
    m_ispTree = bankTree("treeWidget_2");
    splitter->addWidget(m_bankTree);
    splitter->addWidget(m_ispTree);
    splitter->setChildrenCollapsible(false);
    bottomRow->addWidget(splitter);
    // The splitter's own resize and show events tell when there is a new width to divide between
    // the trees.
    splitter->installEventFilter(this);
    // Once the user has placed the handle it stays where it was put.
    connect(splitter, &QSplitter::splitterMoved, this, [this] { m_splitterMoved = true; });
    // Opening or closing a branch changes which name is the longest shown one, so the widths are
    // worked out again.
    for (TreeWidget *tree : {m_bankTree, m_ispTree}) {
        connect(tree, &QTreeWidget::itemExpanded, this, &FunAreaFullWordBankPage::fitTreesToNames);
        connect(tree, &QTreeWidget::itemCollapsed, this, &FunAreaFullWordBankPage::fitTreesToNames);
    }
    column->addWidget(bottom);
    setTabOrder(m_table, m_bankTree);
    setTabOrder(m_bankTree, m_ispTree);
}

// Defined here and not in the header, where TreeWidget is only declared and could not be converted
// to its base class.
QTreeWidget *FunAreaFullWordBankPage::ispTree() const
{
    return m_ispTree;
}

// Only remembers the drawing; the box, the trees and the queries read the index when they need it.
void FunAreaFullWordBankPage::setIndex(int drawingIndex)
{
    m_drawingIndex = drawingIndex;
}

void FunAreaFullWordBankPage::showHandle(bool show)
{
    if (!show)
        return;
    // Skipped once the list has entries. If it stays empty, the box starts with the model's entry
    // alone and the arrival handler set up in the constructor adds the series later.
    if (g_wordLibrarySeries.isEmpty())
        CKolFileRW::uncompressFaultTickets();
    if (m_firstShow) {
        m_firstShow = false;
        const DrawingInfo *drawing = Knowledge::drawing(m_drawingIndex);
        // Entry 0 stands for the drawing's own model and the series follow from entry 1.
        // doCurrentIndexChanged relies on this order when it turns an index into a key.
        m_modelBox->addItem(CKolFunction::getLanName(drawing ? drawing->nameKey : QString()));
        for (const QString &series : std::as_const(g_wordLibrarySeries))
            m_modelBox->addItem(CKolFunction::getLanName(series));
        // The first item added to an empty box becomes its current one, so the choice is taken
        // back here. That way picking entry 0 counts as a change, and since the connection is made
        // only afterwards, filling the box sends no query.
        m_modelBox->setCurrentIndex(-1);
        // Queued: the query must not run inside the box's own change.
        connect(m_modelBox, &QComboBox::currentIndexChanged, this, &FunAreaFullWordBankPage::doCurrentIndexChanged,
            Qt::QueuedConnection);
        m_table->setHorizontalHeaderLabels({tr("序号"), tr("机型"), tr("字库版本"), tr("下载")});
        auto *catalogue = qobject_cast<TreeWidget *>(g_contentsTree);
        if (!catalogue || !catalogue->isDataLoaded())
            return;
        m_bankTree->setRootNode(catalogue->getRootNode());
        m_bankTree->createWordBankTree();
        fitTreesToNames();
    }
    DrawingInfo *drawing = Knowledge::drawing(m_drawingIndex);
    if (!drawing)
        return;
    SignalChainTree::loadChain(*drawing);
    // Built only while the tree is empty, so returning to the page keeps the branches the user has
    // opened.
    if (m_ispTree->topLevelItemCount() == 0)
        SignalChainTree::build(m_ispTree, *drawing, {SignalChainTree::Chains::IspTestPoints, true});
    fitTreesToNames();
}

// Divides the splitter's width between the two trees by the names they show, until the user has
// moved the handle.
void FunAreaFullWordBankPage::fitTreesToNames()
{
    if (m_splitterMoved)
        return;
    const int room = m_splitter->width() - m_splitter->handleWidth();
    // Without a width, as before the splitter is laid out, there is nothing to divide.
    if (room <= 0)
        return;
    // What a tree needs to show its longest shown name whole, its scroll bar and frame included.
    const auto needed = [](const QTreeWidget *tree) {
        // Measures the column anew, so that the width read next belongs to the rows shown now.
        tree->header()->resizeSections(QHeaderView::ResizeToContents);
        int width = tree->header()->sectionSize(0) + 2 * tree->frameWidth();
        if (tree->verticalScrollBar()->isVisible())
            width += tree->verticalScrollBar()->width();
        // Keeps a tree without any width from being given a splitter size of 0.
        return std::max(width, 1);
    };
    const int bank = needed(m_bankTree);
    const int isp = needed(m_ispTree);
    // Room left over is shared evenly. Too little room for both: the tree that fits in half the page shows whole
    // and the other scrolls sideways; half each where neither does.
    int left = room / 2;
    // With a room of 500, needs of 200 and 180 leave 120 over, so the left tree gets 260 and the
    // right 240. Needs of 400 and 200 do not fit: the right tree is within half, keeps its 200,
    // and the left gets 300. With 150 and 600 the left keeps 150; with 300 and 300 each gets 250.
    if (bank + isp <= room)
        left = bank + (room - bank - isp) / 2;
    else if (isp <= room / 2)
        left = room - isp;
    else if (bank <= room / 2)
        left = bank;
    // setSizes does not emit splitterMoved, so this does not count as the user's placing of the
    // handle.
    m_splitter->setSizes({left, room - left});
}

// Asks the server for the records of one box entry and shows them. It is reached from the box
// through the queued connection and directly from the query button.
void FunAreaFullWordBankPage::doCurrentIndexChanged(int index)
{
    // An index of -1 is the box without a choice. m_querying turns away a call that gets in while
    // an answer is still awaited.
    if (index < 0 || m_querying)
        return;
    // clearContents keeps the row count, so blank rows stand until the answer comes. With the
    // records gone as well, a double click on one of them finds nothing and does nothing.
    m_records.clear();
    m_table->clearContents();
    const bool byModel = index == 0;
    // Entry 3 of the box is series 2 of the list, as entry 0 is the model. value() gives an empty
    // key for an index past the end.
    const QString key = byModel ? Knowledge::modelName(m_drawingIndex) : g_wordLibrarySeries.value(index - 1);
    QList<FullWordLibrary> records;
    QString message;
    // While the answer is awaited the box cannot choose another entry: the table would not be the box's.
    m_querying = true;
    m_queryButton->setEnabled(false);
    m_modelBox->setEnabled(false);
    // If the page is destroyed during the request this turns null, and no member may be touched
    // any more, not even to reset m_querying.
    const QPointer<FunAreaFullWordBankPage> self(this);
    const int result = CKolServer().queryFullWordLibraryInfo(key, byModel, records, message);
    if (!self)
        return;
    m_querying = false;
    m_queryButton->setEnabled(true);
    m_modelBox->setEnabled(true);
    // Zero means success. NoAnswer gets a text of its own; for other results the message filled in
    // by the query is shown.
    if (result != 0) {
        // The rows were emptied with the records.
        m_table->setRowCount(0);
        if (result == CKolServer::NoAnswer)
            MsgBox::warning(tr("查询失败，服务器没有应答，请检查网络后重新查询"));
        else
            MsgBox::warning(message);
        return;
    }
    m_records = records;
    // Only the model's query reports an empty answer; a series without records simply leaves an
    // empty table.
    if (byModel && m_records.isEmpty()) {
        MsgBox::warning(tr("未查询到与本机相关的全字库数据"));
        m_table->setRowCount(0);
        return;
    }
    fillTable();
}

// Row n shows record n, and the double click depends on it: sorting the table by itself would make
// a row open another record's download. setItem hands the new item to the table, which deletes the
// one it replaces.
void FunAreaFullWordBankPage::fillTable()
{
    m_table->setRowCount(int(m_records.size()));
    for (int row = 0; row < m_records.size(); ++row) {
        const FullWordLibrary &record = m_records.at(row);
        const QString cells[]
            = {QString::number(row + 1), CKolFunction::getLanName(record.model), record.wordVersion, tr("双击下载")};
        for (int column = 0; column < 4; ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    m_table->resizeColumnsToContents();
    m_table->scrollToTop();
}

void FunAreaFullWordBankPage::on_queryBtn_clicked()
{
    // A query of the drawing's own model can be asked for again.
    {
        // Setting the box to entry 0 sends no signal when it is already there, so the query is
        // called directly below. Without the blocker, coming from another entry would also queue a
        // second query.
        const QSignalBlocker quiet(m_modelBox);
        m_modelBox->setCurrentIndex(0);
    }
    doCurrentIndexChanged(0);
}

// A double click on any column starts the download, not just on the one that says so.
void FunAreaFullWordBankPage::on_tableWidget_cellDoubleClicked(int row, int column)
{
    static_cast<void>(column);
    if (row < 0 || row >= m_records.size())
        return;
    const QString url = m_records.at(row).url;
    if (url.isEmpty())
        MsgBox::warning(tr("这条全字库数据没有下载地址，请联系技术支持。"));
    else if (!CKolFunction::openWebAddress(QUrl(url)))
        MsgBox::warning(
            tr("这条全字库数据的下载地址不是网页地址，无法打开：%1\n请联系技术支持获取正确的地址。")
                .arg(QUrl(url, QUrl::TolerantMode).toString(QUrl::FullyEncoded))); // encoded: no markup reaches the box
}

void FunAreaFullWordBankPage::on_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    // The type is read from the clicked column, and entries that do not stand for a drawing are
    // left alone.
    if (!item || column < 0 || TreeWidget::isNotDrawingItem(item->data(column, TreeWidget::TypeRole).toInt()))
        return;
    const int index = item->data(column, TreeWidget::IndexRole).toInt();
    // Only the index is captured, so the deferred call does not depend on the tree item still
    // being there.
    Knowledge::later(this, [this, index] { openDocument(index); });
}

void FunAreaFullWordBankPage::openDocument(int index)
{
    QString message;
    const QPointer<FunAreaFullWordBankPage> self(this);
    const bool ready = CKolFunction::checkPCBdata(index, message);
    // The page may have gone while the check ran; then neither the message nor the document window
    // is opened.
    if (!self)
        return;
    if (!ready) {
        MsgBox::warning(message);
        return;
    }
    PdfOrImgShowWindow *window = documentWindow();
    window->openDrawingTab(index);
    if (window->isHidden())
        window->show();
    if (window->isMinimized()) {
        // The window state is a set of flags. A window minimized from normal size has Minimized
        // alone, while one minimized from full size has Maximized as well and so returns to full
        // size.
        if (window->windowState() == Qt::WindowMinimized)
            window->showNormal();
        else
            window->showMaximized();
    }
    window->raise();
    window->activateWindow();
}

void FunAreaFullWordBankPage::on_treeWidget_2_itemClicked(QTreeWidgetItem *item, int column)
{
    DrawingInfo *drawing = Knowledge::drawing(m_drawingIndex);
    if (!drawing || !item)
        return;
    SignalChainTree::click(*drawing, item, column);
    // The use is counted for each click on an item while the drawing is known, whatever the click
    // led to.
    Knowledge::countUse(
        20, QStringLiteral("func_statistics_signalChain"), m_drawingIndex, Knowledge::UsageName::ModelNodeCode);
}

bool FunAreaFullWordBankPage::eventFilter(QObject *watched, QEvent *event)
{
    // The splitter is watched for its size alone, so its events never reach the test for the Space
    // key.
    if (watched == m_splitter) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            fitTreesToNames();
        return false;
    }
    if (Knowledge::isSpacePress(event))
        emit showModeToggleRequested();
    // Nothing is swallowed: the Space key still reaches the table or tree after the signal.
    return false;
}
