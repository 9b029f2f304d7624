/*
 * Builds a page in two halves: on the left a circuit tree, a searchable list of part and net names
 * and the notes of a clicked chain; on the right a fault query with its list of notes and a
 * picture. setIndex ties the page to a drawing and has to run before the slots find anything,
 * since they look the drawing up by m_drawingIndex. A query fills m_resultNotes and then writes
 * one list row per note in the same order, so a row number doubles as an index into the notes. The
 * slots for changing, deleting, sharing and locating work from that pair and pass their result on
 * to the board view. Server calls and dialogs may outlast the page, so such slots hold a QPointer
 * to it and stop when it is gone.
 */
#include "knowledge/notes/FunAreaFaultLocationPage.h"

#include "account/SubmitFeedbackDialog.h"
#include "boardview/scene/FaultNotes.h"
#include "boardview/view/InteractiveView.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/FaultFiles.h"
#include "datafiles/PackageLoader.h"
#include "datafiles/PackageRefresh.h"
#include "datafiles/SignalChain.h"
#include "knowledge/PageSupport.h"
#include "knowledge/chains/SignalChainTree.h"
#include "knowledge/notes/FaultNotesAddDialog.h"
#include "platform/AppFolder.h"
#include "server/rest/CKolServer.h"
#include "server/updates/CKolDlgUpdateFile.h"
#include "widgets/ComboBoxes.h"
#include "widgets/ImageWidget.h"
#include "widgets/Lists.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/dialogs/MsgBox.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

using Knowledge::named;

namespace {

// Pixel sizes for the preset list: its height is the row count times the row height, capped at the
// maximum. Three presets take 3 * 23 = 69; sixteen would need 368 and be cut to 366.
constexpr int SearchRowHeight = 23;
constexpr int SearchListMaxHeight = 366;

// Names and sizes a new layout and hands it back, so that a call can be chained or nested. The one
// margin goes to all four sides; a caller that needs uneven margins sets them afterwards, as the
// result row does.
QBoxLayout *boxLayout(QBoxLayout *layout, const char *name, int spacing, int margin)
{
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(margin, margin, margin, margin);
    return layout;
}

// A note's row breaks its lines with CR LF and ends in one. Drawn as it stands, the view lays out the carriage
// returns as text of their own that does not fit the row and marks the last line with a "…", as if the note were
// cut: the row is laid out with bare line feeds and no break at its end. A wrapped row under a style-sheet rule
// is also drawn in a frame shorter, by its focus margins, than the height it asked for, which cuts its last line the
// same way: the row asks for them too.
class NoteRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class calls this for painting and for measuring alike, so the cleaned text decides
    // both the height and the picture of a row. "a\r\nb\r\n" becomes "a\nb"; the item's stored
    // text is left as it was.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text.remove(QLatin1Char('\r'));
        while (option->text.endsWith(QLatin1Char('\n')))
            option->text.chop(1);
    }

    // Adds the vertical focus margin twice, for top and bottom, to the height of the cleaned text.
    // Without a widget in the option, the application's style is asked instead.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        const int margins = 2 * style->pixelMetric(QStyle::PM_FocusFrameVMargin, &option, option.widget);
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, margins);
    }
};

// The name matters beyond styling: connectSlotsByName pairs it with the slot on_<name>_clicked, so
// renaming a button here silently disconnects it unless the slot is renamed as well.
PushButton *themedButton(const char *name, const QString &text)
{
    auto *button = named<PushButton>(name);
    button->setText(text);
    button->setType(PushButton::Themed);
    return button;
}

// Users of account type 2 may change or delete just the notes they created; for other account
// types the creator is not looked at. The modify and delete slots ask this before they do
// anything.
bool mayChange(const FaultRemark &note)
{
    const LoginInfo &user = CKolFunction::loginInfo;
    return user.accountType != 2 || note.createAccount == user.userId;
}

} // namespace

// The form comes first because connectSlotsByName looks for child objects that already exist and
// carry their names; called earlier, it would leave the on_... slots unconnected. The arrival
// handler has the page as its context, so it ends with the page.
FunAreaFaultLocationPage::FunAreaFaultLocationPage(QWidget *parent) : QWidget(parent)
{
    buildForm();
    QMetaObject::connectSlotsByName(this);
    // The fault tickets may still be on their way when the page is built.
    connect(&PackageArrivals::instance(), &PackageArrivals::arrived, this, [this](const QString &fileName) {
        // The signal reports arrivals by file name, so others are passed over. A box that is
        // already filled is left alone by fillTicketBox, which keeps the user's choice when the
        // file arrives again.
        if (fileName != packageFileName(Package::FaultTickets))
            return;
        CKolFileRW::uncompressFaultTickets();
        fillTicketBox();
    });
}

FunAreaFaultLocationPage::~FunAreaFaultLocationPage() = default;

