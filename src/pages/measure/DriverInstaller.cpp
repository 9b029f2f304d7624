#include "pages/measure/DriverInstaller.h"

#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/TextUtils.h"

#include <QDir>
#include <QProcess>

void startBusDriverInstaller()
{
    if (CKolFunction::loginInfo.platform == QLatin1String("KOLdrawingMac"))
        return;
    // Found under the program folder, never through the working folder.
    const QString path = QDir(CKolFunction::appDirPath()).filePath(g_dataFolder + QStringLiteral("/kolbus_drive.exe"));
    QProcess::startDetached(path, {}, QString());
}
