#include "pages/measure/SignalBoxLinks.h"

#include "pages/common/BraceObjects.h"
#include "pages/common/BusBoxReplies.h"
#include "pages/common/ExchangeDialogs.h"
#include "pages/common/TcpFrames.h"
#include "pages/common/WifiDialogs.h"
#include "pages/common/WifiSetup.h"
#include "pages/measure/FunAreaSignalDetectPage.h"

#include "core/Edition.h"
#include "core/base/Log.h"
#include "datafiles/DrawingInfo.h"
#include "instruments/link/CKolSerialPort.h"
#include "instruments/link/CKolTcp.h"
#include "instruments/link/CKolUsb.h"
#include "widgets/FunArea.h"
#include "widgets/dialogs/MsgBox.h"

namespace {

SignalBoxLinks *g_links = nullptr;
std::function<int()> g_currentDrawing;

const QList<DeviceChoice::Rule> BoxRules = {
    {DeviceChoice::Source::Serial, QStringLiteral("KOLV_RFFE"), QStringLiteral("HALBERN(%1)")},
    {DeviceChoice::Source::Serial, QStringLiteral("KOLV_WESTRA"), QStringLiteral("WESTRA(%1)")},
    {DeviceChoice::Source::Serial, QStringLiteral("KOLV_YORVENT"), QStringLiteral("YORVENT(%1)")},
    {DeviceChoice::Source::Serial, QStringLiteral("KOLV_WYNDAL"), QStringLiteral("WYNDAL(%1)")},
    {DeviceChoice::Source::Usb, QStringLiteral("Xeraph"), QStringLiteral("Xeraph")},
    {DeviceChoice::Source::Usb, QStringLiteral("YELLIK"), QStringLiteral("YELLIK")},
    {DeviceChoice::Source::Wifi, QStringLiteral("YORVENT"), QStringLiteral("YORVENT(%1)")},
};

// The firmware file of each model a label names, first match.
struct BoxModel
{
    const char *word;
    const char *file;
};
constexpr BoxModel Models[] = {
    {"YORVENT", "KOLV_YORVENT.bin"},
    {"HALBERN", "halbern.bin"},
    {"WESTRA", "KOLV_WESTRA.bin"},
    {"WYNDAL", "KOL_M_WYNDAL.bin"},
};

QString serialErrorText(int error)
{
    switch (error) {
    case 0:
        return QStringLiteral("没有发生错误");
    case 1:
        return QStringLiteral("尝试打开不存在的设备时发生错误");
    case 2:
        return QStringLiteral("尝试打开已由另一个进程打开的设备或用户没有足够的权限和凭据打开时发生错误");
    case 3:
        return QStringLiteral("尝试打开此对象中已打开的设备时发生错误");
    case 4:
        return QStringLiteral("写入数据时发生 I/O 错误");
    case 5:
        return QStringLiteral("读取数据时发生 I/O 错误");
    case 6:
        return QStringLiteral("当资源不可用时发生 I/O 错误，例如当设备意外从系统中移除时");
    case 7:
        return QStringLiteral("正在运行的操作系统不支持或禁止请求的设备操作");
    case 9:
        return QStringLiteral("发生超时错误");
    case 10:
        return QStringLiteral("执行只有在设备打开的情况下才能成功执行的操作时会发生此错误");
    default:
        return QStringLiteral("发生不明错误");
    }
}

} // namespace

SignalBoxLinks *SignalBoxLinks::instance(int drawingIndex)
{
    if (!g_links)
        g_links = new SignalBoxLinks(sharedLinkName(drawingIndex, "halbern module"));
    return g_links;
}

SignalBoxLinks *SignalBoxLinks::existing()
{
    return g_links;
}

void SignalBoxLinks::setCurrentDrawingSource(std::function<int()> source)
{
    g_currentDrawing = std::move(source);
}

