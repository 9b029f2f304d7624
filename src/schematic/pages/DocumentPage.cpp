#include "schematic/pages/DocumentPage.h"

#include "core/Preferences.h"
#include "schematic/pdf/PdfDocumentView.h"
#include "widgets/LineEdits.h"
#include "widgets/Lists.h"
#include "widgets/ScrollArea.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/labels/ElidedLabel.h"

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The result panel's width when it first shows, in pixels.
constexpr int ResultPanelWidth = 260;
constexpr int SearchFieldLeastWidth = 130;

QString textColour()
{
    return g_darkTheme ? QStringLiteral("white") : QStringLiteral("black");
}

// The icon's picture is given with "%1" where the light theme's picture takes its suffix.
QPushButton *toolButton(const char *name, const char *icon, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(20, 20);
    button->setIcon(QIcon(themedPicture(QLatin1String(icon))));
    button->setIconSize(QSize(17, 17));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

QString highlightKeyword(const QString &keyword, const QString &text)
{
    QString html;
    if (text.isEmpty())
        return html;
    const QString plain = QStringLiteral("<font color='%1'>%2</font>");
    qsizetype position = 0;
    while (position < text.size()) {
        const qsizetype found = keyword.isEmpty() ? -1 : text.indexOf(keyword, position, Qt::CaseInsensitive);
        if (found < 0) {
            html += plain.arg(textColour(), text.mid(position).toHtmlEscaped());
            break;
        }
        html += plain.arg(textColour(), text.mid(position, found - position).toHtmlEscaped());
        html += QStringLiteral("<font color='%1'>%2</font>")
                    .arg(panelRed().name(), text.mid(found, keyword.size()).toHtmlEscaped());
        position = found + keyword.size();
    }
    return html;
}

DocumentPage::DocumentPage(Form form, PdfDocumentView *view, QWidget *parent)
    : QWidget(parent), m_form(form), m_view(view)
{
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    buildToolBar(form);
    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->setObjectName(QStringLiteral("pdfBoxSplitter"));
    buildResultPanel(form);
    m_view->setObjectName(QStringLiteral("pdfView"));
    m_splitter->addWidget(m_pdfBoxLeftWidget);
    m_splitter->addWidget(m_view);
    if (form == Form::Schematic) {
        auto *box = new QWidget(this);
        box->setObjectName(QStringLiteral("pdfBoxWidget"));
        auto *boxLayout = new QHBoxLayout(box);
        boxLayout->setObjectName(QStringLiteral("horizontalLayout"));
        boxLayout->setSpacing(0);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        m_splitter->setHandleWidth(9);
        boxLayout->addWidget(m_splitter);
        layout->addWidget(m_toolBar);
        layout->addWidget(box);
    } else {
        auto *top = new QWidget(this);
        top->setObjectName(QStringLiteral("widget"));
        auto *topLayout = new QVBoxLayout(top);
        topLayout->setObjectName(QStringLiteral("verticalLayout_2"));
        topLayout->setSpacing(0);
        topLayout->setContentsMargins(0, 0, 0, 0);
        topLayout->addWidget(m_toolBar);
        layout->addWidget(top);
        layout->addWidget(m_splitter, 1);
    }
    QMetaObject::connectSlotsByName(this);
    // A row reached by the keys opens with Return as a click opens it, whether it holds a hit or a bookmark.
    connect(m_searchResultTreeWidget, &QTreeWidget::itemActivated, m_searchResultTreeWidget, &QTreeWidget::itemClicked);
}

DocumentPage::~DocumentPage()
{
    // The view scrolls as it goes, after the page field it would update has gone.
    disconnect(m_view->verticalScrollBar(), nullptr, this, nullptr);
}

void DocumentPage::buildToolBar(Form form)
{
    m_toolBar = new ScrollArea(this);
    m_toolBar->setObjectName(QStringLiteral("schematicToolBarScrollArea"));
    m_toolBar->setFixedHeight(29);
    m_toolBar->setFrameShape(QFrame::NoFrame);
    m_toolBar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_toolBar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_toolBar->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("schematicToolBarContents"));
    contents->setFixedHeight(29);
    auto *row = new QHBoxLayout(contents);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    // Tight enough that the search field and its button fit beside the function buttons in a first, narrow area.
    row->setSpacing(4);
    row->setContentsMargins(6, 0, 6, 0);
    row->addWidget(toolButton("schematicHomeBtn", ":/imgs/fun_area_page/home_icon%1.png", contents));
    m_pageButtons.append(toolButton("prevPageBtn", ":/imgs/fun_area_page/prev_page_icon%1.png", contents));
    row->addWidget(m_pageButtons.last());
    m_currentPageLineEdit = new QLineEdit(contents);
    m_currentPageLineEdit->setObjectName(QStringLiteral("currentPageLineEdit"));
    m_currentPageLineEdit->setFixedSize(50, 20);
    row->addWidget(m_currentPageLineEdit);
    m_pageButtons.append(toolButton("nextPageBtn", ":/imgs/fun_area_page/next_page_icon%1.png", contents));
    row->addWidget(m_pageButtons.last());
    m_totalPageNumLabel = new QLabel(contents);
    m_totalPageNumLabel->setObjectName(QStringLiteral("totalPageNumLabel"));
    row->addWidget(m_totalPageNumLabel);
    row->addWidget(toolButton("adaptWidthBtn", ":/imgs/fun_area_page/adapt_width_icon%1.png", contents));
    row->addWidget(toolButton("defaultSizeBtn", ":/imgs/fun_area_page/default_size_icon%1.png", contents));
    row->addWidget(toolButton("zoomOutBtn", ":/imgs/fun_area_page/zoom_out_icon%1.png", contents));
    row->addWidget(toolButton("zoomInBtn", ":/imgs/fun_area_page/zoom_in_icon%1.png", contents));
    m_searchLineEdit = new QLineEdit(contents);
    m_searchLineEdit->setObjectName(QStringLiteral("searchLineEdit"));
    // Wide enough for a part or net name: a narrower pane scrolls the row instead of cutting the name.
    m_searchLineEdit->setMinimumSize(SearchFieldLeastWidth, 20);
    m_searchLineEdit->setMaximumSize(form == Form::Layout ? 300 : QWIDGETSIZE_MAX, 20);
    row->addWidget(m_searchLineEdit);
    m_searchBtn = new PushButton(contents);
    m_searchBtn->setObjectName(QStringLiteral("searchBtn"));
    m_searchBtn->setMaximumHeight(20);
    m_searchBtn->setText(tr("搜索"));
    row->addWidget(m_searchBtn);
    row->addSpacerItem(new QSpacerItem(form == Form::Layout ? 80 : 40, 20, QSizePolicy::Expanding));
    m_toolBar->setWidget(contents);
}

