// The boot-up page's instruments: finding and connecting them, their connection states and what arrives
// on their links.
#include "pages/bootdetect/FunAreaBootUpDetectPage.h"

#include "core/Edition.h"
#include "core/LocalText.h"
#include "core/LoginInfo.h"
#include "core/TextUtils.h"
#include "core/base/Deployment.h"
#include "core/base/Log.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/DrawingInfo.h"
#include "instruments/link/CKolSerialPort.h"
#include "instruments/link/CKolTcp.h"
#include "pages/bootdetect/BootLinks.h"
#include "pages/bootdetect/CustomPlotEx.h"
#include "pages/common/DriverInstaller.h"
#include "pages/common/TcpFrames.h"
#include "pages/common/WifiDialogs.h"
#include "pages/common/WifiSetup.h"
#include "server/ai/AIClient.h"
#include "server/rest/CKolServer.h"
#include "server/updates/CKolDlgUpdateFile.h"
#include "widgets/ComboBoxes.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/buttons/TabButton.h"
#include "widgets/buttons/ToolButton.h"
#include "widgets/dialogs/GeneralProgressDlg.h"
#include "widgets/dialogs/MsgBox.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTimer>

namespace {

BootLinks &links()
{
    return BootLinks::instance();
}

bool isDeveloper()
{
    return Deployment::listed(Deployment::Lists::Developer, CKolFunction::loginInfo.userId);
}

void sendTool(const QByteArray &bytes)
{
    if (links().toolPort)
        links().toolPort->sendSerialData(bytes.constData(), bytes.size());
}

void sendUart(const QByteArray &bytes)
{
    if (links().uartPort)
        links().uartPort->sendSerialData(bytes.constData(), bytes.size());
}

bool streams(int type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The device types whose records come by the record path, started by "KOL_cv_upload_open".
bool recordPathType(int type)
{
    return streams(type, {8, 9, 11, 12, 13, 15, 16});
}

bool capturedType(int type)
{
    return streams(type, {7, 8, 9, 10, 11, 12, 13, 15, 16, 27, 28});
}

void restyle(QWidget *widget)
{
    widget->setStyleSheet(widget->styleSheet());
}

} // namespace

// Finding the instruments.

bool FunAreaBootUpDetectPage::devSelect()
{
    const FunctionTrace trace(QStringLiteral("FunAreaBootUpDetectPage::devSelect"));
    BootLinks &shared = links();
    if (!shared.toolChoice.choose())
        return false;
    const DeviceChoice::Choice &choice = *shared.toolChoice.choice();
    shared.toolDeviceLabel = choice.label;
    shared.wifiMode = choice.source == DeviceChoice::Source::Wifi;
    if (!shared.wifiMode)
        shared.toolPortInfo = choice.port;
    return true;
}

bool FunAreaBootUpDetectPage::devShow()
{
    const FunctionTrace trace(QStringLiteral("FunAreaBootUpDetectPage::devShow"));
    for (FunAreaBootUpDetectPage *page : std::as_const(pageList)) {
        const FunctionTrace each(QStringLiteral("FunAreaBootUpDetectPage::on_refreshBtn_clickedAll"));
        listChoices(page->ui->topOpeDeviceComboBox, links().toolChoice, links().toolDeviceLabel);
        page->ui->topOpeConnectBtn->setText(tr("连接"));
        page->ui->dataSourceComboBox->setCurrentIndex(links().dataSourceIndex);
    }
    return true;
}

bool FunAreaBootUpDetectPage::uartDevSelect()
{
    BootLinks &shared = links();
    if (!shared.uartChoice.choose())
        return false;
    shared.uartDeviceLabel = shared.uartChoice.choice()->label;
    shared.uartPortInfo = shared.uartChoice.choice()->port;
    return true;
}

bool FunAreaBootUpDetectPage::uartDevShow()
{
    for (FunAreaBootUpDetectPage *page : std::as_const(pageList)) {
        listChoices(page->ui->bottomOpeDeviceComboBox, links().uartChoice, links().uartDeviceLabel);
        page->ui->bottomOpeConnectBtn->setText(tr("连接"));
        page->ui->bottomOpeConnectBtn->setProperty("isConnected", false);
        restyle(page->ui->bottomOpeConnectBtn);
    }
    return true;
}

void FunAreaBootUpDetectPage::on_topOpeRefreshBtn_clicked()
{
    const FunctionTrace trace(QStringLiteral("FunAreaBootUpDetectPage::on_topOpeRefreshBtn_clicked"));
    if (isDeveloper() && m_aiClients[0])
        m_aiClients[0]->sendMessage(QStringLiteral("cccc"), QString());
    BootLinks &shared = links();
    // The port this box closes now is still held while it closes: it is listed again all the same.
    const QString own = shared.toolConnected && !shared.wifiMode ? shared.toolPortInfo.systemLocation : QString();
    if (shared.toolConnected) {
        if (shared.wifiMode) {
            shared.wifiConnect.cancel();
            shared.toolTcp->closeCKolTcp();
        } else {
            shared.toolPort->closeSerialPort();
        }
        // The close's own report may come only once the other link is chosen, which takes it for none of its
        // own: the pages end this link's capture now, so that the next link's capture starts afresh.
        for (FunAreaBootUpDetectPage *page : std::as_const(pageList))
            page->setConnectState(2, QString());
    }
    shared.wifiMode = false;
    shared.toolDeviceLabel.clear();
    shared.toolChoice.refresh(openablePorts(CKolSerialPort::GetPorts(), own));
    if (m_mdnsDiscoverer)
        m_mdnsDiscoverer->deleteLater();
    m_mdnsDiscoverer = new MdnsDiscoverer(QStringLiteral("_http._tcp.local."), this);
    connect(m_mdnsDiscoverer, &MdnsDiscoverer::deviceFound, this, &FunAreaBootUpDetectPage::handleDeviceFound);
    connect(m_mdnsDiscoverer, &MdnsDiscoverer::deviceLost, this, &FunAreaBootUpDetectPage::handleDeviceLost);
    devSelect();
    devShow();
}

void FunAreaBootUpDetectPage::handleDeviceFound(WiFiDeviceInfo deviceInfo)
{
    links().toolChoice.found(deviceInfo);
    showChoiceUnlessConnected();
}

void FunAreaBootUpDetectPage::handleDeviceLost(QString deviceName)
{
    links().toolChoice.lost(deviceName);
    showChoiceUnlessConnected();
}

void FunAreaBootUpDetectPage::showChoiceUnlessConnected()
{
    // While connected a report only updates the list: the boxes keep the connected device and its button.
    if (links().toolConnected)
        return;
    // The instrument the user picked in the box stays picked while it is listed; only one that left the
    // network gives way to the first one found.
    BootLinks &shared = links();
    const QString picked = ui->topOpeDeviceComboBox->currentText();
    devSelect();
    if (!picked.isEmpty() && shared.toolChoice.pick(picked)) {
        const DeviceChoice::Choice &choice = *shared.toolChoice.choice();
        shared.toolDeviceLabel = choice.label;
        shared.wifiMode = choice.source == DeviceChoice::Source::Wifi;
        if (!shared.wifiMode)
            shared.toolPortInfo = choice.port;
    }
    devShow();
}

void FunAreaBootUpDetectPage::on_bottomOpeRefreshBtn_clicked()
{
    const FunctionTrace trace(QStringLiteral("FunAreaBootUpDetectPage::on_bottomOpeRefreshBtn_clicked"));
    BootLinks &shared = links();
    const QString own = shared.uartConnected ? shared.uartPortInfo.systemLocation : QString();
    shared.uartDeviceLabel.clear();
    shared.uartChoice.refresh(openablePorts(CKolSerialPort::GetPorts(), own));
    if (shared.uartConnected)
        disconnectDevUart();
    shared.uartChoice.refresh(openablePorts(CKolSerialPort::GetPorts(), own));
    uartDevSelect();
    uartDevShow();
}

// Connecting.

void FunAreaBootUpDetectPage::on_topOpeConnectBtn_clicked()
{
    if (links().toolConnected)
        disconnectDevRustavel();
    else
        connectDevRustavel();
}

void FunAreaBootUpDetectPage::on_bottomOpeConnectBtn_clicked()
{
    if (links().uartConnected)
        disconnectDevUart();
    else
        connectDevUart();
}

void FunAreaBootUpDetectPage::setDeviceType(const QString &label)
{
    links().deviceType = BootLinks::deviceTypeOf(label);
}

void FunAreaBootUpDetectPage::fetchFirmwareWhenMissing(const QString &path, const QString &fileName)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return;
    ZebUpgradeFile file;
    file.fileName = fileName;
    file.folder = QStringLiteral("kolf");
    const QList<ZebUpgradeFile> files {file};
    // The connection goes on whatever the download gives.
    CKolDlgUpdateFile fetch(&files, QStringLiteral("false"), false, false, QString(), false, nullptr);
}

