/*
 * Keeps the registered device rows in one global list, in order of first registration; a repeated
 * row is logged again but not stored twice.
 */
#include "core/PageDevices.h"

#include "core/base/Log.h"

QList<PageDevice> g_pageDevices;

namespace CKolFunction {

void registerPageDevice(
    const QString &pageClass, const QString &function, const QString &model, const QString &identity)
{
    const PageDevice row {pageClass, function, model, identity};
    if (!g_pageDevices.contains(row))
        g_pageDevices.append(row);
    sendLog(QStringLiteral("%1 %2 %3 %4").arg(pageClass, function, model, identity));
}

} // namespace CKolFunction
