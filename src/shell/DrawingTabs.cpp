#include "account/DisclaimerDialog.h"
#include "account/SubmitFeedbackDialog.h"
#include "boardview/pages/JoinPage.h"
#include "boardview/pages/PcbPage.h"
#include "boardview/view/InteractiveView.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/ShowModes.h"
#include "core/SystemUtilities.h"
#include "core/base/Log.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/FaultRemark.h"
#include "knowledge/notes/FaultNotesAddDialog.h"
#include "pages/bootdetect/FunAreaBootUpDetectPage.h"
#include "pages/measure/FunAreaResisPreviewPage.h"
#include "pages/measure/FunAreaSignalDetectPage.h"
#include "pages/measure/SignalBoxLinks.h"
#include "platform/SystemMemory.h"
#include "schematic/pages/FunAreaSchematicPage.h"
#include "schematic/pages/LayoutImagePage.h"
#include "schematic/pages/LayoutPage.h"
#include "schematic/pdf/PdfView.h"
#include "server/updates/DataFileCheck.h"
#include "shell/CatalogueColumn.h"
#include "shell/DrawingKinds.h"
#include "shell/FunAreaPage.h"
#include "shell/MainWidget.h"
#include "shell/StartUp.h"
#include "shell/TopForm.h"
#include "shell/toolbar/HoveringToolBarNew.h"
#include "widgets/ScrollArea.h"
#include "widgets/buttons/TabButton.h"
#include "widgets/dialogs/MsgBox.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

// The drawing tabs: opening drawings and manual documents, switching, closing, and the Space key.

namespace {

constexpr int RecentlyUsedLength = 10;
constexpr int NewTabMargin = 10;
constexpr int SelectedTabMargin = 50;

DrawingInfo *drawingRecord(int index)
{
    return index >= 0 && size_t(index) < CKolFunction::nodeInfos.size() ? &CKolFunction::nodeInfos[size_t(index)]
                                                                        : nullptr;
}

} // namespace

int MainWidget::tabCount() const
{
    return m_tabBarLayout ? m_tabBarLayout->count() - 1 : 0;
}

TabButton *MainWidget::tab(int number) const
{
    for (int i = 0; i < tabCount(); ++i) {
        auto *button = qobject_cast<TabButton *>(m_tabBarLayout->itemAt(i)->widget());
        if (button && button->pageNo() == number)
            return button;
    }
    return nullptr;
}

FunAreaPage *MainWidget::funAreaPage(int number) const
{
    return number > 0 ? qobject_cast<FunAreaPage *>(m_bodyRightStack->widget(number - 1)) : nullptr;
}

QWidget *MainWidget::leftPage(int number) const
{
    return m_bodyLeftStack->widget(number);
}

QWidget *MainWidget::shownConnectionsPanel() const
{
    return m_currentTabIndex > 0 ? qobject_cast<JoinPage *>(m_joinStack->widget(m_currentTabIndex - 1)) : nullptr;
}

int MainWidget::tabOf(const OpenTab &key) const
{
    for (int i = 0; i < m_openTabs.size(); ++i) {
        const OpenTab &open = m_openTabs.at(i);
        if (key.manualTitle.isEmpty() ? open.drawing == key.drawing && open.manualTitle.isEmpty()
                                      : open.manualTitle == key.manualTitle)
            return i + 1;
    }
    return 0;
}

bool MainWidget::userMayOpenDrawings() const
{
    if (!CKolFunction::loginInfo.isLogin) {
        MsgBox::warning(tr("请先登录"));
        return false;
    }
    if (g_loggedInElsewhere) {
        MsgBox::warning(tr("该账号已在其他电脑上登录"));
        return false;
    }
    return true;
}

