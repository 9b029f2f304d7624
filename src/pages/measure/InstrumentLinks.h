#pragma once

#include "pages/common/DeviceChoice.h"
#include "pages/common/FirmwareExchange.h"
#include "pages/common/WifiConnectAttempt.h"

#include <QObject>

#include <functional>

class CKolSerialPort;
class CKolTcp;
class GeneralProgressDlg;
class MdnsDiscoverer;
class WifiSetup;

// What the meter links and the bus-box links have alike: one instrument, chosen among the serial ports, the
// devices of a link of its own kind (a camera's extension unit, USB) and the Wi-Fi instruments; its serial and
// TCP links, its firmware update with the progress dialog, and the Wi-Fi set-up on the serial link. Each kind
// of links owns its own link and its pages, and speaks its instrument's protocol.
//
// Links live as long as the application object, and end as it begins to go: their link threads deliver
// events, and none may still run once the application object is being torn down.
class InstrumentLinks : public QObject
{
    Q_OBJECT

public:
    ~InstrumentLinks() override;

    // The link of the chosen instrument: the source the choice was found on.
    using Kind = DeviceChoice::Source;

    bool connected() const { return m_connected; }
    Kind kind() const { return m_kind; }
    GeneralProgressDlg *progressDialog() const { return m_progress; }
    FirmwareExchange &firmware() { return m_firmware; }
    WifiSetup &wifi() { return *m_wifi; }
    CKolSerialPort *serialLink() const { return m_serial; }
    const DeviceChoice &choice() const { return m_choice; }

signals:
    void connectionChanged(bool connected);

protected:
    // pageClass: the page whose words the links speak, and the owner their links are opened for.
    // page: the function page (FunAreaIndex) that the links serve, named to a page that finds a device taken.
    InstrumentLinks(const QString &linkName, const char *pageClass, int page, QList<DeviceChoice::Rule> rules,
        FirmwareExchange::Variant variant);

    // The drawing shown: what the source tells, else the current board view's; -1 for none.
    static int shownDrawing(const std::function<int()> &source);
    // A firmware file in the data folder.
    static QString dataFile(const QString &name);
    QString pageText(const char *text) const;

    // A connect code of a link: 3, the port held by another link of this program, is only a warning.
    void takeConnectCode(int code, const QString &text);
    // The first half of a refresh: the open link closes without a word to the instrument. Gives the serial port
    // it closed (its system location, empty for none), which the new list offers again although it is still
    // held while it closes.
    QString closeForRefresh();
    // The second half, once the choice has its new lists: Wi-Fi instruments are watched and a device chosen.
    void watchAndChoose();
    // The first step of a connect: the instrument's own link opens at once, and with no choice a warning is
    // all. False when the connect ends there.
    bool beginConnect();
    // To the first Wi-Fi instrument whose name holds the word. It counts as connected as soon as its address
    // is known; without one the link tries an empty host and reports the failure.
    void openWifiLink(const QString &word);
    // The Wi-Fi link is closed on purpose.
    void closeWifiLink();
    void openSerialLink();

    // What each kind of links does with its pages and its own link.
    virtual void setConnectState(int code, const QString &text) = 0;
    virtual void showDeviceOnPages(const QString &label) = 0;
    virtual bool openOwnLink(const DeviceChoice::Choice &choice) = 0;
    virtual void closeOwnLink() = 0;
    // The instrument is connected on the serial link, the one that carries its radio module's frames.
    virtual bool onSerialLink() const { return m_connected && m_kind == Kind::Serial; }

    CKolSerialPort *m_serial;
    CKolTcp *m_tcp;
    DeviceChoice m_choice;
    Kind m_kind = Kind::Serial;
    bool m_connected = false;
    GeneralProgressDlg *m_progress;
    WifiSetup *m_wifi;
    FirmwareExchange m_firmware;

private:
    void chooseAndShow();
    // A connect code of the TCP link: the failure of a connect the user asked for is told, after the state.
    void takeWifiConnectCode(int code, const QString &text);
    bool onOwnLink() const { return m_kind != Kind::Serial && m_kind != Kind::Wifi; }

    const char *m_pageClass;
    WifiConnectAttempt m_wifiConnect;
    MdnsDiscoverer *m_mdns = nullptr;
};
