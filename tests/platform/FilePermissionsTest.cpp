/*
 * Checks removeReadOnly by the permissions it leaves and the line it writes to the debug output,
 * first on a read-only file, then on a folder and a path that doesn't exist.
 */
#include "platform/FilePermissions.h"

#include "support/DebugOutput.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(RemoveReadOnly, AddsTheOwnersPermissionsToRegularFilesOnly)
{
    const QString file = TestEnvironment::applicationFolder() + "/Duru";
    {
        QFile created(file);
        ASSERT_TRUE(created.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    {
        DebugOutput output;
        CKolFunction::removeReadOnly(file);
        EXPECT_EQ(output.lines(), QStringList {"Read-only attribute removed successfully."});
    }
    // The mask leaves out the flags Qt reports for the current user, which would otherwise upset
    // the comparison.
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup
        | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // In octal, 0444 becomes 0744: the owner gains writing and execution, while group and others
    // keep reading alone.
    EXPECT_EQ(QFile::permissions(file) & all,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ReadOther);

    const QString folder = TestEnvironment::applicationFolder();
    const auto folderPermissions = QFile::permissions(folder);
    for (const QString &path : {folder, folder + "/missing"}) {
        DebugOutput output;
        CKolFunction::removeReadOnly(path);
        EXPECT_EQ(output.lines(), QStringList {"File does not exist or is not a regular file."}) << qPrintable(path);
    }
    EXPECT_EQ(QFile::permissions(folder), folderPermissions);
}