void FunAreaFaultLocationPage::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FunAreaFaultLocationPage"));
    resize(555, 619);
    auto *layout = boxLayout(new QHBoxLayout(this), "horizontalLayout", 0, 0);
    layout->addWidget(buildLeft());
    layout->addWidget(buildRight());

    // A child of the page but in no layout, so it can float over the other widgets. Its place and
    // size are set each time it is opened.
    m_searchList = new PartsNetsSearchListWidget(this);
    m_searchList->setObjectName(QStringLiteral("searchListWidget"));
    m_searchList->addItems({QStringLiteral("I2C"), QStringLiteral("RFFE"), QStringLiteral("PCIE")});
    m_searchList->hide();
    // These two slots do not follow the on_<name>_<signal> pattern, so they are connected by hand.
    connect(m_searchList, &QListWidget::currentTextChanged, this, &FunAreaFaultLocationPage::doCurrentTextChanged);
    connect(m_namesView, &QListView::clicked, this, &FunAreaFaultLocationPage::doClickedItem);
}

// Makes the search row, the stack with tree and names, and the text area for chain notes. The
// widgets have no parent yet; they get one when the caller puts the returned widget into the
// page's layout.
QWidget *FunAreaFaultLocationPage::buildLeft()
{
    auto *left = named<QWidget>("leftWidget");
    auto *column = boxLayout(new QVBoxLayout(left), "verticalLayout_5", 0, 0);
    auto *top = named<QWidget>("widget_2");
    auto *topColumn = boxLayout(new QVBoxLayout(top), "verticalLayout_3", 0, 0);

    auto *searchRow = boxLayout(new QHBoxLayout, "horizontalLayout_6", 6, 6);
    auto *searchBox = boxLayout(new QHBoxLayout, "horizontalLayout_5", 0, 0);
    m_searchEdit = named<QLineEdit>("searchLineEdit");
    m_searchEdit->setMinimumHeight(20);
    m_searchEdit->setMaximumSize(180, 23);
    m_searchEdit->setStyleSheet(
        QStringLiteral("QLineEdit{color: %1; font-size: 14px; border: 1px solid %2; "
                       "border-right: none; background-color: transparent;}")
            .arg(g_darkTheme ? QStringLiteral("white") : QStringLiteral("#333333"), accentInk("#00dffd")));
    m_searchListButton = named<QPushButton>("showOrHideSearchListBtn");
    m_searchListButton->setMinimumSize(20, 20);
    m_searchListButton->setMaximumSize(20, 23);
    // The accent of the field's border in either theme.
    m_searchListButton->setIcon(QIcon(QStringLiteral(":/imgs/top_form/searchbox_dropdown_icon_hover%1.png")
                                          .arg(g_darkTheme ? QString() : QStringLiteral("_light"))));
    m_searchListButton->setIconSize(QSize(12, 12));
    m_searchListButton->setStyleSheet(
        QStringLiteral("QPushButton{padding: 0; border: 1px solid %1; border-left: none; }").arg(accentInk("#00dffd")));
    searchBox->addWidget(m_searchEdit);
    searchBox->addWidget(m_searchListButton);
    searchRow->addLayout(searchBox);
    PushButton *reset = themedButton("resetBtn", tr("复位"));
    // As high as its caption needs with the window's padding, as the query button is.
    reset->setMinimumHeight(20);
    reset->setMaximumWidth(100);
    searchRow->addWidget(reset);
    topColumn->addLayout(searchRow);

    m_stack = named<QStackedWidget>("stackedWidget");
    auto *treePage = named<QWidget>("page");
    m_tree = named<QTreeWidget>("treeWidget");
    m_tree->setColumnCount(1);
    m_tree->headerItem()->setText(0, QStringLiteral("1"));
    m_tree->header()->setVisible(false);
    // With no stretching and a width that follows the contents, the column can grow wider than the
    // view, which is what gives deep rows a horizontal scroll bar.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->setFrameShape(QFrame::NoFrame);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Needed for the tree to emit customContextMenuRequested, the signal through which a note is
    // added to a chain or a line.
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Key presses reach the tree itself while mouse presses go to its viewport, so the tree is
    // filtered twice: here for the space key, and below on the viewport for closing the preset
    // list.
    m_tree->installEventFilter(this);
    boxLayout(new QHBoxLayout(treePage), "horizontalLayout_7", 0, 0)->addWidget(m_tree);
    auto *namesPage = named<QWidget>("page_2");
    // Thousands of names: a view over a list model, under the list's name.
    m_namesView = named<QListView>("partsNetsListWidget");
    // The view then measures one row and takes its height for the rest, which spares it from
    // measuring thousands. It holds as long as the rows are plain single-line names in one font.
    m_namesView->setUniformItemSizes(true);
    m_namesView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_namesView->setStyleSheet(
        QStringLiteral("QListView { font-size: 14px;border: none; border-bottom: 1px solid "
                       "%2;  background-color: transparent; color: %1; }")
            .arg(g_darkTheme ? QStringLiteral("white") : QStringLiteral("#333333"), accentInk()));
    m_namesModel = new QStringListModel(this);
    m_namesView->setModel(m_namesModel);
    m_namesView->viewport()->installEventFilter(this);
    m_tree->viewport()->installEventFilter(this);
    boxLayout(new QHBoxLayout(namesPage), "horizontalLayout_8", 0, 0)->addWidget(m_namesView);
    // The order is relied on elsewhere: index 0 is the tree, which the reset button shows, and
    // index 1 the names, which a search shows.
    m_stack->addWidget(treePage);
    m_stack->addWidget(namesPage);
    topColumn->addWidget(m_stack);

    m_chainText = named<QTextBrowser>("textBrowser");
    m_chainText->setStyleSheet(QStringLiteral("QTextBrowser{color: %1; background-color: transparent; border: none;}")
                                   .arg(g_darkTheme ? QStringLiteral("white") : QStringLiteral("black")));
    column->addWidget(top, 2);
    column->addWidget(m_chainText, 1);
    return left;
}

