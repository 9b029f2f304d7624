#pragma once

#include "pages/common/DeviceChoice.h"
#include "pages/common/FirmwareExchange.h"
#include "pages/common/ScanCollector.h"
#include "pages/common/SharedPages.h"
#include "pages/common/TextDataTransfer.h"

#include "instruments/link/radio/WlanProtocal.h"

#include <QObject>
#include <QPointer>

#include <functional>

class CKolSerialPort;
class CKolTcp;
class CKolUsb;
class FunAreaSignalDetectPage;
class GeneralProgressDlg;
class MdnsDiscoverer;
class WifiSetup;
struct ScanResult;

// The bus-box links that every signal detection page shares, with the one box state: a box on a USB serial
// port, on USB or on Wi-Fi. It outlives every page and drawing. Connection states and the device choice go
// to every page; results and the box's start key to the page of the current function area.
class SignalBoxLinks : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Serial, Usb, Wifi };

    static SignalBoxLinks *instance(int drawingIndex = -1);
    static SignalBoxLinks *existing();
    // Which drawing's function area is shown; the shell tells. Until then it is the current board view's.
    static void setCurrentDrawingSource(std::function<int()> source);
    ~SignalBoxLinks() override;

    void addPage(FunAreaSignalDetectPage *page);
    void removePage(FunAreaSignalDetectPage *page);
    QList<FunAreaSignalDetectPage *> pages() const;
    FunAreaSignalDetectPage *currentPage() const;

    bool connected() const { return m_connected; }
    QString deviceLabel() const { return m_choice.label(); }
    QString model() const { return m_model; }
    Kind kind() const { return m_kind; }
    GeneralProgressDlg *progressDialog() const { return m_progress; }
    FirmwareExchange &firmware() { return m_firmware; }
    TextDataTransfer &textData() { return m_textData; }
    WifiSetup &wifi() { return *m_wifi; }
    CKolSerialPort *serialLink() const { return m_serial; }

    // The page's buttons.
    void refresh();
    void connectOrDisconnect();
    void forceTextData();
    // Greets the box; the scan command goes out once it answers "KOL_OK".
    void startDetection();

    void handleSerialData(const QByteArray &data);
    void handleTcpData(const QByteArray &data);

signals:
    void connectionChanged(bool connected);

private:
    explicit SignalBoxLinks(const QString &linkName);

    void connectDev();
    void disconnectDev();
    void setConnectState(int code, const QString &text);
    void handleSerialError(int error);
    void showChosenDevice();
    void send(const QByteArray &text);
    void sendSerial(const QByteArray &bytes);
    void upToDate();
    void takeScan(const ScanResult &result);
    void takeScanText(const QString &text);
    void linkLost();

    CKolSerialPort *m_serial;
    CKolUsb *m_usb;
    CKolTcp *m_tcp;
    MdnsDiscoverer *m_mdns = nullptr;
    SharedPages<FunAreaSignalDetectPage> m_pages;

    DeviceChoice m_choice;
    Kind m_kind = Kind::Serial;
    bool m_connected = false;
    QString m_model;
    QString m_pendingCommand;
    GeneralProgressDlg *m_progress;
    WifiSetup *m_wifi;

    FirmwareExchange m_firmware {FirmwareExchange::Variant::BusBox};
    TextDataTransfer m_textData;
    ScanCollector m_scan;
    WlanProtocal::AnswerCollector m_radio;
};
