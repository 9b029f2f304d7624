/*
 * Searches the drawings last listed in the catalogue tree and shows the hits in a second tree,
 * grouped by board code, board and repair case. Part locating is passed to the board view of the
 * current tab. The fly-line switch keeps the drawing's record, the global flag, the stored setting
 * and the check boxes in step.
 */
#include "boardview/pages/JoinPage.h"
#include "boardview/pages/PcbPage.h"
#include "boardview/view/InteractiveView.h"
#include "core/Preferences.h"
#include "datafiles/DrawingInfo.h"
#include "schematic/pages/DocumentPage.h"
#include "shell/CatalogueColumn.h"
#include "shell/DrawingKinds.h"
#include "shell/FunAreaPage.h"
#include "shell/MainWidget.h"
#include "shell/TopForm.h"

#include <QDebug>
#include <QHeaderView>
#include <QSettings>
#include <QStackedWidget>
#include <QTreeWidget>

// The catalogue search, part locating and the fly-line switch.

namespace {

struct Hit
{
    QString html;
    CatalogueColumn::ListedDrawing drawing;
};

// The label carries the hit count, so a group without hits still appears, with (0). Children get
// the same roles as catalogue items, from which the double-click handler opens the drawing.
QTreeWidgetItem *addGroup(QTreeWidget *tree, const QString &label, const QList<Hit> &hits)
{
    auto *group = new QTreeWidgetItem(tree);
    group->setText(0,
        QStringLiteral("<font color='%1'>%2</font>")
            .arg(g_darkTheme ? QStringLiteral("white") : QStringLiteral("black"),
                QStringLiteral("%1(%2)").arg(label).arg(hits.size())));
    for (const Hit &hit : hits) {
        auto *child = new QTreeWidgetItem(group);
        child->setText(0, hit.html);
        child->setData(0, CatalogueColumn::TypeRole, hit.drawing.type);
        child->setData(0, CatalogueColumn::IndexRole, hit.drawing.index);
    }
    return group;
}

} // namespace

void MainWidget::SearchSlots(QString strSearch)
{
    // An empty search returns to the first page of the stack; the old hits stay in the search tree
    // until the next search clears them.
    if (strSearch.isEmpty()) {
        m_contentsStack->setCurrentIndex(0);
        return;
    }
    m_searchTree->clear();
    m_contentsStack->setCurrentIndex(1);
    const QList<CatalogueColumn::ListedDrawing> drawings = CatalogueColumn::listedDrawings(m_contentsTree);
    qDebug().noquote() << "TreeNodes.size()=" << drawings.size();
    QList<Hit> codeHits;
    QList<Hit> boardHits;
    QList<Hit> caseHits;
    for (const CatalogueColumn::ListedDrawing &drawing : drawings) {
        // The index is tested for being negative before the cast, since -1 as size_t would be a
        // huge number.
        if (drawing.index < 0 || size_t(drawing.index) >= CKolFunction::nodeInfos.size())
            continue;
        const DrawingInfo &record = CKolFunction::nodeInfos[size_t(drawing.index)];
        // Only the text before the first '@' is searched, though the whole text is shown: "AB12@x"
        // is found by "b12" but not by "x". Without an '@' there is no code hit.
        const qsizetype at = record.boardCodeText.indexOf(QLatin1Char('@'));
        if (at >= 0 && record.boardCodeText.left(at).contains(strSearch, Qt::CaseInsensitive))
            codeHits.append({highlightKeyword(strSearch, record.boardCodeText), drawing});
        // Independent of the code test, so one drawing can appear under its code and again under
        // its name.
        if (!drawing.name.contains(strSearch, Qt::CaseInsensitive))
            continue;
        (DrawingKinds::isRepairCase(record.nameKey) ? caseHits : boardHits)
            .append({highlightKeyword(strSearch, drawing.name), drawing});
    }
    QTreeWidgetItem *codes = addGroup(m_searchTree, tr("主板码"), codeHits);
    QTreeWidgetItem *boards = addGroup(m_searchTree, tr("主板"), boardHits);
    QTreeWidgetItem *cases = addGroup(m_searchTree, tr("案例"), caseHits);
    for (QTreeWidgetItem *group : {cases, boards, codes})
        group->setExpanded(true);
    m_searchTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void MainWidget::locatePartNet(const QString &text, bool isNet)
{
    // A document tab's left page is no PcbPage, so the cast gives null and the request is dropped.
    if (auto *board = qobject_cast<PcbPage *>(leftPage(m_currentTabIndex)))
        board->graphicsView()->LocatePartNetSlots(text, isNet);
}

void MainWidget::updateFlylineCheckStates(bool checked)
{
    m_topForm->setFlylineCheckState(checked);
    if (auto *panel = qobject_cast<JoinPage *>(shownConnectionsPanel()))
        panel->setFlylineCheckState(checked);
}

void MainWidget::setFlylineVisible(bool state)
{
    const FunAreaPage *functions = funAreaPage(m_currentTabIndex);
    const int drawing = functions ? functions->drawingIndex() : -1;
    // The personal centre (tab 0) and a manual's tab (drawing -1) have no fly lines, so the check
    // box is switched back off and nothing is stored.
    if (m_currentTabIndex <= 0 || drawing < 0 || size_t(drawing) >= CKolFunction::nodeInfos.size()) {
        m_topForm->setFlylineCheckState(false);
        return;
    }
    DrawingInfo &record = CKolFunction::nodeInfos[size_t(drawing)];
    // Kept per drawing because activateTab reads it back to set the check boxes when the tab is
    // shown again.
    record.flyLinesShown = state;
    g_showFlyLine = state;
    QSettings().setValue(QStringLiteral("isShowFlyLine"), state);
    if (record.view)
        record.view->viewport()->update();
    updateFlylineCheckStates(state);
}