// Makes the query tools above the result list and, under both, the picture view, which takes a
// third of the height while it is visible.
QWidget *FunAreaFaultLocationPage::buildRight()
{
    auto *right = named<QWidget>("rightWidget");
    auto *column = boxLayout(new QVBoxLayout(right), "verticalLayout_4", 0, 0);
    auto *upper = named<QWidget>("widget");
    auto *upperColumn = boxLayout(new QVBoxLayout(upper), "verticalLayout", 0, 0);

    auto *tools = named<QWidget>("toolWidget");
    auto *toolColumn = boxLayout(new QVBoxLayout(tools), "verticalLayout_2", 6, 6);
    auto *typeLabel = named<QLabel>("faultTypeLabel");
    typeLabel->setText(tr("请选择故障类型"));
    typeLabel->setMinimumHeight(20);
    typeLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    toolColumn->addWidget(typeLabel);
    auto *queryRow = boxLayout(new QHBoxLayout, "horizontalLayout_2", 6, 0);
    m_ticketBox = named<GradBgComboBox>("comboBox");
    m_ticketBox->setFixedHeight(23);
    m_queryButton = themedButton("queryBtn", tr("查询"));
    m_queryButton->setMinimumHeight(23);
    m_queryButton->setMaximumWidth(100);
    queryRow->addWidget(m_ticketBox, 3);
    queryRow->addWidget(m_queryButton, 1);
    toolColumn->addLayout(queryRow);
    auto *noteButtons = boxLayout(new QHBoxLayout, "horizontalLayout_3", 5, 0);
    noteButtons->addWidget(themedButton("modifyBtn", tr("修改")), 1);
    noteButtons->addWidget(themedButton("delBtn", tr("删除")), 1);
    noteButtons->addWidget(themedButton("shareBtn", tr("分享")), 1);
    noteButtons->addWidget(themedButton("feedbackBtn", tr("反馈")), 1);
    toolColumn->addLayout(noteButtons);
    upperColumn->addWidget(tools);

    auto *resultArea = named<QWidget>("queryResultWidget");
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    policy.setVerticalStretch(1);
    resultArea->setSizePolicy(policy);
    resultArea->setStyleSheet(QStringLiteral("border-bottom: 1px solid %1;").arg(accentInk()));
    auto *resultRow = boxLayout(new QHBoxLayout(resultArea), "horizontalLayout_4", 0, 0);
    // Replaces the zero margins just set, leaving one pixel free above the list.
    resultRow->setContentsMargins(0, 1, 0, 0);
    m_results = named<QListWidget>("queryResultList");
    m_results->setFrameShape(QFrame::NoFrame);
    m_results->setWordWrap(true);
    // A view does not take ownership of its delegate, so the list is made its parent and deletes
    // it.
    m_results->setItemDelegate(new NoteRowDelegate(m_results));
    m_results->installEventFilter(this);
    resultRow->addWidget(m_results);
    upperColumn->addWidget(resultArea);

    m_pictureView = named<QGraphicsView>("graphicsView");
    m_pictureView->setFrameShape(QFrame::NoFrame);
    // Hidden until showPicture has something to show, so the result list has the whole height at
    // first.
    m_pictureView->hide();
    column->addWidget(upper, 2);
    column->addWidget(m_pictureView, 1);
    return right;
}

// The index is stored first because fillTicketBox reads the drawing's category through it. With an
// index that has no drawing, the method ends before the tree is touched.
void FunAreaFaultLocationPage::setIndex(int drawingIndex)
{
    m_drawingIndex = drawingIndex;
    CKolFileRW::uncompressFaultTickets();
    fillTicketBox();
    const FunctionTrace trace(QStringLiteral("打开了 故障定位页面"));
    DrawingInfo *drawing = Knowledge::drawing(drawingIndex);
    if (!drawing)
        return;
    SignalChainTree::loadChain(*drawing);
    // An already filled tree is kept, so a repeated call neither doubles its rows nor replaces the
    // drawing's aiContext.
    if (m_tree->topLevelItemCount() == 0) {
        // The page builds the drawing's circuit tree anew with its own tree, for the AI questions.
        QJsonArray circuitTree;
        SignalChainTree::build(m_tree, *drawing, {}, &circuitTree);
        drawing->aiContext = circuitTree;
        // The column is at least as wide as the category names; deeper rows scroll sideways.
        m_tree->resizeColumnToContents(0);
        // Room for the vertical scroll bar is counted even while it is hidden, so the names still
        // fit once opened branches bring it up. A column of 200, a frame of 0 and a bar of 15 give
        // 215.
        m_tree->setMinimumWidth(
            m_tree->columnWidth(0) + 2 * m_tree->frameWidth() + m_tree->verticalScrollBar()->sizeHint().width());
    }
}