void FunAreaBootUpDetectPage::connectDevRustavel()
{
    const FunctionTrace trace(QStringLiteral("FunAreaBootUpDetectPage::connectDevRustavel"));
    BootLinks &shared = links();
    // The box lists every instrument found: the one the user picked is connected.
    if (shared.toolChoice.pick(ui->topOpeDeviceComboBox->currentText())) {
        const DeviceChoice::Choice &choice = *shared.toolChoice.choice();
        shared.toolDeviceLabel = choice.label;
        shared.wifiMode = choice.source == DeviceChoice::Source::Wifi;
        if (!shared.wifiMode)
            shared.toolPortInfo = choice.port;
    }
    if (!shared.wifiMode) {
        shared.dataSource = ui->dataSourceComboBox->currentIndex();
        if (ui->topOpeDeviceComboBox->currentIndex() < 0) {
            MsgBox::warning(nothingListedText(shared.toolChoice, tr("设备未连接")));
            return;
        }
        const QString label = ui->topOpeDeviceComboBox->currentText();
        setDeviceType(label);
        // A label that names no firmware leaves none: the previous instrument's file is not offered.
        const BootLinks::Firmware firmware = BootLinks::toolFirmwareOf(label);
        shared.toolFirmware.setModel(firmware.model, firmware.file);
        if (firmware.fetchWhenMissing)
            fetchFirmwareWhenMissing(firmware.file, QStringLiteral("KOLV_PELLAN.bin"));
        if (shared.toolPort)
            shared.toolPort->openSerialPort(shared.toolPortInfo.serialNumber, shared.toolPortInfo.portName, 115200);
        return;
    }
    if (ui->topOpeDeviceComboBox->currentIndex() < 0) {
        MsgBox::warning(nothingListedText(shared.toolChoice, tr("设备未连接")));
        return;
    }
    const QString label = ui->topOpeDeviceComboBox->currentText();
    QString key;
    for (const char *word : {"PELLAN", "NUVELL", "TARVOSK"}) {
        if (label.contains(QLatin1String(word)))
            key = QLatin1String(word);
    }
    if (key.isEmpty())
        return;
    shared.toolFirmware.setModel({}, {});
    const QString address = shared.toolChoice.addressOf(key);
    setDeviceType(label);
    if (address.isEmpty()) {
        // The instrument is no longer announced: there is nothing to connect to.
        MsgBox::warning(tr("未找到WiFi设备%1，请确认设备已开机并与电脑在同一网络后刷新").arg(key));
        return;
    }
    shared.toolConnected = true;
    shared.wifiConnect.begin(key, QStringLiteral("%1:%2").arg(address).arg(DeviceChoice::wifiPort()));
    if (shared.toolTcp)
        shared.toolTcp->openCKolTcp(address, DeviceChoice::wifiPort(), QStringLiteral("FunAreaBootUpDetectPage"));
}

