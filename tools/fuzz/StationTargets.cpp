#include "FuzzTarget.h"

#include "StationInstrument.h"
#include "instruments/livepages/BRISKELSpecHeatingPage1.h"
#include "instruments/livepages/TARVOSKSpecPages.h"
#include "instruments/station/StationDecoding.h"
#include "instruments/station/StationFrames.h"

#include <QJsonDocument>

// A station's bytes on its serial line: the frames cut out, their answers decoded into the live records of
// both families, and each update shown on the live page of its family, as the station link hands them on.
namespace {

struct LivePages
{
    BRISKELSpecHeatingPage1 hotAir;
    TARVOSKSpecPages supply;
};

void stationFrames(QByteArrayView input)
{
    static LivePages *pages = new LivePages;
    StationFrames frames;
    ST_BRISKEL_TRANSFER_DATA hotAir;
    ST_TARVOSK_TRANSFER_DATA supply;
    for (QByteArrayView chunk : chunks(input)) {
        for (const StationFrames::Frame &frame : frames.add(chunk)) {
            if (const int kind = StationDecoding::apply(hotAir, frame))
                pages->hotAir.Deal_transfer_BRISKEL_heat_data(kind, hotAir);
            if (const int kind = StationDecoding::apply(supply, frame))
                pages->supply.Deal_transfer_TARVOSK_heat_data(kind, supply);
        }
    }
}

// What the simulated stations of both families answer to a start: the name, the basic record and a run of
// their scripted details, then the stop's flag.
QList<QByteArray> stationSeeds()
{
    QList<QByteArray> seeds;
    for (const auto family : {StationInstrument::HotAir, StationInstrument::Supply}) {
        const QString link = dataFolderPath() + QStringLiteral("/fuzz_station_%1").arg(int(family));
        StationInstrument station(link, {.family = family, .name = "STATION-01", .periodMs = 0, .recordsPerScreen = 2});
        QByteArray stream = StationFrames::frame(StationFrames::NameAnswer, "STATION-01")
            + StationFrames::frame(
                StationFrames::BasicAnswer, QJsonDocument(station.basicRecord()).toJson(QJsonDocument::Compact));
        for (int i = 0; i < 12; ++i) {
            stream += StationFrames::frame(
                StationFrames::DetailAnswer, QJsonDocument(station.scriptedDetail()).toJson(QJsonDocument::Compact));
        }
        stream += StationFrames::frame(StationFrames::StopAnswer, QByteArray(1, '\x01'));
        seeds.append(chunkedSeed(stream, 0));
        seeds.append(chunkedSeed(stream, 61));
    }
    return seeds;
}

} // namespace

KLV_FUZZ_TARGET("station-frames", stationFrames, stationSeeds);
