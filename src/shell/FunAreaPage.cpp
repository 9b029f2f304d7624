#include "shell/FunAreaPage.h"

#include "core/Preferences.h"
#include "core/ShowModes.h"
#include "core/SystemUtilities.h"
#include "core/WindowState.h"
#include "core/base/Log.h"
#include "datafiles/DrawingInfo.h"
#include "schematic/pages/FunAreaSchematicPage.h"
#include "shell/FunctionPages.h"
#include "shell/dialogs/CustomisationDialogs.h"
#include "widgets/FunArea.h"
#include "widgets/ScrollArea.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"

#include <QEvent>
#include <QIcon>
#include <QLayout>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The stack's page at start, before any button is chosen.
constexpr int FirstPageShown = FunFullWordBank;

QString hideIcon(bool shown)
{
    return themedPicture(shown ? QStringLiteral(":/imgs/fun_area_page/fun_area_btn_group_hide_icon%1.png")
                               : QStringLiteral(":/imgs/fun_area_page/fun_area_btn_group_show_icon%1.png"));
}

} // namespace

FunAreaPage::FunAreaPage(int drawingIndex, QWidget *parent) : QWidget(parent), m_drawingIndex(drawingIndex)
{
    buildForm();
    m_buttonArea->setType(ScrollArea::Vertical);
    // The column is taller than the body at the default window size: its bar shows that more lies below.
    m_buttonArea->setOverlayAlwaysShown(true);
    updateBtnGroupVisibility();
    refreshFunAreaShowState();
}

FunAreaPage::~FunAreaPage()
{
    const FunctionTrace trace(QStringLiteral("FunAreaPage::~FunAreaPage"));
    qDebug() << "before FunAreaPage";
    qDebug() << "after FunAreaPage";
}