void FunAreaFaultLocationPage::showHandle(bool checked)
{
    // A download that failed while the page was built is tried again in the background; the box fills when the
    // copy arrives.
    if (!checked || m_ticketBox->count() > 0)
        return;
    CKolFileRW::uncompressFaultTickets();
    fillTicketBox();
}

// Fills the box once, and not before tickets are loaded, so it can be called whenever they might
// have arrived. Each entry carries the ticket's index in g_faultTickets as its data, since the box
// lists one category: if tickets 0 and 2 match, box rows 1 and 2 hold 0 and 2.
void FunAreaFaultLocationPage::fillTicketBox()
{
    if (m_ticketBox->count() > 0 || g_faultTickets.isEmpty())
        return;
    const DrawingInfo *drawing = Knowledge::drawing(m_drawingIndex);
    const int category = CKolFunction::getCategoryType(drawing ? drawing->nameKey : QString());
    // Has to stay the first entry: the query takes box row 0 for a server query. The -1 keeps it
    // from being read as a ticket index.
    m_ticketBox->addItem(tr("我的备注"), -1);
    for (qsizetype i = 0; i < g_faultTickets.size(); ++i) {
        const FaultTicket &ticket = g_faultTickets.at(i);
        if (ticket.categoryType == category)
            m_ticketBox->addItem(CKolFunction::pickByLanguage(ticket.chineseName, ticket.englishName), int(i));
    }
}

// Lets the tree handle the click and, for a chain or a signal line, lists the stored notes of that
// node. Text from the previous click is cleared first, so a node of another kind leaves the area
// without old notes.
void FunAreaFaultLocationPage::on_treeWidget_itemClicked(QTreeWidgetItem *item, int column)
{
    m_chainText->clear();
    DrawingInfo *drawing = Knowledge::drawing(m_drawingIndex);
    if (!drawing || !item)
        return;
    const SignalNode *node = SignalChainTree::click(*drawing, item, column);
    if (node && (node->numberC == SignalChainTree::ChainNode || node->numberC == SignalChainTree::SignalLineNode)) {
        FaultRemark filter;
        filter.model = drawing->parentNameKey;
        const bool chain = node->numberC == SignalChainTree::ChainNode;
        // A chain is known by valueText1 and a line by textA. The context menu stores new notes
        // under the same fields; if the two places differ, notes that were added there are not
        // found here.
        filter.remarkObj = {chain ? node->valueText1 : node->textA};
        filter.remarkType = chain ? FaultRemark::SignalChainNote : FaultRemark::SignalLineNote;
        m_chainNotes.clear();
        CKolServer().FaultRemarkFromIndex(m_chainNotes, filter, m_drawingIndex);
        if (m_chainNotes.isEmpty())
            Knowledge::appendParagraph(m_chainText, tr("此信号线未添加故障备注"));
        for (const FaultRemark &note : std::as_const(m_chainNotes))
            Knowledge::appendParagraph(m_chainText, CKolFunction::pickByLanguage(note.descCn, note.descEn));
    }
    Knowledge::countUse(
        20, QStringLiteral("func_statistics_signalChain"), m_drawingIndex, Knowledge::UsageName::ModelNodeCode);
}

// Opens no menu: a right click on a chain or signal line goes straight to the dialog for a new
// note. The position is in viewport coordinates, as itemAt expects, and a click beside the rows
// finds no node and does nothing.
void FunAreaFaultLocationPage::on_treeWidget_customContextMenuRequested(const QPoint &pos)
{
    qDebug() << "pos" << pos;
    DrawingInfo *drawing = Knowledge::drawing(m_drawingIndex);
    QTreeWidgetItem *item = m_tree->itemAt(pos);
    const SignalNode *node = drawing ? SignalChainTree::node(*drawing, item) : nullptr;
    if (!node)
        return;
    FaultRemark note;
    note.accountType = CKolFunction::loginInfo.accountType;
    note.model = drawing->parentNameKey;
    note.series = CKolFunction::getTopCategoryCode(note.model);
    if (node->numberC == SignalChainTree::ChainNode) {
        note.remarkType = FaultRemark::SignalChainNote;
        note.remarkObj = {node->valueText1};
        note.remarkObjName = SignalChainTree::label(node, true);
    } else if (node->numberC == SignalChainTree::SignalLineNode) {
        note.remarkType = FaultRemark::SignalLineNote;
        note.remarkObj = {node->textA};
        const auto &lines = drawing->signalLines;
        // Searches from the end, so if two lines share an id the later one gives the name. The
        // iterator must be checked against crend before it is used below.
        const auto line = std::find_if(
            lines.crbegin(), lines.crend(), [&](const SignalLine *candidate) { return candidate->id == node->textA; });
        if (line == lines.crend()) {
            MsgBox::warning(tr("添加故障备注失败：选择的信号线可能已被删除"));
            return;
        }
        note.remarkObjName = CKolFunction::pickByLanguage((*line)->chineseName, (*line)->englishName);
    } else {
        MsgBox::warning(tr("请选择需要添加故障备注的信号链或其分支"));
        return;
    }
    // The dialog's result is not used: the text area stays as it is, and notes are fetched again
    // on the next click on a node.
    FaultNotesAddDialog::run(m_drawingIndex, note);
}

