#pragma once

#include "boardview/scene/ResistanceAnalysisData.h"

#include "support/Eventually.h"
#include "support/ModalBoxAnswerer.h"
#include "support/TestEnvironment.h"

#include "PortList.h"
#include "TextInstrument.h"

#include <QByteArray>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <memory>

// What the pages' tests share: drawings in the catalogue list, the pin list of a clicked part, firmware files.
namespace MeasureFixtures {

// Appends a drawing whose current function is the resistance preview; returns its index.
int addDrawing(const QString &nameKey, const QString &model);

// The pins of a part as the board view hands them over; pin names "1", "2", ... in the given nets, each with
// the reference value of the same position.
QSharedPointer<ResistanceAnalysisData> pinList(
    int drawingIndex, const QString &part, const QStringList &nets, const QStringList &references = {});

// A firmware image of that size carrying the version text, written into the data folder.
QByteArray firmwareImage(int size, const QByteArray &version);
QString writeDataFile(const QString &name, const QByteArray &bytes);

// An instrument on a new link, the only one listed, pulled once 4096 bytes of an image have arrived and back in
// its boot loader after restartMs.
template<typename Instrument>
std::unique_ptr<Instrument> unpluggingInstrument(
    const char *model, const char *version, const QString &linkName, const QString &serialNumber, int restartMs)
{
    TextInstrument::Settings settings;
    settings.model = model;
    settings.version = version;
    settings.unplugAfter = 4096;
    settings.restartMs = restartMs;
    auto instrument = std::make_unique<Instrument>(
        PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), linkName), settings);
    PortList::write({{instrument->serial().port().linkPath(), serialNumber}});
    return instrument;
}

// Refreshes and connects through a page while its instrument is pulled during the upgrade offered on connect:
// the boxes answer the offer and then the failure, which is the second box.
template<typename Page> void connectThroughACutUpgrade(Page &page, ModalBoxAnswerer &boxes)
{
    page.button("refreshBtn")->click();
    page.button("connectBtn")->click();
    ASSERT_EVENTUALLY(boxes.boxes().size() == 2);
    EXPECT_TRUE(boxes.boxes()[1].texts.contains("设备异常断开，升级失败"));
}

} // namespace MeasureFixtures