void FunAreaPage::buildForm()
{
    setObjectName(QStringLiteral("FunAreaPage"));
    resize(904, 1023);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout_2"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("funAreaStackedWidget"));
    connect(m_stack, &QStackedWidget::currentChanged, this, &FunAreaPage::sizePagesByCurrent);
    connect(m_stack, &QStackedWidget::currentChanged, this, &FunAreaPage::notePageWidth, Qt::QueuedConnection);
    // A page wider or taller than the room the window leaves it scrolls: the area never grows past the
    // window's least size, and every control of the page stays within reach.
    m_pageArea = new ScrollArea(this);
    m_pageArea->setObjectName(QStringLiteral("funAreaPageScrollArea"));
    m_pageArea->setFrameShape(QFrame::NoFrame);
    m_pageArea->setWidgetResizable(true);
    m_pageArea->setMinimumWidth(PageLeastWidth);
    m_pageArea->setWidget(m_stack);
    // The pages stand on the function area's own ground, as they did before they scrolled: the area makes the
    // widget it scrolls fill its background, with the palette's light window colour in the dark theme too.
    m_stack->setAutoFillBackground(false);
    m_pageArea->viewport()->setAutoFillBackground(false);
    m_stack->installEventFilter(this);
    m_pageArea->installEventFilter(this);
    layout->addWidget(m_pageArea);

    m_rightToolWidget = new QWidget(this);
    m_rightToolWidget->setObjectName(QStringLiteral("rightToolWidget"));
    m_rightToolWidget->setFixedWidth(60);
    auto *column = new QVBoxLayout(m_rightToolWidget);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(1, 0, 0, 0);
    m_hideButton = new QPushButton(m_rightToolWidget);
    m_hideButton->setObjectName(QStringLiteral("hideBtnGroupBtn"));
    m_hideButton->setMinimumHeight(33);
    m_hideButton->setCursor(Qt::PointingHandCursor);
    m_hideButton->setFocusPolicy(Qt::NoFocus);
    m_hideButton->setCheckable(true);
    m_hideButton->setIcon(
        QIcon(funAreaPicture(QStringLiteral(":/imgs/fun_area_page/fun_area_btn_group_show_icon.png"))));
    m_hideButton->setIconSize(QSize(24, 24));
    connect(m_hideButton, &QPushButton::clicked, this, &FunAreaPage::hideBtnGroupBtnSlot);
    column->addWidget(m_hideButton);

    m_buttonArea = new ScrollArea(m_rightToolWidget);
    m_buttonArea->setObjectName(QStringLiteral("funAreaBtnGroupScrollArea"));
    m_buttonArea->setFrameShape(QFrame::NoFrame);
    m_buttonArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_buttonArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_buttonArea->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("funAreaBtnGroupContents"));
    contents->setGeometry(0, 0, 59, 1235);
    // In the area before the buttons are, so that they take the window's style once, as they are made.
    m_buttonArea->setWidget(contents);
    auto *contentsLayout = new QHBoxLayout(contents);
    contentsLayout->setSpacing(0);
    // The area's scroll bar lies over its right 5 pixels; the captions stay clear of it.
    contentsLayout->setContentsMargins(0, 0, 5, 0);
    auto *group = new QWidget(contents);
    group->setObjectName(QStringLiteral("funAreaBtnGroup"));
    // The captions' look, taken once by the column for all its buttons.
    group->setStyleSheet(PushButton::funAreaCaptionRules());
    auto *buttons = new QVBoxLayout(group);
    buttons->setObjectName(QStringLiteral("verticalLayout_2"));
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, 0, 0);
    for (int index = 0; index <= FunCustomisation; ++index) {
        const FunAreaEntry *entry = funAreaEntry(index);
        auto *button = new PushButton(group);
        button->setObjectName(QString::fromLatin1(entry->buttonName));
        button->setMinimumHeight(ButtonLeastHeight);
        button->setIconSize(QSize(30, 30));
        button->setCheckable(true);
        button->setType(PushButton::FunAreaButton, funAreaIcon(index, false), tr(entry->caption));
        buttons->addWidget(button);
        if (index == FunCustomisation) {
            m_customisationButton = button;
            connect(button, &QPushButton::clicked, this, &FunAreaPage::openCustomisation);
        } else {
            m_buttonToIndex.insert(button, index);
            m_indexToButton.insert(index, button);
            connect(
                button, &QPushButton::clicked, this, [this, index](bool checked) { functionClicked(index, checked); });
        }
    }
    buttons->addStretch();
    contentsLayout->addWidget(group);
    column->addWidget(m_buttonArea);
    m_buttonGroup = group;
    // A new height of the column, or buttons switched on or off: the buttons are fitted to it again.
    m_buttonArea->installEventFilter(this);
    group->installEventFilter(this);
    m_buttonArea->viewport()->installEventFilter(this);
    layout->addWidget(m_rightToolWidget);
}

// The stack's places of the pages are made when a page is first to show, or asked for: an area that opens
// collapsed has none to style or lay out. Each stands in for its page until the page is first shown.
void FunAreaPage::makePagePlaces()
{
    if (m_stack->count() > 0)
        return;
    {
        const QSignalBlocker quiet(m_stack);
        for (int index = 0; index < FunAreaButtonCount; ++index) {
            const FunctionPageRow *row = functionPageRow(index);
            QWidget *page = nullptr;
            if (row->deferred) {
                auto *deferred = new DeferredFunctionPage(index, m_stack);
                connect(deferred, &DeferredFunctionPage::made, this,
                    [this, index](QWidget *made) { pageIsMade(index, made); });
                page = deferred;
            } else {
                page = row->make();
            }
            // A page not yet made leaves its name to the page, which the style sheet and the top bar look for.
            if (!row->deferred)
                page->setObjectName(QString::fromLatin1(funAreaEntry(index)->pageObjectName));
            m_stack->addWidget(page);
        }
        m_stack->setCurrentIndex(FirstPageShown);
    }
    sizePagesByCurrent(m_stack->currentIndex());
    bindPages();
}

// Only the page shown may widen the function area: a hidden page's minimum width would squeeze the board.
void FunAreaPage::sizePagesByCurrent(int current)
{
    for (int index = 0; index < m_stack->count(); ++index) {
        const auto policy = index == current ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        m_stack->widget(index)->setSizePolicy(policy, policy);
    }
}

