#include "platform/FilePermissions.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace CKolFunction {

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
