#include "updater/Replacement.h"

#include "StubProgram.h"
#include "support/Eventually.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Updater;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

TEST(Replacement, BatchMovesEachCopyOverItsFileAndStartsTheProgram)
{
    const ReplacementPlan plan {QStringLiteral("C:/Program Files/KLV 绘图 100%"), QStringLiteral("KLV Drawing.exe"),
        {{QStringLiteral("lang2MM4.jar"), false}, {QStringLiteral("KLV Drawing.exe"), true}},
        QStringLiteral("V3version"), QStringLiteral("upgrade_rename.bat")};
    const QString expected = QStringLiteral( //
        "@echo off\r\n"
        "chcp 65001 >nul\r\n"
        "cd /d \"C:/Program Files/KLV 绘图 100%%\" || exit /b 1\r\n"
        "taskkill /f /im \"KLV Drawing.exe\" >nul 2>&1\r\n"
        "ping -n 3 127.0.0.1 >nul\r\n"
        "attrib -r \"lang2MM4.jar\" >nul 2>&1\r\n"
        "move /y \"lang2MM4.jar.new\" \"lang2MM4.jar\" 2>nul\r\n"
        "attrib -r \"KLV Drawing.exe\" >nul 2>&1\r\n"
        "move /y \"KLV Drawing.exe.new\" \"KLV Drawing.exe\" 2>nul\r\n"
        "start \"\" \"C:/Program Files/KLV 绘图 100%%/KLV Drawing.exe\" V3version\r\n"
        "del /f /q \"C:/Program Files/KLV 绘图 100%%/upgrade_rename.bat\"\r\n");
    EXPECT_EQ(batchScript(plan), expected);
}

// The script runs for real: a copy that did not arrive leaves its file as it was, the others take the place of
// theirs, and the new main program starts in its folder with the argument.
TEST(Replacement, ShellScriptReplacesWhatArrivedAndStartsTheProgramInItsFolder)
{
    const QString folder = TestEnvironment::homeFolder() + QStringLiteral("/KLV 绘图 100% it's $HOME `id`");
    const QString record = TestEnvironment::homeFolder() + QStringLiteral("/starts.txt");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray newProgram = StubProgram::padded(2 * 1024 * 1024);
    ASSERT_TRUE(StubProgram::install(folder + "/KLV Drawing", StubProgram::bytes()));
    ASSERT_TRUE(write(folder + "/KLV Drawing.new", newProgram));
    ASSERT_TRUE(write(folder + "/lang2MM4.jar", "old texts"));
    ASSERT_TRUE(write(folder + "/lang2MM4.jar.new", "new texts"));
    ASSERT_TRUE(write(folder + "/serverFile2MM4.kolvf", "old index"));
    qputenv("KLV_STUB_RECORD", record.toUtf8());
    // A program of the same name from another folder is none of the script's business.
    const QString elsewhere = TestEnvironment::homeFolder() + QStringLiteral("/elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(StubProgram::install(elsewhere + "/KLV Drawing", StubProgram::bytes()));
    QProcess other;
    other.setProcessEnvironment(StubProgram::recording(TestEnvironment::homeFolder() + "/other.txt", true));
    other.start(elsewhere + "/KLV Drawing", QStringList());
    ASSERT_TRUE(other.waitForStarted());

    const ReplacementPlan plan {folder, QStringLiteral("KLV Drawing"),
        {{QStringLiteral("lang2MM4.jar"), false}, {QStringLiteral("serverFile2MM4.kolvf"), false},
            {QStringLiteral("KLV Drawing"), true}},
        QStringLiteral("V3version"), QStringLiteral("upgrade_rename.sh")};
    ASSERT_TRUE(startReplacement(plan));

    ASSERT_EVENTUALLY(!StubProgram::starts(record).isEmpty());
    const StubProgram::Start start = StubProgram::starts(record).first();
    EXPECT_EQ(start.size, newProgram.size());
    EXPECT_EQ(start.folder, folder);
    EXPECT_EQ(start.arguments, QStringList {"V3version"});
    EXPECT_EVENTUALLY(!QFile::exists(folder + "/upgrade_rename.sh"));
    EXPECT_EQ(contents(folder + "/lang2MM4.jar"), "new texts");
    EXPECT_EQ(contents(folder + "/serverFile2MM4.kolvf"), "old index");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
        (QStringList {"KLV Drawing", "lang2MM4.jar", "serverFile2MM4.kolvf"}));
    EXPECT_EQ(other.state(), QProcess::Running);
}