void FunAreaPage::bindPages()
{
    for (const int index : functionPageBindingOrder()) {
        QWidget *widget = m_stack->widget(index);
        if (auto *deferred = qobject_cast<DeferredFunctionPage *>(widget)) {
            deferred->setIndex(m_drawingIndex);
            continue;
        }
        if (auto *bound = dynamic_cast<FunctionPage *>(widget))
            bound->setIndex(m_drawingIndex);
    }
}

void FunAreaPage::pageIsMade(int index, QWidget *page)
{
    if (index == FunSchematic) {
        if (auto *schematic = qobject_cast<FunAreaSchematicPage *>(page))
            schematic->loadData(m_drawingIndex);
    }
    emit pageMade(index, page);
    const QList<Kept> kept = m_kept.take(index);
    for (const Kept &sending : kept)
        sending.handOver(page);
}

void FunAreaPage::keep(int index, int delivery, std::function<void(QWidget *)> handOver)
{
    QList<Kept> &kept = m_kept[index];
    kept.removeIf([delivery](const Kept &sending) { return sending.delivery == delivery; });
    kept.append({delivery, std::move(handOver)});
}

QWidget *FunAreaPage::madePage(int index)
{
    makePagePlaces();
    if (auto *deferred = qobject_cast<DeferredFunctionPage *>(m_stack->widget(index)))
        return deferred->make();
    return m_stack->widget(index);
}

QWidget *FunAreaPage::page(int index) const
{
    QWidget *widget = m_stack->widget(index);
    if (auto *deferred = qobject_cast<DeferredFunctionPage *>(widget))
        return deferred->page();
    return widget;
}

FunAreaSchematicPage *FunAreaPage::schematicPage() const
{
    return qobject_cast<FunAreaSchematicPage *>(page(FunSchematic));
}

PushButton *FunAreaPage::button(int index) const
{
    return index == FunCustomisation ? m_customisationButton : qobject_cast<PushButton *>(m_indexToButton.value(index));
}

void FunAreaPage::refreshLook(QAbstractButton *button)
{
    if (auto *pushButton = qobject_cast<PushButton *>(button))
        pushButton->updateFunAreaBtnState(m_buttonToIndex.value(button, 0));
}

void FunAreaPage::setHideIcon(bool shown)
{
    m_hideButton->setIcon(QIcon(funAreaPicture(hideIcon(shown))));
}

void FunAreaPage::functionClicked(int index, bool checked)
{
    const FunAreaEntry *entry = funAreaEntry(index);
    if (m_drawingIndex >= 0 && size_t(m_drawingIndex) < CKolFunction::nodeInfos.size())
        CKolFunction::nodeInfos[size_t(m_drawingIndex)].currentFunButton = QString::fromLatin1(entry->buttonName);
    setCurrentFunAreaPageName(QString::fromLatin1(entry->pageName));
    btnGroupBtnClicked(checked, m_indexToButton.value(index));
    if (functionPageRow(index)->handlesShow) {
        if (auto *handler = dynamic_cast<FunctionPage *>(page(index)))
            handler->showHandle(checked);
    }
}

void FunAreaPage::on_AIQuestionAnswerBtn_clicked(bool checked)
{
    functionClicked(FunAIQuestions, checked);
}

void FunAreaPage::btnGroupBtnClicked(bool checked, QAbstractButton *button)
{
    if (checked) {
        if (button != m_currentButton) {
            if (m_currentButton) {
                const QSignalBlocker blocker(m_currentButton);
                m_currentButton->setChecked(false);
                refreshLook(m_currentButton);
            }
            m_currentButton = button;
        }
        CKolFunction::nextFunAreaShowMode(ShowModeRequest::FunctionChosen, g_funAreaShowMode, g_funAreaLastShowMode);
        setHideIcon(true);
        makePagePlaces();
        const int index = m_buttonToIndex.value(m_currentButton, 0);
        if (index >= 0 && index < m_stack->count())
            m_stack->setCurrentIndex(index);
        m_pageArea->show();
        refreshLook(m_currentButton);
    } else {
        CKolFunction::nextFunAreaShowMode(ShowModeRequest::FunctionDismissed, g_funAreaShowMode, g_funAreaLastShowMode);
        setHideIcon(false);
        m_pageArea->hide();
        if (auto *current = qobject_cast<PushButton *>(m_currentButton)) {
            refreshLook(current);
            // The chosen function's caption stays lit while the area is collapsed.
            if (current->textLabel())
                current->restyleCaption(true);
        }
    }
    CKolFunction::applyFunAreaShowMode();
}