void MainWidget::on_contentsTreeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    qDebug() << "on_contentsTreeWidget_itemDoubleClicked";
    if (!item || column < 0 || !userMayOpenDrawings())
        return;
    const int number = item->data(column, CatalogueColumn::IndexRole).toInt();
    if (number == -1) {
        openCaseFolder(item, column);
        return;
    }
    const int type = item->data(column, CatalogueColumn::TypeRole).toInt();
    if (type == CatalogueColumn::ManualDocumentType) {
        doTreeItemDoubleClickedHelp(number, QString());
        return;
    }
    if (type != CatalogueColumn::DrawingType)
        return;
    rememberRecentlyUsed(number);
    doTreeItemDoubleClicked(number, QString());
}

void MainWidget::rememberRecentlyUsed(int index)
{
    g_recentlyUsed.removeOne(index);
    g_recentlyUsed.prepend(index);
    while (g_recentlyUsed.size() > RecentlyUsedLength)
        g_recentlyUsed.removeLast();
    CatalogueColumn::refreshRecentlyUsed(m_contentsTree);
}

// The repair-case item of a folder opens the community page of one of the folder's drawings: the one shown,
// else the first that has a tab, else the folder's first.
void MainWidget::openCaseFolder(QTreeWidgetItem *item, int column)
{
    QTreeWidgetItem *folder = item->parent();
    if (!folder || folder->childCount() == 0)
        return;
    const auto showCommunity = [this] {
        if (FunAreaPage *functions = funAreaPage(m_currentTabIndex))
            functions->showCommunityPage();
    };
    const auto openChild = [&](QTreeWidgetItem *child) {
        const int number = child->data(column, CatalogueColumn::IndexRole).toInt();
        if (number == -1)
            return;
        doTreeItemDoubleClicked(number, QString());
        showCommunity();
    };
    const auto childTitled = [&](const QString &text) -> QTreeWidgetItem * {
        for (int i = 0; i < folder->childCount(); ++i) {
            if (folder->child(i)->text(column) == text)
                return folder->child(i);
        }
        return nullptr;
    };
    if (m_bodyLeftStack->count() > 1) {
        if (TabButton *shown = tab(m_currentTabIndex); shown && m_currentTabIndex > 0 && childTitled(shown->text())) {
            showCommunity();
            return;
        }
        for (int number = 1; number < tabCount(); ++number) {
            if (QTreeWidgetItem *child = childTitled(tab(number)->text())) {
                openChild(child);
                return;
            }
        }
    }
    openChild(folder->child(0));
}

void MainWidget::on_searchTreeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    if (!item || column < 0 || item->data(column, CatalogueColumn::TypeRole).toInt() != CatalogueColumn::DrawingType)
        return;
    if (!userMayOpenDrawings())
        return;
    doTreeItemDoubleClicked(item->data(column, CatalogueColumn::IndexRole).toInt(), QString());
}

void MainWidget::partLocateSlot(int indexOfPCB, QString partName)
{
    const FunctionTrace trace(QStringLiteral("MainWidget::partLocateSlot"));
    if (userMayOpenDrawings())
        doTreeItemDoubleClicked(indexOfPCB, partName);
}

void MainWidget::addDrawingTab(const QString &title, bool closable)
{
    m_currentTabIndex = tabCount();
    auto *button = new TabButton(m_currentTabIndex, m_pcbTabBar);
    button->initHosted(title, closable, m_bodyLeftStack);
    m_tabBarLayout->insertWidget(m_currentTabIndex, button);
    connect(button, &QPushButton::clicked, this, &MainWidget::doTabBtnClicked);
    connect(button, &TabButton::signal_CloseBtn, this, [this, button] { closeDrawingTab(button); });
    QTimer::singleShot(0, this, [this, shown = QPointer<TabButton>(button)] {
        if (shown)
            scrollToTab(shown, NewTabMargin);
    });
}

void MainWidget::scrollToTab(TabButton *button, int margin)
{
    m_tabBarContents->adjustSize();
    m_tabBarScrollArea->ensureWidgetVisible(button, margin, 0);
}

