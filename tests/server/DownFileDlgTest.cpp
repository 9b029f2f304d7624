#include "StandinFixture.h"

#include "core/config/DeviceConfig.h"
#include "core/config/ServerAddress.h"
#include "instruments/link/TransmitSignals.h"
#include "server/instrument/DownFileDlg.h"
#include "widgets/buttons/PushButton.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

struct DownFileDlgTest : StandinFixture
{
    void SetUp() override
    {
        StandinFixture::SetUp();
        g_serverAddrList = {ST_SERVER_ADDR_INFO {QStringLiteral("server_hk"), 1, {}, {}, {}, 0, -1, 0}};
        // The dialog stays open this long after a success before it accepts itself. Set before
        // each test, because one test changes it to 0.
        DownFileDlg::setSuccessPause(20);
    }

    // As the device page wires it: the hub's signals reach the dialog.
    static void wire(DownFileDlg &dialog)
    {
        // The hub is one object for the process, so its signals reach whichever dialogs are
        // connected. Qt drops a connection when its receiver is destroyed, so a finished dialog
        // needs no disconnecting.
        QObject::connect(TransmitSignals::instance(), &TransmitSignals::updateprogressBar, &dialog,
            &DownFileDlg::Deal_updateProgressbar);
        QObject::connect(
            TransmitSignals::instance(), &TransmitSignals::down_completed, &dialog, &DownFileDlg::Deal_downCompleted);
    }
};

} // namespace

TEST_F(DownFileDlgTest, ADownloadedFirmwareAcceptsTheDialog)
{
    writeContent(QStringLiteral("fw.bin"), QByteArray(100000, 'f'));
    const QString path = dataDirPath() + QStringLiteral("/KOLV_FENNIK_10.bin");
    DownFileDlg dialog(QStringLiteral("正在下载升级的固件"), 0);
    // Wired before the download details are set, so that no signal of the transfer can be missed.
    wire(dialog);
    QSignalSpy closed(&dialog, &DownFileDlg::sg_close);
    dialog.setDownloadInfo(server->baseUrl(Standin::Role::Storage).toString() + QStringLiteral("/fw.bin"),
        QStringLiteral("KOLV_FENNIK_10.bin"), path, 1);
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_EQ(dialog.tipLabel()->text(), QStringLiteral("下载成功"));
    EXPECT_EQ(dialog.progressBar()->value(), 100);
    EXPECT_EQ(QFileInfo(path).size(), 100000);
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(closed.first().first(), 1);
}

// The three cases cover a file the server lacks, a server that cannot be reached and another HTTP
// error. The first two have texts of their own. The last shows a code, which is Qt's error number
// and not the HTTP status: 503 becomes QNetworkReply::ServiceUnavailableError, whose value is 403.
TEST_F(DownFileDlgTest, AFailureSaysWhatHappenedUntilTheUserCloses)
{
    const struct
    {
        const char *name;
        int status; // 0: no answer at all
        const char *text;
    } cases[] = {
        {"missing", 404, "下载失败：服务器上没有这个固件文件。请稍后再试，或联系技术支持。"},
        {"server down", 0, "下载失败：网络异常，无法连接服务器。请检查网络后重试。"},
        {"unavailable", 503, "下载失败（错误代码 403）。请稍后重试，或联系技术支持。"},
    };
    for (const auto &c : cases) {
        server->clearFaults();
        if (c.status)
            server->setFault(QStringLiteral("/fw.bin"), Standin::Fault::httpStatus(c.status));
        DownFileDlg dialog(QStringLiteral("正在下载升级的固件"), 0);
        wire(dialog);
        QSignalSpy closed(&dialog, &DownFileDlg::sg_close);
        // Port 1 of loopback: nothing listens there.
        const QString base
            = c.status ? server->baseUrl(Standin::Role::Storage).toString() : QStringLiteral("https://127.0.0.1:1");
        dialog.setDownloadInfo(
            base + QStringLiteral("/fw.bin"), QStringLiteral("fw.bin"), dataDirPath() + QStringLiteral("/fw.bin"), 1);
        // Plays the user, because exec() blocks the test until the dialog closes. It is declared
        // after the dialog and the spy, so it is destroyed before the objects its handler refers
        // to.
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            // The timer fires every 10 ms, also while the download still runs. Nothing is pressed
            // until the failure text shows.
            if (!dialog.tipLabel()->text().startsWith(QStringLiteral("下载失败")))
                return;
            // The keyboard neither accepts nor rejects it; the close button does.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QTest::keyClick(&dialog, Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible()) << c.name;
            dialog.closeButton()->click();
        });
        user.start(10);
        EXPECT_EQ(dialog.exec(), 0) << c.name;
        EXPECT_EQ(dialog.tipLabel()->text(), QString::fromUtf8(c.text)) << c.name;
        ASSERT_EQ(closed.size(), 1) << c.name;
        EXPECT_EQ(closed.first().first(), 0) << c.name;
    }
}

// 512 of 1024 sets the bar to 50. Qt reports -1 when the total is unknown, and 0 cannot be divided
// by; both must leave the 50 standing.
TEST_F(DownFileDlgTest, ProgressOfAnUnknownTotalLeavesTheBar)
{
    DownFileDlg dialog(QStringLiteral("x"), 0);
    dialog.Deal_updateProgressbar(512, 1024);
    EXPECT_EQ(dialog.progressBar()->value(), 50);
    dialog.Deal_updateProgressbar(700, -1);
    dialog.Deal_updateProgressbar(700, 0);
    EXPECT_EQ(dialog.progressBar()->value(), 50);
}

TEST_F(DownFileDlgTest, ClosingDuringTheSuccessPauseLeavesTheDialogRejected)
{
    // With no pause, the acceptance is due as soon as events are processed. The click below comes
    // first, so the close falls inside the pause.
    DownFileDlg::setSuccessPause(0);
    DownFileDlg dialog(QStringLiteral("x"), 0);
    QSignalSpy closed(&dialog, &DownFileDlg::sg_close);
    // Shown without exec(), so no event loop runs between the completed download and the click.
    dialog.show();
    dialog.Deal_downCompleted(0, 0);
    dialog.closeButton()->click();
    // The pause has run out: nothing accepts the dialog any more, now or at its next run.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(closed.first().first(), 0);
}
