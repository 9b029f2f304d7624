#pragma once

#include "pages/common/ScanCollector.h"
#include "pages/common/SharedPages.h"
#include "pages/common/TextDataTransfer.h"
#include "pages/measure/InstrumentLinks.h"

#include "instruments/link/radio/WlanProtocal.h"

#include <functional>

class CKolUsb;
class FunAreaSignalDetectPage;
struct ScanResult;

// The bus-box links that every signal detection page shares, with the one box state: a box on a USB serial
// port, on USB or on Wi-Fi. It outlives every page and drawing. Connection states and the device choice go
// to every page; results and the box's start key to the page of the current function area.
class SignalBoxLinks : public InstrumentLinks
{
    Q_OBJECT

public:
    static SignalBoxLinks *instance(int drawingIndex = -1);
    static SignalBoxLinks *existing();
    // Which drawing's function area is shown; the shell tells. Until then it is the current board view's.
    static void setCurrentDrawingSource(std::function<int()> source);
    ~SignalBoxLinks() override;

    void addPage(FunAreaSignalDetectPage *page);
    void removePage(FunAreaSignalDetectPage *page);
    QList<FunAreaSignalDetectPage *> pages() const;
    FunAreaSignalDetectPage *currentPage() const;

    QString deviceLabel() const { return m_choice.label(); }
    QString model() const { return m_model; }
    TextDataTransfer &textData() { return m_textData; }

    // The page's buttons.
    void refresh();
    void connectOrDisconnect();
    void forceTextData();
    // Greets the box; the scan command goes out once it answers "KOL_OK".
    void startDetection();

    void handleSerialData(const QByteArray &data);
    void handleTcpData(const QByteArray &data);

private:
    explicit SignalBoxLinks(const QString &linkName);

    void connectDev();
    void disconnectDev();
    void setConnectState(int code, const QString &text) override;
    void showDeviceOnPages(const QString &label) override;
    bool openOwnLink(const DeviceChoice::Choice &choice) override;
    void closeOwnLink() override;
    void handleSerialError(int error);
    void send(const QByteArray &text);
    void sendSerial(const QByteArray &bytes);
    void upToDate();
    void takeScan(const ScanResult &result);
    void takeScanText(const QString &text);
    void linkLost();

    CKolUsb *m_usb;
    SharedPages<FunAreaSignalDetectPage> m_pages;

    QString m_model;
    QString m_pendingCommand;

    TextDataTransfer m_textData;
    ScanCollector m_scan;
    WlanProtocal::AnswerCollector m_radio;
};