void MainWidget::doTreeItemDoubleClicked(int index, const QString &partName)
{
    // A drawing's pages reach the supply themselves.
    setSupplyStationsEnabled(false);
    const FunctionTrace trace(QStringLiteral("MainWidget::doTreeItemDoubleClicked"));
    QString message;
    if (!CKolFunction::checkPCBdata(index, message)) {
        if (!message.isEmpty())
            MsgBox::warning(message);
        return;
    }
    DrawingInfo *record = drawingRecord(index);
    if (!record)
        return;
    if (!DrawingKinds::mayOpenExclusive(record->nameKey, CKolFunction::loginInfo.username)) {
        MsgBox::warning(tr("定制客户独享图纸"));
        return;
    }
    const OpenTab key {index, QString()};
    if (const int open = tabOf(key)) {
        if (open != m_currentTabIndex)
            selectOpenTab(open, partName);
        return;
    }
    m_openTabs.append(key);
    addDrawingTab(CKolFunction::getLanName(record->nameKey), true);
    // A board's pages are made in their stacks, so that each widget takes the window's style once, as it is made,
    // and not again as its page enters the window. A document's page is made apart: its children are made while
    // it is only its base, whose name the window's style does not know.
    auto *functions = new FunAreaPage(index, m_bodyRightStack);
    if (DrawingKinds::isDocument(record->nameKey)) {
        QWidget *left = nullptr;
        if (record->isPictureBoard) {
            auto *picture = new LayoutImagePage(index);
            // A picture board has the board view's menu too, and its dialogs.
            wireViewDialogs(picture->boardView());
            left = picture;
        } else {
            left = new LayoutPage(index);
        }
        addPages(left, functions, new QWidget);
        activateTab(m_currentTabIndex, TabRoad::Opened);
        return;
    }
    auto *board = new PcbPage(index, partName, m_bodyLeftStack);
    auto *connections = new JoinPage(index, m_joinStack);
    addPages(board, functions, connections);
    wireBoard(board->graphicsView(), functions);
    connect(connections, &JoinPage::addFaultRemarkSignal, board->graphicsView(), &InteractiveView::FaultRemarkAddSlots);
    connect(connections, &JoinPage::flylineVisibilityRequested, this, &MainWidget::setFlylineVisible);
    // A board that could not be read has nothing for the tool bar or a note to act on; a big one is known
    // to be so only once it is built.
    InteractiveView *view = board->graphicsView();
    const auto boardBuilt = [this, view, connections] {
        const bool readable = !view->boardUnreadable();
        connections->setNotesPossible(readable);
        if (g_currentBoardView == view)
            showFloatingToolBar(readable);
    };
    connect(view, &InteractiveView::boardBuilt, connections, boardBuilt);
    boardBuilt();
    activateTab(m_currentTabIndex, TabRoad::Opened);
    view->loadDataTask();
}

void MainWidget::doTreeItemDoubleClickedHelp(int index, const QString &partName)
{
    qDebug() << "MainWidget::doTreeItemDoubleClickedHelp";
    const FunctionTrace trace(QStringLiteral("MainWidget::doTreeItemDoubleClickedHelp"));
    if (index < 0 || size_t(index) >= g_manualDocuments.size())
        return;
    QString message;
    if (!CKolFunction::checkPCBdataHelp(index, message)) {
        if (!message.isEmpty())
            MsgBox::warning(message);
        return;
    }
    if (CKolFunction::loginInfo.agreementStatus == 0) {
        auto *disclaimer = new DisclaimerDialog(this);
        disclaimer->exec();
        disclaimer->deleteLater();
        if (CKolFunction::loginInfo.agreementStatus == 0)
            return;
    }
    const OpenTab key {-1, g_manualDocuments[size_t(index)].displayName};
    if (const int open = tabOf(key)) {
        if (open != m_currentTabIndex)
            selectOpenTab(open, partName);
        return;
    }
    QString failure;
    LayoutPage *manual = LayoutPage::openManual(index, failure);
    if (!manual) {
        MsgBox::warning(failure);
        return;
    }
    m_openTabs.append(key);
    addDrawingTab(key.manualTitle, true);
    // A manual's tab serves no drawing of the catalogue.
    addPages(manual, new FunAreaPage(-1), new QWidget);
    activateTab(m_currentTabIndex, TabRoad::Opened);
}