SignalBoxLinks::SignalBoxLinks(const QString &linkName)
    : InstrumentLinks(
        linkName, "FunAreaSignalDetectPage", FunSignalDetection, BoxRules, FirmwareExchange::Variant::BusBox)
    , m_usb(new CKolUsb(linkName, this))
{
    connect(m_serial, &CKolSerialPort::signal_recvSerialData, this, &SignalBoxLinks::handleSerialData);
    connect(m_serial, &CKolSerialPort::signal_recvSerialError, this, [this](auto error) { handleSerialError(error); });
    connect(m_serial, &CKolSerialPort::signal_recvSerialConnect, this, &SignalBoxLinks::takeConnectCode);
    connect(m_usb, &CKolUsb::signal_usbData, this, &SignalBoxLinks::handleSerialData);
    connect(m_usb, &CKolUsb::signal_usbError, this, [this](auto error) { handleSerialError(error); });
    connect(m_usb, &CKolUsb::signal_usbConnect, this, &SignalBoxLinks::takeConnectCode);
    connect(m_tcp, &CKolTcp::signal_tcpData, this, &SignalBoxLinks::handleTcpData);

    showExchangeDialogs(m_textData, m_progress, this);
    // Words go on the chosen link; firmware packets and data lines always on the serial one.
    connect(&m_firmware, &PageExchange::send, this,
        [this](const QByteArray &bytes) { m_firmware.uploading() ? sendSerial(bytes) : send(bytes); });
    connect(&m_textData, &PageExchange::send, this,
        [this](const QByteArray &bytes) { m_textData.transferring() ? sendSerial(bytes) : send(bytes); });
    connect(&m_textData, &PageExchange::question, this,
        [this](const QString &text) { m_textData.answer(MsgBox::question(text) == 1); });
    connect(&m_firmware, &FirmwareExchange::upToDate, this, &SignalBoxLinks::upToDate);
    // Lines already sent and then a lost link: the box holds half its data.
    connect(&m_textData, &PageExchange::finished, this, [this](bool success) {
        if (!success)
            MsgBox::warning(pageText(QT_TRANSLATE_NOOP("FunAreaSignalDetectPage", "设备异常断开，升级失败")));
    });
}

SignalBoxLinks::~SignalBoxLinks()
{
    if (g_links == this)
        g_links = nullptr;
}

void SignalBoxLinks::addPage(FunAreaSignalDetectPage *page)
{
    m_pages.addOnce(page);
}

void SignalBoxLinks::removePage(FunAreaSignalDetectPage *page)
{
    m_pages.remove(page);
}

QList<FunAreaSignalDetectPage *> SignalBoxLinks::pages() const
{
    return m_pages.pages();
}

FunAreaSignalDetectPage *SignalBoxLinks::currentPage() const
{
    return m_pages.ofDrawing(shownDrawing(g_currentDrawing));
}

// Choosing and connecting.

void SignalBoxLinks::refresh()
{
    const QString own = closeForRefresh();
    m_choice.refresh(openablePorts(CKolSerialPort::GetPorts(), own), UsbDevice::findDevices());
    watchAndChoose();
}

void SignalBoxLinks::showDeviceOnPages(const QString &label)
{
    for (FunAreaSignalDetectPage *page : pages())
        page->showDevice(label);
}

bool SignalBoxLinks::openOwnLink(const DeviceChoice::Choice &choice)
{
    return m_usb->openCKolUsb(choice.usb.serialNumber, QStringLiteral("FunAreaSignalDetectPage"));
}

void SignalBoxLinks::closeOwnLink()
{
    m_usb->closeCKolUsb();
}

void SignalBoxLinks::connectOrDisconnect()
{
    if (m_connected)
        disconnectDev();
    else
        connectDev();
}

void SignalBoxLinks::connectDev()
{
    // A connection starts with no model of an earlier one.
    m_model.clear();
    m_firmware.reset();
    m_firmware.setModel({}, {});
    if (!beginConnect())
        return;
    for (const BoxModel &row : Models) {
        if (m_choice.label().contains(QLatin1String(row.word))
            && (m_kind != Kind::Wifi || qstrcmp(row.word, "YORVENT") == 0)) {
            m_model = QLatin1String(row.word);
            m_firmware.setModel(m_model, dataFile(QLatin1String(row.file)));
            break;
        }
    }
    m_textData.setModel(m_model);
    if (m_kind == Kind::Wifi) {
        if (!m_model.isEmpty())
            openWifiLink(QStringLiteral("YORVENT"));
        return;
    }
    if (m_model == QLatin1String("YORVENT")) {
        for (FunAreaSignalDetectPage *page : pages())
            page->setDataUpdateShown(true);
    }
    openSerialLink();
}

