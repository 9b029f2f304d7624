#pragma once

#include "instruments/link/StationRecords.h"
#include "instruments/station/StationFrames.h"

// What the stations' answer frames change in their live records. Each returns the kind of the update for
// the live pages: 1 and 2 the flag answers, 3 the name, 4 the basic record (-4 when it is no JSON object),
// 5 the details; 0 for a frame that carries nothing for them. JSON numbers may come as numbers or as texts.
namespace StationDecoding {

int apply(ST_BRISKEL_TRANSFER_DATA &record, const StationFrames::Frame &frame);
int apply(ST_TARVOSK_TRANSFER_DATA &record, const StationFrames::Frame &frame);

} // namespace StationDecoding