void FunAreaBootUpDetectPage::connectDevUart()
{
    BootLinks &shared = links();
    if (shared.uartChoice.pick(ui->bottomOpeDeviceComboBox->currentText())) {
        shared.uartDeviceLabel = shared.uartChoice.choice()->label;
        shared.uartPortInfo = shared.uartChoice.choice()->port;
    }
    if (ui->bottomOpeDeviceComboBox->currentIndex() < 0) {
        MsgBox::warning(nothingListedText(shared.uartChoice, tr("设备未连接")));
        ui->bottomOpeConnectBtn->setProperty("isConnected", false);
        restyle(ui->bottomOpeConnectBtn);
        return;
    }
    const BootLinks::Firmware firmware = BootLinks::uartFirmwareOf(ui->bottomOpeDeviceComboBox->currentText());
    shared.uartFirmware.setModel(firmware.model, firmware.file);
    if (firmware.fetchWhenMissing)
        fetchFirmwareWhenMissing(firmware.file, QStringLiteral("KOLV_PELLAN.bin"));
    if (shared.uartPort)
        shared.uartPort->openSerialPort(shared.uartPortInfo.serialNumber, shared.uartPortInfo.portName, 115200);
}

void FunAreaBootUpDetectPage::disconnectDevRustavel()
{
    BootLinks &shared = links();
    shared.recordBuffer.clear();
    m_recordsArmed = false;
    m_capturing = false;
    ui->startDetectBtn->setChecked(false);
    if (shared.wifiMode) {
        shared.wifiConnect.cancel();
        if (shared.toolTcp)
            shared.toolTcp->closeCKolTcp();
    } else if (shared.toolPort) {
        shared.toolPort->sendSerialData(QStringLiteral("KOL_cv_upload_close\r\n"));
        m_recordsArmed = true;
        QTimer::singleShot(100, &shared, [] {
            if (!links().toolPort)
                return;
            links().toolPort->sendSerialData(QStringLiteral("kol_bus_close_curve"));
            QTimer::singleShot(100, &links(), [] {
                if (links().toolPort)
                    links().toolPort->closeSerialPort();
            });
        });
    }
    shared.toolConnected = false;
    shared.toolDeviceLabel.clear();
    shared.forgetTool();
}

