#include "boardview/view/InteractiveView.h"
#include "core/AppIdentity.h"
#include "core/Preferences.h"
#include "datafiles/DrawingInfo.h"
#include "pages/bootdetect/AiAnswer.h"
#include "pages/bootdetect/BootLinks.h"
#include "pages/bootdetect/CustomPlotEx.h"
#include "pages/bootdetect/FunAreaBootUpDetectPage.h"
#include "pages/bootdetect/FunAreaIphoneBootUp.h"
#include "widgets/ComboBoxes.h"
#include "widgets/buttons/ToolButton.h"

#include "support/DisplayTest.h"
#include "support/SourceTranslation.h"

#include "BootInstruments.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

class BootPageOnScreen : public DisplayTest
{ };

// Three seconds of a board's boot from a supply, handed to the link handler as the link would.
void feedCapture()
{
    BootProfile profile;
    for (int chunk = 0; chunk < 60; ++chunk) {
        QByteArray records;
        for (int r = 0; r < 10; ++r) {
            const double seconds = (chunk * 10 + r) / 200.0;
            records += SupplyRecords::record(SupplyRecords::Kind::Tarvosk, profile.volts, profile.current(seconds));
        }
        FunAreaBootUpDetectPage::handleSerialDataRustavel(records);
        QTest::qWait(5);
    }
}

// A drawing of the A2111 board in the catalogue: its index.
int addDrawing()
{
    DrawingInfo drawing;
    drawing.nameKey = QStringLiteral("A2111");
    drawing.index = int(CKolFunction::nodeInfos.size());
    CKolFunction::nodeInfos.push_back(drawing);
    return drawing.index;
}

} // namespace

TEST_F(BootPageOnScreen, ShowsACaptureItsLogAndItsFormsInBothThemes)
{
    g_appName = QStringLiteral("KLV Drawing");
    const int drawing = addDrawing();
    InteractiveView view;
    view.loadData(drawing, {});
    for (const bool dark : {true, false}) {
        g_darkTheme = dark;
        const QString theme = dark ? QStringLiteral("dark-") : QStringLiteral("light-");
        FunAreaBootUpDetectPage page;
        page.setIndex(drawing);
        // The capture's time passes as the records would arrive: 200 a second.
        qint64 now = 0;
        page.setCaptureClock([&now] { return now += 5; });
        page.resize(785, 890);
        ASSERT_TRUE(showAndWait(&page));
        BootUpForm &ui = *page.form();
        ui.topOpeDeviceComboBox->addItem(QStringLiteral("KOLV_TARVOSK(ttyUSB0)"));
        ui.bottomOpeDeviceComboBox->addItem(QStringLiteral("HALBERN(ttyUSB1)"));
        BootLinks &links = BootLinks::instance();
        links.toolConnected = true;
        links.parseType = 8;
        ui.startDetectBtn->click();
        ASSERT_TRUE(page.capturing());
        page.uartDataSlots(QString::fromLatin1(UartAdapter::bootLog(30)), false);
        feedCapture();
        EXPECT_GT(page.capture().sampleCount(), 500);
        QTest::qWait(100);
        screenshot(theme + "capture", &page);

        ui.startDetectBtn->click();
        links.toolConnected = false;
        page.on_settingsBtn_clicked();
        QTest::qWait(50);
        screenshot(theme + "settings", &page);
        page.on_saveBtn_clicked();
        QTest::qWait(50);
        screenshot(theme + "save", &page);
        ui.BootUpStackedWidget->setCurrentIndex(1);
        QTest::qWait(50);
        screenshot(theme + "phone", &page);

        // However narrow the function area, the devices and the test point read whole in their boxes.
        ui.BootUpStackedWidget->setCurrentIndex(0);
        ui.uartComboBox->addItem(QStringLiteral("AP 调试串口 AP debug UART"));
        ASSERT_TRUE(narrowToLeastWidth(&page));
        for (const GradBgComboBox *box : {ui.topOpeDeviceComboBox, ui.bottomOpeDeviceComboBox, ui.uartComboBox})
            EXPECT_TRUE(box->toolTip().isEmpty())
                << box->objectName().toStdString() << " cuts " << box->currentText().toStdString();
    }
    // The vehicle edition's page: one top tab and the five log groups.
    g_appName = QStringLiteral("KLV CAR");
    for (const bool dark : {true, false}) {
        g_darkTheme = dark;
        FunAreaBootUpDetectPage page;
        page.setIndex(drawing);
        page.resize(785, 890);
        ASSERT_TRUE(showAndWait(&page));
        page.form()->topOpeDeviceComboBox->addItem(QStringLiteral("KOLV_PELLAN(ttyPELLAN)"));
        page.form()->bottomOpeDeviceComboBox->addItem(QStringLiteral("KOLV_NUVELL(ttyUSB11)"));
        page.form()->logTextBrowsers[1]->setPlainText(QString::fromLatin1(UartAdapter::bootLog(30)));
        QTest::qWait(50);
        screenshot((dark ? QStringLiteral("dark-") : QStringLiteral("light-")) + "vehicle", &page);
    }
    g_appName = QStringLiteral("KLV Drawing");
}

