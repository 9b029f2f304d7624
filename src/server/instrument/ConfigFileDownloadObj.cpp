#include "server/instrument/ConfigFileDownloadObj.h"

#include "core/base/Log.h"

ConfigFileDownloadObj::ConfigFileDownloadObj()
{
    const FunctionTrace trace(QStringLiteral("ConfigFileDownloadObj::ConfigFileDownloadObj"));
}

void ConfigFileDownloadObj::ConfigFileDownloadObjExecuteSlot()
{
    emit ConfigFileDownloadObjExecuteFinishSignal();
}