void FunAreaBootUpDetectPage::disconnectDevUart()
{
    BootLinks &shared = links();
    if (shared.uartPort) {
        shared.uartPort->sendSerialData(QStringLiteral("kol_bus_close_usart"));
        QTimer::singleShot(100, &shared, [] {
            if (links().uartPort)
                links().uartPort->closeSerialPort();
        });
    }
    const bool nuvell = shared.uartModelWord() == QLatin1String("NUVELL");
    if (m_capturing && nuvell) {
        ui->startDetectBtn->setChecked(false);
        m_recordsArmed = false;
        m_capturing = false;
    }
    if (nuvell) {
        for (FunAreaBootUpDetectPage *page : std::as_const(pageList)) {
            page->ui->topOpeWidget->show();
            page->m_groupTexts = {};
            QMetaObject::invokeMethod(page->m_uartParserWorker, "onClearBuffer", Qt::QueuedConnection);
        }
    }
    shared.uartConnected = false;
    shared.forgetUart();
}

void FunAreaBootUpDetectPage::closeSupplySerialPort()
{
    BootLinks &shared = links();
    const bool supply = shared.toolDeviceLabel.contains(QLatin1String("TARVOSK"), Qt::CaseInsensitive)
        || shared.toolDeviceLabel.contains(QLatin1String("DOVRAN"), Qt::CaseInsensitive);
    if (shared.toolPort && shared.toolConnected && supply) {
        shared.toolPort->closeSerialPort();
        shared.toolConnected = false;
    }
}

bool FunAreaBootUpDetectPage::allButtonsoff()
{
    for (auto page = pageList.crbegin(); page != pageList.crend(); ++page) {
        if ((*page)->ui->startDetectBtn->isChecked())
            return false;
    }
    return true;
}

// Connection states.

void FunAreaBootUpDetectPage::handleSerialConnectRustavel(int code, QString text)
{
    BootLinks &shared = links();
    if (code == 3) {
        MsgBox::warning(tr("串口连接失败：串口在此程序已被连接。"));
        return;
    }
    if (code == 0) {
        if (!shared.wifiMode) {
            if (shared.toolPort)
                shared.toolPort->send_KOL_identity();
        } else if (shared.toolTcp && shared.toolTcp->sendData(TcpFrames::connect()) != -1) {
            CKolFunction::sendLog(QStringLiteral("发送开始成功"));
            shared.parseType = shared.deviceType;
        }
    } else {
        // The boot tool's upload waits for the instrument to come back in its boot loader.
        shared.toolFirmware.linkLost();
        shared.radioAnswers.reset();
    }
    // A Wi-Fi supply that does not take the connection asked for is named; one that drops it is not.
    const std::optional<QString> wifiFailed
        = shared.wifiMode ? shared.wifiConnect.take(code) : std::optional<QString>();
    for (FunAreaBootUpDetectPage *page : std::as_const(pageList))
        page->setConnectState(code, text);
    // Announcements that came while connected only updated the list: once the link ends the box offers
    // what is listed now, so that a supply which left the network is no longer there to pick.
    if ((code == 1 || code == 2) && !shared.toolConnected && !pageList.isEmpty())
        pageList.constFirst()->showChoiceUnlessConnected();
    if (wifiFailed)
        MsgBox::warning(*wifiFailed);
}

void FunAreaBootUpDetectPage::setConnectState(int code, const QString &)
{
    BootLinks &shared = links();
    if (code == 0) {
        shared.toolConnected = true;
        ui->topOpeConnectBtn->setText(tr("断开"));
        sendUsageRecord(55, "func_statistics_current");
        return;
    }
    if (code != 1 && code != 2)
        return;
    shared.toolConnected = false;
    ui->topOpeConnectBtn->setText(tr("连接"));
    shared.recordBuffer.clear();
    // A capture from the NUVELL adapter's stream does not end with the upper link.
    if (!shared.adapterCarriesCurrent()) {
        m_recordsArmed = false;
        m_capturing = false;
        ui->startDetectBtn->setChecked(false);
    }
    if (!shared.toolFirmware.upgrading())
        shared.forgetTool();
}

void FunAreaBootUpDetectPage::handleSerialConnectUart(int code, QString text)
{
    CKolFunction::sendLog(QStringLiteral("FunAreaBootUpDetectPage::setConnectState %1").arg(text));
    BootLinks &shared = links();
    if (code == 3) {
        MsgBox::warning(tr("串口连接失败：串口在此程序已被连接。"));
        return;
    }
    if (code == 0 && shared.uartPort)
        shared.uartPort->send_KOL_identity();
    // The NUVELL adapter takes the upper row's place, hidden from here on: an instrument connected there is
    // closed as its own disconnect would, so that the curve has one source and no link is left out of reach.
    if (code == 0 && shared.uartModelWord() == QLatin1String("NUVELL") && shared.toolConnected && !pageList.isEmpty())
        pageList.constFirst()->disconnectDevRustavel();
    if (code != 0)
        shared.uartFirmware.linkLost();
    for (FunAreaBootUpDetectPage *page : std::as_const(pageList))
        page->setUartConnectState(code);
}

