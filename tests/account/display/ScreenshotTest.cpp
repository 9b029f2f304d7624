/*
 * Checks how the feedback dialog takes screenshots through Duru, a separate program beside this
 * one. One test installs the real Duru and drives its capture window with xdotool; the other
 * replaces it with a shell script that only returns an exit code, and checks the warning for each.
 * In both, the screenshot button is the signal: it is enabled again when the dialog has finished
 * with the capture.
 */
#include "DisplayFixture.h"
#include "support/Eventually.h"

#include "account/SubmitFeedbackDialog.h"
#include "platform/AppFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>

namespace {

struct ScreenshotTest : AccountDisplayTest
{
    static QString duru() { return Platform::programPath(QStringLiteral("Duru")); }

    // Duru as it is built, beside the program: it keeps its history in its own folder.
    static void installDuru()
    {
        ASSERT_TRUE(QFile::copy(TestEnvironment::binaryFolder() + QStringLiteral("/bin/Duru"), duru()));
    }

    // A Duru that ends at once with the exit code, capturing nothing.
    static void installStub(int exitCode)
    {
        QFile stub(duru());
        ASSERT_TRUE(stub.open(QIODevice::WriteOnly));
        stub.write(QStringLiteral("#!/bin/sh\nexit %1\n").arg(exitCode).toLatin1());
        stub.close();
        // A newly written file may not be executed, and without the right the stub would fail to
        // start instead of returning its code.
        stub.setPermissions(stub.permissions() | QFile::ExeOwner);
    }

    // Takes a screenshot as the user does: a drag over the screen in Duru's capture window, then Enter.
    static void captureWithDuru(SubmitFeedbackDialog &dialog, const QRect &area)
    {
        click(&dialog, "screenshotBtn");
        EXPECT_EQ(dialog.windowOpacity(), 0.0) << "the dialog keeps out of the picture";
        const auto at = [](QPoint point) {
            return QStringList {QString::number(point.x()), QString::number(point.y())};
        };
        // Duru starts as another process, so the search waits for its visible window and then for
        // its activation; keys and mouse would otherwise go elsewhere.
        ASSERT_TRUE(Display::xdotool(
            {"search", "--sync", "--onlyvisible", "--classname", "Duru", "windowactivate", "--sync"}, 30000));
        // The button goes down at one corner and up at the opposite one. Each move is waited for,
        // so the press and the release happen at the intended points.
        ASSERT_TRUE(Display::xdotool(QStringList {"mousemove", "--sync"} + at(area.topLeft())
            + QStringList {"mousedown", "1", "mousemove", "--sync"} + at(area.bottomRight())
            + QStringList {"mouseup", "1"}));
        ASSERT_TRUE(Display::xdotool({"key", "Return"}));
        ASSERT_EVENTUALLY(child<QPushButton>(&dialog, "screenshotBtn")->isEnabled());
    }

    static void showDialog(SubmitFeedbackDialog &dialog)
    {
        ASSERT_TRUE(Display::showAndWait(&dialog));
        // The areas dragged over end at 300,220, so the dialog does not cover them.
        dialog.move(700, 300);
    }
};

} // namespace

TEST_F(ScreenshotTest, EachCaptureIsAttachedAsAPictureOfItsOwn)
{
    installDuru();
    SubmitFeedbackDialog dialog(-1, QString());
    showDialog(dialog);
    captureWithDuru(dialog, QRect(QPoint(100, 100), QPoint(300, 220)));
    // Another size than the first area, so the two pictures can be told apart by their dimensions.
    captureWithDuru(dialog, QRect(QPoint(200, 200), QPoint(260, 240)));
    ASSERT_EQ(dialog.pictures().size(), 2);
    EXPECT_EQ(dialog.windowOpacity(), 1.0);
    const QImage first(dialog.pictures().at(0));
    const QImage second(dialog.pictures().at(1));
    EXPECT_NE(dialog.pictures().at(0), dialog.pictures().at(1));
    EXPECT_FALSE(first.isNull());
    EXPECT_FALSE(second.isNull());
    EXPECT_NE(first.size(), second.size()) << "the second capture left the first as it was";
    // Both captures pass through this one path; it has to be free again, and the attached pictures
    // must be files of their own.
    EXPECT_FALSE(QFile::exists(SubmitFeedbackDialog::capturePath()));
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(ScreenshotTest, ACaptureThatFailsOrIsCancelledAttachesNothing)
{
    const struct
    {
        const char *name;
        int exitCode; // -1: no Duru at all
        const char *warning; // null: none
    } cases[] = {
        {"cancelled", 0, nullptr},
        {"refused", 255, "另一个截图正在进行，请先完成它"},
        {"not written", 2, "截图无法保存为文件，图片已复制到剪贴板"},
        {"failed", 1, "截图失败或已取消"},
        {"missing", -1, "截图失败或已取消"},
    };
    for (const auto &c : cases) {
        // The stub of the case before would otherwise still be there for the case that has no
        // Duru.
        QFile::remove(duru());
        if (c.exitCode >= 0)
            installStub(c.exitCode);
        // A capture of an earlier run must not pass for this one.
        QImage(10, 10, QImage::Format_RGB32).save(SubmitFeedbackDialog::capturePath());
        // The old picture is already in place when the button is clicked. In the cancelled case
        // the exit code is 0, so a dialog that looked only at the code and the file would attach
        // it.
        SubmitFeedbackDialog dialog(-1, QString());
        showDialog(dialog);
        const qsizetype before = shownTexts().size();
        // The answer is prepared before the click, since the warning waits for one; a cancelled
        // capture shows none, and no answer is left over.
        if (c.warning)
            boxes.accept();
        click(&dialog, "screenshotBtn");
        ASSERT_EVENTUALLY(child<QPushButton>(&dialog, "screenshotBtn")->isEnabled());
        EXPECT_EQ(dialog.windowOpacity(), 1.0) << c.name;
        EXPECT_TRUE(dialog.isVisible()) << c.name;
        EXPECT_TRUE(dialog.pictures().isEmpty()) << c.name;
        if (c.warning) {
            // The count is compared with the one before the click, as the texts of earlier cases
            // stay in the list.
            ASSERT_EVENTUALLY(shownTexts().size() == before + 1);
            EXPECT_EQ(shownTexts().last(), c.warning) << c.name;
        }
    }
}
