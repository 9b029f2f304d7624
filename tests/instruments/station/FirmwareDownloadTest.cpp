#include "StandinFixture.h"
#include "StationFixture.h"

#include "core/config/UserConfig.h"
#include "instruments/station/DevUpgrade.h"
#include "instruments/station/Dev_Upgrade.h"
#include "platform/AppFolder.h"
#include "server/instrument/DownFileDlg.h"
#include "support/Eventually.h"
#include "support/ModalBoxAnswerer.h"
#include "widgets/buttons/PushButton.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

QJsonObject version(const char *number, const char *url, const char *time, const char *description)
{
    return {{"fileName", "ORVELL_BRISKEL.bin"}, {"version", number}, {"url", url}, {"updateTime", time},
        {"descCn", description}, {"descEn", description}};
}

// The stations with the instrument service of the stand-in, which offers two versions of the hot-air
// station's firmware.
class StationFirmware : public StandinFixture, protected SimulatedStations
{
protected:
    void SetUp() override
    {
        StandinFixture::SetUp();
        // "./user.xml", which records the downloads, is written beside the test's own programs.
        QDir::setCurrent(Platform::applicationFolder());
        const Device_info options = hotAirOptions();
        Standin::Config config;
        config.fixture = QJsonObject {
            {"deviceOptions",
                QJsonArray {QJsonObject {
                    {"Ver_Name", options.Ver_Name}, {"USB_Name", options.USB_Name}, {"Bin_Name", options.Bin_Name}}}},
            {"configFiles",
                QJsonArray {QJsonObject {{"fileName", "BRISKEL"}, {"url", "fw2.bin"}, {"version", "2"},
                    {"updateTime", "2026-03-01"},
                    {"list",
                        QJsonArray {version("2", "fw2.bin", "2026-03-01", "风量更稳"),
                            version("1", "fw1.bin", "2025-11-20", "首版")}}}}},
        };
        startServer(config);
        writeContent(QStringLiteral("fw2.bin"), QByteArray(30000, 'b'));
        start(0, 0, 25, true);
        DownFileDlg::setSuccessPause(20);
    }
    void TearDown() override
    {
        stop();
        StandinFixture::TearDown();
    }

    static void choose(QTableWidget *table, const QString &version)
    {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->text() == version)
                table->selectRow(row);
        }
    }
};

} // namespace

TEST_F(StationFirmware, TheDevicePageListsTheModelsVersionsAndDownloadsTheChosenOnceThroughTheDialog)
{
    Dev_Upgrade window;
    ASSERT_EVENTUALLY(deviceOn(*hotAir));
    DevUpgrade *page = window.page(deviceOn(*hotAir)->systemLocation);
    QTableWidget *table = page->firmwareTable();
    ASSERT_EVENTUALLY(table->rowCount() == 2);
    EXPECT_EQ(table->item(0, 0)->text(), "2");
    EXPECT_EQ(table->item(1, 2)->text(), "首版");
    // The query names the model's configuration file and the connected station.
    const QString query = QStringLiteral("/api/v1/orvell_config_file_new_controller/query");
    ASSERT_FALSE(server->requests(query).isEmpty());
    const QJsonObject asked = QJsonDocument::fromJson(server->requests(query).last().body).object();
    EXPECT_EQ(asked.value("fileName").toArray(), QJsonArray {"BRISKEL"});
    EXPECT_FALSE(page->downloadButton()->isEnabled()) << "no version chosen";

    ModalBoxAnswerer boxes;
    boxes.act([](QWidget *) {}); // the dialog closes itself once the file is in place
    choose(table, "2");
    ASSERT_TRUE(page->downloadButton()->isEnabled());
    page->downloadButton()->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.boxes()[0].texts.contains("正在下载升级的固件"));
    EXPECT_EQ(page->downloadDialog()->tipLabel()->text(), "下载成功");
    const QString path = page->firmwarePath("2");
    EXPECT_TRUE(path.endsWith("/firmware/ORVELL_BRISKEL_2.bin"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(30000, 'b'));
    EXPECT_FALSE(g_userConfigStore->fileVersion("ORVELL_BRISKEL_2.bin").isEmpty());
    EXPECT_EQ(table->item(0, 3)->text(), "已下载");
    EXPECT_FALSE(page->downloadButton()->isEnabled()) << "fetched once";

    // A version the service cannot deliver: the failure stays until the user closes the dialog,
    // and nothing is recorded.
    server->setFault(QStringLiteral("/fw1.bin"), Standin::Fault::httpStatus(404));
    boxes.act([](QWidget *box) {
        auto *dialog = qobject_cast<DownFileDlg *>(box);
        ASSERT_TRUE(dialog);
        EXPECT_EVENTUALLY(dialog->tipLabel()->text().startsWith("下载失败：服务器上没有这个固件文件"));
        dialog->closeButton()->click();
    });
    choose(table, "1");
    page->downloadButton()->click();
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_TRUE(g_userConfigStore->fileVersion("ORVELL_BRISKEL_1.bin").isEmpty());
    EXPECT_EQ(table->item(1, 3)->text(), "");
    EXPECT_TRUE(page->downloadButton()->isEnabled()) << "it can be tried again";
}
