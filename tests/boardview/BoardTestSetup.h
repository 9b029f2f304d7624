#pragma once

#include "core/ColorScheme.h"
#include "core/base/Deployment.h"

#include <QFile>

// Every service of this run at one address.
inline void useServicesAt(const QByteArray &base)
{
    QFile file(Deployment::filePath());
    if (!file.open(QIODevice::WriteOnly))
        return;
    QByteArray ini = "[hosts]\n";
    for (const char *role : {"accounts", "business", "files", "updatesCdn", "objectStorage", "linksUploads",
             "forumPhone", "forumVehicle", "lanAi", "outsideAi", "scriptCdn", "networkProbe"})
        ini += QByteArray(role) + '=' + base + '\n';
    file.write(ini);
    file.close();
    Deployment::reload();
}

inline const QByteArray ClosedServices = "https://127.0.0.1:9";

// Every service of this run at a closed port on loopback, so that the server calls of the board view
// fail at once and nothing leaves the machine.
inline void useClosedServices()
{
    if (!QFile::exists(Deployment::filePath()))
        useServicesAt(ClosedServices);
}

// The colour and font tables that start-up fills, for tests that paint.
inline void fillBoardTables()
{
    useClosedServices();
    if (g_boardFonts.isEmpty())
        CKolFunction::buildBoardFonts();
    CKolFunction::SetAllLayersColor();
    if (g_viaDiameter == 0)
        g_viaDiameter = 20;
}
