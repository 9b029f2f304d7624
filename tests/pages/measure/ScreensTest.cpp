#include "pages/measure/MultimeterScreen.h"
#include "pages/measure/ProjectionScreen.h"
#include "pages/measure/ResistanceSettingDialog.h"

#include "core/AppIdentity.h"
#include "core/Preferences.h"

#include "support/Contrast.h"
#include "support/Eventually.h"
#include "support/ModalBoxAnswerer.h"
#include "support/TestEnvironment.h"

#include "MeterInstruments.h"
#include "PortList.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(ProjectionScreen, ShowsReadingsByTheirTypeAndKeepsItsModeOtherwise)
{
    ProjectionScreen screen(nullptr, 1);
    EXPECT_EQ(screen.valueLabel()->text(), "+0.0000 v");
    const struct
    {
        const char *type;
        const char *value;
        const char *shown;
        int mode;
    } cases[] = {
        {"screen_r", "1.999", "1.999", 0},
        {"screen_r", "35.7", "OPEN", 0},
        {"screen_r", "abc", "abc", 0},
        {"screen_v", "9.9999", "+ 10.000 v", 1},
        {"screen_v", "-0.0001", "- 0.0001 v", 1},
        {"screen_v", "12.5", "+ 12.50 v", 1},
        {"other", "1", "+ 12.50 v", 1},
    };
    for (const auto &c : cases) {
        screen.showValue(c.type, c.value);
        EXPECT_EQ(screen.valueLabel()->text(), c.shown) << c.type << " " << c.value;
        EXPECT_EQ(screen.measureMode(), c.mode) << c.type << " " << c.value;
    }
}

TEST(ProjectionScreen, EveryReadingFitsTheScreenAtItsOpeningSizeWithRoomOnBothSides)
{
    ProjectionScreen screen(nullptr, 1);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    ASSERT_EQ(screen.width(), 480);
    const QLabel *label = screen.valueLabel();
    const std::pair<const char *, const char *> readings[]
        = {{"screen_v", "0.75"}, {"screen_v", "-0.75"}, {"screen_v", "-9.9999"}, {"screen_v", "-99.99"},
            {"screen_v", "-1234.5"}, {"screen_r", "1.9999"}, {"screen_r", "0.0001"}, {"screen_r", "5"}};
    for (const auto &[type, value] : readings) {
        screen.showValue(type, value);
        const QFontMetrics metrics(label->font());
        const int width
            = std::max(metrics.horizontalAdvance(label->text()), metrics.boundingRect(label->text()).width());
        EXPECT_LE(width + 2 * 20, label->width()) << label->text().toStdString();
    }
    screen.setMeasureMode(0);
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()) + 2 * 20, label->width());
}

// The mode sign beside the title, the diode's and the voltage's, reads on the title bar of each theme as the screen
// shows it: most of what its thin strokes draw, not only their cores.
TEST(ProjectionScreen, TheModeSignsReadOnTheTitleBarInBothThemes)
{
    const bool dark = g_darkTheme;
    for (const bool theme : {true, false}) {
        g_darkTheme = theme;
        ProjectionScreen screen(nullptr, 1);
        for (const char *type : {"screen_r", "screen_v"}) {
            screen.showValue(QLatin1String(type), QStringLiteral("0.5"));
            auto *sign = screen.findChild<QLabel *>(QStringLiteral("signLabel"));
            ASSERT_TRUE(sign);
            const QImage shown = screen.grab(QRect(sign->mapTo(&screen, QPoint()), sign->size()))
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            const MarkReading mark = markReading(shown, shown.rect());
            EXPECT_TRUE(mark.reads()) << type << (theme ? " dark" : " light") << ": " << mark.reading << " of "
                                      << mark.drawn << " pixels at 4.5";
        }
    }
    g_darkTheme = dark;
}

TEST(ProjectionScreen, OpensInTheMiddleOfTheScreenAndStaysWhereItWasPutOrDragged)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ProjectionScreen screen(nullptr, 0);
    screen.show();
    EXPECT_LE((screen.geometry().center() - area.center()).manhattanLength(), 2);

    screen.move(area.topLeft() + QPoint(40, 30));
    screen.hide();
    screen.show(); // as the stay-on-top switch shows it again
    EXPECT_EQ(screen.pos(), area.topLeft() + QPoint(40, 30));
}

