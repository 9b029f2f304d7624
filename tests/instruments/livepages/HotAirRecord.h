#pragma once

#include "instruments/link/StationRecords.h"

// A detail record of the hot-air station in heat mode 1 and work state 1 at preset M1 (350 degrees, fan 80; M2 at
// 380 and 90, M3 at 300 and 60), its fan at 80.
inline ST_BRISKEL_TRANSFER_DATA hotAirRecord(int temperature, int setTemp, bool heating, int heatPercent = 40)
{
    ST_BRISKEL_TRANSFER_DATA data;
    data.time = QStringLiteral("10:24");
    data.heatMode = 1;
    data.workStatus = 1;
    data.heatPercent = heatPercent;
    data.realTimeTemp = temperature;
    data.setTemp = setTemp;
    data.realTimeFanSpeed = 80;
    data.setFanSpeed = 80;
    data.m1Temp = 350;
    data.m1Fan = 80;
    data.m2Temp = 380;
    data.m2Fan = 90;
    data.m3Temp = 300;
    data.m3Fan = 60;
    data.heatFlag = heating;
    return data;
}