void FunAreaBootUpDetectPage::setUartConnectState(int code)
{
    BootLinks &shared = links();
    const bool nuvell = shared.uartModelWord() == QLatin1String("NUVELL");
    if (code == 0) {
        ui->logTextBrowsers[0]->clear();
        ui->logTextBrowsers[0]->setCurrentCharFormat(QTextCharFormat());
        shared.uartConnected = true;
        ui->bottomOpeConnectBtn->setText(tr("断开"));
        ui->bottomOpeConnectBtn->setProperty("isConnected", true);
        restyle(ui->bottomOpeConnectBtn);
        shared.mixedPending.clear();
        shared.recordBuffer.clear();
        // The stream starts afresh, so a capture under way ends here, and its button with it: left down, it
        // would show a capture that takes nothing, and the click below would lift it while starting one.
        m_recordsArmed = false;
        m_capturing = false;
        ui->startDetectBtn->setChecked(false);
        if (CKolFunction::getEdition() == CKolFunction::VehicleEdition && nuvell)
            on_serialportBtn_clicked();
        sendUsageRecord(45, "func_statistics_UART");
        if (nuvell) {
            ui->topOpeWidget->hide();
            ui->startDetectBtn->click();
        }
        return;
    }
    if (code != 1 && code != 2)
        return;
    shared.uartConnected = false;
    ui->bottomOpeConnectBtn->setText(tr("连接"));
    ui->bottomOpeConnectBtn->setProperty("isConnected", false);
    restyle(ui->bottomOpeConnectBtn);
    if (m_capturing && nuvell) {
        ui->startDetectBtn->setChecked(false);
        m_recordsArmed = false;
        m_capturing = false;
    }
    if (nuvell)
        ui->topOpeWidget->show();
    if (shared.uartLogOn) {
        shared.uartLogOn = false;
        ui->serialportBtn->setText(
            CKolFunction::pickByLanguage(QStringLiteral("打开串口"), QStringLiteral("open port")));
    }
}

void FunAreaBootUpDetectPage::sendUsageRecord(int type, const char *feature)
{
    const bool known = BootLinks::drawing(m_drawingIndex);
    if (!known)
        return;
    const DrawingInfo &drawing = CKolFunction::nodeInfos[m_drawingIndex];
    // Nobody reads the answer: it is sent in the background.
    CKolServer::sendUsageInBackground(usageOfDrawing(drawing, type, QLatin1String(feature)));
}

void FunAreaBootUpDetectPage::handleSerialErrorRustavel(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::PermissionError)
        MsgBox::warning(tr("串口连接失败：端口已被占用或无权限访问。请关闭其他使用该端口的程序后再试。"));
}

void FunAreaBootUpDetectPage::handleSerialErrorUart(QSerialPort::SerialPortError error)
{
    handleSerialErrorRustavel(error);
}

// The exchanges of the two links reach the pages here.

void FunAreaBootUpDetectPage::wireExchanges()
{
    static bool wired = false;
    if (wired)
        return;
    wired = true;
    BootLinks &shared = links();
    for (FirmwareExchange *exchange : {&shared.toolFirmware, &shared.uartFirmware}) {
        const bool tool = exchange == &shared.toolFirmware;
        connect(exchange, &PageExchange::send, &shared, tool ? &sendTool : &sendUart);
        connect(exchange, &PageExchange::question, &shared,
            [exchange](const QString &text) { exchange->answer(MsgBox::question(text) == 1); });
        connect(exchange, &PageExchange::warning, &shared, [](const QString &text) { MsgBox::warning(text); });
        connect(exchange, &PageExchange::progressShown, &shared, [](const QString &title) {
            for (FunAreaBootUpDetectPage *page : pagesOfCurrentDrawing()) {
                page->m_progressDialog->setTitle(title);
                page->m_progressDialog->setValue(0);
                page->m_progressDialog->show();
            }
        });
        connect(exchange, &PageExchange::progressChanged, &shared, [](int percent) {
            for (FunAreaBootUpDetectPage *page : pagesOfCurrentDrawing())
                page->m_progressDialog->setValue(percent);
        });
        connect(exchange, &PageExchange::progressHidden, &shared, [] {
            for (FunAreaBootUpDetectPage *page : pagesOfCurrentDrawing())
                page->m_progressDialog->hide();
        });
    }
    connect(&shared.toolFirmware, &FirmwareExchange::upToDate, &shared,
        [] { sendTool(QByteArrayLiteral("kol_curr_curve\r\n")); });
    connect(&shared.uartFirmware, &FirmwareExchange::upToDate, &shared, [] {
        sendUart(QByteArrayLiteral("kol_bus_usart\r\n"));
        links().uartBusStarted = true;
    });
}

