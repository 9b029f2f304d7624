#include "MeasureFixtures.h"

#include "pages/measure/FunAreaResisPreviewPage.h"
#include "pages/measure/FunAreaSignalDetectPage.h"
#include "pages/measure/ResistanceMeterLinks.h"
#include "pages/measure/SignalBoxLinks.h"

#include "widgets/ComboBoxes.h"

#include "support/Eventually.h"
#include "support/ModalBoxAnswerer.h"

#include "MdnsResponder.h"
#include "PortList.h"
#include "TcpInstrument.h"

#include <QPushButton>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

QComboBox *deviceBox(FunAreaResisPreviewPage &page)
{
    return page.deviceComboBox();
}

QComboBox *deviceBox(FunAreaSignalDetectPage &page)
{
    return page.combo("deviceComboBox");
}

quint16 closedPort()
{
    QTcpServer probe; // a port on which nothing listens once the probe is gone
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

// A page with a Wi-Fi instrument in its box, no serial port listed: a connect that fails is told with the
// instrument's name, whether the instrument takes no connection or is no longer announced; a link that was up
// and ends returns to the connect button without a word.
template<class Page, class Links> void connectFailuresAreTold(const char *word)
{
    SCOPED_TRACE(word);
    const QString model = QString::fromLatin1(word);
    PortList::write({});
    MdnsResponder responder;
    PortList::pointMdnsAt(responder.port());
    const quint16 closed = closedPort();
    ASSERT_NE(closed, 0);
    PortList::pointWifiAt(closed);
    responder.addService(
        {QByteArray(word) + "-0007", QByteArray(word).toLower() + "-0007.local", QHostAddress::LocalHost, closed});
    const int drawing = MeasureFixtures::addDrawing("pcb-" + model, "m-" + model);
    Links::setCurrentDrawingSource([drawing] { return drawing; });
    Page page;
    page.setIndex(drawing);
    Links *links = Links::existing();
    QPushButton *connectButton = page.button("connectBtn");

    page.button("refreshBtn")->click();
    ASSERT_EVENTUALLY(deviceBox(page)->currentText() == model + "(WiFi)");
    {
        ModalBoxAnswerer boxes;
        boxes.accept();
        connectButton->click();
        ASSERT_EVENTUALLY(boxes.boxes().size() == 1);
        EXPECT_TRUE(boxes.boxes()[0].texts.contains(
            QStringLiteral("与WiFi设备%1 (127.0.0.1:%2)的连接失败").arg(model).arg(closed)))
            << boxes.boxes()[0].texts.join(',').toStdString();
        EXPECT_FALSE(links->connected());
        EXPECT_EQ(connectButton->text(), "连接");
    }

    // A link that was up and ends is no failure of a connect.
    TcpInstrument wifi({.model = word});
    ASSERT_NE(wifi.port(), 0);
    PortList::pointWifiAt(wifi.port());
    {
        ModalBoxAnswerer boxes;
        connectButton->click();
        ASSERT_EVENTUALLY(wifi.connected());
        ASSERT_EVENTUALLY(connectButton->text() == "断开");
        wifi.hangUp();
        ASSERT_EVENTUALLY(connectButton->text() == "连接");
        EXPECT_TRUE(boxes.boxes().isEmpty());
    }

    // Gone from the network while still in the box: the link is asked for an empty host, and its failure told.
    responder.removeService(QByteArray(word) + "-0007");
    ASSERT_EVENTUALLY(links->choice().addressOf(model).isEmpty());
    ASSERT_EQ(deviceBox(page)->currentText(), model + "(WiFi)");
    {
        ModalBoxAnswerer boxes;
        boxes.accept();
        connectButton->click();
        ASSERT_EVENTUALLY(boxes.boxes().size() == 1);
        EXPECT_TRUE(boxes.boxes()[0].texts.contains(QStringLiteral("与WiFi设备%1的连接失败").arg(model)))
            << boxes.boxes()[0].texts.join(',').toStdString();
        EXPECT_FALSE(links->connected());
        EXPECT_EQ(connectButton->text(), "连接");
    }
}

} // namespace

TEST(WifiConnect, AFailedConnectOfTheResistanceMeterIsToldWithItsName)
{
    MeasureFixtures::writeDataFile("KOLV_PELLAN.bin", MeasureFixtures::firmwareImage(3000, "V2.0.1"));
    connectFailuresAreTold<FunAreaResisPreviewPage, ResistanceMeterLinks>("PELLAN");
}

TEST(WifiConnect, AFailedConnectOfTheSignalBoxIsToldWithItsName)
{
    connectFailuresAreTold<FunAreaSignalDetectPage, SignalBoxLinks>("YORVENT");
}