// Runs the query for the chosen box entry and rebuilds the list. The button is disabled meanwhile
// so that a second query cannot start while the first one waits; each way out that leaves the page
// alive has to enable it again.
void FunAreaFaultLocationPage::on_queryBtn_clicked()
{
    m_queryButton->setEnabled(false);
    m_results->clear();
    FaultRemark filter;
    filter.model = Knowledge::modelName(m_drawingIndex);
    // The current index is -1 while the box is empty, that is, before any tickets have been
    // loaded.
    if (m_ticketBox->currentIndex() < 0 || !Knowledge::drawing(m_drawingIndex)) {
        m_queryButton->setEnabled(true);
        return;
    }
    filter.queryServer = m_ticketBox->currentIndex() == 0;
    const int ticket = m_ticketBox->currentData().toInt();
    // The entry's data is an index into a global list, so its range is checked before use. For the
    // server query the ticket code is left unset.
    if (!filter.queryServer && ticket >= 0 && ticket < g_faultTickets.size())
        filter.ticketCode = g_faultTickets.at(ticket).ticketCode;

    // Emptied before the call, along with the rows, so that a click made while it waits finds no
    // old note to act on.
    m_resultNotes.clear();
    QList<FaultRemark> notes;
    QString message;
    bool answered = true;
    const QPointer<FunAreaFaultLocationPage> self(this);
    if (filter.queryServer)
        answered = CKolServer().FaultRemarkFromServer(notes, filter, message);
    else
        CKolServer().FaultRemarkFromIndex(notes, filter, m_drawingIndex);
    // The page may have been destroyed during the call; from here on members are used, so this
    // check must come first.
    if (!self)
        return;
    const DrawingInfo *drawing = Knowledge::drawing(m_drawingIndex);
    // Signal line notes are left out of the list; they are read by clicking the line in the tree.
    // Rows are later written from m_resultNotes rather than from notes, so the skipped ones do not
    // shift the numbering.
    for (FaultRemark &note : notes) {
        if (note.remarkType == FaultRemark::SignalLineNote)
            continue;
        // The server keeps no function annotation: the listed note and its change dialog show the drawing's, as the
        // board's note does.
        if (drawing)
            FaultNotes::fillAnnotation(note, drawing->referenceList3, drawing->referenceList2);
        m_resultNotes.append(note);
    }
    showResults(answered, message);
    m_queryButton->setEnabled(true);
    // The board is updated only when there is something to show: a failed or empty query leaves
    // its present notes in place.
    if (InteractiveView *view = Knowledge::boardView(m_drawingIndex); view && !m_resultNotes.isEmpty())
        view->updateFaultRemarks(m_resultNotes);
    Knowledge::countUse(
        15, QStringLiteral("func_statistics_faultRemark"), m_drawingIndex, Knowledge::UsageName::ModelNodeCode);
}

// Writes either a single message row or one row per note. The row saying that nothing was found
// has no note behind it, and currentNote gives -1 for it because m_resultNotes is empty.
void FunAreaFaultLocationPage::showResults(bool answered, const QString &message)
{
    m_results->clear();
    if (!answered) {
        m_results->addItem(
            message.isEmpty() ? tr("查询失败：服务器没有应答，请检查网络后重新查询") : tr("查询失败：%1").arg(message));
        return;
    }
    if (m_resultNotes.isEmpty()) {
        m_results->addItem(tr("没有符合查询条件的备注"));
        return;
    }
    for (const FaultRemark &note : std::as_const(m_resultNotes))
        m_results->addItem(rowText(note));
}

// Joins the heading, the annotation if there is one, and the description, each ended by CR LF. A
// note by "u1" without annotation and with the description "No power" gives "u1 Notes\r\nNo
// power\r\n" when English is picked.
QString FunAreaFaultLocationPage::rowText(const FaultRemark &note) const
{
    QString text
        = QStringLiteral("%1 %2\r\n")
              .arg(note.createAccount, CKolFunction::pickByLanguage(QStringLiteral("备注"), QStringLiteral("Notes")));
    // The Chinese annotation decides whether this line appears, whichever language is then shown.
    if (!note.functionDescCn.isEmpty())
        text += CKolFunction::pickByLanguage(note.functionDescCn, note.functionDescEn) + QStringLiteral("\r\n");
    return text + CKolFunction::pickByLanguage(note.descCn, note.descEn) + QStringLiteral("\r\n");
}