void SignalBoxLinks::disconnectDev()
{
    if (m_kind == Kind::Usb) {
        QMetaObject::invokeMethod(m_usb, &CKolUsb::slot_recvStop, Qt::QueuedConnection);
        m_usb->closeCKolUsb();
    } else if (m_kind == Kind::Wifi) {
        closeWifiLink();
    } else {
        m_serial->closeSerialPort();
        if (m_model == QLatin1String("YORVENT")) {
            for (FunAreaSignalDetectPage *page : pages())
                page->setDataUpdateShown(false);
        }
    }
    m_connected = false;
    emit connectionChanged(false);
}

void SignalBoxLinks::setConnectState(int code, const QString &)
{
    if (code == 0) {
        m_connected = true;
        m_firmware.setOnline(true);
        m_textData.setOnline(true);
        emit connectionChanged(true);
        // The greeting of a new connection goes out once, however many pages there are.
        if (m_kind == Kind::Wifi) {
            if (m_tcp->sendData(TcpFrames::connect()) > 0)
                CKolFunction::sendLog(QStringLiteral("发送成功"));
        } else if (m_kind == Kind::Serial) {
            m_serial->send_KOL_identity();
        }
        for (FunAreaSignalDetectPage *page : pages())
            page->postUsage();
        return;
    }
    if (code != 1 && code != 2)
        return;
    // Recorded before the exchanges may warn: their box runs events, a reconnect among them.
    CKolFunction::sendLog(QStringLiteral("setConnectState=断开"));
    m_connected = false;
    emit connectionChanged(false);
    linkLost();
}

void SignalBoxLinks::linkLost()
{
    m_firmware.setOnline(false);
    m_textData.setOnline(false);
    m_firmware.linkLost();
    m_textData.linkLost();
}

void SignalBoxLinks::handleSerialError(int error)
{
    if (error == 0)
        return;
    CKolFunction::sendLog(QStringLiteral("handleSerialError=") + serialErrorText(error));
    if (error == 2)
        MsgBox::warning(pageText(QT_TRANSLATE_NOOP(
            "FunAreaSignalDetectPage", "串口连接失败：端口已被占用或无权限访问。请关闭其他使用该端口的程序后再试。")));
    else if (error == 6)
        linkLost();
}

// Sending.

void SignalBoxLinks::sendSerial(const QByteArray &bytes)
{
    m_serial->sendSerialData(bytes.constData(), bytes.size());
}

void SignalBoxLinks::send(const QByteArray &text)
{
    if (m_kind == Kind::Usb)
        m_usb->sendData(QString::fromLatin1(text));
    else
        sendSerial(text);
}

void SignalBoxLinks::upToDate()
{
    const QByteArray command = busModeCommand(m_model);
    if (m_model == QLatin1String("YORVENT"))
        m_textData.queryVersion();
    else
        send(command);
}

void SignalBoxLinks::forceTextData()
{
    if (!m_connected) {
        MsgBox::warning(pageText(QT_TRANSLATE_NOOP("FunAreaSignalDetectPage", "设备未连接")));
        return;
    }
    m_textData.offer();
}

void SignalBoxLinks::startDetection()
{
    m_pendingCommand = QString::fromLatin1(AddressCommand);
    m_scan.reset();
    if (m_kind == Kind::Usb) {
        m_usb->sendData(QStringLiteral("KOL_Hello\r\n"));
        QMetaObject::invokeMethod(m_usb, &CKolUsb::slot_recvStart, Qt::QueuedConnection);
    } else if (m_kind == Kind::Wifi) {
        m_tcp->sendData(TcpFrames::greeting());
    } else {
        m_serial->sendSerialData(QStringLiteral("KOL_Hello\r\n"));
    }
}

