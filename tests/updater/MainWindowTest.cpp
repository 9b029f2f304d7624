#include "updater/MainWindow.h"

#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

using namespace Updater;

TEST(UpdaterWindow, ShowsTheFileItsNumberAndTheSizes)
{
    QList<UpdateFile> files;
    MainWindow window(&files, nullptr, {600000, 0, 0, 0});
    auto *bar = window.findChild<QProgressBar *>("progressBar");
    auto *label = window.findChild<QLabel *>("label");
    ASSERT_TRUE(bar && label);
    EXPECT_EQ(label->text(), "准备升级，请稍等几秒钟...");
    EXPECT_EQ(window.findChild<QLabel *>("label_2")->text(), "Preparing to upgrade, please wait a few seconds");

    const struct
    {
        const char *fileName;
        int index;
        int count;
        qint64 received;
        qint64 total;
        const char *text;
        int maximum; // 0: busy
        int value;
    } cases[] = {
        {"lang2MM4.jar", 5, 7, 1310720, 3565158, "update file:lang2MM4.jar6/7（1.25/3.40M）", 3565158, 1310720},
        {"KLV Drawing.exe", 2, 3, 524288, -1, "update file:KLV Drawing.exe3/3（0.50M）", 0, -1},
        // Past what the bar counts, in KiB.
        {"KLV Drawing.exe", 0, 1, 3LL << 30, 4LL << 30, "update file:KLV Drawing.exe1/1（3072.00/4096.00M）", 4 << 20,
            3 << 20},
    };
    for (const auto &c : cases) {
        window.showProgress(c.fileName, c.index, c.count, c.received, c.total);
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), c.maximum) << c.text;
        if (c.maximum) {
            EXPECT_EQ(bar->value(), c.value) << c.text;
        }
    }
}
