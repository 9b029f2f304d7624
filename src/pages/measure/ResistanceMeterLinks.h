#pragma once

#include "pages/common/BraceObjects.h"
#include "pages/common/ScanCollector.h"
#include "pages/common/SharedPages.h"
#include "pages/measure/BluetoothFrames.h"
#include "pages/measure/InstrumentLinks.h"
#include "pages/measure/ProjectionScreen.h"

#include "instruments/link/radio/WlanProtocal.h"

#include <QPointer>
#include <QSerialPort>

#include <functional>

class BluetoothConnectionThread;
class CKolSerialPort;
class CKolUvc;
class FunAreaResisPreviewPage;
class ProjectionScreen;
class QThread;

// The meter links that every resistance preview page shares, with the one meter state: a meter on a USB
// serial port, behind a camera's extension unit, on Wi-Fi, or behind the maker's Bluetooth adapter, which a
// scanner looks for while any page exists. It outlives every page and drawing. Connection states and the
// device choice go to every page; readings and the meter's start key to the page of the current drawing.
class ResistanceMeterLinks : public InstrumentLinks
{
    Q_OBJECT

public:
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

    bool bluetoothOpen() const { return m_bluetoothOpen; }
    QString meterName() const { return m_choice.label(); }
    QString meterModel() const { return m_model; }
    int measureMode() const { return m_mode; }
    ProjectionScreen *projectionScreen() const { return m_screen; }
    const QList<BluetoothMeterRecord> &bluetoothMeters() const { return m_bluetoothMeters; }
    CKolSerialPort *bluetoothLink() const { return m_bluetooth; }
    bool scanning() const { return m_scanThread != nullptr; }

    // The page's buttons.
    void refresh();
    void connectOrDisconnect();
    void setMeasureMode(int mode);
    void startProjection();

    // Everything the serial and camera links deliver, what the Bluetooth adapter delivers, and what the TCP
    // link delivers.
    void handleSerialData(const QByteArray &data);
    void handleAdapterData(const QByteArray &data);
    void handleTcpData(const QByteArray &data);

private:
    explicit ResistanceMeterLinks(const QString &linkName);

    void connectDev();
    void disconnectDev();
    void setConnectState(int code, const QString &text) override;
    void showDeviceOnPages(const QString &label) override;
    bool openOwnLink(const DeviceChoice::Choice &choice) override;
    void closeOwnLink() override;
    bool onSerialLink() const override;
    void sendModeCommand();
    void sendOnMeter(const QByteArray &serialText, const QByteArray &tcpFrame);
    // Frames are cut from each source's own bytes: what one left over must not swallow the other's.
    void take(const QByteArray &data, BluetoothFrames::Reader &frames);
    void takeWords(const QByteArray &data, BluetoothFrames::Reader &frames);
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
    CKolUvc *m_uvc;
    CKolSerialPort *m_bluetooth = nullptr;
    SharedPages<FunAreaResisPreviewPage> m_pages;

    bool m_bluetoothOpen = false;
    bool m_adapterWarned = false;
    QString m_model;
    QString m_firmwarePath;
    int m_mode = 0;
    QList<BluetoothMeterRecord> m_bluetoothMeters;
    QPointer<ProjectionScreen> m_screen;

    ScanCollector m_scan;
    BraceObjects m_objects;
    BluetoothFrames::Reader m_frames;
    BluetoothFrames::Reader m_adapterFrames;
    WlanProtocal::AnswerCollector m_radio;
    bool m_askingMode = false;

    BluetoothConnectionThread *m_scanner = nullptr;
    QThread *m_scanThread = nullptr;
};
