#include "support/DisplayTest.h"
#include "support/ChildProcess.h"
#include "support/Eventually.h"

#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using DisplayFixture = DisplayTest;

TEST_F(DisplayFixture, ShowsWindowsTakesScreenshotsAndTypesForReal)
{
    QLineEdit edit;
    edit.resize(300, 40);
    ASSERT_TRUE(showAndWait(&edit));
    ASSERT_TRUE(activate(&edit));
    ASSERT_EVENTUALLY(edit.hasFocus());
    ASSERT_TRUE(typeText("abc 12"));
    ASSERT_EVENTUALLY(edit.text() == "abc 12");

    QTemporaryDir folder;
    qputenv("KLV_SCREENSHOT_DIR", folder.path().toLocal8Bit());
    const QString window = screenshot("edit", &edit);
    const QString screen = screenshot("screen");
    qunsetenv("KLV_SCREENSHOT_DIR");
    EXPECT_EQ(window, folder.filePath("DisplayFixture.ShowsWindowsTakesScreenshotsAndTypesForReal-edit.png"));
    EXPECT_EQ(QImage(window).size(), edit.grab().size());
    EXPECT_FALSE(QImage(screen).isNull());
    EXPECT_TRUE(screenshot("nowhere").isEmpty());
}

TEST(DisplayFixtureWithoutDisplay, SkipsWithAMessage)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    auto child = ChildProcess::startSelf({"--gtest_filter=DisplayFixture.*"}, environment);
    ASSERT_TRUE(child->waitForFinished(60000));
    const QString output = QString::fromUtf8(child->readAllStandardOutput());
    EXPECT_EQ(child->exitCode(), 0) << qPrintable(output);
    EXPECT_TRUE(output.contains("no X display")) << qPrintable(output);
    EXPECT_TRUE(output.contains("[  SKIPPED ] 1 test")) << qPrintable(output);
}
