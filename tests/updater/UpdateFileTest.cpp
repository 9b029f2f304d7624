#include "updater/UpdateFile.h"

#include "platform/AppFolder.h"

#include <gtest/gtest.h>

using namespace Updater;

// Without deployment settings every host is the fallback one.
TEST(UpdateFile, EachFileHasItsAddress)
{
    const QString cdn = QStringLiteral(
        "https://cdn.klv.invalid/api/v1/drawing_updates_cdn_controller/download?filename=%1&v=O4262175990096");
    const QString common = QStringLiteral("https://accounts.klv.invalid/api/v1/universal/file/common/%1");
    const QString storage = QStringLiteral("https://storage.klv.invalid/drawingFile/%1");
    const QString expected[] = {
        storage.arg("20250703143711/Qt6Multimedia.dll"),
        storage.arg("20250703143711/Qt6MultimediaWidgets.dll"),
        storage.arg("20250919084522/Qt6OpenGLWidgets.dll"),
        storage.arg("2025051409241111/Qt6Xml.dll"),
        common.arg("serverFile2MM4.kolvf"),
        common.arg("lang2MM4.jar"),
        cdn.arg("KLV%20Drawing.exe"),
    };
    const QList<UpdateFile> files = phoneEditionFiles();
    ASSERT_EQ(files.size(), std::size(expected));
    for (int i = 0; i < files.size(); ++i)
        EXPECT_EQ(downloadUrl(files[i]).toString(QUrl::FullyEncoded), expected[i]) << qPrintable(files[i].fileName);

    // A program comes from the content delivery, in any letter case and whatever address it has.
    for (const UpdateFile &file : {UpdateFile {"Tool.EXE", {}, {}}, UpdateFile {"Tool.Exe", {}, "https://x.invalid/a"}})
        EXPECT_EQ(downloadUrl(file).toString(QUrl::FullyEncoded), cdn.arg(file.fileName)) << qPrintable(file.fileName);
}

TEST(UpdateFile, ThisInstallationFetchesTheDataFilesAndTheProgram)
{
    QStringList names;
    for (const UpdateFile &file : downloadList(Platform::applicationFolder()))
        names << file.fileName;
    EXPECT_EQ(names, (QStringList {"serverFile2MM4.kolvf", "lang2MM4.jar", "KLV Drawing.exe"}));
}

TEST(UpdateFile, TargetsLieInTheProgramFolderOrBesideIt)
{
    const struct
    {
        UpdateFile file;
        QString relative;
        QString target;
    } cases[] = {
        {{"lang2MM4.jar", {}, {}}, "lang2MM4.jar", "/opt/klv/bin/lang2MM4.jar"},
        {{"KLV Drawing.exe", {}, {}}, Platform::programFileName("KLV Drawing"),
            "/opt/klv/bin/" + Platform::programFileName("KLV Drawing")},
        {{"a b.dll", "plugins", {}}, "plugins/a b.dll", "/opt/klv/bin/plugins/a b.dll"},
        {{"Qt6Xml.dll", "Frameworks", {}}, "../Frameworks/Qt6Xml.dll", "/opt/klv/Frameworks/Qt6Xml.dll"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(relativePath(c.file), c.relative);
        EXPECT_EQ(targetPath(c.file, "/opt/klv/bin"), c.target);
    }
}