void MainWidget::selectOpenTab(int number, const QString &partName)
{
    activateTab(number, TabRoad::Opened);
    QTimer::singleShot(0, this, [this, shown = QPointer<TabButton>(tab(number))] {
        if (shown)
            scrollToTab(shown, SelectedTabMargin);
    });
    if (auto *board = qobject_cast<PcbPage *>(leftPage(number)); board && !partName.isEmpty())
        board->graphicsView()->locatePart(partName);
}

void MainWidget::addPages(QWidget *left, FunAreaPage *functions, QWidget *connections)
{
    m_bodyLeftStack->addWidget(left);
    m_bodyRightStack->addWidget(functions);
    m_joinStack->addWidget(connections);
    wireKnowledgePages(functions);
    connect(functions, &FunAreaPage::pageWidthChanged, this, [this, functions] {
        if (g_currentFunAreaPage == functions)
            fitFunctionPane();
    });
    // The signal page of every tab passes on the Space key, a manual's too.
    functions->whenMade<FunAreaSignalDetectPage>(FunSignalDetection, this, [this](FunAreaSignalDetectPage *signal) {
        connect(
            signal, &FunAreaSignalDetectPage::toggleFunAreaShowRequested, this, &MainWidget::toggleFunAreaShowState);
    });
    // The bus boxes' replies go to the signal page of the function area shown.
    SignalBoxLinks::setCurrentDrawingSource([] {
        const auto *shown = qobject_cast<FunAreaPage *>(g_currentFunAreaPage.data());
        return shown ? shown->drawingIndex() : -1;
    });
}

void MainWidget::wireBoard(InteractiveView *view, FunAreaPage *functions)
{
    connect(view, &InteractiveView::selectObjSignals, m_topForm, &TopForm::selectObjSlots);
    connect(view, &InteractiveView::pdfSearchTextSignals, m_topForm, &TopForm::pdfSearchTextSlots);
    connect(view, &InteractiveView::hideBtnGroupBtnSignals, functions, &FunAreaPage::hideBtnGroupBtnSlot);
    // The schematic is made at its first show too; the part searched and the pin located last meanwhile reach it
    // then, in the order in which the board sent them.
    functions->whenMade<FunAreaSchematicPage>(FunSchematic, view, [this, view](FunAreaSchematicPage *schematic) {
        PdfView *pdfView = schematic->pdfView();
        connect(pdfView, &PdfView::pdfViewMouseDClickSignal, this, &MainWidget::pdfViewMouseDClickSlot);
        connect(pdfView, &PdfView::pdfLocatePartNetSignals, view, &InteractiveView::LocatePartNetSlots);
        connect(pdfView, &PdfView::locatePartPinNetPdfViewToPcbViewSignals, view,
            &InteractiveView::locatePartPinNetPdfViewToPcbViewSlots);
        connect(pdfView, &PdfView::locatePartPinNetPdfViewToPcbViewSignals, schematic,
            &FunAreaSchematicPage::locatePartPinNetPdfViewToPcbViewSlots);
    });
    functions->deliver(
        FunSchematic, view, &InteractiveView::pdfSearchTextSignals, &FunAreaSchematicPage::pdfSearchTextSlots);
    functions->deliver<FunAreaSchematicPage>(
        FunSchematic, view, &InteractiveView::pdfAccuratePositioningPinSignals,
        [](FunAreaSchematicPage *schematic) { return schematic->pdfView(); }, &PdfView::pdfAccuratePositioningPinSlots);
    // The pages made later are wired as they are made; what the board tells them before is handed over then.
    functions->whenMade<FunAreaBootUpDetectPage>(FunBootUpDetection, view, [view](FunAreaBootUpDetectPage *bootUp) {
        connect(bootUp, &FunAreaBootUpDetectPage::locatePartPinNetPdfViewToPcbViewSignals, view,
            &InteractiveView::locatePartPinNetPdfViewToPcbViewSlots);
    });
    functions->deliver(
        FunBootUpDetection, view, &InteractiveView::selectObjSignals, &FunAreaBootUpDetectPage::selectObjSlots);
    wireViewDialogs(view);
    wireKnowledgeBoard(view, functions);
    using Resistance = FunAreaResisPreviewPage;
    functions->whenMade<Resistance>(FunResistanceAnalysis, view, [view](Resistance *resistance) {
        connect(resistance, &Resistance::locatePartPinNetPdfViewToPcbViewSignals, view,
            &InteractiveView::locatePartPinNetPdfViewToPcbViewSlots);
    });
    functions->deliver(FunResistanceAnalysis, view, &InteractiveView::ResistanceAnalysisDataSignals,
        &Resistance::loadResistanceAnalysisData);
    functions->deliver(
        FunResistanceAnalysis, view, &InteractiveView::pdfSearchTextSignals, &Resistance::pdfSearchTextSlots);
    functions->deliver(FunResistanceAnalysis, view, &InteractiveView::selectObjSignals, &Resistance::selectObjSlots);
}

