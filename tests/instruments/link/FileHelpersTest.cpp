/*
 * Runs the file helpers against a temporary tree, known hashes and a table of model names. The
 * folder tests build their tree with touch in a QTemporaryDir, which removes it again at the end
 * of each test.
 */
#include "instruments/link/FileHelpers.h"
#include "instruments/link/LivePages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Creates the parent folders first, because QFile::open does not make them. A failed ASSERT leaves
// only this helper, so the calling test is marked failed but still runs on.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

TEST(FileHelpers, ClearDirectoryEmptiesTheTreeButKeepsTheFolder)
{
    QTemporaryDir root;
    const QString folder = root.filePath("voiceEntries");
    touch(folder + "/a.bin");
    touch(folder + "/deep/er/b.bin");
    // A name with a leading dot is hidden on Unix, so the emptiness check below needs QDir::Hidden
    // to notice it if it were left behind.
    touch(folder + "/.hidden");
    touch(root.filePath("beside.bin"));

    clearDirectory(folder);

    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QFile::exists(root.filePath("beside.bin")));
}

TEST(FileHelpers, DirExistsTestsFilesAndFolders)
{
    QTemporaryDir root;
    touch(root.filePath("probe.png"));
    EXPECT_TRUE(dirExists(root.path()));
    EXPECT_TRUE(dirExists(root.filePath("probe.png")));
    EXPECT_FALSE(dirExists(root.filePath("missing")));
    // A null path must count as missing, not as the current folder.
    EXPECT_FALSE(dirExists(QString()));
}

TEST(FileHelpers, Sha256OfLatin1Bytes)
{
    EXPECT_EQ(sha256HexUpper("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    // "é" is the one Latin-1 byte 0xE9, not its two UTF-8 bytes.
    EXPECT_EQ(sha256HexUpper(QString(QChar(0xE9))), "DE2E331D891AE267A7009CB45B4E8830F170E0C937288EA2731A1941C7A53B0D");
}

TEST(LivePages, ModelsWithAMirrorPage)
{
    const struct
    {
        const char *model;
        bool supported;
    } cases[] = {
        {"KOLV_BRISKEL_S1", true},
        {"CARDUN", true},
        {"KOLV_TARVOSK", true},
        {"KOLV_FENNIK", false},
        {"briskel", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isTransferPageSupported(c.model, "V1.0", false), c.supported) << c.model;
}
