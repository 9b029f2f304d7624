#include "platform/SystemUtilities.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

QString g_platformName;

namespace CKolFunction {

void initPlatformName()
{
    const QString appName = QCoreApplication::applicationName();
    g_platformName = appName + QStringLiteral("(Windows)");
    g_platformName.remove(QLatin1Char(' '));
    qDebug().noquote() << QStringLiteral("图纸名称:") << appName;
    qDebug().noquote() << QStringLiteral("平台名称:") << g_platformName;
}

void removeReadOnly(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        qDebug() << "File does not exist or is not a regular file.";
        return;
    }
    // Owner bits only: granting group and others write access would let any local user replace the programs.
    const auto permissions = info.permissions() | QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (QFile::setPermissions(path, permissions))
        qDebug() << "Read-only attribute removed successfully.";
    else
        qDebug() << "Failed to remove read-only attribute.";
}

} // namespace CKolFunction
