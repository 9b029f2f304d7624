#include "ProgramFlow.h"

#include "Driver.h"
#include "ProgramHome.h"
#include "widgets/dialogs/MsgBox.h"

namespace {

const QString BoardDownload = QStringLiteral("/api/v1/drawing_updates_cdn_controller/download");
const QString UpdateQuestion
    = QStringLiteral("图纸数据有更新，确定需要更新后自动打开吗？取消将优先打开已下载数据，待后台更新完成后再提示。");

} // namespace

// As scripts/run --newer-drawing starts: the server announces the first sample board newer than the one the
// program holds. Opening it asks whether to update it first; confirmed, the newer board comes and opens.
TEST_F(ProgramFlow, AnOutdatedDrawingIsOfferedItsUpdateAndOpensUpdated)
{
    prepare();
    QString error;
    ASSERT_TRUE(ProgramHome::offerNewerDrawing(programs + QStringLiteral("/kolf"), false, &error))
        << error.toStdString();
    QProcess *program = start();
    ASSERT_FALSE(Driver::waitForWindow(ProgramHome::programName(false), 60000).isEmpty());
    ASSERT_TRUE(Driver::waitUntil([&] { return requestCount(QStringLiteral("/api/v1/auth/login")) > 0; }, 60000));
    ASSERT_TRUE(Driver::waitUntilStill(30000));
    const qint64 pid = program->processId();
    ASSERT_TRUE(Driver::askForFirstBoard(false, &error)) << error.toStdString();
    ASSERT_TRUE(Driver::waitUntil([&] { return showsMessageBox(pid, MsgBox::Question, UpdateQuestion); }, 60000));
    screenshot(QStringLiteral("asked"));
    const qsizetype before = requestCount(BoardDownload);
    ASSERT_TRUE(Driver::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowsOf(pid).last(),
        QStringLiteral("key"), QStringLiteral("Return")}));
    EXPECT_TRUE(Driver::waitUntil(
        [&] { return requestCount(BoardDownload) > before && Driver::Places::tabs(Driver::grabScreen()).size() == 2; },
        60000));
    screenshot(QStringLiteral("updated"));
    EXPECT_FALSE(showsMessageBox(pid, MsgBox::Question, UpdateQuestion));
}

// As scripts/run --car --config-package starts: the instrument services offer a newer picture package of the
// instruments. The vehicle edition, whose personal centre holds the station window, downloads it at its start and
// unpacks it into its data.
TEST_F(ProgramFlow, AnOfferedInstrumentPackageIsUnpackedAtTheStart)
{
    prepare(true);
    QString error;
    bool offered = false;
    ASSERT_NO_FATAL_FAILURE(startStandin([&](Standin::Config &config) {
        offered = ProgramHome::offerConfigPackage(config.contentFolder, config.fixture, &error);
    }));
    ASSERT_TRUE(offered) << error.toStdString();
    start();
    const QStringList unpacked {programs + QStringLiteral("/downdata/img/Dev_HASKOR.png"),
        programs + QStringLiteral("/ORVELL/downdata/img/Dev_HASKOR.png")};
    EXPECT_TRUE(Driver::waitUntil(
        [&] {
            return requestCount(QStringLiteral("/ORVELL_Dev_Pic.zip")) > 0
                && (QFile::exists(unpacked[0]) || QFile::exists(unpacked[1]));
        },
        120000));
}