void FunAreaPage::refreshFunAreaShowState()
{
    if (g_funAreaShowMode == 0) {
        if (m_currentButton) {
            m_currentButton->setChecked(false);
            refreshLook(m_currentButton);
        }
        setHideIcon(false);
        m_pageArea->hide();
        return;
    }
    if (g_funAreaShowMode != 1 && g_funAreaShowMode != 2)
        return;
    if (!m_currentButton)
        m_currentButton
            = m_indexToButton.value(g_funAreaBtnShown.value(FunFaultLocation) ? FunFaultLocation : FunSchematic);
    m_currentButton->setChecked(true);
    refreshLook(m_currentButton);
    setHideIcon(true);
    // The page first, so that showing the stack makes no page that is not shown.
    makePagePlaces();
    m_stack->setCurrentIndex(m_buttonToIndex.value(m_currentButton, 0));
    m_pageArea->show();
}

int FunAreaPage::pageWidth() const
{
    QWidget *page = m_stack->currentWidget();
    if (!page)
        return 0;
    const QSize least = page->minimumSize();
    const int pageLeast = least.width() > 0 ? least.width() : page->minimumSizeHint().width();
    return std::max(PageLeastWidth, pageLeast) + m_rightToolWidget->width();
}

void FunAreaPage::notePageWidth()
{
    if (!m_pageArea->isVisible())
        return;
    const int width = pageWidth();
    if (width == m_notedPageWidth)
        return;
    m_notedPageWidth = width;
    emit pageWidthChanged(width);
}

