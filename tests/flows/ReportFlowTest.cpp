#include "ProgramFlow.h"

#include "Driver.h"
#include "support/Eventually.h"

#include <QDirIterator>

namespace {

// In the personal centre: the tab of the problem reports, and its button that opens a new report.
constexpr QPoint ReportsTab {1778, 314};
constexpr QPoint NewReportButton {1759, 344};
const QString ReportTitle = QStringLiteral("器件(或网络)问题反馈");
// In the report dialog, from its top left corner: the capture button and the row of attached pictures.
constexpr QPoint CaptureButton {70, 345};
constexpr QRect PictureRow {17, 259, 466, 60};
// What the capture takes: a drag over part of the main window, then Enter.
constexpr QPoint CaptureFrom {400, 200};
constexpr QPoint CaptureTo {700, 420};

// The pictures that the dialog keeps in its own folders below the temporary folder.
QStringList keptCaptures(const QString &temporary)
{
    QStringList found;
    QDirIterator files(temporary, {QStringLiteral("screenshot-*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        found.append(files.next());
    return found;
}

} // namespace

TEST_F(ProgramFlow, DuruStartedFromTheReportDialogBringsItsPictureBack)
{
    prepare();
    QProcess *program = start();
    ASSERT_FALSE(Driver::waitForWindow(QStringLiteral("KLV Drawing"), 60000).isEmpty());
    ASSERT_EVENTUALLY(requestCount(QStringLiteral("/api/v1/auth/login")) > 0);
    ASSERT_TRUE(Driver::waitUntilStill(30000));
    ASSERT_TRUE(Driver::click(ReportsTab));
    ASSERT_TRUE(Driver::waitUntilStill(20000));
    const QStringList windows = windowsOf(program->processId());
    ASSERT_TRUE(Driver::click(NewReportButton));
    const QString dialog = waitForNewWindow(program->processId(), windows, ReportTitle, 20000);
    ASSERT_FALSE(dialog.isEmpty());
    Driver::parkPointer();
    // The description's cursor blinks: only the picture row must be still.
    const QRect shown = Driver::windowGeometry(dialog);
    const QRect pictures = PictureRow.translated(shown.topLeft());
    ASSERT_TRUE(Driver::waitUntilStill(20000, pictures));
    const QImage before = Driver::grabScreen();
    screenshot(QStringLiteral("report-dialog"));

    // The capture button starts Duru, whose capture window covers the screen.
    ASSERT_TRUE(Driver::click(shown.topLeft() + CaptureButton));
    ASSERT_FALSE(Driver::waitForWindow(QStringLiteral("Duru"), 30000).isEmpty());
    ASSERT_TRUE(Driver::xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
        QStringLiteral("--classname"), QStringLiteral("Duru"), QStringLiteral("windowactivate"),
        QStringLiteral("--sync")}));
    ASSERT_TRUE(Driver::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
        QString::number(CaptureFrom.x()), QString::number(CaptureFrom.y()), QStringLiteral("mousedown"),
        QStringLiteral("1"), QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(CaptureTo.x()),
        QString::number(CaptureTo.y()), QStringLiteral("mouseup"), QStringLiteral("1")}));
    ASSERT_TRUE(Driver::pressKeys(QStringLiteral("Return")));

    // Duru ends and the dialog shows the picture beside its add button, kept in a file of its own.
    ASSERT_TRUE(Driver::waitUntil([] { return !Driver::windowExists(QStringLiteral("Duru")); }, 30000));
    EXPECT_TRUE(Driver::waitUntil([&] { return Driver::differs(before, Driver::grabScreen(), pictures); }, 20000));
    Driver::parkPointer();
    ASSERT_TRUE(Driver::waitUntilStill(20000, pictures));
    screenshot(QStringLiteral("picture-attached"));
    const QStringList kept = keptCaptures(home + QStringLiteral("/tmp"));
    ASSERT_EQ(kept.size(), 1);
    const QImage picture(kept.first());
    EXPECT_EQ(picture.size(), QSize(CaptureTo.x() - CaptureFrom.x(), CaptureTo.y() - CaptureFrom.y()) + QSize(1, 1));
    EXPECT_FALSE(QFile::exists(programs + QStringLiteral("/screenshot.png")));
}
