/*
 * Checks the platform name formed from the application's name, and the permissions a read-only
 * file ends up with. Both tests also compare the debug lines, which a message handler gathers in
 * one static list while a DebugOutput object lives.
 */
#include "platform/SystemUtilities.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Collects what the code writes to the debug output while it lives.
class DebugOutput
{
public:
    // The list outlives the object, so it is emptied first. The handler is a plain function
    // pointer and its lambda can't capture the object, which is why the lines are static. Use one
    // object at a time: a second would clear the first one's lines.
    DebugOutput()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { lines() << text; });
    }
    // Puts back the handler that was in force before, so that later messages no longer land in the
    // list.
    ~DebugOutput() { qInstallMessageHandler(m_previous); }
    static QStringList &lines()
    {
        static QStringList list;
        return list;
    }

private:
    QtMessageHandler m_previous;
};

} // namespace

TEST(PlatformName, IsTheApplicationNameWithoutSpacesAndTheServersPlatformText)
{
    // The application name is shared by the whole process, so it is put back at the end for the
    // tests that follow.
    const QString original = QCoreApplication::applicationName();
    // Only the spaces are dropped and "(Windows)" is added: "KLV CAR" gives "KLVCAR(Windows)".
    for (const auto &[appName, platformName] :
        {std::pair {"KLV Drawing", "KLVDrawing(Windows)"}, std::pair {"KLV CAR", "KLVCAR(Windows)"}}) {
        QCoreApplication::setApplicationName(appName);
        DebugOutput output;
        CKolFunction::initPlatformName();
        EXPECT_EQ(g_platformName, platformName);
        // The whole list is compared, so exactly these two lines are allowed, in this order. The
        // first still has the name with its spaces.
        EXPECT_EQ(
            output.lines(), (QStringList {QString("图纸名称: ") + appName, QString("平台名称: ") + platformName}));
    }
    QCoreApplication::setApplicationName(original);
}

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
    // Read, write and execute for owner, group and others, without Qt's separate flags for the
    // current user.
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup
        | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(file) & all,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ReadOther);

    const QString folder = TestEnvironment::applicationFolder();
    const auto folderPermissions = QFile::permissions(folder);
    for (const QString &path : {folder, folder + "/missing"}) {
        DebugOutput output;
        CKolFunction::removeReadOnly(path);
        EXPECT_EQ(output.lines(), QStringList {"File does not exist or is not a regular file."}) << qPrintable(path);
    }
    // A refused folder must also keep the permissions it had.
    EXPECT_EQ(QFile::permissions(folder), folderPermissions);
}
