#include "pages/common/DriverInstaller.h"

#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "platform/AppFolder.h"

#include <QProcess>

void startDriverInstaller()
{
    if (CKolFunction::loginInfo.platform == QLatin1String("KOLdrawingMac"))
        return;
    const QString installer = QStringLiteral("%1/%2/kolbus_drive.exe").arg(Platform::applicationFolder(), g_dataFolder);
    QProcess::startDetached(installer, {});
}
