#pragma once

#include "instruments/link/radio/WlanProtocal.h"
#include "pages/bootdetect/UartLog.h"
#include "pages/common/DeviceChoice.h"
#include "pages/common/FirmwareExchange.h"
#include "pages/common/WifiConnectAttempt.h"

#include <QObject>
#include <QPointer>
#include <QString>

class CKolSerialPort;
class CKolTcp;
struct DrawingInfo;

// The instrument links that every boot-up page shares, and their state: one serial link to the boot tool,
// meter or supply, one to the UART adapter and one TCP link to a Wi-Fi supply. They are made once, named
// after the drawing of the first page bound, and live until the program ends; their reports reach the
// pages through the page class's static handlers.
class BootLinks : public QObject
{
    Q_OBJECT

public:
    static BootLinks &instance();

    // Makes the links the first time; later calls find them in place.
    void create(const QString &drawingName);
    bool created() const { return toolPort != nullptr; }

    // The drawing of that index in the catalogue list, or null (a manual's tab has none).
    static DrawingInfo *drawing(int index);

    // The device types of the connected upper device, by the words of its label.
    static int deviceTypeOf(const QString &label);
    // The model word and firmware file of a connected device's label; empty when no row names it.
    struct Firmware
    {
        QString model;
        QString file;
        bool fetchWhenMissing = false;
    };
    static Firmware toolFirmwareOf(const QString &label);
    static Firmware uartFirmwareOf(const QString &label);
    // The rules of the two device boxes.
    static QList<DeviceChoice::Rule> toolRules(bool phoneEdition);
    static QList<DeviceChoice::Rule> uartRules();

    CKolSerialPort *uartPort = nullptr;
    CKolSerialPort *toolPort = nullptr;
    CKolTcp *toolTcp = nullptr;

    // The upper link.
    bool toolConnected = false;
    // The connect to a Wi-Fi supply that the user asked for, until the link answers it.
    WifiConnectAttempt wifiConnect;
    bool wifiMode = false;
    DeviceChoice toolChoice;
    int deviceType = 0;
    int parseType = 0;
    int dataSource = 0;
    int dataSourceIndex = 0;
    QString recordBuffer;
    FirmwareExchange toolFirmware {FirmwareExchange::Variant::BootTool};
    WlanProtocal::AnswerCollector radioAnswers;

    // The lower link.
    bool uartConnected = false;
    bool uartLogOn = false;
    DeviceChoice uartChoice;
    FirmwareExchange uartFirmware {FirmwareExchange::Variant::UartAdapter};
    bool uartOkSeen = false;
    bool uartBusStarted = false;
    bool captureOpen = false;
    // The adapter's log as the AI analysis reads it, its newest characters within the limit.
    static constexpr qsizetype CaptureLimit = 4 << 20;
    QString captureText;
    MixedStream mixedPending;

    // The one entry of each device box, empty when none, and the port behind a serial one.
    QString toolDeviceLabel;
    SerialPortInfo toolPortInfo;
    QString uartDeviceLabel;
    SerialPortInfo uartPortInfo;
    QString modelWord() const { return toolFirmware.model(); }
    QString uartModelWord() const { return uartFirmware.model(); }
    // The NUVELL adapter, once connected, brings the current in its own stream: while it does, it is the
    // capture's one source and the upper link's records are not taken.
    bool adapterCarriesCurrent() const { return uartConnected && uartModelWord() == QLatin1String("NUVELL"); }

    // The link to the boot tool was closed by the user: what it had going is forgotten.
    void forgetTool();
    // The same for the UART adapter.
    void forgetUart();

private:
    BootLinks();
};
