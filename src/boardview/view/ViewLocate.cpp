/*
 * Finds nets, parts and pads of the view's drawing by name, has the scene highlight them and
 * brings them into view. The list requests resolve names to items first, leave early when nothing
 * was found, then highlight and call highlightedFit. That fit measures the drawing's
 * highlightedItems, so it has to come after the highlighting. Requests for a single part or pad
 * zoom to the item's own rectangle instead and don't depend on that list. The queries at the end
 * read the drawing's record or the scene and change neither the selection nor the zoom.
 */
#include "boardview/items/BoardItems.h"
#include "boardview/items/BoardLook.h"
#include "boardview/scene/BoardNames.h"
#include "boardview/scene/BoardQueries.h"
#include "boardview/scene/DrawScene.h"
#include "boardview/view/InteractiveView.h"
#include "core/base/Log.h"
#include "datafiles/DrawingInfo.h"
#include "widgets/dialogs/MsgBox.h"

#include <QDebug>

void InteractiveView::stepFit(const QRectF &rect)
{
    zoomAll(rect);
}

void InteractiveView::highlightedFit()
{
    const DrawingInfo *d = drawing();
    if (!d)
        return;
    // Nothing to fit to (tracks alone, or no item at all): the view stays where it is.
    const QRectF rect = BoardQueries::itemsRect(d->highlightedItems);
    if (!rect.isNull())
        zoomAll(rect);
}

void InteractiveView::LocatePartNetSlots(QString objName, bool isNet)
{
    FunctionTrace trace(QStringLiteral("InteractiveView::LocatePartNetSlots while"));
    if (isNet) {
        // An unknown name gives -1, and netHasItems is the only check between that value and
        // highlightNet.
        const int net = netIndex(objName);
        if (!m_scene->netHasItems(net))
            return;
        m_scene->highlightNet(net);
        if (DrawingInfo *d = drawing())
            d->selectMode = 0;
        highlightedFit();
        return;
    }
    if (PartItem *part = m_scene->findPart(objName)) {
        // The zoom uses the part's own rectangle, so it can run before clickPartSlots changes the
        // selection.
        stepFit(part->sceneBoundingRect());
        clickPartSlots(part, objName, true);
    }
}

void InteractiveView::locatePartPinNetPdfViewToPcbViewSlots(QString name1, QString name2, int itype)
{
    // The ground net is never located.
    if (name1 == QLatin1String("GND") || name2 == QLatin1String("GND"))
        return;
    FunctionTrace trace(
        QStringLiteral("InteractiveView::locatePartPinNetPdfViewToPcbViewSlots while %1 %2").arg(name1, name2));
    // Past the ground check each request drops the flag, and only the pad case raises it again,
    // even when no pad is found.
    g_padFocus = false;
    // itype decides how the names are read: 0 takes name1 as a part, 1 looks up a pad by both
    // names, 2 takes name1 as a net. Other values locate nothing.
    switch (itype) {
    case 0:
        if (PartItem *part = m_scene->findPart(name1)) {
            stepFit(part->sceneBoundingRect());
            clickPartSlots(part, name1, true);
        }
        break;
    case 1: {
        TextPadItem *pad = m_scene->findPad(name1, name2);
        // This runs whether or not the pad was found, so a failed pad request still clears the
        // selection, while the part and net cases do nothing on a miss.
        clearSelection();
        g_padFocus = true;
        if (pad && BoardItemType::isPlainPad(pad->type())) {
            // The pad is marked by hand: the flag on the item and its entry in the drawing's list
            // go together.
            pad->highlighted = true;
            if (DrawingInfo *d = drawing())
                d->highlightedItems.append(pad);
            stepFit(pad->sceneBoundingRect());
        }
        break;
    }
    case 2: {
        const int net = netIndex(name1);
        if (m_scene->netHasItems(net)) {
            m_scene->highlightNet(net);
            highlightedFit();
        }
        break;
    }
    default:
        break;
    }
}

void InteractiveView::locateNets(QStringList nets)
{
    QList<int> found;
    for (const QString &name : std::as_const(nets)) {
        qDebug() << name;
        if (const int net = netIndex(name); m_scene->netHasItems(net))
            found.append(net);
    }
    // A name without items on the board leaves the view and its selection as they are.
    if (found.isEmpty())
        return;
    // One hit is enough to get here: for two names of which only the second has items, the old
    // selection goes and the second net is highlighted.
    clearSelection();
    m_scene->highlightNets(found);
    if (DrawingInfo *d = drawing())
        d->selectMode = 0;
    highlightedFit();
}

void InteractiveView::locateObjects(QStringList nets, QStringList parts, QStringList pins)
{
    // Clearing comes first here, so three empty lists, or names that match nothing, leave the
    // board without a selection.
    clearSelection();
    if (nets.isEmpty() && parts.isEmpty() && pins.isEmpty()) {
        qDebug() << "netNames.size()==0 && partNames.size()==0 && pinNames.size()==0";
        updateVisibleRect();
        return;
    }
    // Pads, parts and net items share one list, so a single highlight and a single fit cover them
    // all.
    QList<QGraphicsItem *> items;
    for (const QString &designator : std::as_const(pins)) {
        if (TextPadItem *pad = m_scene->findPadByDesignator(designator))
            items.append(pad);
    }
    foundParts(parts, items);
    QList<int> found;
    for (const QString &name : std::as_const(nets)) {
        if (const int net = netIndex(name); net >= 0)
            found.append(net);
    }
    m_scene->collectNetItems(found, items);
    if (items.isEmpty())
        return;
    m_scene->highlightItems(items);
    highlightedFit();
}