void DocumentPage::buildResultPanel(Form form)
{
    m_pdfBoxLeftWidget = new QWidget;
    m_pdfBoxLeftWidget->setObjectName(QStringLiteral("pdfBoxLeftWidget"));
    auto *column = new QVBoxLayout(m_pdfBoxLeftWidget);
    column->setObjectName(QLatin1String(form == Form::Layout ? "verticalLayout_3" : "verticalLayout_2"));
    column->setSpacing(0);
    if (form == Form::Schematic)
        column->setContentsMargins(6, 0, 0, 10);
    else
        column->setContentsMargins(0, 0, 0, 0);
    auto *title = new QWidget(m_pdfBoxLeftWidget);
    title->setObjectName(QStringLiteral("titleWidget"));
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    titleRow->setSpacing(6);
    titleRow->setContentsMargins(0, 6, 0, 6);
    // A long search text ends in an ellipsis rather than widen the panel, and with it the function area.
    m_searchResultNumLabel = new ElidedLabel(title);
    m_searchResultNumLabel->setObjectName(QStringLiteral("searchResultNumLabel"));
    m_closeBtn = new PushButton(title);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(25, 25);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setIconSize(QSize(24, 24));
    if (form == Form::Schematic) {
        titleRow->addWidget(m_searchResultNumLabel, 0, Qt::AlignLeft);
        titleRow->addWidget(m_closeBtn, 0, Qt::AlignRight);
    } else {
        titleRow->addWidget(m_searchResultNumLabel);
        titleRow->addWidget(m_closeBtn);
    }
    column->addWidget(title);
    m_searchResultTreeWidget = new QTreeWidget(m_pdfBoxLeftWidget);
    m_searchResultTreeWidget->setObjectName(QStringLiteral("searchResultTreeWidget"));
    m_searchResultTreeWidget->setColumnCount(1);
    m_searchResultTreeWidget->setHeaderLabel(QStringLiteral("1"));
    m_searchResultTreeWidget->setHeaderHidden(true);
    m_searchResultTreeWidget->setFrameShape(QFrame::NoFrame);
    m_searchResultTreeWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_searchResultTreeWidget->setIndentation(form == Form::Layout ? 20 : 0);
    m_searchResultTreeWidget->header()->setStretchLastSection(false);
    // Every row is one line in the list's font: the view need not measure the rows above a row to place it,
    // which a key such as End would have it do over a hundred thousand hits.
    m_searchResultTreeWidget->setUniformRowHeights(true);
    column->addWidget(m_searchResultTreeWidget);
}

