#include "pages/common/WifiSetup.h"

#include "core/base/Log.h"
#include "instruments/link/radio/WlanProtocal.h"
#include "pages/common/WifiDialogs.h"
#include "widgets/dialogs/MsgBox.h"

#include <QDebug>
#include <QThread>

WifiSetup::WifiSetup(QWidget *owner, Link link, QObject *parent)
    : QObject(parent), m_owner(owner), m_link(std::move(link))
{ }

WifiSetup::~WifiSetup()
{
    if (m_networkDialog)
        m_networkDialog->reject();
    if (!m_thread)
        return;
    m_worker->requestStop();
    m_thread->quit();
    m_thread->wait();
    delete m_worker;
    delete m_thread;
}

void WifiSetup::start()
{
    if (!m_link.connected()) {
        MsgBox::warning(tr("设备未连接"));
        return;
    }
    m_link.send(WlanProtocal::scanLine());
    QPointer<WIFIConnectDialog> dialog = new WIFIConnectDialog;
    m_networkDialog = dialog;
    connect(dialog, &WIFIConnectDialog::signal_WifiNamePsw, this, &WifiSetup::handleWifiNamePsw);
    // The page, and this set-up with it, can go while the dialog runs.
    const QPointer<WifiSetup> self(this);
    dialog->exec();
    if (dialog)
        dialog->deleteLater();
    if (self)
        m_networkDialog = nullptr;
}

bool WifiSetup::takeAnswer(const QByteArray &answer)
{
    const WlanProtocal::Answer decoded = WlanProtocal::decodeAnswer(answer);
    if (decoded.kind == WlanProtocal::Answer::Refused)
        return false;
    if (decoded.kind == WlanProtocal::Answer::Address)
        WifiModuleAddress::set(QString::fromLatin1(decoded.address));
    else if (decoded.kind == WlanProtocal::Answer::NotJoined)
        WifiModuleAddress::setNotJoined();
    else if (decoded.kind == WlanProtocal::Answer::Networks)
        m_networks = decoded.networks;
    if (m_networkDialog)
        m_networkDialog->setWifiList(m_networks);
    return true;
}

void WifiSetup::setWifi(const WIFI_INFO &network, int attempt)
{
    const QByteArray content = WlanProtocal::credentialsContent(network, attempt);
    const QByteArray line = WlanProtocal::commandLine(0x0004, content);
    // The credentials hold the password: only their size is shown.
    qDebug() << "setWifi: attempt" << attempt << "content of" << content.size() << "bytes";
    if (!line.isEmpty())
        m_link.send(line);
}

void WifiSetup::handleWifiNamePsw(const WIFI_INFO &network)
{
    if (m_thread)
        return; // one join at a time
    // A list left open after its instrument went offers nothing to join.
    if (!m_link.connected()) {
        MsgBox::warning(tr("设备未连接"));
        return;
    }
    m_linkLost = false;
    if (!m_waitDialog)
        m_waitDialog = new WiFiWaitDialog(m_owner);
    m_waitDialog->setText(tr("设备正在连接到 %1...").arg(network.name));

    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("WiFiSetWork"));
    m_worker = new WiFiSetWork;
    m_worker->setWifiInfo(network);
    m_worker->setTiming(m_timing);
    m_worker->moveToThread(m_thread);
    WiFiSetWork *worker = m_worker;
    // The worker's own loop does not run during the join: the stop goes to it directly.
    connect(
        m_waitDialog, &WiFiWaitDialog::cancelled, worker, [worker] { worker->requestStop(); }, Qt::DirectConnection);
    connect(m_thread, &QThread::started, worker, &WiFiSetWork::doWork);
    connect(worker, &WiFiSetWork::finished, this, &WifiSetup::ended, Qt::QueuedConnection);
    connect(
        worker, &WiFiSetWork::signal_setWifi, this,
        [this, network](int attempt) {
            if (stillLinked())
                setWifi(network, attempt);
        },
        Qt::QueuedConnection);
    connect(
        worker, &WiFiSetWork::signal_sendSerialData, this,
        [this](const QByteArray &line) {
            if (stillLinked())
                m_link.send(line);
        },
        Qt::QueuedConnection);
    m_waitDialog->show();
    m_thread->start(QThread::InheritPriority);
}

bool WifiSetup::stillLinked()
{
    if (m_link.connected())
        return true;
    // The instrument went during the join: its module will not answer, and the join ends now, saying why,
    // rather than minutes later as timed out.
    m_linkLost = true;
    if (m_worker)
        m_worker->requestStop();
    return false;
}

void WifiSetup::ended(bool success, const QString &ending)
{
    const QString message = m_linkLost && !success ? tr("WiFi连接失败：设备已断开") : ending;
    m_linkLost = false;
    m_thread->quit();
    m_thread->wait();
    delete m_worker;
    delete m_thread;
    m_worker = nullptr;
    m_thread = nullptr;
    if (m_waitDialog && m_waitDialog->isVisible()) {
        const QSignalBlocker quiet(m_waitDialog);
        m_waitDialog->accept();
    }
    CKolFunction::sendLog(QStringLiteral("WiFi set-up: %1").arg(message));
    // The network list has done its work once the module joined: it closes as accepted.
    if (success && m_networkDialog)
        m_networkDialog->accept();
    emit joinEnded(success, message);
    if (success)
        MsgBox::success(message);
    else
        MsgBox::warning(message);
}
