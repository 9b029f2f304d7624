#include "schematic/window/PdfOrImgShowWindow.h"

#include "core/Edition.h"
#include "core/Preferences.h"
#include "core/ReferenceTables.h"
#include "datafiles/DrawingInfo.h"
#include "schematic/pages/LayoutPage.h"
#include "widgets/ScrollArea.h"
#include "widgets/Theme.h"
#include "widgets/buttons/TabButton.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTimer>

PdfOrImgShowWindow *g_documentWindow = nullptr;

PdfOrImgShowWindow *documentWindow()
{
    if (!g_documentWindow)
        g_documentWindow = new PdfOrImgShowWindow;
    return g_documentWindow;
}

namespace {

constexpr int TabMargin = 50;

const char *helpTitle(int type)
{
    switch (type) {
    case PdfOrImgShowWindow::UartHelp:
        return QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "UART使用帮助");
    case PdfOrImgShowWindow::UartLog:
        return QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "UART日志");
    case PdfOrImgShowWindow::CurrentAnalysisHelp:
        return QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "电流分析使用帮助");
    case PdfOrImgShowWindow::ResistanceAnalysisHelp:
        return QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "阻值分析使用帮助");
    case PdfOrImgShowWindow::SignalDetectionHelp:
        return QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "信号检测使用帮助");
    default:
        return nullptr;
    }
}

} // namespace

PdfOrImgShowWindow::PdfOrImgShowWindow(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::Window);
    setObjectName(QStringLiteral("PdfOrImgShowWindow"));
    resize(1000, 800);
    setStyleSheet(
        QStringLiteral(
            "QScrollBar:horizontal { background: transparent; height: 6px; }"
            "QScrollBar::handle:horizontal { background: rgba(255, 255, 255, 100); border-radius: 3px; min-width: "
            "18px; }"
            "QScrollBar::handle:horizontal:hover { background: rgba(255, 255, 255, 200); }"
            "QScrollBar::sub-page:horizontal, QScrollBar::add-page:horizontal { background: transparent; }"
            "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { background: transparent; width: 0px; }"
            "QScrollBar::left-arrow:horizontal, QScrollBar::right-arrow:horizontal { background: transparent; }")
        // In the dark theme the documents' tool bars take the window's dark ground, as the tab row does, so that
        // their light page number and page count show.
        + (g_darkTheme ? QStringLiteral("#schematicToolBarContents { background-color: rgb(27, 27, 32); }"
                                        "#schematicToolBarContents QLabel { color: white; }")
                       : QString()));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_scrollArea = new ScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setFixedHeight(30);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setWidgetResizable(true);
    m_scrollContents = new QWidget;
    m_scrollContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_scrollContents->setGeometry(0, 0, 1000, 30);
    m_scrollContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents { background-color: rgb(27, 27, 32); }"));
    auto *contentsLayout = new QHBoxLayout(m_scrollContents);
    contentsLayout->setObjectName(QStringLiteral("horizontalLayout"));
    contentsLayout->setSpacing(0);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    m_tabBar = new QWidget(m_scrollContents);
    m_tabBar->setObjectName(QStringLiteral("tabBar"));
    contentsLayout->addWidget(m_tabBar);
    m_scrollArea->setWidget(m_scrollContents);
    layout->addWidget(m_scrollArea);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_stack->setStyleSheet(QStringLiteral("QStackedWidget { border-top: 1px solid %1; }").arg(accentInk()));
    layout->addWidget(m_stack);

    m_scrollArea->setType(ScrollArea::Horizontal);
    m_tabLayout = new QHBoxLayout(m_tabBar);
    m_tabLayout->setSpacing(6);
    m_tabLayout->setContentsMargins(0, 0, 0, 0);
    m_tabLayout->addStretch();
}

PdfOrImgShowWindow::~PdfOrImgShowWindow()
{
    if (g_documentWindow == this)
        g_documentWindow = nullptr;
}

QList<TabButton *> PdfOrImgShowWindow::tabButtons() const
{
    QList<TabButton *> tabs;
    for (int i = 0; i < m_tabLayout->count(); ++i) {
        if (auto *tab = qobject_cast<TabButton *>(m_tabLayout->itemAt(i)->widget()))
            tabs.append(tab);
    }
    return tabs;
}

void PdfOrImgShowWindow::present()
{
    if (isHidden())
        show();
    else if (isMinimized())
        windowState() == Qt::WindowMinimized ? showNormal() : showMaximized();
    raise();
    activateWindow();
}

