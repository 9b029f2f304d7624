#include "pages/common/WifiSetup.h"
#include "pages/common/WifiDialogs.h"
#include "widgets/buttons/PushButton.h"

#include "instruments/link/CKolSerialPort.h"
#include "instruments/link/radio/WlanProtocal.h"

#include "core/LogCapture.h"
#include "support/DebugOutput.h"
#include "support/Eventually.h"
#include "support/ModalBoxAnswerer.h"
#include "support/TestEnvironment.h"

#include "PortList.h"
#include "SerialInstrument.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

WIFI_INFO network(const QString &name, int level = 4, bool saved = false)
{
    WIFI_INFO wifi;
    wifi.name = name;
    const QByteArray bytes = name.toUtf8();
    std::copy(bytes.begin(), bytes.end(), wifi.nameBytes.begin());
    wifi.nameByteCount = qint32(bytes.size());
    wifi.level = level;
    wifi.saved = saved;
    return wifi;
}

WIFI_INFO withPassword(WIFI_INFO wifi, const QByteArray &password)
{
    std::copy(password.begin(), password.end(), wifi.passwordBytes.begin());
    wifi.passwordByteCount = qint32(password.size());
    return wifi;
}

// A page's serial side: the instrument on a pseudo-terminal, its answers gathered and handed to the set-up.
class Bench : public ::testing::Test
{
protected:
    void SetUp() override
    {
        instrument = std::make_unique<SerialInstrument>(
            PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), "radio"), TextInstrument::Settings {});
        PortList::write({{instrument->port().linkPath(), "KOLV_RFFE_0001"}});
        ASSERT_TRUE(link.openSerialPort({}, QFileInfo(instrument->port().linkPath()).fileName(), 115200));
        setup = std::make_unique<WifiSetup>(nullptr,
            WifiSetup::Link {[this] { return connected; },
                [this](const QByteArray &bytes) { link.sendSerialData(bytes.constData(), bytes.size()); }});
        setup->setTiming({30, 30, 60, 5});
        QObject::connect(&link, &CKolSerialPort::signal_recvSerialData, &context, [this](const QByteArray &chunk) {
            const auto answer = collector.add(chunk);
            if (answer && setup)
                setup->takeAnswer(*answer);
        });
        QObject::connect(setup.get(), &WifiSetup::joinEnded, &context, [this](bool ok, const QString &message) {
            endings.append({ok, message});
        });
    }

    std::unique_ptr<SerialInstrument> instrument;
    CKolSerialPort link {"radio link"};
    bool connected = true;
    QObject context;
    WlanProtocal::AnswerCollector collector;
    std::unique_ptr<WifiSetup> setup;
    QList<QPair<bool, QString>> endings;
};

using Endings = QList<QPair<bool, QString>>;

} // namespace

TEST_F(Bench, ARadioModuleJoinsTheNetworkItWasGivenThePasswordOf)
{
    ModalBoxAnswerer boxes;
    boxes.accept().accept(); // the wait dialog (hidden, not cancelled), the result
    setup->handleWifiNamePsw(withPassword(network("bench-lab"), "solder-flux"));
    ASSERT_TRUE(setup->waitDialog());
    EXPECT_EQ(setup->waitDialog()->text(), "设备正在连接到 bench-lab...");
    ASSERT_EVENTUALLY(!endings.isEmpty());
    EXPECT_EQ(endings, (Endings {{true, "WiFi连接成功"}}));
    EXPECT_TRUE(instrument->instrument().radio().joined());
    EXPECT_EQ(instrument->instrument().radio().lastCredentials(), "bench-lab;solder-flux;7");
    EXPECT_EQ(WifiModuleAddress::get(), "127.0.0.1");
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_TRUE(boxes.boxes().last().texts.contains("WiFi连接成功"));
    EXPECT_FALSE(setup->waitDialog()->isVisible());
}

TEST_F(Bench, AWrongPasswordRunsThroughItsFourAttemptsAndASavedNetworkThroughOne)
{
    // Slow queries: a module that says it joined nothing ends each attempt at its first answer.
    setup->setTiming({30, 30, 3000, 5});
    ModalBoxAnswerer boxes;
    boxes.accept().accept().accept().accept().accept().accept();
    QElapsedTimer clock;
    clock.start();
    setup->handleWifiNamePsw(withPassword(network("bench-lab"), "wrong"));
    ASSERT_EVENTUALLY(endings.size() == 1);
    EXPECT_LT(clock.elapsed(), 4 * 3000) << "one query an attempt";
    EXPECT_EQ(endings.last(), (QPair<bool, QString> {false, "WiFi连接失败：设备未能加入该网络，请检查WiFi密码"}));
    EXPECT_EQ(instrument->instrument().radio().credentialFrames(), 4);
    EXPECT_EQ(instrument->instrument().radio().lastCredentials(), "bench-lab;wrong;6");
    setup->setTiming({30, 30, 60, 5});

    setup->handleWifiNamePsw(withPassword(network("bench-lab", 4, true), "wrong"));
    ASSERT_EVENTUALLY(endings.size() == 2);
    EXPECT_EQ(instrument->instrument().radio().credentialFrames(), 5);
    EXPECT_EQ(instrument->instrument().radio().lastCredentials(), "bench-lab;wrong;66");

    // A module that answers nothing at all runs into the time-out.
    instrument->instrument().setFaults({.silent = true});
    setup->handleWifiNamePsw(withPassword(network("bench-lab"), "solder-flux"));
    ASSERT_EVENTUALLY(endings.size() == 3);
    EXPECT_EQ(endings.last(), (QPair<bool, QString> {false, "WiFi连接失败：超时"}));
}