// What the boxes send.

void SignalBoxLinks::takeScan(const ScanResult &result)
{
    FunAreaSignalDetectPage *page = currentPage();
    if (!page)
        return;
    for (const ScanRow &row : result.rows)
        page->rawDataTableWidgetSet(row.model, row.maker, row.unique, row.address);
    page->handleHalbernData(result.resultText.toUpper());
}

void SignalBoxLinks::takeScanText(const QString &text)
{
    CKolFunction::sendLog(QStringLiteral("if(!FunAreaSignalDetectPage::scanEndFlag)") + text);
    takeScan(decodeScanText(text));
}

void SignalBoxLinks::handleSerialData(const QByteArray &data)
{
    const bool radio = m_radio.collecting() || data.contains(WlanProtocal::AnswerPrefix);
    // Radio answers can carry saved network passwords: only their size goes into the log.
    CKolFunction::sendLog(
        radio ? QStringLiteral("radio answer, %1 bytes").arg(data.size()) : QString::fromLatin1(data));
    if (const auto answer = m_radio.add(data))
        m_wifi->takeAnswer(*answer);
    if (m_scan.collecting()) {
        if (const auto text = m_scan.add(data))
            takeScanText(*text);
        return;
    }
    if (data.contains("{CMD:")) {
        CKolFunction::sendLog(QStringLiteral("FunAreaSignalDetectPage::exeCmd"));
        if (FunAreaSignalDetectPage *page = currentPage())
            page->on_startDetectBtn_clicked();
        return;
    }
    if (data == "KOL_NG" || data == "KOL_reset")
        return;
    if (data == "KOL_OK") {
        if (!m_pendingCommand.isEmpty())
            send(std::exchange(m_pendingCommand, QString()).toLatin1());
        return;
    }
    if (m_firmware.handle(data) || m_textData.handle(data))
        return;
    if (data.contains("{RES:")) {
        if (m_model == QLatin1String("YORVENT")) {
            CKolFunction::sendLog(m_model);
            return;
        }
        if (FunAreaSignalDetectPage *page = currentPage())
            page->handleHalbernData(QString::fromLatin1(data).toUpper());
        m_scan.collectAfterResult();
        return;
    }
    if (data.contains("SCAN:")) {
        if (const auto text = m_scan.start(data))
            takeScanText(*text);
        return;
    }
    if (data.contains("SCAN2:")) {
        if (const auto result = decodeBinaryScan(data))
            takeScan(*result);
        m_scan.reset();
        return;
    }
    if (data == "KOL_RFFE_Online") {
        m_connected = true;
    } else if (data == "KOL_RFFE_Offline") {
        if (m_kind == Kind::Usb)
            m_usb->closeCKolUsb();
        else
            m_serial->closeSerialPort();
    }
}

void SignalBoxLinks::handleTcpData(const QByteArray &data)
{
    CKolFunction::sendLog(QString::fromLatin1(data));
    if (data.contains("KOL_OK")) {
        if (!m_pendingCommand.isEmpty() && m_kind == Kind::Wifi)
            m_tcp->sendData(TcpFrames::addressCommand());
        m_pendingCommand.clear();
    } else if (data.contains("{RES:")) {
        if (m_model == QLatin1String("YORVENT")) {
            CKolFunction::sendLog(m_model);
            return;
        }
        if (FunAreaSignalDetectPage *page = currentPage())
            page->handleHalbernData(QString::fromLatin1(extractJson(data)).toUpper());
        m_scan.collectAfterResult();
    } else if (data.contains("SCAN2:")) {
        if (const auto result = decodeBinaryScan(data))
            takeScan(*result);
        m_scan.reset();
    } else if (data.contains("CMD:2")) {
        CKolFunction::sendLog(QStringLiteral("FunAreaSignalDetectPage::exeCmd"));
        if (FunAreaSignalDetectPage *page = currentPage())
            page->on_startDetectBtn_clicked();
    }
}
