/*
 * Follows a secret through HandOver: write puts it into a private file and returns the path to
 * pass on, and read returns the content and deletes the file, while any other argument comes back
 * unchanged.
 */
#include "core/base/HandOver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(HandOver, TheSecretTravelsInAFileOnlyTheUserReadsAndTheReaderDeletes)
{
    const QString secret = QStringLiteral("ewueGJB8o1gijdU7OWC8r1jjuk90CaHFbFq=");
    const std::optional<QString> path = HandOver::write(secret);
    ASSERT_TRUE(path);
    EXPECT_FALSE(path->contains(secret));
    // Both sides are made canonical, since the runtime folder may be reached through a link.
    EXPECT_EQ(QDir(QFileInfo(*path).absolutePath()).canonicalPath(),
        QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).canonicalPath());
    // Qt reports the current user's rights in bits of their own beside the owner's, so those are
    // masked out. A right for the group or others would still break the equality.
    EXPECT_EQ(
        QFileInfo(*path).permissions() & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(HandOver::read(*path), secret);
    EXPECT_FALSE(QFile::exists(*path)) << "read once, then gone";
    EXPECT_EQ(HandOver::read(*path), *path) << "a second reader finds nothing to take";

    // Any other argument means itself, and no file it names is read or deleted.
    QTemporaryDir elsewhere;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString outside = elsewhere.filePath(QStringLiteral("klv-handover-1"));
    const QString otherName = runtime + QStringLiteral("/klv-other-1");
    // One file has the right name in the wrong folder, the other the wrong name in the right
    // folder, so read may take a file only when both fit.
    for (const QString &file : {outside, otherName}) {
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write("kept");
    }
    for (const QString &argument : {secret, outside, otherName, QString()}) {
        EXPECT_EQ(HandOver::read(argument), argument) << qPrintable(argument);
    }
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(QFile::exists(otherName));
    QFile::remove(otherName);
}
