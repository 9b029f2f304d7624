#pragma once

#include <QMetaType>
#include <QString>

// The live state of a station as its serial handler decodes it from the station's answer frames. The handler
// keeps one record per station and updates it in place, so that each copy it hands on carries the latest
// value of every part; fields that a frame does not carry keep what earlier frames gave them.
struct ST_TRANSFER_DATA
{
    int resultFlag = 0; // the flag byte of the last 0xAAC0 answer
    int stopFlag = 0; // the flag byte of the last 0xAAC2 answer
};

// The hot-air stations, named by the keys of the station's JSON records.
struct ST_BRISKEL_TRANSFER_DATA : ST_TRANSFER_DATA
{
    QString customName; // the text of the last 0xAAC1 answer

    // The basic record (0xAAC3).
    QString ver;
    bool wifiOn = false; // "wifiOpenSta" is not 1
    int wifiSingal = 0;
    int bleLinkSta = 0;
    bool voiceOn = false; // "volOpenSta" is not 0
    int volLevel = 0;
    int lan = 0;
    int theme = 0;

    // The detail record (0xAAC4).
    QString time;
    int heatMode = 0;
    int workStatus = 0;
    int heatPercent = 0;
    int realTimeTemp = 0;
    int setTemp = 0;
    int realTimeFanSpeed = 0;
    int fanPercent = 0;
    int setFanSpeed = 0;
    int m1Temp = 0, m1Fan = 0; // "M1Preset": temperature, then fan speed
    int m2Temp = 0, m2Fan = 0;
    int m3Temp = 0, m3Fan = 0;
    int usedMLevel = 0;
    int pageIndex = 0;
    bool heatFlag = false;
};
Q_DECLARE_METATYPE(ST_BRISKEL_TRANSFER_DATA)

// The detail record of the power-supply station. The value lists are texts as the station writes them.
struct ST_TARVOSK_DETAIL_DATA
{
    int pageIndex = 0; // the screen the station shows, 1 to 13
    int pageFocus = 0; // where the knob's focus is; 241 and 242 edit the voltage and the current

    // Items 1 to 4 of "voltage" and of "current"; the measured currents may end in "mA".
    QString dcSetVoltage, dcOutVoltage, bootSetVoltage, bootOutVoltage;
    QString dcSetCurrent, dcOutCurrent, bootSetCurrent, bootOutCurrent;
    QString dcPower, bootPower; // items 1 and 2 of "power"

    QString presetM1, presetM2, presetM3; // "M1".."M3", for example "M1:1.8v/8.0a"
    int presetSelect = 0; // "MSelect": 0 none, 1 to 3 the active preset
    double popupVoltage = 0; // "popWinSetVolt"
    int popupSelection = 0; // "popWinSelect": the button chosen in the station's dialog boxes

    QString kcusbA, kcusbC; // "voltage,current,power,capacity" of the two fast-charge ports
    QString dPlusVoltage, dMinusVoltage; // items 1 and 2 of "KCUSB-DPDM"
    QString voltAxisMax, currentAxisMax; // items 1 and 2 of "axiMax"

    int dcOutputOn = 0, regulationMode = 0, bootOutputState = 0; // items 1 to 3 of "outState"
    int limitEnabled = 0; // item 1 of "voltageProtect"
    QString limitVoltage; // item 3 of "voltageProtect"
    int language = 0;
    int dcRange = 0, bootRange = 0; // items 1 and 2 of "range": 0 300 mA, 1 2 A, 2 3 A, 3 5 A, 4 8 A
};

struct ST_TARVOSK_TRANSFER_DATA : ST_TRANSFER_DATA
{
    QString modelText; // the text of the last 0xAAC1 answer
    bool wifiOn = false; // "wifiOpenSta" of the basic record is not 1
    int bleLinkState = 0; // "bleLinkSta": 1 off, 2 on, 3 linked
    ST_TARVOSK_DETAIL_DATA detail;
};
Q_DECLARE_METATYPE(ST_TARVOSK_TRANSFER_DATA)