// The index of the selected note, or -1 when no row is current or the row is a message rather than
// a note. Callers must test for -1 before they index m_resultNotes.
int FunAreaFaultLocationPage::currentNote() const
{
    const int row = m_results->currentRow();
    return row >= 0 && row < m_resultNotes.size() ? row : -1;
}

void FunAreaFaultLocationPage::on_queryResultList_itemClicked(QListWidgetItem *)
{
    qDebug() << "on_queryResultList_itemClicked";
    const int row = currentNote();
    if (row < 0)
        return;
    // A copy, not a reference: the deferred picture step below runs after this slot has returned,
    // when the list may already hold other notes.
    const FaultRemark note = m_resultNotes.at(row);
    // locateNote takes the first object of part and net notes without checking, so a note without
    // objects has to stop here.
    if (note.remarkObj.isEmpty()) {
        MsgBox::warning(tr("此故障备注数据有误，请删除后重新添加"));
        return;
    }
    locateNote(note);
    // The picture may be downloaded first; not inside the list's click.
    Knowledge::later(this, [this, note] {
        // Fetching the picture can take long enough for the page to be closed, so it is checked
        // again before the picture is shown.
        const QPointer<FunAreaFaultLocationPage> self(this);
        const QString picture = notePicture(note);
        if (self)
            showPicture(picture);
    });
}

// Shows the note's object on the board, if a board view exists. Parts and nets are located by the
// first object, pads by the whole list; other kinds of note leave the board as it is. remarkObj
// must not be empty.
void FunAreaFaultLocationPage::locateNote(const FaultRemark &note)
{
    InteractiveView *view = Knowledge::boardView(m_drawingIndex);
    if (!view)
        return;
    switch (note.remarkType) {
    case FaultRemark::PartNote:
        view->locateParts({note.remarkObj.first()});
        break;
    case FaultRemark::NetNote:
        view->locateNets({note.remarkObj.first()});
        break;
    case FaultRemark::PadNote:
        view->locatePads(note.remarkObj);
        break;
    default:
        break;
    }
}

// Gives the local path of the note's picture, downloading it if it is not there yet, or an empty
// string if there is none to show. The file name is what follows the last slash: "x/y/b.png" gives
// "b.png". An address without a slash counts as no picture.
QString FunAreaFaultLocationPage::notePicture(const FaultRemark &note)
{
    const qsizetype slash = note.descJpgUrl.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    // The name comes from the server: it names a file of the data folder only when it is a plain name.
    const QString name = note.descJpgUrl.mid(slash + 1);
    const std::optional<QString> path = dataFilePath(name);
    if (!path)
        return {};
    if (!QFile::exists(*path)) {
        ZebUpgradeFile file;
        file.fileName = name;
        file.folder = QStringLiteral("kolf");
        file.url = note.descJpgUrl;
        file.useOwnUrl = true;
        const QList<ZebUpgradeFile> files {file};
        // Creating the object is all that is asked of it here; its outcome is not read. Whether
        // the picture came is judged by the file itself afterwards.
        CKolDlgUpdateFile download(&files, QStringLiteral("false"), true, false, QString(), false);
    }
    return QFile::exists(*path) ? *path : QString();
}

// Replaces the shown picture. An empty path or an image that cannot be read removes the old one
// and hides the view, which is how the delete slot clears it.
void FunAreaFaultLocationPage::showPicture(const QString &path)
{
    if (m_pictureItem) {
        // removeItem passes ownership back to the caller, so the item is deleted here. The pointer
        // is reset because the method can return before a new item is made, and the next call
        // would otherwise delete it again.
        m_pictureScene->removeItem(m_pictureItem);
        delete m_pictureItem;
        m_pictureItem = nullptr;
    }
    const QPixmap pixmap = path.isEmpty() ? QPixmap() : QPixmap::fromImage(QImage(path));
    // The picture area shows while it holds a picture.
    m_pictureView->setVisible(!pixmap.isNull());
    if (pixmap.isNull())
        return;
    // A view that was just made visible does not have its final size until the layout has run.
    // Running it now makes the width and height read below the real ones.
    if (QWidget *area = m_pictureView->parentWidget(); area && area->layout())
        area->layout()->activate();
    const int w = m_pictureView->width(), h = m_pictureView->height();
    const bool made = !m_pictureScene;
    if (made)
        m_pictureScene = new QGraphicsScene(this);
    // Puts the scene's origin in the middle of the view, with whole-number halves: 301 by 200
    // gives a rectangle starting at (-150, -100).
    const QRectF rect(-(w / 2), -(h / 2), w, h);
    m_pictureScene->setSceneRect(rect);
    m_pictureItem = new ImageWidget(pixmap);
    m_pictureItem->fitToView(w, h);
    // The scene owns the item from here on; m_pictureItem merely remembers it for the next change.
    m_pictureScene->addItem(m_pictureItem);
    m_pictureView->setSceneRect(rect);
    if (made)
        m_pictureView->setScene(m_pictureScene);
    m_pictureView->setFocus();
}

