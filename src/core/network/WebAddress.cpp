/*
 * Decides by scheme and host whether an address is a web address, and passes only such addresses
 * to the desktop's opener.
 */
#include "core/network/WebAddress.h"

#include "core/base/Log.h"

#include <QDesktopServices>

namespace CKolFunction {

bool isWebAddress(const QUrl &address)
{
    const QString scheme = address.scheme().toLower();
    return address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !address.host().isEmpty();
}

bool isWebAddress(const QString &address)
{
    return isWebAddress(QUrl(address.trimmed()));
}

bool openWebAddress(const QUrl &address)
{
    if (!isWebAddress(address)) {
        sendErrorLog(QStringLiteral("not a web address, not opened: ") + address.toDisplayString());
        return false;
    }
    return QDesktopServices::openUrl(address);
}

} // namespace CKolFunction
