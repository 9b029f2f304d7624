#include "pages/common/DriverInstaller.h"

#include "core/base/DataPath.h"
#include "core/base/Log.h"

#include <QProcess>

bool startDriverInstaller()
{
    // By its place beside the programs, never by the working folder, which another program may have chosen.
    const QString program = dataFilePath(u"kolbus_drive.exe").value_or(QString());
    const bool started = !program.isEmpty() && QProcess::startDetached(program, {});
    if (!started)
        CKolFunction::sendErrorLog(QStringLiteral("驱动安装程序未能启动：") + program);
    return started;
}