// Edits a copy of the selected note. When the dialog reports a successful save, the copy replaces
// the list's note, its row text and the board's note, so that the three agree.
void FunAreaFaultLocationPage::on_modifyBtn_clicked()
{
    const int row = currentNote();
    if (row < 0) {
        MsgBox::warning(tr("未指定需要修改的备注"));
        return;
    }
    if (!mayChange(m_resultNotes.at(row))) {
        MsgBox::warning(tr("只能修改自己的备注"));
        return;
    }
    qDebug() << m_resultNotes.at(row).remarkObj;
    FaultRemark note = m_resultNotes.at(row);
    const QPointer<FunAreaFaultLocationPage> self(this);
    const int result = FaultNotesAddDialog::run(m_drawingIndex, note);
    // The dialog runs its own event loop, so the page may be gone or the list shorter by the time
    // it returns. In either case the row is not touched.
    if (!self || result != QDialog::Accepted || row >= m_resultNotes.size())
        return;
    m_resultNotes[row] = note;
    if (QListWidgetItem *item = m_results->item(row))
        item->setText(rowText(note));
    if (InteractiveView *view = Knowledge::boardView(m_drawingIndex))
        view->replaceFaultRemark(note);
}

void FunAreaFaultLocationPage::on_delBtn_clicked()
{
    if (m_resultNotes.isEmpty()) {
        MsgBox::warning(tr("下表中没有故障备注可删除"));
        return;
    }
    const int row = currentNote();
    if (row < 0) {
        MsgBox::warning(tr("未指定需要删除的备注"));
        return;
    }
    if (!mayChange(m_resultNotes.at(row))) {
        MsgBox::warning(tr("只能删除自己的备注"));
        return;
    }
    // Taken before the call, because the row number may no longer fit the note when the call
    // returns.
    const int remarkId = m_resultNotes.at(row).remarkId;
    const QPointer<FunAreaFaultLocationPage> self(this);
    const bool deleted = CKolServer().FaultRemarkDelete(remarkId);
    if (!self)
        return;
    if (!deleted) {
        MsgBox::warning(tr("删除失败"));
        return;
    }
    // The list may have changed while the call waited: the note goes by its id.
    for (qsizetype i = 0; i < m_resultNotes.size(); ++i) {
        if (m_resultNotes.at(i).remarkId == remarkId) {
            m_resultNotes.removeAt(i);
            // Note and row go together, or later rows would point at the wrong notes. takeItem
            // leaves the item to the caller, hence the delete.
            delete m_results->takeItem(int(i));
            break;
        }
    }
    // The list would make the next row current, perhaps another user's note, ready for a second delete.
    m_results->setCurrentRow(-1);
    m_results->clearSelection();
    if (InteractiveView *view = Knowledge::boardView(m_drawingIndex))
        view->removeFaultRemark(remarkId);
    showPicture({});
    MsgBox::success(tr("删除成功"));
}

// Shares all the user's own unshared notes in the result list, not just the selected one. Account
// type 2 alone gets that far; type 0 is told that its notes are shared already, and the others
// that they have no right to share.
void FunAreaFaultLocationPage::on_shareBtn_clicked()
{
    const LoginInfo &user = CKolFunction::loginInfo;
    if (user.accountType == 0) {
        MsgBox::warning(tr("管理员备注，默认就是分享状态，无需执行此操作"));
        return;
    }
    if (user.accountType != 2) {
        MsgBox::warning(tr("你没有分享权限"));
        return;
    }
    const auto unshared
        = [&](const FaultRemark &note) { return note.createAccount == user.userId && !note.publicFlag; };
    // The ids are gathered before the first call, because the list may change while a call waits.
    // They run from the bottom row to the top.
    QList<int> ids;
    for (auto note = m_resultNotes.crbegin(); note != m_resultNotes.crend(); ++note) {
        if (unshared(*note))
            ids.append(note->remarkId);
    }
    if (ids.isEmpty()) {
        MsgBox::warning(tr("已分享，无需重复分享"));
        return;
    }
    const QPointer<FunAreaFaultLocationPage> self(this);
    bool failed = false;
    for (const int id : std::as_const(ids)) {
        const bool shared = CKolServer().FaultRemarkShare(id);
        if (!self)
            return;
        // A failure is remembered but does not stop the rest. If the second of three ids fails,
        // the first and third are marked public, and another press sends just the second.
        failed = failed || !shared;
        // The note is looked up by id after each call instead of by a kept position, so a changed
        // list does no harm.
        for (FaultRemark &note : m_resultNotes) {
            if (shared && note.remarkId == id)
                note.publicFlag = true;
        }
    }
    if (failed)
        MsgBox::warning(tr("分享失败，请重新提交"));
    else
        MsgBox::information(tr("分享成功"));
}

