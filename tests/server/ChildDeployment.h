#pragma once

#include "core/base/Deployment.h"

#include <QFile>
#include <QString>

// For a child role: the test's deployment settings, taken from the file the test names; false when it cannot be
// copied.
inline bool takeDeployment(const QString &file)
{
    QFile::remove(Deployment::filePath());
    if (!QFile::copy(file, Deployment::filePath()))
        return false;
    Deployment::reload();
    return true;
}