TEST(ProjectionScreen, ItsSettingsAreStoredOnOkAndLeftAloneOnCancel)
{
    g_customTitle.clear();
    g_windowOnTop = true;
    ProjectionScreen screen(nullptr, 0);
    EXPECT_EQ(screen.titleLabel()->text(), "自定义标题");
    ModalBoxAnswerer boxes;
    boxes.reject().act([](QWidget *dialog) {
        dialog->findChild<QLineEdit *>("titleLineEdit")->setText("台位 3");
        dialog->findChild<QCheckBox *>("alwaysOnTopBox")->setChecked(false);
        static_cast<QDialog *>(dialog)->accept();
    });
    screen.settingsButton()->click();
    EXPECT_FALSE(QSettings().contains("CustomTitle"));
    screen.settingsButton()->click();
    EXPECT_EQ(screen.titleLabel()->text(), "台位 3");
    EXPECT_EQ(QSettings().value("CustomTitle").toString(), "台位 3");
    EXPECT_FALSE(QSettings().value("IsWindowOnTop").toBool());
    EXPECT_FALSE(screen.topButton()->isChecked());
}

TEST(ResistanceSettings, OkStoresTheFourOptionsAndAnErrorRangeThatIsNoNumberAsZero)
{
    const struct
    {
        const char *text;
        int stored;
    } ranges[] = {{"abc", 0}, {"-5", -5}, {"25%", 0}, {"30", 30}};
    for (const auto &range : ranges) {
        ResistanceSettingDialog dialog;
        dialog.autoFillCheckBox()->setChecked(true);
        dialog.skipGroundCheckBox()->setChecked(true);
        dialog.errorRangeLineEdit()->setText(range.text);
        dialog.okButton()->click();
        EXPECT_EQ(g_errorRange, range.stored) << range.text;
        EXPECT_EQ(QSettings().value("ErrorRange").toInt(), range.stored) << range.text;
    }
    EXPECT_TRUE(g_sameNetworkAutoFill && g_skipGroundSolder && !g_skipEmptySolder);
    ResistanceSettingDialog cancelled;
    cancelled.autoFillCheckBox()->setChecked(false);
    cancelled.cancelButton()->click();
    EXPECT_TRUE(QSettings().value("SameNetworkAutoFill").toBool());
}

TEST(MultimeterScreen, AMeterOfTheOtherEditionEndsTheReadoutAndOneOfItsOwnShowsAndSwitches)
{
    g_appName = "KLV Drawing";
    MeterInstrument nuvell(
        PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), "nuvell"), {.model = "NUVELL"});
    PortList::write({{nuvell.serial().port().linkPath(), "KOLV_NUVELL_T1"}});
    {
        ModalBoxAnswerer boxes;
        boxes.accept();
        MultimeterScreen readout;
        QSignalSpy ended(&readout, &MultimeterScreen::signal_notConnected);
        readout.connectDev();
        readout.showProjectionScreen();
        EXPECT_EQ(ended.size(), 1);
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_TRUE(boxes.boxes()[0].texts.contains("请连接PELLAN设备"));
        readout.disconnectDev();
    }

    MeterInstrument pellan(
        PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), "pellan"), {.model = "PELLAN"});
    PortList::write({{pellan.serial().port().linkPath(), "KOLV_PELLAN_T1"}});
    MultimeterScreen readout;
    QSignalSpy closed(&readout, &MultimeterScreen::signal_closebtn);
    readout.connectDev();
    ASSERT_EVENTUALLY(readout.connected());
    readout.requestResisMode();
    readout.showProjectionScreen();
    ASSERT_TRUE(readout.projectionScreen());
    EXPECT_EVENTUALLY(pellan.screenOpen());
    pellan.sendScreenReading("0.5");
    EXPECT_EVENTUALLY(readout.projectionScreen()->valueLabel()->text() == "0.5");
    readout.projectionScreen()->switchoverButton()->click();
    EXPECT_EVENTUALLY(pellan.voltageMode());
    readout.projectionScreen()->switchoverButton()->click();
    EXPECT_EVENTUALLY(!pellan.voltageMode());
    readout.projectionScreen()->closeButton()->click();
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EVENTUALLY(!pellan.screenOpen());
}
