/*
 * Looks up net names and pad labels in a drawing's lists and frees its signal chain; a lookup that
 * finds nothing gives a fallback value.
 */
#include "datafiles/DrawingInfo.h"

#include "core/TextUtils.h"
#include "datafiles/SignalChain.h"

QString DrawingInfo::netName(int netIndex) const
{
    if (netIndex == -1)
        return QStringLiteral("GND");
    if (netIndex == -2)
        return QStringLiteral("NC");
    if (netIndex < 0 || netIndex >= netNames.size())
        return QStringLiteral("unknown");
    return netNames.at(netIndex);
}

QString DrawingInfo::referenceValueOfItem(const QGraphicsItem *pad) const
{
    // Searched from the back, so of several entries linked to one pad the last one wins.
    for (auto it = referenceList1.crbegin(); it != referenceList1.crend(); ++it) {
        if (it->pad == pad)
            return it->label;
    }
    return QString();
}

void DrawingInfo::deleteSignalChain()
{
    qDeleteAll(signalLines);
    qDeleteAll(signalClasses);
    qDeleteAll(signalNodes);
    // qDeleteAll leaves the dangling pointers in the lists; clearing them makes a second call
    // harmless.
    signalLines.clear();
    signalClasses.clear();
    signalNodes.clear();
}

namespace CKolFunction {

bool isGroundPin(int drawingIndex, int netNumber)
{
    if (netNumber < 1 || drawingIndex < 0 || size_t(drawingIndex) >= nodeInfos.size())
        return false;
    const QStringList &names = nodeInfos[size_t(drawingIndex)].netNames;
    return netNumber < names.size() && isGroundNet(names.at(netNumber));
}

} // namespace CKolFunction