TEST_F(Bench, AJoinThatWorksClosesTheNetworkListAsAccepted)
{
    int result = -1;
    ModalBoxAnswerer boxes;
    boxes
        .act([&result](QWidget *box) {
            auto *dialog = qobject_cast<WIFIConnectDialog *>(box);
            ASSERT_TRUE(dialog);
            ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->table()->rowCount() == 3; }, 10000));
            QObject::connect(dialog, &QDialog::finished, [&result](int code) { result = code; });
            dialog->completePassword(QStringLiteral("bench-lab"), QStringLiteral("solder-flux")); // left open
        })
        .accept() // the wait dialog
        .accept(); // the join's result
    setup->start();
    EXPECT_EQ(endings, (Endings {{true, "WiFi连接成功"}}));
    EXPECT_EQ(result, int(QDialog::Accepted));
    EXPECT_FALSE(setup->networkDialog());
}

TEST_F(Bench, ClosingTheWaitDialogInAnyWayCancelsTheJoin)
{
    ModalBoxAnswerer boxes;
    boxes.reject().accept(); // rejecting the wait dialog as Escape does, then the result
    setup->setTiming({2000, 2000, 2000, 5});
    setup->handleWifiNamePsw(withPassword(network("bench-lab"), "solder-flux"));
    ASSERT_EVENTUALLY(!endings.isEmpty());
    EXPECT_EQ(endings, (Endings {{false, "操作已取消"}}));
    EXPECT_TRUE(boxes.boxes().last().texts.contains("操作已取消"));
}

TEST_F(Bench, AJoinWhoseInstrumentGoesEndsAtItsNextWordSayingSoAndAStaleListJoinsNothing)
{
    ModalBoxAnswerer boxes;
    boxes.accept().accept(); // the wait dialog, the result
    setup->setTiming({300, 60000, 60000, 5});
    setup->handleWifiNamePsw(withPassword(network("bench-lab"), "solder-flux"));
    ASSERT_EVENTUALLY(instrument->instrument().radio().credentialFrames() == 1);
    connected = false; // pulled while the module is given its time to join
    QElapsedTimer clock;
    clock.start();
    ASSERT_EVENTUALLY(!endings.isEmpty());
    EXPECT_LT(clock.elapsed(), 5000) << "not after the query waits";
    EXPECT_EQ(endings, (Endings {{false, "WiFi连接失败：设备已断开"}}));
    EXPECT_FALSE(instrument->instrument().radio().joined());
    EXPECT_FALSE(setup->joining());

    boxes.accept();
    setup->handleWifiNamePsw(withPassword(network("bench-lab"), "solder-flux"));
    EXPECT_FALSE(setup->joining());
    EXPECT_EQ(boxes.messages().last(), "设备未连接");
}

TEST_F(Bench, ASetUpDestroyedDuringAJoinStopsAndJoinsItsThread)
{
    ModalBoxAnswerer boxes;
    boxes.accept();
    setup->setTiming({60000, 60000, 60000, 5});
    setup->handleWifiNamePsw(withPassword(network("bench-lab"), "solder-flux"));
    EXPECT_TRUE(setup->joining());
    ASSERT_EVENTUALLY(boxes.pendingAnswers() == 0);
    setup.reset(); // would hang for minutes, or crash, if the thread were left running
    SUCCEED();
}

TEST_F(Bench, NeitherThePasswordNorASavedOneReachesALog)
{
    LogCapture log;
    DebugOutput debug;
    ModalBoxAnswerer boxes;
    boxes.accept().accept();
    setup->handleWifiNamePsw(withPassword(network("bench-lab"), "solder-flux"));
    ASSERT_EVENTUALLY(!endings.isEmpty());
    // The module's saved networks come with their passwords.
    const QByteArray saved = QByteArray("\x60\x16") + "bench-lab;solder-flux;";
    EXPECT_TRUE(
        setup->takeAnswer(WlanProtocal::AnswerPrefix + RadioModule::frame(0xAA02, saved) + QByteArrayLiteral("\r\n")));

    CKolFunction::sendLog(QStringLiteral("end of the join"));
    QStringList lines = debug.lines();
    for (QByteArray line = log.next(); !line.isEmpty() && line != "end of the join"; line = log.next())
        lines.append(QString::fromUtf8(line));
    const QByteArray secret = "solder-flux";
    const QString hex = QString::fromLatin1(secret.toHex());
    const QString spaced = QString::fromLatin1(secret.toHex(' '));
    for (const QString &line : lines) {
        EXPECT_FALSE(line.contains(QLatin1String(secret))) << line.toStdString();
        EXPECT_FALSE(line.contains(hex, Qt::CaseInsensitive) || line.contains(spaced, Qt::CaseInsensitive))
            << line.toStdString();
    }
}

