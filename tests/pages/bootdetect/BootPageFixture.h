#pragma once

#include "pages/bootdetect/FunAreaBootUpDetectPage.h"

#include "StandinFixture.h"

#include "BootInstruments.h"
#include "MdnsResponder.h"
#include "PortList.h"
#include "SerialInstrument.h"

#include <memory>
#include <vector>

class InteractiveView;

// Boot-up pages of opened drawings, with the stand-in services behind them, their instruments on
// pseudo-terminals and a multicast DNS responder on loopback.
class BootPageFixture : public StandinFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A drawing of the catalogue; its index.
    int addDrawing(const QString &name, const QString &model);
    // Opens a board view of the drawing and makes it the current one.
    InteractiveView *showDrawing(int index);
    FunAreaBootUpDetectPage *openPage(int index);
    void closePage(FunAreaBootUpDetectPage *page);
    SerialInstrument &addInstrument(const QString &serialNumber, const TextInstrument::Settings &settings);
    // A firmware image of that size carrying the version text, in the data folder.
    QByteArray writeFirmware(const QString &fileName, qsizetype size, const QByteArray &version);

    std::unique_ptr<MdnsResponder> responder;
    std::vector<std::unique_ptr<InteractiveView>> views;
    std::vector<std::unique_ptr<FunAreaBootUpDetectPage>> pages;
    std::vector<std::unique_ptr<SerialInstrument>> instruments;
    QList<PortList::Entry> ports;
};