// Appends to found without emptying it and returns the names that had no part. With only R1 on the
// board, {R1, X9, R1} appends R1's item twice and returns {X9}.
QStringList InteractiveView::foundParts(const QStringList &names, QList<QGraphicsItem *> &found) const
{
    QStringList missing;
    for (const QString &name : names) {
        if (PartItem *part = m_scene->findPart(name))
            found.append(part);
        else
            missing.append(name);
    }
    return missing;
}

void InteractiveView::locatePart(QString part)
{
    // An empty name leaves the selection alone; an unknown one goes on to locateParts, which
    // clears it.
    if (!part.isEmpty())
        locateParts({part});
}

void InteractiveView::locateParts(QStringList parts)
{
    clearSelection();
    FunctionTrace trace(QStringLiteral("InteractiveView::locateParts"));
    QList<QGraphicsItem *> found;
    foundParts(parts, found);
    if (found.isEmpty())
        return;
    m_scene->highlightParts(found);
    highlightedFit();
}

void InteractiveView::locatePartSets(QStringList first, QStringList second)
{
    QList<QGraphicsItem *> firstFound;
    QList<QGraphicsItem *> secondFound;
    foundParts(first, firstFound);
    foundParts(second, secondFound);
    // One set may be empty; the two lists stay separate so that the scene can tell them apart.
    if (firstFound.isEmpty() && secondFound.isEmpty())
        return;
    m_scene->highlightPartSets(firstFound, secondFound);
    highlightedFit();
}

void InteractiveView::locatePads(QStringList designators)
{
    clearSelection();
    QList<QGraphicsItem *> found;
    for (const QString &designator : std::as_const(designators)) {
        // Each designator without a pad brings its own warning, and the pads that were found are
        // still highlighted afterwards.
        if (TextPadItem *pad = m_scene->findPadByDesignator(designator))
            found.append(pad);
        else
            MsgBox::warning(
                QStringLiteral("%1:%2").arg(designator, tr("未发现该位号焊盘，请确认点位图数据是否修改过")));
    }
    if (found.isEmpty())
        return;
    m_scene->highlightPads(found);
    highlightedFit();
}

void InteractiveView::onlyLocate(QGraphicsItem *item)
{
    FunctionTrace trace(QStringLiteral("InteractiveView::onlyLocate while"));
    if (item)
        stepFit(item->sceneBoundingRect());
}

void InteractiveView::onlyLocatePart(QString part)
{
    if (PartItem *item = m_scene->findPart(part))
        onlyLocate(item);
}

void InteractiveView::locatePinInSchematic(const QString &part, const QString &pin)
{
    const DrawingInfo *d = drawing();
    if (!d)
        return;
    // Both names must match exactly; the first matching site is sent, and without one no signal
    // goes out.
    for (const KolSite &site : d->sites) {
        if (site.partName == part && site.pinName == pin) {
            emit pdfAccuratePositioningPinSignals(site, pin);
            return;
        }
    }
}

// The index is the first position in the drawing's netNames, compared with case: in {GND, VCC},
// VCC gives 1 and vcc gives -1. No drawing gives -1 too.
int InteractiveView::netIndex(const QString &net) const
{
    const DrawingInfo *d = drawing();
    return d ? int(d->netNames.indexOf(net)) : -1;
}

// The caller provides room for five strings; they are written only when true is returned, from the
// first entry with that name.
bool InteractiveView::netAnnotation(QString out[5], const QString &net) const
{
    const DrawingInfo *d = drawing();
    if (!d)
        return false;
    for (const AnnotationRecord &entry : d->referenceList2) {
        if (entry.name == net) {
            out[0] = entry.name;
            out[1] = entry.chineseText;
            out[2] = entry.englishText;
            out[3] = entry.text4;
            out[4] = entry.text5;
            return true;
        }
    }
    return false;
}

bool InteractiveView::isSinglePadPart(int part) const
{
    // A part without pads counts as well, since zero also passes.
    return m_scene->padsOfPart(part).size() <= 1;
}

void InteractiveView::pinQGraphicsItemByPart(int part, QList<QGraphicsItem *> &out) const
{
    FunctionTrace trace(QStringLiteral("InteractiveView::pinQGraphicsItemByPart"));
    const QList<TextPadItem *> pads = m_scene->padsOfPart(part);
    // Pads are appended in reverse, after whatever out already holds: 1, 2, 3 arrive as 3, 2, 1.
    for (auto it = pads.crbegin(); it != pads.crend(); ++it)
        out.append(*it);
}

QGraphicsItem *InteractiveView::findLocatedPad(const QString &designator) const
{
    return m_scene->findHighlightedPad(designator);
}

int InteractiveView::labelLevel(int size) const
{
    const DrawingInfo *d = drawing();
    // Without a drawing there are no thresholds to compare with, so the level is 3 for every size.
    return d ? BoardQueries::labelLevel(size, d->padValueThresholdsA, 6) : 3;
}