// The dialogs that a board view's menu and double click ask for: problem feedback and a new fault note.
void MainWidget::wireViewDialogs(InteractiveView *view)
{
    connect(view, &InteractiveView::feedbackDialogRequested, this, [this](const QString &text) {
        SubmitFeedbackDialog dialog(-1, text, this);
        dialog.exec();
    });
    connect(
        view, &InteractiveView::faultNoteDialogRequested, this, [](int drawingIndex, FaultRemark *record, int *result) {
            const int shown = FaultNotesAddDialog::run(drawingIndex, *record);
            if (result)
                *result = shown == QDialog::Accepted ? 1 : 0;
        });
}

void MainWidget::doTabBtnClicked()
{
    auto *button = qobject_cast<TabButton *>(sender());
    if (!button)
        return;
    if (button->pageNo() == m_currentTabIndex) {
        button->setChecked(true);
        return;
    }
    const FunctionTrace trace(QStringLiteral("MainWidget::doTabBtnClicked"));
    activateTab(button->pageNo());
}

// Every way to a tab ends here, so that the pages shown, the globals that the top bar, the floating tool bar and
// the menus act on, and the top bar's drawing always describe the tab shown.
void MainWidget::activateTab(int number, TabRoad road)
{
    m_currentTabIndex = number;
    if (TabButton *button = tab(number))
        button->setChecked(true);
    m_bodyLeftStack->setCurrentIndex(number);
    m_spaceKey->setEnabled(number != 0);
    if (number == 0) {
        m_bodyRightWidget->hide();
        m_joinStack->hide();
        showFloatingToolBar(false);
        // The personal centre shows whatever the function area's mode hides on the drawing tabs.
        m_bodyLeftWidget->show();
        g_currentBoardView = nullptr;
        g_currentFunAreaPage = nullptr;
        m_topForm->setIndex(-1);
        m_topForm->setFlylineCheckState(false);
        qDebug() << -1;
        // A supply on the vehicle's bench is let go, by whatever road the personal centre came back.
        if (CKolFunction::getEdition() == CKolFunction::VehicleEdition)
            FunAreaBootUpDetectPage::closeSupplySerialPort();
        setSupplyStationsEnabled(true);
        return;
    }
    m_bodyRightStack->setCurrentIndex(number - 1);
    m_joinStack->setCurrentIndex(number - 1);
    m_bodyRightWidget->show();
    // A drawing opened or selected from the catalogue shows its connections panel only when it has one; a tab
    // switched to shows the pane, empty for a document, as leaving the catalogue panel does. While the pointer is
    // over the catalogue panel, as after a double-click in its tree, the pane waits until the pointer leaves: the
    // panel keeps its whole height, and the category column all its buttons.
    m_joinStack->setVisible(
        (road == TabRoad::Switched || shownConnectionsPanel() != nullptr) && !m_pcbContentsWidget->underMouse());
    auto *board = qobject_cast<PcbPage *>(leftPage(number));
    g_currentBoardView = board ? board->graphicsView() : nullptr;
    if (g_hoveringToolBar)
        g_hoveringToolBar->setBoardShown(g_currentBoardView != nullptr);
    FunAreaPage *functions = funAreaPage(number);
    g_currentFunAreaPage = functions;
    CKolFunction::applyFunAreaShowMode();
    if (!m_bodySplitSet) {
        // The first drawing shown divides the body, whatever the widest function page asks; from then on the
        // user's division stands.
        m_bodySplitSet = true;
        QTimer::singleShot(0, this, [this] {
            m_bodySplitter->setSizes({m_bodySplitter->width() - FirstFunctionAreaWidth, FirstFunctionAreaWidth});
            fitFunctionPane();
        });
    }
    functions->updateBtnGroupVisibility();
    functions->refreshFunAreaShowState();
    if (m_floatToolBarUnplaced)
        placeFloatingToolBar();
    showFloatingToolBar(!board || !board->graphicsView()->boardUnreadable());
    m_topForm->setIndex(functions->drawingIndex());
    const DrawingInfo *record = drawingRecord(functions->drawingIndex());
    updateFlylineCheckStates(record && record->flyLinesShown);
    qDebug() << functions->drawingIndex();
    setSupplyStationsEnabled(false);
}

