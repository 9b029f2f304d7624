#include "pages/measure/InstrumentLinks.h"

#include "pages/common/ExchangeDialogs.h"
#include "pages/common/WifiDialogs.h"
#include "pages/common/WifiSetup.h"

#include "boardview/view/InteractiveView.h"
#include "core/AppIdentity.h"
#include "core/TextUtils.h"
#include "instruments/link/CKolSerialPort.h"
#include "instruments/link/CKolTcp.h"
#include "instruments/link/MdnsDiscoverer.h"
#include "widgets/dialogs/GeneralProgressDlg.h"
#include "widgets/dialogs/MsgBox.h"

#include <QCoreApplication>
#include <QList>

namespace {

QList<InstrumentLinks *> g_allLinks;

// Runs first as the application object goes, while it still delivers events: each link's thread is
// joined as its links are deleted.
void endAllLinks()
{
    while (!g_allLinks.isEmpty())
        delete g_allLinks.takeLast();
}

// The links speak in their pages' words: these texts stand in both pages' translations.
[[maybe_unused]] const char *const PageTexts[] = {
    QT_TRANSLATE_NOOP("FunAreaResisPreviewPage", "固件更新"),
    QT_TRANSLATE_NOOP("FunAreaResisPreviewPage", "串口连接失败：串口在此程序已被连接。"),
    QT_TRANSLATE_NOOP("FunAreaResisPreviewPage", "设备未连接"),
    QT_TRANSLATE_NOOP("FunAreaSignalDetectPage", "固件更新"),
    QT_TRANSLATE_NOOP("FunAreaSignalDetectPage", "串口连接失败：串口在此程序已被连接。"),
    QT_TRANSLATE_NOOP("FunAreaSignalDetectPage", "设备未连接"),
};

} // namespace

InstrumentLinks::InstrumentLinks(const QString &linkName, const char *pageClass, int page,
    QList<DeviceChoice::Rule> rules, FirmwareExchange::Variant variant)
    : QObject(qApp)
    , m_serial(new CKolSerialPort(linkName, this))
    , m_tcp(new CKolTcp(linkName, this))
    , m_choice(std::move(rules))
    , m_progress(new GeneralProgressDlg(nullptr, QCoreApplication::translate(pageClass, "固件更新")))
    , m_firmware(variant)
    , m_pageClass(pageClass)
{
    static const bool ending = (qAddPostRoutine(endAllLinks), true);
    Q_UNUSED(ending);
    g_allLinks.append(this);
    m_progress->hide();
    m_serial->setHolder(functionPageName(page));
    connect(m_tcp, &CKolTcp::signal_tcpConnect, this, &InstrumentLinks::takeWifiConnectCode);
    connect(this, &QObject::destroyed, m_progress, &QObject::deleteLater);
    showExchangeDialogs(m_firmware, m_progress, this);
    connect(&m_firmware, &PageExchange::question, this,
        [this](const QString &text) { m_firmware.answer(MsgBox::question(text) == 1); });

    m_wifi = new WifiSetup(nullptr,
        {[this] { return onSerialLink(); },
            [this](const QByteArray &line) { m_serial->sendSerialData(line.constData(), line.size()); }},
        this);
}

InstrumentLinks::~InstrumentLinks()
{
    g_allLinks.removeOne(this);
}

int InstrumentLinks::shownDrawing(const std::function<int()> &source)
{
    return source ? source() : (g_currentBoardView ? g_currentBoardView->drawingIndex() : -1);
}

QString InstrumentLinks::dataFile(const QString &name)
{
    return QStringLiteral("%1/%2/%3").arg(CKolFunction::appDirPath(), g_dataFolder, name);
}

QString InstrumentLinks::pageText(const char *text) const
{
    return QCoreApplication::translate(m_pageClass, text);
}

void InstrumentLinks::takeConnectCode(int code, const QString &text)
{
    if (code == 3)
        MsgBox::warning(pageText("串口连接失败：串口在此程序已被连接。"));
    else
        setConnectState(code, text);
}

// Choosing and connecting.

QString InstrumentLinks::closeForRefresh()
{
    QString own;
    if (m_connected && m_kind == Kind::Serial && m_choice.choice())
        own = m_choice.choice()->port.systemLocation;
    if (m_connected) {
        // The serial link closes after the own link too: only a Wi-Fi choice leaves it alone.
        if (onOwnLink())
            closeOwnLink();
        if (m_kind == Kind::Wifi)
            closeWifiLink();
        else
            m_serial->closeSerialPort();
        m_connected = false;
    }
    m_kind = Kind::Serial;
    return own;
}

void InstrumentLinks::watchAndChoose()
{
    m_mdns = watchWifiDevices(m_mdns, m_choice, this, [this] {
        // A connected instrument keeps its choice and its button.
        if (m_connected)
            return;
        chooseAndShow();
    });
    chooseAndShow();
}

void InstrumentLinks::chooseAndShow()
{
    m_choice.choose();
    if (const auto &choice = m_choice.choice())
        m_kind = choice->source;
    showDeviceOnPages(m_choice.label());
}

bool InstrumentLinks::beginConnect()
{
    const std::optional<DeviceChoice::Choice> &choice = m_choice.choice();
    if (choice && onOwnLink()) {
        if (openOwnLink(*choice))
            m_connected = true;
        return false;
    }
    if (!choice) {
        MsgBox::warning(nothingListedText(m_choice, pageText("设备未连接")));
        return false;
    }
    return true;
}

void InstrumentLinks::openWifiLink(const QString &word)
{
    const QString address = m_choice.addressOf(word);
    if (!address.isEmpty())
        m_connected = true;
    m_wifiConnect.begin(
        word, address.isEmpty() ? QString() : QStringLiteral("%1:%2").arg(address).arg(DeviceChoice::wifiPort()));
    m_tcp->openCKolTcp(address, DeviceChoice::wifiPort(), QLatin1String(m_pageClass));
}

void InstrumentLinks::closeWifiLink()
{
    m_wifiConnect.cancel();
    m_tcp->closeCKolTcp();
}

void InstrumentLinks::takeWifiConnectCode(int code, const QString &text)
{
    const std::optional<QString> failed = m_wifiConnect.take(code);
    takeConnectCode(code, text);
    if (failed)
        MsgBox::warning(*failed);
}

void InstrumentLinks::openSerialLink()
{
    const DeviceChoice::Choice &choice = *m_choice.choice();
    m_serial->openSerialPort(choice.port.serialNumber, choice.port.portName, 115200);
}
