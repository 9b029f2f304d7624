#include "BootPageFixture.h"

#include "boardview/view/InteractiveView.h"
#include "core/AppIdentity.h"
#include "core/Edition.h"
#include "core/base/DataPath.h"
#include "datafiles/DrawingInfo.h"
#include "instruments/link/CKolSerialPort.h"
#include "instruments/link/serial/SerialConnection.h"
#include "pages/bootdetect/BootLinks.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

void BootPageFixture::SetUp()
{
    StandinFixture::SetUp();
    if (g_appName.isEmpty())
        g_appName = QStringLiteral("KLV Drawing");
    // The shared links outlive a test: the instruments they offer are those of the edition this one runs as.
    BootLinks::instance().toolChoice
        = DeviceChoice(BootLinks::toolRules(CKolFunction::getEdition() == CKolFunction::PhoneEdition));
    ASSERT_TRUE(logIn());
    QDir().mkpath(dataFolder());
    responder = std::make_unique<MdnsResponder>();
    PortList::pointMdnsAt(responder->port());
}

void BootPageFixture::TearDown()
{
    // The shared links outlive the pages; a later test of the same process finds them closed.
    BootLinks &links = BootLinks::instance();
    for (CKolSerialPort *port : {links.toolPort, links.uartPort}) {
        if (port) {
            port->closeSerialPort();
            port->setReconnect(SerialConnection::Reconnect().intervalMs, SerialConnection::Reconnect().attempts);
        }
    }
    // A lost link keeps what the user's own disconnect forgets; the next test starts as a fresh program.
    links.forgetTool();
    links.forgetUart();
    links.toolConnected = false;
    links.uartConnected = false;
    links.uartLogOn = false;
    links.wifiMode = false;
    links.deviceType = 0;
    links.parseType = 0;
    links.recordBuffer.clear();
    links.toolDeviceLabel.clear();
    links.uartDeviceLabel.clear();
    pages.clear();
    views.clear();
    instruments.clear();
    responder.reset();
    // Firmware images and curve files of one test are not the next one's.
    QDir(dataFolder()).removeRecursively();
    StandinFixture::TearDown();
}

int BootPageFixture::addDrawing(const QString &name, const QString &model)
{
    DrawingInfo drawing;
    drawing.nameKey = name;
    drawing.parentNameKey = model;
    drawing.index = int(CKolFunction::nodeInfos.size());
    drawing.boardFileName = name + QStringLiteral(".missing");
    CKolFunction::nodeInfos.push_back(drawing);
    return drawing.index;
}

InteractiveView *BootPageFixture::showDrawing(int index)
{
    views.push_back(std::make_unique<InteractiveView>());
    // No board file: the view has its drawing and is the current one, with nothing to show.
    views.back()->loadData(index, {});
    return views.back().get();
}

FunAreaBootUpDetectPage *BootPageFixture::openPage(int index)
{
    pages.push_back(std::make_unique<FunAreaBootUpDetectPage>());
    pages.back()->setIndex(index);
    return pages.back().get();
}

void BootPageFixture::closePage(FunAreaBootUpDetectPage *page)
{
    for (auto it = pages.begin(); it != pages.end(); ++it) {
        if (it->get() == page) {
            pages.erase(it);
            return;
        }
    }
}

SerialInstrument &BootPageFixture::addInstrument(const QString &serialNumber, const TextInstrument::Settings &settings)
{
    const QString path = PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), serialNumber);
    instruments.push_back(std::make_unique<SerialInstrument>(path, settings));
    ports.append({path, serialNumber});
    PortList::write(ports);
    return *instruments.back();
}

QByteArray BootPageFixture::writeFirmware(const QString &fileName, qsizetype size, const QByteArray &version)
{
    QByteArray image(size, '\0');
    QRandomGenerator random {quint32(size)};
    for (char &byte : image)
        byte = char(random.bounded(1, 255));
    image.replace(64, version.size(), version);
    image[64 + version.size()] = '\0';
    QFile file(dataFolder() + u'/' + fileName);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(image);
    return image;
}