bool FunAreaPage::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_buttonArea && event->type() == QEvent::Resize)
        || (watched == m_buttonGroup && event->type() == QEvent::LayoutRequest)) {
        fitButtonColumn();
        if (event->type() == QEvent::Resize)
            QMetaObject::invokeMethod(this, &FunAreaPage::keepChosenButtonInView, Qt::QueuedConnection);
    }
    // A notch of the wheel moves the column by one button, both ways, whatever button the pointer is over.
    if (m_buttonArea && watched == m_buttonArea->viewport() && event->type() == QEvent::Wheel) {
        m_wheelRest += static_cast<QWheelEvent *>(event)->angleDelta().y();
        const int notches = m_wheelRest / QWheelEvent::DefaultDeltasPerStep;
        m_wheelRest -= notches * QWheelEvent::DefaultDeltasPerStep;
        QScrollBar *bar = m_buttonArea->verticalScrollBar();
        bar->setValue(bar->value() - notches * bar->singleStep());
        event->accept();
        return true;
    }
    // A page that grows, one made at its first show, or the pages shown again: the window learns how wide the
    // page is whole.
    if ((watched == m_stack && event->type() == QEvent::LayoutRequest)
        || (watched == m_pageArea && event->type() == QEvent::Show)) {
        if (event->type() == QEvent::Show)
            m_notedPageWidth = -1;
        QMetaObject::invokeMethod(this, &FunAreaPage::notePageWidth, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void FunAreaPage::fitButtonColumn()
{
    // Each button as high as its icon and caption need, and at least the least height; the column's stops are
    // then the rows of the tallest.
    QList<QWidget *> shown;
    int needed = ButtonLeastHeight;
    for (QWidget *button : m_buttonGroup->findChildren<PushButton *>(Qt::FindDirectChildrenOnly)) {
        if (!button->isVisibleTo(m_buttonGroup))
            continue;
        shown.append(button);
        if (QLayout *inner = button->layout()) {
            const int width = std::max(button->width(), inner->totalMinimumSize().width());
            needed = std::max(needed,
                inner->hasHeightForWidth() ? inner->totalHeightForWidth(width) : inner->totalMinimumSize().height());
        }
    }
    const int room = m_buttonArea->height();
    int height = needed;
    int spare = 0;
    if (int(shown.size()) * needed > room) {
        const int whole = std::max(1, room / needed);
        height = room / whole;
        spare = room - whole * height;
    }
    // The few pixels that whole buttons leave stay below the view, so that its last button ends at its foot.
    m_buttonArea->setBottomReserve(spare);
    m_buttonArea->verticalScrollBar()->setSingleStep(height);
    for (QWidget *button : std::as_const(shown))
        button->setMinimumHeight(height);
}

// A shorter column keeps the chosen function's button in view, scrolled by whole buttons.
void FunAreaPage::keepChosenButtonInView()
{
    QAbstractButton *chosen = nullptr;
    for (QAbstractButton *button : std::as_const(m_indexToButton)) {
        if (button->isChecked() && button->isVisibleTo(m_buttonGroup))
            chosen = button;
    }
    if (!chosen)
        return;
    // The buttons' new heights, their new places and the contents' new size first, so that the view scrolls to where
    // the button now is: a second shortening in a row finds the places of the first still standing.
    m_buttonGroup->layout()->activate();
    m_buttonArea->widget()->layout()->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    m_buttonArea->ensureWidgetVisible(chosen, 0, 0);
}

void FunAreaPage::updateBtnGroupVisibility()
{
    // Only a button whose state changes is shown or hidden: a new column's buttons show with it, styled and laid
    // out once at their size in the column rather than first at a widget's size before it is placed.
    for (int index = 0; index < g_funAreaBtnShown.size(); ++index) {
        QAbstractButton *button = m_indexToButton.value(index);
        if (button && button->isHidden() == g_funAreaBtnShown.at(index))
            button->setVisible(g_funAreaBtnShown.at(index));
    }
    if (QAbstractButton *button = m_indexToButton.value(FunDigitalDetection))
        button->hide();
}

void FunAreaPage::hideBtnGroupBtnSlot()
{
    CKolFunction::changeFunAreaShowMode(ShowModeRequest::HideButton);
    if (g_currentFunAreaPage != this)
        refreshFunAreaShowState();
}

void FunAreaPage::showCommunityPage()
{
    if (m_drawingIndex >= 0 && size_t(m_drawingIndex) < CKolFunction::nodeInfos.size())
        CKolFunction::nodeInfos[size_t(m_drawingIndex)].currentFunButton = QStringLiteral("communityBtn");
    setCurrentFunAreaPageName(QStringLiteral("communityPage"));
    btnGroupBtnClicked(true, m_indexToButton.value(FunRepairCommunity));
}

void FunAreaPage::openCustomisation()
{
    m_customisationButton->updateFunAreaBtnState(FunCustomisation);
    CustomisationDialog *dialog = CustomisationDialog::create();
    dialog->setWindowModality(Qt::WindowModal);
    // Only this area's buttons change at once; the others take the list when they are next shown.
    connect(dialog, &CustomisationDialog::showOrHideBtnSignal, this, [this](int index, bool checked) {
        if (index < 0 || index >= g_funAreaBtnShown.size())
            return;
        g_funAreaBtnShown[index] = checked;
        if (QAbstractButton *button = m_indexToButton.value(index))
            button->setVisible(checked);
    });
    connect(dialog, &QDialog::rejected, this, &FunAreaPage::saveBtnGroupState);
    dialog->show();
}

void FunAreaPage::saveBtnGroupState()
{
    m_customisationButton->setChecked(false);
    m_customisationButton->updateFunAreaBtnState(FunCustomisation);
    QVariantList stored;
    for (const bool shown : std::as_const(g_funAreaBtnShown))
        stored << QVariant(shown);
    QSettings().setValue(QStringLiteral("funAreaBtnGroupState"), stored);
}