void FunAreaBootUpDetectPage::autoStartCaptures()
{
    sendTool(QByteArrayLiteral("KOLX_open"));
    for (FunAreaBootUpDetectPage *page : std::as_const(pageList)) {
        QTimer::singleShot(100, page, [page] {
            // The start belongs to the cable link whose version check asked for it: once the box has gone
            // over to Wi-Fi, that link's capture is the user's to start.
            if (!page->m_capturing && links().toolConnected && !links().wifiMode)
                page->ui->startDetectBtn->click();
        });
    }
}

// What arrives.

void FunAreaBootUpDetectPage::takeRadioAnswer(const QByteArray &answer)
{
    m_wifi->takeAnswer(answer);
}

void FunAreaBootUpDetectPage::handleSerialDataRustavel(QByteArray data)
{
    BootLinks &shared = links();
    const QString text = LocalText::decode(data);
    if (const std::optional<QByteArray> answer = shared.radioAnswers.add(data)) {
        for (FunAreaBootUpDetectPage *page : std::as_const(pageList))
            page->takeRadioAnswer(*answer);
    }
    if (text.size() > 2048)
        return;
    auto has = [&text](const char *word) { return text.contains(QLatin1String(word)); };
    if (has("KOL_OK")) {
        shared.recordBuffer.clear();
        return;
    }
    if (has("Version") || has("version")) {
        const bool checking = shared.toolFirmware.checkMode();
        shared.toolFirmware.handle(data);
        if (checking) {
            shared.parseType = shared.deviceType;
            if (streams(shared.deviceType, {7, 8, 9, 10, 15, 16}))
                autoStartCaptures();
        }
        return;
    }
    if (has("KOL_RFFE_Online")) {
        shared.toolConnected = true;
        return;
    }
    if (has("KOL_User")) {
        shared.toolFirmware.handle(data);
        return;
    }
    if (has("KOL_reset"))
        return;
    if (shared.toolFirmware.handle(data))
        return;
    if (shared.adapterCarriesCurrent())
        return;

    for (FunAreaBootUpDetectPage *page : pagesOfCurrentDrawing()) {
        const int type = shared.parseType;
        if (type == 7 || type == 10) {
            // The stream is taken from its first "vamu" on.
            if (!page->m_recordsArmed) {
                const qsizetype sync = text.indexOf(QLatin1String("vamu"));
                if (sync >= 0) {
                    shared.recordBuffer = text.mid(sync + 4);
                    page->m_recordsArmed = true;
                } else {
                    RecordParsers::append(shared.recordBuffer, text);
                }
            } else if (page->m_capturing) {
                RecordParsers::append(shared.recordBuffer, text);
            }
            if (page->m_recordsArmed && page->m_capturing)
                page->takeRecords(RecordParsers::Framing::HostOrBrace);
        } else if (recordPathType(type)) {
            page->takeHostRecords(text);
        }
    }
}

void FunAreaBootUpDetectPage::takeHostRecords(const QString &text)
{
    if (text.contains(QLatin1String("KOL_from_esp32:")))
        return;
    BootLinks &shared = links();
    if (m_recordsArmed) {
        if (m_capturing) {
            RecordParsers::append(shared.recordBuffer, text);
            takeRecords(RecordParsers::Framing::HostOnly);
        }
    } else if (text == QLatin1String("KOL_OK")) {
        shared.recordBuffer.clear();
        m_recordsArmed = true;
    }
}

void FunAreaBootUpDetectPage::handleTcpRustavelData(QByteArray data)
{
    BootLinks &shared = links();
    if (shared.adapterCarriesCurrent())
        return;
    const QList<FunAreaBootUpDetectPage *> pages = pagesOfCurrentDrawing();
    // A chunk without "host" is no record's start, but it may carry the rest of one.
    const bool recordOpen = std::any_of(pages.cbegin(), pages.cend(),
                                [](const FunAreaBootUpDetectPage *page) { return page->m_tcpRecords.open(); })
        || (shared.recordBuffer.lastIndexOf(QLatin1String("{host:")) >= 0
            && shared.recordBuffer.indexOf(
                   QLatin1String("\r\n"), shared.recordBuffer.lastIndexOf(QLatin1String("{host:")))
                < 0);
    if (!data.contains("host") && !recordOpen)
        return;
    const QString text = LocalText::decode(cleanWifiChunk(data));
    for (FunAreaBootUpDetectPage *page : pages) {
        const int type = shared.parseType;
        if (type == 27 || type == 28) {
            page->takeHostRecords(text);
        } else if (type == 19) {
            for (const QString &record : page->m_tcpRecords.add(text)) {
                RecordParsers::append(shared.recordBuffer, record);
                if (shared.toolConnected && page->m_recordsArmed) {
                    page->takeRecords(RecordParsers::Framing::HostOnly);
                    shared.recordBuffer.clear();
                }
            }
            if (!shared.toolConnected || !page->m_recordsArmed) {
                shared.recordBuffer.clear();
                page->m_tcpRecords.clear();
            }
        }
    }
}