TEST_F(Bench, ASetUpThatGoesWhileItsNetworkDialogRunsClosesIt)
{
    QPointer<WIFIConnectDialog> dialog;
    bool closed = false;
    QTimer::singleShot(0, [&] {
        (void)QTest::qWaitFor([&] { return setup->networkDialog() != nullptr; }, 10000);
        dialog = setup->networkDialog();
        setup.reset(); // the page closes while the list is up
        closed = dialog && !dialog->isVisible();
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    setup->start();
    EXPECT_TRUE(closed);
    ASSERT_EVENTUALLY(!dialog) << "and it is deleted";
}

TEST_F(Bench, TheWifiButtonListsWhatTheModuleSees)
{
    connected = false;
    {
        ModalBoxAnswerer boxes;
        boxes.accept();
        setup->start();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_TRUE(boxes.boxes().first().texts.contains("设备未连接"));
    }
    QTest::qWait(50);
    EXPECT_TRUE(instrument->instrument().words().isEmpty()) << "nothing sent while the link is down";

    connected = true;
    int rows = -1;
    QTimer::singleShot(0, [&] {
        // The dialog runs modally: look at it from inside its loop.
        (void)QTest::qWaitFor(
            [&] { return setup->networkDialog() && setup->networkDialog()->table()->rowCount() == 3; }, 10000);
        rows = setup->networkDialog() ? setup->networkDialog()->table()->rowCount() : -1;
        if (setup->networkDialog())
            setup->networkDialog()->reject();
    });
    setup->start();
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(setup->networks().size(), 3);
    EXPECT_FALSE(setup->networkDialog());
}

TEST(WifiDialogs, ThePasswordGoesToTheNetworkOfTheNameAskedFor)
{
    WIFIConnectDialog dialog;
    dialog.setWifiList({network("lab", 0), network("twin", 3), network("twin", 7)});
    const QStringList icons {WIFIConnectDialog::levelIcon(0), WIFIConnectDialog::levelIcon(2),
        WIFIConnectDialog::levelIcon(3), WIFIConnectDialog::levelIcon(4), WIFIConnectDialog::levelIcon(9)};
    EXPECT_EQ(icons[0], icons[1]);
    EXPECT_NE(icons[1], icons[2]);
    EXPECT_EQ(icons[3], icons[4]);
    EXPECT_EQ(dialog.table()->rowCount(), 3);
    EXPECT_EQ(dialog.table()->item(1, 0)->text(), "twin");

    QList<WIFI_INFO> emitted;
    QObject::connect(&dialog, &WIFIConnectDialog::signal_WifiNamePsw, [&](const WIFI_INFO &n) { emitted.append(n); });
    dialog.completePassword("twin", "pässwort");
    ASSERT_EQ(emitted.size(), 1);
    EXPECT_EQ(emitted[0].level, 3) << "the first of two networks of one name";
    EXPECT_EQ(emitted[0].passwordByteCount, 9) << "UTF-8 bytes, not characters";

    // The list changed while the password was asked for: the name, not the row, decides.
    QTimer::singleShot(0, [&] {
        auto *password = qobject_cast<WIFIPasswordDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(password);
        EXPECT_EQ(password->name(), "lab");
        dialog.setWifiList({network("other"), network("lab", 1)});
        password->passwordEdit()->setText("12345678");
        password->findChild<QPushButton *>("okBtn")->click();
    });
    dialog.askPassword(0);
    ASSERT_EQ(emitted.size(), 2);
    EXPECT_EQ(emitted[1].name, "lab");
    EXPECT_EQ(emitted[1].level, 1);

    ModalBoxAnswerer boxes;
    boxes.accept();
    dialog.completePassword("lab", QString(250, 'p'));
    EXPECT_EQ(emitted.size(), 2) << "name and password beyond what one length byte carries";
    EXPECT_EQ(boxes.boxes().size(), 1);
}

TEST(WifiDialogs, EveryClickOnTheWaitDialogsCloseButtonCancelsOnce)
{
    WiFiWaitDialog wait;
    int cancels = 0;
    QObject::connect(&wait, &WiFiWaitDialog::cancelled, [&] { ++cancels; });
    for (int click = 1; click <= 2; ++click) {
        wait.show();
        wait.closeButton()->click();
        EXPECT_EQ(cancels, click);
        EXPECT_FALSE(wait.isVisible());
    }
}