namespace {

class BootPageGeometry : public DisplayTest, public ::testing::WithParamInterface<bool>
{ };

} // namespace

// In either language, the meter box and the UART box filling, their instruments connecting and disconnecting
// move none of the page's buttons and boxes and widen the page by nothing.
TEST_P(BootPageGeometry, ConnectingAndDisconnectingMoveNothing)
{
    std::unique_ptr<SourceTranslation> english;
    if (GetParam())
        english = std::make_unique<SourceTranslation>(QStringList {QStringLiteral("pages/bootdetect")});
    g_appName = QStringLiteral("KLV Drawing");
    const int drawing = addDrawing();
    InteractiveView view;
    view.loadData(drawing, {});
    // In a window that styles it as the main window does.
    QWidget window;
    window.setStyleSheet(mainWindowPageRules());
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new FunAreaBootUpDetectPage;
    layout->addWidget(page);
    page->setIndex(drawing);
    qint64 now = 0;
    page->setCaptureClock([&now] { return now += 5; });
    window.resize(785, 890);
    ASSERT_TRUE(showAndWait(&window));
    settledPlaces(&window);
    ASSERT_TRUE(narrowToLeastWidth(&window));
    const QMap<QString, QRect> before = settledPlaces(&window);
    BootUpForm &ui = *page->form();
    const struct
    {
        const char *step;
        std::function<void()> act;
    } steps[] = {
        {"meter listed", [&] { ui.topOpeDeviceComboBox->addItem(QStringLiteral("KOLV_PELLAN(ttyPELLAN)")); }},
        {"meter connected",
            [] { FunAreaBootUpDetectPage::handleSerialConnectRustavel(0, QStringLiteral("connect success")); }},
        {"records arriving",
            [&] {
                BootLinks::instance().parseType = 8;
                ui.dataStackedWidget->setCurrentIndex(1);
                if (!page->capturing())
                    ui.startDetectBtn->click();
                feedCapture();
                EXPECT_GT(page->capture().sampleCount(), 500);
            }},
        {"adapter listed", [&] { ui.bottomOpeDeviceComboBox->addItem(QStringLiteral("HALBERN(ttyHALBERN)")); }},
        {"adapter connected",
            [] { FunAreaBootUpDetectPage::handleSerialConnectUart(0, QStringLiteral("connect success")); }},
        {"adapter disconnected",
            [] { FunAreaBootUpDetectPage::handleSerialConnectUart(2, QStringLiteral("close success")); }},
        {"meter disconnected",
            [] { FunAreaBootUpDetectPage::handleSerialConnectRustavel(2, QStringLiteral("close success")); }},
    };
    for (const auto &[step, act] : steps) {
        act();
        EXPECT_EQ(movedControls(before, settledPlaces(&window)), "") << step;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, BootPageGeometry, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "English" : "Chinese"; });

// The view holds the log's HTML before the rendered answer; the lines of a code block in the answer stay apart.
TEST_F(BootPageOnScreen, AnAnswersCodeBlockKeepsItsLines)
{
    for (const bool dark : {false, true}) {
        g_darkTheme = dark;
        QTextBrowser view;
        view.setPlainText(QStringLiteral("iBoot-1234\nwdt timeout"));
        view.append(AiAnswer::headingHtml());
        AiAnswer answer;
        answer.begin(view.toHtml(), view.toHtml());
        answer.take(QStringLiteral("{\"content\":\"原因：\\n```\\nwdt timeout\\n检查 U2000\\n```\\n完\"}"));
        view.setHtml(answer.take(QStringLiteral("[DONE]")).html);
        EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("wdt timeout\n检查 U2000")))
            << view.toPlainText().toStdString();
    }
    g_darkTheme = false;
}