void MainWidget::closeTab(int number)
{
    if (TabButton *button = tab(number); button && number > 0)
        closeDrawingTab(button);
}

void MainWidget::closeDrawingTab(TabButton *button)
{
    const FunctionTrace trace(QStringLiteral("TabButton::doCloseBtnClicked"));
    qDebug() << "doCloseBtnClicked";
    const int closing = button->pageNo();
    const int shown = m_bodyLeftStack->currentIndex();
    int next = shown > closing ? shown - 1 : shown;
    if (shown == closing)
        next = closing + 1 == m_bodyLeftStack->count() ? closing - 1 : closing;
    button->renumberFollowing();
    delete m_bodyLeftStack->widget(closing);
    delete m_bodyRightStack->widget(closing - 1);
    delete m_joinStack->widget(closing - 1);
    m_openTabs.removeAt(closing - 1);
    m_tabBarLayout->removeWidget(button);
    button->hide();
    button->deleteLater();
    activateTab(next);
    // A drawing's pages free tens of MB in many small blocks; the pages they leave empty go back now.
    CKolFunction::releaseFreeMemory();
}

void MainWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && m_currentTabIndex != 0)
        toggleFunAreaShowState();
}

namespace {

// A field where Space is typed as text keeps the key.
bool takesText(const QWidget *widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->isEditable();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return !spin->isReadOnly();
    return false;
}

} // namespace

void MainWidget::toggleFunAreaShowState()
{
    const QWidget *before = QApplication::focusWidget();
    CKolFunction::changeFunAreaShowMode(ShowModeRequest::SpaceKey);
    // A pane that the new mode hides hands the focus on along the chain; a text field that it lands in would
    // take the next Space.
    QWidget *after = QApplication::focusWidget();
    if (after != before && takesText(after) && isAncestorOf(after))
        setFocus(Qt::OtherFocusReason);
}

void MainWidget::pdfViewMouseDClickSlot()
{
    g_hoveringToolBar->on_rightFullBtn_clicked();
}