void FunAreaBootUpDetectPage::handleSerialDataUart(QByteArray data)
{
    BootLinks &shared = links();
    QString text = QString::fromUtf8(data);
    text.remove(QChar(0));
    CKolFunction::sendErrorLog(text);
    const bool nuvell = shared.uartModelWord() == QLatin1String("NUVELL");
    const bool vehicleNuvell = nuvell && CKolFunction::getEdition() == CKolFunction::VehicleEdition;
    if (nuvell) {
        const MixedStream::Parts parts = shared.mixedPending.add(text);
        for (const QString &record : parts.records) {
            for (FunAreaBootUpDetectPage *page : pagesOfCurrentDrawing()) {
                if (!page->m_capturing || !page->m_recordsArmed)
                    continue;
                RecordParsers::append(shared.recordBuffer, record);
                page->takeRecords(RecordParsers::Framing::HostOnly);
                page->ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
                shared.recordBuffer.clear();
            }
        }
        text = parts.log;
        if (text.isEmpty()) {
            CKolFunction::sendErrorLog(QStringLiteral("return 5"));
            return;
        }
    }
    if (!shared.uartFirmware.upgrading() && (shared.uartOkSeen || shared.uartBusStarted)) {
        if (nuvell) {
            for (FunAreaBootUpDetectPage *page : std::as_const(pageList)) {
                QMetaObject::invokeMethod(
                    page->m_uartParserWorker, "onReceiveRawData", Qt::QueuedConnection, Q_ARG(QString, text));
            }
        } else {
            for (FunAreaBootUpDetectPage *page : pagesOfCurrentDrawing())
                emit page->uartDataSignals(text, false);
        }
    }
    static const QString Open = QStringLiteral("{KOL_USART_open:");
    static const QString End = QStringLiteral("KOL_USART_end}");
    if (text.contains(QLatin1String("{Baud:"))) {
        CKolFunction::sendErrorLog(QStringLiteral("return 6"));
        return;
    }
    if (text.contains(Open)) {
        shared.captureText = QString(text).remove(Open);
        shared.captureOpen = true;
        CKolFunction::sendErrorLog(QStringLiteral("return 7"));
        return;
    }
    if (text.contains(End)) {
        if (!vehicleNuvell) {
            CKolFunction::appendKeepingNewest(shared.captureText, QString(text).remove(End), BootLinks::CaptureLimit);
            if (shared.captureText.size() > 100) {
                CKolFunction::sendErrorLog(shared.captureText);
                for (FunAreaBootUpDetectPage *page : std::as_const(pageList))
                    page->ui->AiTextBrowser->clear();
                shared.captureText.clear();
            }
        }
        shared.captureOpen = false;
        CKolFunction::sendErrorLog(QStringLiteral("return 8"));
        return;
    }
    if (!vehicleNuvell)
        CKolFunction::appendKeepingNewest(shared.captureText, text, BootLinks::CaptureLimit);
    if (shared.captureOpen) {
        CKolFunction::sendErrorLog(QStringLiteral("return 9"));
        return;
    }

    shared.uartFirmware.setOnline(shared.uartConnected);
    const QByteArray bytes = text.toUtf8();
    if (text == QLatin1String("KOL_NG"))
        return;
    if (text == QLatin1String("KOL_OK")) {
        shared.uartOkSeen = true;
        return;
    }
    if (text == QLatin1String("KOL_User")) {
        // The version query goes to the log as well.
        CKolFunction::sendErrorLog(QStringLiteral("KOL_version\r\n"));
        shared.uartFirmware.handle(bytes);
        return;
    }
    if (text.contains(QLatin1String("version")) || text.contains(QLatin1String("Version"))) {
        shared.uartFirmware.handle(bytes);
        return;
    }
    if (text.contains(QLatin1String("SCAN:")))
        return;
    if (text == QLatin1String("KOL_RFFE_Online")) {
        shared.uartConnected = true;
        return;
    }
    if (text == QLatin1String("KOL_RFFE_Offline")) {
        if (shared.uartPort)
            shared.uartPort->closeSerialPort();
        for (FunAreaBootUpDetectPage *page : std::as_const(pageList))
            page->setUartConnectState(2);
        return;
    }
    if (text == QLatin1String("KOL_reset"))
        return;
    shared.uartFirmware.handle(bytes);
}

// The capture's start and stop.