void DocumentPage::setUpControls()
{
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 100);
    m_toolBar->setType(ScrollArea::Horizontal);
    // A pane narrower than the row shows the bar along it, so that the controls past its end are seen to be there.
    m_toolBar->setOverlayAlwaysShown(true);
    m_currentPageLineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[1-9][0-9]*$")), this));
    m_searchLineEdit->setClearButtonEnabled(true);
    m_searchBtn->setType(PushButton::Themed, QString(), QString());
    searchOnReturn(m_searchLineEdit, m_searchBtn);
    m_closeBtn->setIcon(QIcon(g_darkTheme ? QStringLiteral(":/imgs/login_dialog/close_icon.png")
                                          : QStringLiteral(":/imgs/login_dialog/close_black.png")));
    m_searchResultTreeWidget->setItemDelegateForColumn(0, new RichTextDelegate(this));
}

void DocumentPage::showPageCount()
{
    const int count = m_view->document() ? m_view->document()->pageCount() : 0;
    m_currentPageLineEdit->setText(QStringLiteral("1"));
    m_pageButtons[0]->setEnabled(false);
    m_pageButtons[1]->setEnabled(count > 1);
    m_totalPageNumLabel->setText(tr("共%1页").arg(count));
    // The field names the page at the top of the view, which the view's own current page, the one at its
    // middle, is not while a narrow view shows several pages.
    const auto showTopPage = [this, count] {
        const int page = shownPage();
        m_currentPageLineEdit->setText(QString::number(page + 1));
        m_pageButtons[0]->setEnabled(page > 0);
        m_pageButtons[1]->setEnabled(page < count - 1);
    };
    connect(m_view->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, showTopPage);
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, showTopPage);
}

int DocumentPage::shownPage() const
{
    const int top = m_view->topPageInSight();
    return top >= 0 ? top : m_view->pageNavigator()->currentPage();
}

void DocumentPage::showResultPanel()
{
    m_pdfBoxLeftWidget->show();
    giveResultPanelRoom();
    // The view takes its new width now, before a hit is scrolled into it.
    m_splitter->refresh();
}

