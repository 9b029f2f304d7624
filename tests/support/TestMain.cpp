#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

#include "platform/AppFolder.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
QTemporaryDir *g_root = nullptr;
}

namespace TestEnvironment {

QString applicationFolder()
{
    return g_root->filePath(QStringLiteral("app"));
}

QString homeFolder()
{
    return g_root->filePath(QStringLiteral("home"));
}

} // namespace TestEnvironment

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);

    // Discovery lists the tests without a Qt application.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--gtest_list_tests") == 0)
            return RUN_ALL_TESTS();
    }

    // A child process of a test keeps its folders inside its parent's, so that they go with the parent's even
    // when the child was killed.
    const QString base = qEnvironmentVariable(ChildProcess::ParentFolderVariable, QDir::tempPath());
    QTemporaryDir root(base + QStringLiteral("/klv-test-XXXXXX"));
    if (!root.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 2;
    }
    g_root = &root;
    const QString home = TestEnvironment::homeFolder();
    for (const char *sub : {"", "/.config", "/.local/share", "/.cache", "/runtime"})
        QDir().mkpath(home + QLatin1String(sub));
    QDir().mkpath(TestEnvironment::applicationFolder());
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + "/.local/share").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + "/.cache").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home + "/runtime").toLocal8Bit());
    QFile::setPermissions(home + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Without a display the DISPLAY tests run offscreen, where their fixture skips them.
    QByteArray platform = qgetenv("KLV_TEST_PLATFORM");
    if (platform == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
        platform = "offscreen";
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);

#ifdef Q_OS_UNIX
    // Qt WebEngine refuses to start its sandbox as root; only scripts and tests ever run as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("KOLV"));
    QCoreApplication::setApplicationName(QStringLiteral("KLV Drawing"));
    Platform::setApplicationFolder(TestEnvironment::applicationFolder());
    if (const auto roleResult = ChildProcess::runRequestedRole(argc, argv))
        return *roleResult;
    return RUN_ALL_TESTS();
}