void PdfOrImgShowWindow::addTab(const QString &title, TabKey key)
{
    m_titles.append(title);
    m_keys.append(key);
    m_currentTab = m_tabLayout->count() - 1; // the stretch closes the row
    auto *tab = new TabButton(m_currentTab, m_tabBar);
    tab->initHosted(title, true, m_stack);
    m_tabLayout->insertWidget(m_currentTab, tab);
    connect(tab, &QPushButton::clicked, this, &PdfOrImgShowWindow::doTabBtnClicked);
    connect(tab, &TabButton::signal_CloseBtn, this, [this, tab] { closeTab(tab); });
    QTimer::singleShot(0, this, [this, tab] {
        m_scrollContents->adjustSize();
        scrollToTab(tab);
    });
}

void PdfOrImgShowWindow::addPage(QWidget *page)
{
    m_stack->addWidget(page);
    m_stack->setCurrentWidget(page);
}

void PdfOrImgShowWindow::closeTab(TabButton *tab)
{
    const int i = tab->pageNo();
    m_titles.removeAt(i);
    m_keys.removeAt(i);
    tab->removeTab();
    m_currentTab = m_stack->currentIndex();
    if (m_titles.isEmpty())
        close();
}

void PdfOrImgShowWindow::scrollToTab(TabButton *tab)
{
    m_scrollArea->ensureWidgetVisible(tab, TabMargin, TabMargin);
}

void PdfOrImgShowWindow::doTabBtnClicked()
{
    auto *tab = qobject_cast<TabButton *>(sender());
    if (!tab)
        return;
    scrollToTab(tab);
    if (tab->pageNo() == m_currentTab) {
        tab->setChecked(true);
        return;
    }
    m_currentTab = tab->pageNo();
    m_stack->setCurrentIndex(m_currentTab);
}

void PdfOrImgShowWindow::switchTo(int index)
{
    if (index == m_currentTab)
        return;
    m_currentTab = index;
    for (TabButton *tab : tabButtons()) {
        if (tab->pageNo() == index)
            tab->setChecked(true);
    }
    m_stack->setCurrentIndex(index);
}

void PdfOrImgShowWindow::showHelp(int type)
{
    const char *title = helpTitle(type);
    if (!title)
        return;
    const int open = int(m_keys.indexOf(TabKey {TabKind::Help, type}));
    if (open >= 0) {
        // As a click on its tab: it comes into view and is shown.
        if (TabButton *tab = tabButtons().value(open))
            scrollToTab(tab);
        switchTo(open);
        return;
    }
    addTab(tr(title), TabKey {TabKind::Help, type});
    addHelpPage(type);
}

void PdfOrImgShowWindow::addHelpPage(int type)
{
    auto *page = new QWidget;
    page->setContentsMargins(0, 0, 0, 0);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *editor = new QPlainTextEdit(page);
    layout->addWidget(editor);
    editor->appendPlainText(helpText(type));
    addPage(page);
}

void PdfOrImgShowWindow::uartDataSlots(const QString &uartData, bool clearFlag)
{
    showHelp(UartLog);
    auto *editor = m_stack->currentWidget()->findChild<QPlainTextEdit *>(QString(), Qt::FindDirectChildrenOnly);
    if (!editor)
        return;
    if (clearFlag)
        editor->clear();
    QTextCursor cursor(editor->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(uartData);
    editor->setTextCursor(cursor);
}

void PdfOrImgShowWindow::openReferenceTab(int index)
{
    if (index < 0 || index >= g_currentReferenceImages.size())
        return;
    const int open = int(m_keys.indexOf(TabKey {TabKind::Reference, index}));
    if (open >= 0) {
        switchTo(open);
        return;
    }
    const ReferenceImageEntry &entry = g_currentReferenceImages[index];
    addTab(entry.title, TabKey {TabKind::Reference, index});
    addPage(new LayoutPage(entry.image));
}

void PdfOrImgShowWindow::openDrawingTab(int drawingIndex)
{
    if (drawingIndex == -1) {
        // No part of the program opens a general tab; one that is open is shown.
        const int open = int(m_titles.indexOf(tr("通用窗口")));
        if (open >= 0)
            switchTo(open);
        return;
    }
    if (drawingIndex < 0 || size_t(drawingIndex) >= CKolFunction::nodeInfos.size())
        return;
    // Drawings are told apart by their number: two drawings may share a title, "未知名称" above all.
    const int open = int(m_keys.indexOf(TabKey {TabKind::Drawing, drawingIndex}));
    if (open >= 0) {
        switchTo(open);
        return;
    }
    addTab(CKolFunction::getLanName(CKolFunction::nodeInfos[size_t(drawingIndex)].nameKey),
        TabKey {TabKind::Drawing, drawingIndex});
    addPage(new LayoutPage(drawingIndex));
}

void PdfOrImgShowWindow::paintEvent(QPaintEvent *event)
{
    static_cast<void>(event);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(27, 27, 32));
}