void FunAreaFaultLocationPage::on_feedbackBtn_clicked()
{
    const int row = currentNote();
    if (row < 0) {
        MsgBox::warning(tr("未指定需要反馈的备注"));
        return;
    }
    SubmitFeedbackDialog dialog(m_resultNotes.at(row).remarkId, QString());
    dialog.exec();
}

// The drawing's parts followed by its nets, each group sorted on its own with case counting: parts
// U2 and C1 with net GND give C1, U2, GND. The result is kept, so later keystrokes in the search
// do not sort again. The reference is to a member and lives as long as the page.
const QStringList &FunAreaFaultLocationPage::sortedNames()
{
    if (!m_namesSorted) {
        QStringList parts = Knowledge::partNames(m_drawingIndex);
        QStringList nets = Knowledge::netNames(m_drawingIndex);
        parts.sort(Qt::CaseSensitive);
        nets.sort(Qt::CaseSensitive);
        m_sortedNames = parts + nets;
        // The board's names arrive with its labelling: an empty list is looked at again on the next search.
        m_namesSorted = !m_sortedNames.isEmpty();
    }
    return m_sortedNames;
}

// Shows the names that contain the search text anywhere, ignoring case, in their sorted order:
// "gnd" finds both GND and AGND. An empty search text shows the full list.
void FunAreaFaultLocationPage::updateListWidget()
{
    const QStringList &names = sortedNames();
    if (m_searchText.isEmpty()) {
        m_namesModel->setStringList(names);
        return;
    }
    QStringList shown;
    for (const QString &name : names) {
        if (name.contains(m_searchText, Qt::CaseInsensitive))
            shown.append(name);
    }
    m_namesModel->setStringList(shown);
}

// textEdited comes from the user's typing and not from setText or clear, so choosing a preset or
// resetting does not run this slot. Deleting the last character shows the full name list, not the
// tree.
void FunAreaFaultLocationPage::on_searchLineEdit_textEdited(const QString &text)
{
    // The bus presets lie over the hits: typed text closes them.
    m_searchList->hide();
    m_stack->setCurrentIndex(1);
    m_searchText = text;
    updateListWidget();
}

void FunAreaFaultLocationPage::on_showOrHideSearchListBtn_clicked()
{
    if (m_searchList->isVisible()) {
        m_searchList->hide();
        return;
    }
    // No drawing has been set, so there are no names to search.
    if (m_drawingIndex == -1)
        return;
    // The width covers the field and its button together. The field sits deeper in the widget tree
    // than the list, so its lower left corner is mapped to the page's coordinates before the list
    // is moved there.
    const int height = std::min(m_searchList->count() * SearchRowHeight, SearchListMaxHeight);
    m_searchList->resize(m_searchListButton->width() + m_searchEdit->width(), height);
    m_searchList->move(m_searchEdit->mapTo(this, m_searchEdit->rect().bottomLeft()));
    m_searchList->show();
    // Puts the list above its sibling widgets, which would otherwise be able to cover it.
    m_searchList->raise();
}

// Takes the chosen preset as the search text. setText does not emit textEdited, so the steps of a
// typed search are repeated here.
void FunAreaFaultLocationPage::doCurrentTextChanged(const QString &text)
{
    m_searchEdit->setText(text);
    m_searchList->hide();
    m_searchText = text;
    m_stack->setCurrentIndex(1);
    updateListWidget();
}

// Goes back to the tree. m_searchText keeps its old value, which does no harm: both ways to the
// names page set it before the list is filtered.
void FunAreaFaultLocationPage::on_resetBtn_clicked()
{
    m_searchList->hide();
    m_stack->setCurrentIndex(0);
    m_searchEdit->clear();
}

// Asks the receiver to locate the clicked name; the flag is true for a net and false for a part.
// Nets are tried first, so a name that is both counts as a net, and one that is neither sends
// nothing.
void FunAreaFaultLocationPage::doClickedItem(const QModelIndex &index)
{
    const QString text = index.data().toString();
    if (Knowledge::netNames(m_drawingIndex).contains(text))
        emit partNetLocateRequested(text, true);
    else if (Knowledge::partNames(m_drawingIndex).contains(text))
        emit partNetLocateRequested(text, false);
}

// Closes the preset list on a press in the tree or the names, and turns the space key in the tree
// or the result list into a request to switch the mode. It returns false throughout, so the
// widgets still get their events and a click also selects its row.
bool FunAreaFaultLocationPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress
        && (watched == m_namesView->viewport() || watched == m_tree->viewport()))
        m_searchList->hide();
    if ((watched == m_tree || watched == m_results) && Knowledge::isSpacePress(event)) {
        qDebug() << "eventFilter";
        emit showModeToggleRequested();
    }
    return false;
}