void DocumentPage::giveResultPanelRoom()
{
    // A panel that was hidden when the page was first laid out has no width of its own yet; before the page is
    // laid out the splitter shares its width in the proportion given. Once laid out, the panel is as wide as its
    // widest result line, its first width at least, and leaves the document the rest, a third at least.
    const QList<int> sizes = m_splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (total <= 0) {
        m_splitter->setSizes({ResultPanelWidth, 3 * ResultPanelWidth});
        return;
    }
    const QMargins margins = m_pdfBoxLeftWidget->layout()->contentsMargins();
    const QHeaderView *header = m_searchResultTreeWidget->header();
    const int rows = header->sectionResizeMode(0) == QHeaderView::ResizeToContents
        ? static_cast<const QAbstractItemView *>(m_searchResultTreeWidget)->sizeHintForColumn(0)
        : header->sectionSize(0);
    const int line = rows + 2 * m_searchResultTreeWidget->frameWidth()
        + m_searchResultTreeWidget->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
    const int wanted = std::min(std::max(ResultPanelWidth, line), total - total / 3);
    if (sizes.value(0) < wanted)
        m_splitter->setSizes({wanted, total - wanted});
}

void DocumentPage::showFailure(const QString &text)
{
    m_view->hide();
    m_pdfBoxLeftWidget->hide();
    m_toolBar->widget()->setEnabled(false);
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("failureLabel"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    m_splitter->addWidget(label);
}

bool DocumentPage::isResultRow(const QTreeWidgetItem *item) const
{
    return m_resultItems.contains(item);
}

void DocumentPage::clearResults()
{
    m_searchResultTreeWidget->clear();
    m_resultItems.clear();
}

void DocumentPage::pdfSearchTextSlots(const QString &strText, bool FuzzyFlag)
{
    qDebug().noquote() << QStringLiteral("FuzzyFlag=%1,%2").arg(FuzzyFlag ? 1 : 0).arg(strText);
    if (strText.compare(m_lastSearchText, Qt::CaseInsensitive) != 0) {
        pdfSearchTextSlotsQuery(strText, FuzzyFlag);
        return;
    }
    int &index = m_view->currentHitIndex;
    ++index;
    if (index >= m_view->searchItems.size())
        index = 0;
    if (index >= 0 && !m_view->searchItems.isEmpty() && !m_resultItems.isEmpty()) {
        m_view->locateSearchItem(m_view->searchItems[index]);
        m_searchResultTreeWidget->setCurrentItem(m_resultItems.value(index));
    } else if (m_form == Form::Schematic || m_view->searchItems.isEmpty()) {
        // One hit or none leaves no rows to step through: search again, in this text's own letter case. The
        // layout page keeps its one hit where it is shown; a search that found nothing may have missed only
        // through the letter case, so it runs again there too.
        pdfSearchTextSlotsQuery(strText, FuzzyFlag);
    }
}

void DocumentPage::pdfSearchTextSlotsQuery(const QString &strText, bool FuzzyFlag)
{
    qDebug().noquote() << QStringLiteral("FuzzyFlag=%1,%2").arg(FuzzyFlag ? 1 : 0).arg(strText);
    // A short text in a document of thousands of pages finds hundreds of thousands of hits, which take seconds.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    m_lastSearchText = strText;
    clearResults();
    m_view->pdfSearchText(strText, FuzzyFlag);
    const QList<SearchItem> &hits = m_view->searchItems;
    if (hits.size() == 1) {
        m_pdfBoxLeftWidget->hide();
        m_view->locateSearchItem(hits[0]);
        return;
    }
    if (hits.isEmpty()) {
        m_searchResultTreeWidget->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        m_searchResultNumLabel->setText(QStringLiteral("%1:%2").arg(tr("未找到"), strText));
        showResultPanel();
        return;
    }
    m_searchResultNumLabel->setText(QStringLiteral("%1(%2)").arg(strText).arg(hits.size()));
    const QFontMetrics metrics(m_searchResultTreeWidget->font());
    int widest = 0;
    int widestRow = 0;
    for (int i = 0; i < hits.size(); ++i) {
        const SearchItem &hit = hits[i];
        const QString &found = hit.byIndex ? hit.context : hit.text;
        auto *row = new QTreeWidgetItem(m_searchResultTreeWidget);
        row->setText(0,
            QStringLiteral("<font color='%1'>%2:  </font>%3")
                .arg(textColour())
                .arg(hit.page + 1)
                .arg(highlightKeyword(strText, found)));
        row->setData(0, Qt::UserRole, i);
        m_resultItems.append(row);
        const int width = metrics.horizontalAdvance(QStringLiteral("%1: %2").arg(hit.page + 1).arg(found));
        if (width > widest) {
            widest = width;
            widestRow = i;
        }
    }
    // A line longer than the panel is as wide as it reads and the list scrolls sideways, rather than cut. The
    // widest line is measured as its row paints it; the view itself would measure only the rows near those in
    // sight.
    QHeaderView *header = m_searchResultTreeWidget->header();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->resizeSection(0,
        std::max(header->minimumSectionSize(),
            m_searchResultTreeWidget->sizeHintForIndex(m_searchResultTreeWidget->model()->index(widestRow, 0))
                .width()));
    showResultPanel();
    m_view->currentHitIndex = 0;
    m_view->locateSearchItem(hits[0]);
    m_searchResultTreeWidget->setCurrentItem(m_resultItems[0]);
}

void DocumentPage::locatePartPinNetPdfViewToPcbViewSlots(const QString &name1, const QString &name2, int itype)
{
    static_cast<void>(name2);
    static_cast<void>(itype);
    m_searchLineEdit->setText(name1);
    // A name longer than the field shows from its start.
    m_searchLineEdit->setCursorPosition(0);
}

void DocumentPage::jumpToPage(int page)
{
    QPdfPageNavigator *navigator = m_view->pageNavigator();
    navigator->jump(page, QPointF(0, 0), navigator->currentZoom());
}

void DocumentPage::on_schematicHomeBtn_clicked()
{
    m_view->verticalScrollBar()->setValue(0);
}

void DocumentPage::on_prevPageBtn_clicked()
{
    jumpToPage(shownPage() - 1);
}

void DocumentPage::on_nextPageBtn_clicked()
{
    jumpToPage(shownPage() + 1);
}

void DocumentPage::on_adaptWidthBtn_clicked()
{
    m_view->zoomFitWidth();
}

void DocumentPage::on_defaultSizeBtn_clicked()
{
    m_view->zoomActualSize();
}

void DocumentPage::on_zoomOutBtn_clicked()
{
    m_view->zoomEnlarge();
}

void DocumentPage::on_zoomInBtn_clicked()
{
    m_view->zoomReduce();
}

void DocumentPage::on_currentPageLineEdit_editingFinished()
{
    const int count = m_view->document() ? m_view->document()->pageCount() : 0;
    int page = m_currentPageLineEdit->text().toInt();
    if (count == 0 || page < 1)
        return;
    if (page > count) {
        page = count;
        m_currentPageLineEdit->setText(QString::number(page));
    }
    jumpToPage(page - 1);
}

void DocumentPage::on_closeBtn_clicked()
{
    m_pdfBoxLeftWidget->hide();
}

void DocumentPage::on_searchResultTreeWidget_itemClicked(QTreeWidgetItem *item, int column)
{
    const QVariant data = item->data(column, Qt::UserRole);
    const int i = data.toInt();
    // Bookmark rows hold pages, not hits; they answer their own click.
    if (isResultRow(item) && i >= 0 && i < m_view->searchItems.size())
        m_view->locateSearchItem(m_view->searchItems[i]);
}

void DocumentPage::on_searchLineEdit_textChanged(const QString &text)
{
    if (text.isEmpty())
        m_pdfBoxLeftWidget->hide();
}

void DocumentPage::on_searchBtn_clicked()
{
    const QString text = m_searchLineEdit->text();
    if (text.isEmpty())
        return;
    showResultPanel();
    pdfSearchTextSlots(text, true);
}
