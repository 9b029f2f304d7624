/*
 * Shows a PDF or a picture in a page and mirrors the PDF's bookmarks as a tree in the left panel.
 * Loading runs inside the constructors, so openManual builds a page first and then asks its view
 * whether anything was loaded. Bookmark rows and search hits share one tree, and the click handler
 * uses isResultRow to leave the hits alone.
 */
#include "schematic/pages/LayoutPage.h"

#include "core/Preferences.h"
#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/PlainFiles.h"
#include "schematic/pdf/LayOutView.h"
#include "widgets/ScrollArea.h"
#include "widgets/Theme.h"

#include <QDebug>
#include <QFile>
#include <QHeaderView>
#include <QPdfBookmarkModel>
#include <QPdfPageNavigator>
#include <QTreeWidget>

#include <memory>

namespace {

LayOutView *newView()
{
    auto *view = new LayOutView;
    view->setStyleSheet(
        QStringLiteral("QScrollBar::handle:vertical { background-color: rgba(0, 0, 0, 100); }\n"
                       "QScrollBar::handle:vertical:hover { background-color: rgba(0, 0, 0, 200); }\n\n"
                       "QScrollBar::handle:horizontal { background-color: rgba(0, 0, 0, 100); }\n"
                       "QScrollBar::handle:horizontal:hover { background-color: rgba(0, 0, 0, 200); }\n"));
    return view;
}

} // namespace

// The base is constructed before the members, so documentView() already returns the view made by
// newView() when the cast reads it.
LayoutPage::LayoutPage(int index, QWidget *parent)
    : DocumentPage(Form::Layout, newView(), parent), m_layOutView(static_cast<LayOutView *>(documentView()))
{
    setObjectName(QStringLiteral("LayoutPage"));
    resize(557, 491);
    setUpControls();
    m_toolBar->setStyleSheet(QStringLiteral(
        "QLineEdit { color: %1; background-color: transparent; border-radius: 3px; border: 1px solid %2; }")
                                 .arg(g_darkTheme ? QStringLiteral("white") : QStringLiteral("#333333"),
                                     g_darkTheme ? QStringLiteral("#0CDEFF") : accentInk()));
    m_searchResultTreeWidget->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(m_searchResultTreeWidget, &QTreeWidget::itemClicked, this, &LayoutPage::onTocItemClicked);
    giveResultPanelRoom();
    // Comes last because it fills the tree and the page controls prepared above.
    loadData(index);
}

LayoutPage::LayoutPage(const QString &filePath, QWidget *parent)
    : DocumentPage(Form::Layout, newView(), parent), m_layOutView(static_cast<LayOutView *>(documentView()))
{
    setObjectName(QStringLiteral("LayoutPage"));
    resize(557, 491);
    // A picture skips setUpControls and loadData, so m_bookmarks stays null and no bookmark rows
    // are added.
    m_layOutView->loadPicture(filePath);
}

// The returned page has no parent, so the caller takes ownership. On success failure is left as it
// was.
LayoutPage *LayoutPage::openManual(int position, QString &failure)
{
    // Position 3 becomes index -3, and 0 stays 0. The unique_ptr deletes the page when null is
    // returned.
    auto page = std::make_unique<LayoutPage>(-position);
    if (page->m_layOutView->isLoaded())
        return page.release();
    const bool listed = position >= 0 && size_t(position) < g_manualDocuments.size();
    const QString name = listed ? g_manualDocuments[size_t(position)].displayName : QString();
    const std::optional<QString> path = dataFilePath(name + QStringLiteral(".pdfx"));
    // The rename is tried only on an existing file; if it fails, the user gets the second message,
    // which does not claim the file was moved.
    if (path && QFile::exists(*path) && CKolFileRW::renameBadFile(*path, QStringLiteral("解密")))
        failure
            = tr("手册“%1”无法打开：文件无法解密，可能已损坏或没有下载完整。\n已将它移到一旁，请重新打开以再次下载。")
                  .arg(name);
    else
        failure = tr("手册“%1”无法打开：文件不存在或无法读取。请重新打开以再次下载。").arg(name);
    return nullptr;
}

LayoutPage::~LayoutPage()
{
    FunctionTrace trace(QStringLiteral("LayoutPage::~LayoutPage"));
}

void LayoutPage::loadData(int index)
{
    FunctionTrace trace(QStringLiteral("LayoutPage::loadData"));
    // Index 0 is a manual, hence the test for above 0 below. A failed load returns before the
    // bookmark model is created.
    if (!m_layOutView->loadData(index, false)) {
        // A manual that does not open is told by its caller, which has no page to show; a drawing's document
        // has its tab, where it says so in place of an empty view.
        if (index > 0 && size_t(index) < CKolFunction::nodeInfos.size())
            showFailure(tr("文档文件已损坏或无法读取。"));
        return;
    }
    showPageCount();
    m_bookmarks = new QPdfBookmarkModel(this);
    m_bookmarks->setDocument(m_layOutView->document());
    // Walks the top-level bookmarks until the first invalid index; each call adds its whole
    // subtree.
    for (int row = 0; m_bookmarks->index(row, 0).isValid(); ++row)
        addBookmarkItem(m_bookmarks->index(row, 0), nullptr);
}

void LayoutPage::addBookmarkItem(const QModelIndex &index, QTreeWidgetItem *parentRow)
{
    if (!index.isValid() || !index.model())
        return;
    const QString title = index.data(int(QPdfBookmarkModel::Role::Title)).toString();
    const int page = index.data(int(QPdfBookmarkModel::Role::Page)).toInt();
    qDebug().noquote() << title << "-----" << page;
    // The item's constructor appends it to its parent row or to the tree, which then owns it.
    QTreeWidgetItem *row = parentRow ? new QTreeWidgetItem(parentRow) : new QTreeWidgetItem(m_searchResultTreeWidget);
    if (!parentRow)
        row->setIcon(0, QIcon(themedPicture(QStringLiteral(":/imgs/contents_widget/folder_close_icon%1.png"))));
    row->setText(0, title);
    // onTocItemClicked reads this number back and passes it to the navigator unchanged.
    row->setData(0, Qt::UserRole, page);
    for (int child = 0; m_bookmarks->index(child, 0, index).isValid(); ++child)
        addBookmarkItem(m_bookmarks->index(child, 0, index), row);
}

void LayoutPage::onTocItemClicked(QTreeWidgetItem *item, int column)
{
    if (!item || isResultRow(item))
        return;
    // A row with children only folds or unfolds; the page stored in it is not visited.
    if (item->childCount() > 0) {
        item->setExpanded(!item->isExpanded());
        return;
    }
    const int page = item->data(column, Qt::UserRole).toInt();
    // Handing back the current zoom keeps the magnification across the jump.
    if (page >= 0)
        m_layOutView->pageNavigator()->jump(page, QPointF(0, 0), m_layOutView->pageNavigator()->currentZoom());
}
