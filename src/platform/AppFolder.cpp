#include "platform/AppFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace Platform {

namespace {
QString &overriddenFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString applicationFolder()
{
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    return QCoreApplication::applicationDirPath();
}

void setApplicationFolder(const QString &folder)
{
    overriddenFolder() = QDir::cleanPath(folder);
}

QString programFileName(const QString &baseName)
{
#ifdef Q_OS_WIN
    return baseName + QStringLiteral(".exe");
#else
    return baseName;
#endif
}

QString programPath(const QString &baseName)
{
    return applicationFolder() + QLatin1Char('/') + programFileName(baseName);
}

} // namespace Platform