void FunAreaBootUpDetectPage::startOrStopDetectSlot(bool, bool)
{
    BootLinks &shared = links();
    // While the NUVELL adapter brings the current, the capture is its own: the upper link is neither
    // started nor stopped for it.
    const bool nuvellOnline = shared.adapterCarriesCurrent();
    if (!shared.toolConnected && !nuvellOnline) {
        ui->startDetectBtn->setChecked(false);
        return;
    }
    const int type = shared.parseType;
    if (!m_capturing) {
        for (TabButton *tab : ui->btnRightWidget->findChildren<TabButton *>()) {
            if (tab->pageNo() == 1)
                tab->click();
        }
        // One capture at a time over the shared links.
        for (auto other = pageList.crbegin(); other != pageList.crend(); ++other) {
            if ((*other)->m_capturing)
                (*other)->ui->startDetectBtn->click();
        }
        if (nuvellOnline) {
            shared.dataSource = ui->dataSourceComboBox->currentIndex();
            m_recordsArmed = true;
            m_capturing = true;
        } else if (type == 19) {
            m_recordsArmed = true;
            if (shared.wifiMode && shared.toolTcp)
                shared.toolTcp->sendData(TcpFrames::frame(0x02, QByteArray(1, 0x01)));
            m_capturing = true;
        } else if (capturedType(type)) {
            shared.dataSource = ui->dataSourceComboBox->currentIndex();
            m_capturing = true;
            m_recordsArmed = true;
            if (shared.wifiMode) {
                if (shared.toolTcp)
                    shared.toolTcp->sendData(TcpFrames::frame(0x02, QByteArray(1, 0x01)));
            } else {
                sendTool(QByteArrayLiteral("KOL_cv_upload_open"));
            }
        } else {
            // Nothing started: the button says so.
            ui->startDetectBtn->setChecked(false);
            return;
        }
        stopPlayback();
        ui->customPlot->xAxis->setRange(0, m_visibleSeconds);
        resetRealtimeCapture();
        m_capture.startCapture();
        return;
    }
    if (nuvellOnline) {
        m_recordsArmed = false;
        m_capturing = false;
    } else if (type == 19) {
        m_recordsArmed = false;
        if (shared.wifiMode && shared.toolTcp)
            shared.toolTcp->sendData(TcpFrames::frame(0x02, QByteArray(1, 0x02)));
        m_capturing = false;
    } else if (capturedType(type)) {
        m_capturing = false;
        if (shared.wifiMode) {
            m_recordsArmed = true;
            if (shared.toolTcp)
                shared.toolTcp->sendData(TcpFrames::frame(0x02, QByteArray(1, 0x02)));
        } else if (allButtonsoff()) {
            sendTool(QByteArrayLiteral("KOL_cv_upload_close\r\n"));
            m_recordsArmed = true;
        }
    } else if (shared.uartModelWord() == QLatin1String("NUVELL")) {
        m_recordsArmed = false;
        m_capturing = false;
    } else {
        return;
    }
    m_capture.stop();
}

// The smaller controls.

void FunAreaBootUpDetectPage::on_serialportBtn_clicked()
{
    BootLinks &shared = links();
    if (!shared.uartConnected) {
        MsgBox::warning(tr("请先连接设备"));
        return;
    }
    shared.captureOpen = false;
    shared.uartLogOn = !shared.uartLogOn;
    if (!shared.uartLogOn) {
        ui->serialportBtn->setText(
            CKolFunction::pickByLanguage(QStringLiteral("打开串口"), QStringLiteral("open port")));
        return;
    }
    ui->serialportBtn->setText(CKolFunction::pickByLanguage(QStringLiteral("关闭串口"), QStringLiteral("close port")));
    for (int k = 1; k <= 5; ++k)
        ui->logTextBrowsers[k]->clear();
    ui->logTextBrowsers[0]->clear();
    m_groupTexts = {};
    QMetaObject::invokeMethod(m_uartParserWorker, "onClearBuffer", Qt::QueuedConnection);
}

void FunAreaBootUpDetectPage::on_baudRateComboBox_currentIndexChanged(int index)
{
    BootLinks &shared = links();
    if (!shared.uartConnected || !shared.uartPort)
        return;
    if (index == 0)
        shared.uartPort->sendSerialData(QStringLiteral("{Baud:115200}"));
    else if (index == 1)
        shared.uartPort->sendSerialData(QStringLiteral("{Baud:921600}"));
}

void FunAreaBootUpDetectPage::on_installDriverBtn_clicked()
{
    startDriverInstaller();
}

void FunAreaBootUpDetectPage::on_wifiBtn_clicked()
{
    m_wifi->start();
}

void FunAreaBootUpDetectPage::handleWifiNamePsw(WIFI_INFO info)
{
    m_wifi->handleWifiNamePsw(info);
}
