/*
 * Drives the microscope page against simulated cameras, looking at what it leaves on disk, what
 * its message boxes say and how its buttons look. The tests click buttons by name, while a
 * SimulatedCameras value counts sessions made and closed and a ModalBoxAnswerer holds the answers
 * queued for coming boxes. Answers are therefore queued before the click that raises a box.
 * Stills, finished recordings and closing sessions arrive through timers, so the tests wait for
 * them instead of reading at once.
 */
#include "PageFixture.h"
#include "SimulatedCamera.h"

#include "core/Preferences.h"
#include "pages/chiptest/FunAreaElectronMicroscopyPage.h"
#include "support/Contrast.h"
#include "widgets/Theme.h"

#include <QDir>
#include <QImage>

using namespace PageFixture;

namespace {

QStringList filesIn(const QString &folder)
{
    // Sorted by name, so the file at an index does not depend on the order the disk lists them in;
    // a missing folder gives an empty list.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

TEST(MicroscopePage, PicturesAndVideosGoIntoTheChosenFolder)
{
    g_folderPath = TestEnvironment::applicationFolder() + QStringLiteral("/chosen");
    SimulatedCameras world;
    world.cameras = {{"cam0", "USB Microscope"}, {"cam1", "USB Microscope"}};
    FunAreaElectronMicroscopyPage page(nullptr, simulated(world));
    ModalBoxAnswerer answerer;
    answerer.accept();
    click(&page, "connectBtn");
    EXPECT_TRUE(answerer.boxes().last().texts.contains("未搜索到设备"));
    EXPECT_EQ(world.made, 0) << "no camera is touched before the first refresh";

    click(&page, "refreshBtn");
    click(&page, "connectBtn");
    ASSERT_TRUE(page.isConnected());
    EXPECT_EQ(world.last->view()->objectName(), "simulatedVideo");
    // Both entries read "USB Microscope", so the id is what tells which of them was opened.
    EXPECT_EQ(world.openedId, "cam0") << "the first of two cameras of one name";

    // Two pictures in one second keep both.
    answerer.accept().accept();
    click(&page, "captureBtn");
    click(&page, "captureBtn");
    const QString captures = g_folderPath + QStringLiteral("/Microscopy/Captures");
    // The simulated session emits the still from a zero timer, after the click has returned, so
    // the files need the event loop to run.
    ASSERT_EVENTUALLY(filesIn(captures).size() == 2);
    const QStringList pictures = filesIn(captures);
    EXPECT_TRUE(pictures[0].startsWith("Capture_") && pictures[0].endsWith(".png"));
    EXPECT_TRUE(answerer.boxes().last().texts.join(' ').startsWith("截图已保存到: " + captures));
    // The second file is read back, so a name reserved without a whole picture in it would fail
    // here.
    EXPECT_FALSE(QImage(captures + u'/' + pictures[1]).isNull());

    // Two answers: one box comes as the recording starts and one as it ends.
    answerer.accept().accept();
    click(&page, "recordBtn");
    EXPECT_TRUE(page.isRecording());
    click(&page, "recordBtn");
    ASSERT_EVENTUALLY(!page.isRecording());
    const QString videos = g_folderPath + QStringLiteral("/Microscopy/Videos");
    ASSERT_EQ(filesIn(videos).size(), 1);
    EXPECT_EQ(videos + u'/' + filesIn(videos).first(), page.videoPath());
    EXPECT_TRUE(answerer.boxes().last().texts.contains("视频已保存到: " + page.videoPath()));

    // A disconnect while recording says nothing and still finishes the file.
    answerer.accept();
    click(&page, "recordBtn");
    click(&page, "connectBtn");
    EXPECT_FALSE(page.isConnected());
    // The released session writes its file before it deletes itself, so zero sessions means the
    // second video is on disk and can be counted.
    ASSERT_EVENTUALLY(world.sessions == 0);
    EXPECT_EQ(filesIn(videos).size(), 2);
    // One answer was queued for the start of this recording; nothing left over and no further box
    // means the disconnect stayed silent.
    EXPECT_EQ(answerer.pendingAnswers(), 0);
}

TEST(MicroscopePage, AnEmptyFolderMeansTheDefaultFolder)
{
    const QString chosen = TestEnvironment::applicationFolder() + QStringLiteral("/chosen");
    // A folder of two blanks counts as empty and gives the current directory, while a typed one is
    // kept; either way "/Microscopy" follows.
    const struct
    {
        QString typed;
        QString base;
    } cases[] = {
        {QString(), QDir::currentPath()},
        {QStringLiteral("  "), QDir::currentPath()},
        {chosen, chosen},
    };
    for (const auto &c : cases) {
        g_folderPath = c.typed;
        EXPECT_EQ(FunAreaElectronMicroscopyPage::baseFolder(), c.base + QStringLiteral("/Microscopy"))
            << qPrintable(c.typed);
    }
}

TEST(MicroscopePage, RecorderAndCameraErrorsAreShownAsSuch)
{
    g_folderPath = TestEnvironment::applicationFolder();
    SimulatedCameras world;
    world.cameras = {{"cam0", "Scope"}};
    // With a reason set, the simulated recorder writes no file and hands this text to the page
    // when it stops.
    world.recordError = QStringLiteral("Could not open the output file");
    // Held by pointer so that the end of the test can destroy the page while the camera world
    // lives on.
    auto page = std::make_unique<FunAreaElectronMicroscopyPage>(nullptr, simulated(world));
    click(page.get(), "refreshBtn");
    click(page.get(), "connectBtn");
    ModalBoxAnswerer answerer;
    answerer.accept().accept();
    click(page.get(), "recordBtn");
    click(page.get(), "recordBtn");
    ASSERT_EVENTUALLY(answerer.boxes().size() == 2);
    EXPECT_TRUE(answerer.boxes().last().texts.contains("Could not open the output file"));

    answerer.accept();
    static_cast<SimulatedSession *>(world.last.data())->fail();
    ASSERT_EVENTUALLY(!page->isConnected());
    // The session's own reason, "taken by another program", is not what is looked for: the page
    // puts its own sentence in the box.
    EXPECT_TRUE(answerer.boxes().last().texts.contains("无法启动摄像头，它可能正在被另一个应用程序使用。"));
    EXPECT_EQ(page->findChild<QPushButton *>("connectBtn")->text(), "连接");
    ASSERT_EVENTUALLY(world.sessions == 0);

    // A page that goes while connected closes its camera.
    click(page.get(), "connectBtn");
    // No second refresh was needed: the list from the first one still serves after the failure.
    ASSERT_EQ(world.sessions, 1);
    page.reset();
    // The session outlives its page by a timer and counts itself out of the world in its
    // destructor, so this wait must end before the world leaves scope.
    ASSERT_EVENTUALLY(world.sessions == 0);
}

// The tool buttons' marks read on the panel the page stands on, in both themes, at rest and pressed.
TEST(MicroscopePage, TheToolButtonsMarksReadAtRestAndPressedInBothThemes)
{
    const bool wasDark = g_darkTheme;
    for (const bool dark : {true, false}) {
        // Set before the panel and the page are built, since the panel's colour is written into
        // its style sheet once.
        g_darkTheme = dark;
        SimulatedCameras world;
        QWidget panel;
        panel.setObjectName(QStringLiteral("panel"));
        // A plain QWidget paints a style sheet background when this attribute is set; without it
        // the buttons would be judged on another ground.
        panel.setAttribute(Qt::WA_StyledBackground);
        panel.setStyleSheet(QStringLiteral("QWidget#panel { background: %1; }").arg(panelGround().name()));
        auto *page = new FunAreaElectronMicroscopyPage(&panel, simulated(world));
        page->resize(622, 686);
        panel.resize(page->size());
        for (const char *name : {"captureBtn", "recordBtn", "openPhotoFilesBtn", "settingBtn"}) {
            auto *button = page->findChild<QPushButton *>(QLatin1String(name));
            ASSERT_TRUE(button) << name;
            for (const bool pressed : {false, true}) {
                // The pressed look without a click, so no picture is taken and no dialog opens.
                button->setDown(pressed);
                // The whole panel first, so that its layouts have placed the button.
                const QImage whole = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
                // The button's own corner is mapped into the panel's coordinates, as the grabbed
                // picture starts at the panel's corner.
                const QImage shown = whole.copy(QRect(button->mapTo(&panel, QPoint()), button->size()));
                // The ground is the panel's one colour whatever the argument, so the marks are
                // judged against the panel and not against a fill of the button.
                const MarkReading mark = markReading(shown, shown.rect(), [](int) { return panelGround(); });
                EXPECT_TRUE(mark.reads()) << name << (pressed ? " pressed" : " at rest") << (dark ? " dark" : " light")
                                          << ": " << mark.reading << " of " << mark.drawn << " pixels at 4.5";
            }
            button->setDown(false);
        }
    }
    g_darkTheme = wasDark;
}
