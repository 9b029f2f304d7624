#pragma once

#include "pages/common/BraceObjects.h"
#include "pages/common/DeviceChoice.h"
#include "pages/common/FirmwareExchange.h"
#include "pages/common/ScanCollector.h"
#include "pages/common/SharedPages.h"
#include "pages/measure/BluetoothFrames.h"
#include "pages/measure/ProjectionScreen.h"

#include "instruments/link/radio/WlanProtocal.h"

#include <QObject>
#include <QPointer>
#include <QSerialPort>

#include <functional>

class BluetoothConnectionThread;
class CKolSerialPort;
class CKolTcp;
class CKolUvc;
class FunAreaResisPreviewPage;
class GeneralProgressDlg;
class MdnsDiscoverer;
class ProjectionScreen;
class QThread;
class WifiSetup;

// The meter links that every resistance preview page shares, with the one meter state: a meter on a USB
// serial port, behind a camera's extension unit, on Wi-Fi, or behind the maker's Bluetooth adapter, which a
// scanner looks for while any page exists. It outlives every page and drawing. Connection states and the
// device choice go to every page; readings and the meter's start key to the page of the current drawing.
class ResistanceMeterLinks : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Serial, Camera, Wifi };

    // Made by the first page that learns its drawing; the links bear that drawing's name.
    static ResistanceMeterLinks *instance(int drawingIndex = -1);
    static ResistanceMeterLinks *existing();
    // Which drawing is shown, when it is not the current board view's (tests).
    static void setCurrentDrawingSource(std::function<int()> source);
    ~ResistanceMeterLinks() override;

    void addPage(FunAreaResisPreviewPage *page);
    void removePage(FunAreaResisPreviewPage *page);
    QList<FunAreaResisPreviewPage *> pages() const;
    // The page of the drawing shown; null on the home tab.
    FunAreaResisPreviewPage *currentPage() const;

    bool connected() const { return m_connected; }
    bool bluetoothOpen() const { return m_bluetoothOpen; }
    QString meterName() const { return m_choice.label(); }
    QString meterModel() const { return m_model; }
    Kind kind() const { return m_kind; }
    int measureMode() const { return m_mode; }
    ProjectionScreen *projectionScreen() const { return m_screen; }
    GeneralProgressDlg *progressDialog() const { return m_progress; }
    const QList<BluetoothMeterRecord> &bluetoothMeters() const { return m_bluetoothMeters; }
    FirmwareExchange &firmware() { return m_firmware; }
    CKolSerialPort *serialLink() const { return m_serial; }
    CKolSerialPort *bluetoothLink() const { return m_bluetooth; }
    bool scanning() const { return m_scanThread != nullptr; }
    WifiSetup &wifi() { return *m_wifi; }

    // The page's buttons.
    void refresh();
    void connectOrDisconnect();
    void setMeasureMode(int mode);
    void startProjection();

    // Everything the serial, Bluetooth and camera links deliver, and what the TCP link delivers.
    void handleSerialData(const QByteArray &data);
    void handleTcpData(const QByteArray &data);

signals:
    void connectionChanged(bool connected);

private:
    explicit ResistanceMeterLinks(const QString &linkName);

    void connectDev();
    void disconnectDev();
    void setConnectState(int code, const QString &text);
    void showChosenMeter();
    void sendModeCommand();
    void sendOnMeter(const QByteArray &serialText, const QByteArray &tcpFrame);
    void route(const QByteArray &object);
    void takeAdapterEvents(const QList<BluetoothFrames::Event> &events);
    void upToDate();
    void serialError(QSerialPort::SerialPortError error);
    void startScanner();
    void stopScanner();
    void bluetoothFound(const QString &portName, const QString &serialNumber);
    void bluetoothError(QSerialPort::SerialPortError error);
    void warnAboutAdapter(const QString &text);
    void dropBluetooth();
    void pauseScan(bool pause);

    QString m_linkName;
    CKolSerialPort *m_serial;
    CKolUvc *m_uvc;
    CKolTcp *m_tcp;
    CKolSerialPort *m_bluetooth = nullptr;
    MdnsDiscoverer *m_mdns = nullptr;
    SharedPages<FunAreaResisPreviewPage> m_pages;

    DeviceChoice m_choice;
    Kind m_kind = Kind::Serial;
    bool m_connected = false;
    bool m_bluetoothOpen = false;
    bool m_adapterWarned = false;
    QString m_model;
    QString m_firmwarePath;
    int m_mode = 0;
    QList<BluetoothMeterRecord> m_bluetoothMeters;
    QPointer<ProjectionScreen> m_screen;
    GeneralProgressDlg *m_progress;
    WifiSetup *m_wifi;

    FirmwareExchange m_firmware {FirmwareExchange::Variant::Meter};
    ScanCollector m_scan;
    BraceObjects m_objects;
    BluetoothFrames::Reader m_frames;
    WlanProtocal::AnswerCollector m_radio;
    bool m_askingMode = false;

    BluetoothConnectionThread *m_scanner = nullptr;
    QThread *m_scanThread = nullptr;
};
