/*
 * Carries measurements from a serial, camera, Wi-Fi or Bluetooth adapter link to the resistance
 * pages, and commands back to the meter. Pages register with one shared object: the first page
 * starts the adapter scan and the last one to leave stops it. Serial and adapter bytes pass
 * through take() and takeWords(), which peel off scan, firmware and control words before route()
 * hands a reading to the projection screen or the current page; TCP data goes to route() once
 * whole objects are cut from it. setConnectState() records a link's state, tells the listeners and
 * sends the first commands, while m_mode decides which measure command goes out.
 */
#include "pages/measure/ResistanceMeterLinks.h"

#include "pages/common/TcpFrames.h"
#include "pages/common/WifiDialogs.h"
#include "pages/common/WifiSetup.h"
#include "pages/measure/BluetoothConnectionThread.h"
#include "pages/measure/FunAreaResisPreviewPage.h"
#include "pages/measure/ProjectionScreen.h"

#include "core/AppIdentity.h"
#include "core/Edition.h"
#include "core/base/Log.h"
#include "core/network/ZebUpgradeFile.h"
#include "datafiles/DrawingInfo.h"
#include "instruments/link/CKolSerialPort.h"
#include "instruments/link/CKolTcp.h"
#include "instruments/link/CKolUvc.h"
#include "server/updates/CKolDlgUpdateFile.h"
#include "widgets/FunArea.h"
#include "widgets/dialogs/MsgBox.h"

#include <QDebug>
#include <QFile>
#include <QThread>

namespace {

// Set by instance() and cleared by the destructor, so a call made after destruction builds a new
// object instead of returning a dangling pointer.
ResistanceMeterLinks *g_links = nullptr;
// Asked again on every currentPage() call, so a replaced source takes effect with the next
// reading.
std::function<int()> g_currentDrawing;

const QList<DeviceChoice::Rule> MeterRules = {
    {DeviceChoice::Source::Serial, QStringLiteral("KOLV_PELLAN"), QStringLiteral("PELLAN(%1)")},
    {DeviceChoice::Source::Serial, QStringLiteral("KOLV_NUVELL"), QStringLiteral("NUVELL(%1)")},
    {DeviceChoice::Source::Serial, QStringLiteral("KOLV_QUENTARO"), QStringLiteral("QUENTARO(%1)")},
    {DeviceChoice::Source::Camera, QStringLiteral("ZORLAMIN"), QStringLiteral("ZORLAMIN")},
    {DeviceChoice::Source::Wifi, QStringLiteral("PELLAN"), QStringLiteral("PELLAN(%1)")},
    {DeviceChoice::Source::Wifi, QStringLiteral("NUVELL"), QStringLiteral("NUVELL(%1)")},
};

// The models a label names, first match; the last three only on a serial port.
struct MeterModel
{
    // Searched for in the chosen label with case respected. It then becomes m_model, which
    // upToDate() compares and openWifiLink() receives.
    const char *word;
    // The firmware file's name inside the data folder; for PELLAN it is also the name of the file
    // to download when it is absent.
    const char *file;
    bool serialOnly;
};
constexpr MeterModel Models[] = {
    {"PELLAN", "KOLV_PELLAN.bin", false},
    {"NUVELL", "KOLV_NUVELL.bin", false},
    {"VELMOT", "KOLV_VELMOT.bin", false},
    {"QUARDEL", "KOLV_QUARDEL.bin", true},
    {"QUENTARO", "KOLV_QUENTARO.bin", true},
};

} // namespace

// The index counts only in the call that creates the object; later calls return the same links
// under their first name, whatever drawing they pass.
ResistanceMeterLinks *ResistanceMeterLinks::instance(int drawingIndex)
{
    if (!g_links)
        g_links = new ResistanceMeterLinks(sharedLinkName(drawingIndex, "resis module"));
    return g_links;
}

// Null before the first instance() call and after destruction, so a caller can look for the links
// without creating them.
ResistanceMeterLinks *ResistanceMeterLinks::existing()
{
    return g_links;
}

ResistanceMeterLinks::ResistanceMeterLinks(const QString &linkName)
    : InstrumentLinks(
        linkName, "FunAreaResisPreviewPage", FunResistanceAnalysis, MeterRules, FirmwareExchange::Variant::Meter)
    , m_linkName(linkName)
    , m_uvc(new CKolUvc(linkName, this))
{
    // Serial and camera data end in the same handler and share m_frames. The camera reports its
    // state straight to setConnectState(), while the serial port's codes pass through
    // takeConnectCode() first.
    connect(m_serial, &CKolSerialPort::signal_recvSerialData, this, &ResistanceMeterLinks::handleSerialData);
    connect(m_serial, &CKolSerialPort::signal_recvSerialError, this, &ResistanceMeterLinks::serialError);
    connect(m_serial, &CKolSerialPort::signal_recvSerialConnect, this, &ResistanceMeterLinks::takeConnectCode);
    connect(m_uvc, &CKolUvc::signal_uvcData, this, &ResistanceMeterLinks::handleSerialData);
    connect(m_uvc, &CKolUvc::signal_uvcConnect, this, &ResistanceMeterLinks::setConnectState);
    connect(m_tcp, &CKolTcp::signal_tcpData, this, &ResistanceMeterLinks::handleTcpData);

    // Firmware bytes leave on the serial port alone. They are binary, so their length is passed
    // along instead of relying on a terminating zero.
    connect(&m_firmware, &PageExchange::send, this,
        [this](const QByteArray &bytes) { m_serial->sendSerialData(bytes.constData(), bytes.size()); });
    connect(&m_firmware, &FirmwareExchange::upToDate, this, &ResistanceMeterLinks::upToDate);
}

// The scan thread is ended before any member is destroyed, because its scanner sends signals to
// this object.
ResistanceMeterLinks::~ResistanceMeterLinks()
{
    stopScanner();
    if (g_links == this)
        g_links = nullptr;
}

// Only the first page finds no scan thread; later pages join the scan that is already running.
void ResistanceMeterLinks::addPage(FunAreaResisPreviewPage *page)
{
    m_pages.add(page);
    if (!m_scanThread)
        startScanner();
}

// Losing the last page ends the scan only: this object, its links and the recorded meter state
// stay for the next page.
void ResistanceMeterLinks::removePage(FunAreaResisPreviewPage *page)
{
    m_pages.remove(page);
    if (m_pages.isEmpty())
        stopScanner();
}

QList<FunAreaResisPreviewPage *> ResistanceMeterLinks::pages() const
{
    return m_pages.pages();
}

void ResistanceMeterLinks::setCurrentDrawingSource(std::function<int()> source)
{
    g_currentDrawing = std::move(source);
}

FunAreaResisPreviewPage *ResistanceMeterLinks::currentPage() const
{
    return m_pages.ofDrawing(shownDrawing(g_currentDrawing));
}

// Choosing and connecting.

void ResistanceMeterLinks::refresh()
{
    if (m_bluetoothOpen) {
        // The adapter's answer fills the boxes; the button keeps the connection's look.
        for (FunAreaResisPreviewPage *page : pages())
            page->showDevice({}, false);
        qDebug() << "蓝牙连接";
        const QByteArray request = BluetoothFrames::deviceListRequest();
        // The reply comes back through handleAdapterData() as a Meters event, which replaces
        // m_bluetoothMeters and the label on each page.
        m_bluetooth->sendSerialData(request.constData(), request.size());
        return;
    }
    const QString own = closeForRefresh();
    m_choice.refresh(openablePorts(CKolSerialPort::GetPorts(), own), {}, UvcDevice::listDevices());
    watchAndChoose();
}

void ResistanceMeterLinks::showDeviceOnPages(const QString &label)
{
    for (FunAreaResisPreviewPage *page : pages())
        page->showDevice(label);
}

bool ResistanceMeterLinks::openOwnLink(const DeviceChoice::Choice &choice)
{
    return m_uvc->openCKolUvc(choice.camera.friendlyName, QStringLiteral("FunAreaResisPreviewPage"));
}

void ResistanceMeterLinks::closeOwnLink()
{
    m_uvc->closeCKolUvc();
}

bool ResistanceMeterLinks::onSerialLink() const
{
    // A meter on the Bluetooth adapter is reached in the adapter's frames alone; the serial link stays closed.
    return !m_bluetoothOpen && InstrumentLinks::onSerialLink();
}

void ResistanceMeterLinks::connectOrDisconnect()
{
    qDebug() << "FunAreaResisPreviewPage::isBluetoothConnection=" << m_bluetoothOpen;
    if (m_bluetoothOpen) {
        // The address comes from the list that the latest Meters event left behind.
        const QByteArray address = BluetoothFrames::quardelAddress(m_bluetoothMeters);
        // Only the adapter's word that the meter is connected counts; a disconnect counts at once.
        const QByteArray frame
            = m_connected ? BluetoothFrames::disconnectRequest(address) : BluetoothFrames::connectRequest(address);
        // Until a Connected event sets the flag again, another click builds a connect request. The
        // pages hear of the disconnect later, when the adapter's Closed event reaches
        // setConnectState().
        if (m_connected)
            m_connected = false;
        m_bluetooth->sendSerialData(frame.constData(), frame.size());
        return;
    }
    if (m_connected)
        disconnectDev();
    else
        connectDev();
}

// Finds the model in the chosen label, prepares its firmware check and then opens the link. A
// serial label such as NUVELL(...) gives the model NUVELL and the file KOLV_NUVELL.bin; a label
// without a fitting row opens nothing here.
void ResistanceMeterLinks::connectDev()
{
    if (!beginConnect())
        return;
    const MeterModel *model = nullptr;
    for (const MeterModel &row : Models) {
        if (m_choice.label().contains(QLatin1String(row.word)) && (!row.serialOnly || m_kind == Kind::Serial)) {
            model = &row;
            break;
        }
    }
    if (!model)
        return;
    m_model = QLatin1String(model->word);
    m_firmwarePath = dataFile(QLatin1String(model->file));
    // The exchange is cleared before it learns the new model and file, so the order of these two
    // calls matters.
    m_firmware.reset();
    m_firmware.setModel(m_model, m_firmwarePath);
    // Only PELLAN has its missing file fetched before connecting; the other models go on without
    // it. The dialog object lives no longer than this block, so it is gone before the link opens.
    if (m_model == QLatin1String("PELLAN") && !QFile::exists(m_firmwarePath)) {
        ZebUpgradeFile file;
        file.fileName = QLatin1String(model->file);
        file.folder = g_dataFolder;
        const QList<ZebUpgradeFile> files {file};
        CKolDlgUpdateFile download(&files, QStringLiteral("false"), false, false, QString(), false);
    }
    if (m_kind == Kind::Wifi)
        openWifiLink(m_model);
    else
        openSerialLink();
}

void ResistanceMeterLinks::disconnectDev()
{
    if (m_kind == Kind::Camera) {
        QMetaObject::invokeMethod(m_uvc, &CKolUvc::slot_recvStop, Qt::QueuedConnection);
        m_uvc->closeCKolUvc();
    } else if (m_kind == Kind::Wifi) {
        closeWifiLink();
    } else {
        // The meter hears the closing word before the port goes. The flush and the pause of 100
        // microseconds stand in between because bytes still buffered when a port closes can be
        // lost.
        m_serial->sendSerialData(QStringLiteral("kol_bus_close_multimeter"));
        m_serial->flush();
        QThread::usleep(100);
        m_serial->closeSerialPort();
    }
    m_connected = false;
    emit connectionChanged(false);
}

// Code 0 means up, 1 and 2 mean down, and other codes change nothing. Code 3 from the adapter, for
// example, is turned into a warning in bluetoothFound() and does not get here from there.
void ResistanceMeterLinks::setConnectState(int code, const QString &text)
{
    qDebug() << "FunAreaResisPreviewPage::setConnectState" << text;
    if (code != 0 && code != 1 && code != 2)
        return;
    const bool up = code == 0;
    // The state is recorded before anyone is told: a warning's box runs events, and a reconnect that it
    // lets through must not be overwritten by this older word.
    m_connected = up;
    emit connectionChanged(up);
    // A meter behind the adapter gets none of the opening commands below, and the scan is left as
    // it is; a lost link still has to end a firmware exchange.
    if (m_bluetoothOpen) {
        if (!up)
            m_firmware.linkLost();
        return;
    }
    if (up) {
        // The commands of a new connection go out once, however many pages there are.
        if (m_kind == Kind::Camera) {
            if (m_mode == 0)
                m_uvc->setResistanceGear();
            else
                m_uvc->setVoltageGear();
            QMetaObject::invokeMethod(m_uvc, &CKolUvc::slot_recvStart, Qt::QueuedConnection);
        } else if (m_kind == Kind::Wifi) {
            // The mode follows only if the connect frame could be sent; -1 reports a failed send.
            if (m_tcp->sendData(TcpFrames::connect()) != -1)
                m_tcp->sendData(m_mode != 0 ? TcpFrames::voltageMode() : TcpFrames::resistanceMode());
        } else {
            // Half a frame left from the previous connection would otherwise be joined to the
            // first bytes of this one. No mode is sent here: for NUVELL and PELLAN, upToDate()
            // does that after the firmware check.
            m_frames.clear();
            m_serial->send_KOL_identity();
        }
    }
    // The adapter is not looked for while a meter is connected directly, and the search resumes
    // when that link goes down.
    pauseScan(up);
    if (!up)
        m_firmware.linkLost();
}

// Only a refused or occupied port raises a box here; other errors show none.
void ResistanceMeterLinks::serialError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::PermissionError)
        MsgBox::warning(pageText(QT_TRANSLATE_NOOP(
            "FunAreaResisPreviewPage", "串口连接失败：端口已被占用或无权限访问。请关闭其他使用该端口的程序后再试。")));
}

// The measure mode and the projection screen.

void ResistanceMeterLinks::setMeasureMode(int mode)
{
    if (m_screen)
        m_screen->setMeasureMode(mode);
    // The pages get both the old and the new mode. m_mode must change before sendModeCommand(),
    // which reads it to choose the command.
    const int old = m_mode;
    m_mode = mode;
    if (m_kind == Kind::Camera) {
        if (mode == 0)
            m_uvc->setResistanceGear();
        else
            m_uvc->setVoltageGear();
    }
    for (FunAreaResisPreviewPage *page : pages())
        page->switchMode(old, mode);
    sendModeCommand();
}

// Callers supply the same command in both encodings, and the kind of link picks one: the frame on
// Wi-Fi, the text on the serial port otherwise.
void ResistanceMeterLinks::sendOnMeter(const QByteArray &serialText, const QByteArray &tcpFrame)
{
    if (m_kind == Kind::Wifi)
        m_tcp->sendData(tcpFrame);
    else
        m_serial->sendSerialData(QString::fromLatin1(serialText));
}

void ResistanceMeterLinks::sendModeCommand()
{
    if (m_mode != 0)
        sendOnMeter("kol_bus_voltage", TcpFrames::voltageMode());
    else
        sendOnMeter("kol_bus_resis", TcpFrames::resistanceMode());
}

// Called when the firmware needs no update. On a serial link this is the point where these two
// models learn the current mode, as connecting sent them only the identity request.
void ResistanceMeterLinks::upToDate()
{
    if (m_model == QLatin1String("NUVELL") || m_model == QLatin1String("PELLAN"))
        m_serial->sendSerialData(m_mode == 0 ? QStringLiteral("kol_bus_resis") : QStringLiteral("kol_bus_voltage"));
}

void ResistanceMeterLinks::startProjection()
{
    const int edition = CKolFunction::getEdition();
    const QString label = m_choice.label();
    // True only while a meter is connected and its label holds the word in any case. The phone and
    // vehicle editions each insist on one model; other editions open the screen without this
    // check.
    const auto needs
        = [&](const char *word) { return m_connected && label.contains(QLatin1String(word), Qt::CaseInsensitive); };
    if (edition == CKolFunction::PhoneEdition && !needs("PELLAN")) {
        MsgBox::information(pageText(QT_TRANSLATE_NOOP("FunAreaResisPreviewPage", "请连接PELLAN设备")));
        return;
    }
    if (edition == CKolFunction::VehicleEdition && !needs("NUVELL")) {
        MsgBox::information(pageText(QT_TRANSLATE_NOOP("FunAreaResisPreviewPage", "请连接NUVELL设备")));
        return;
    }
    // There is one screen at a time; asking again brings the open one forward and sends the meter
    // nothing.
    if (m_screen) {
        m_screen->activateWindow();
        return;
    }
    m_screen = new ProjectionScreen(nullptr, m_mode);
    // Closing the window deletes it, and the destroyed handler below relies on that to tell the
    // meter that the screen is gone.
    m_screen->setAttribute(Qt::WA_DeleteOnClose);
    m_screen->show();
    sendOnMeter("kol_bus_open_screen", TcpFrames::openScreen());
    connect(m_screen, &QObject::destroyed, this, [this] {
        sendOnMeter("kol_bus_close_screen", TcpFrames::closeScreen());
        m_screen = nullptr;
    });
    // Mode 0 becomes 1 and any other mode becomes 0. setMeasureMode() also updates this screen, so
    // the button needs no handling of its own there.
    connect(m_screen, &ProjectionScreen::signal_switchover, this, [this] { setMeasureMode(m_mode != 0 ? 0 : 1); });
    connect(m_screen, &ProjectionScreen::signal_close, m_screen, &QWidget::close);
}

// What the meters send.

void ResistanceMeterLinks::handleSerialData(const QByteArray &data)
{
    take(data, m_frames);
}

void ResistanceMeterLinks::handleAdapterData(const QByteArray &data)
{
    take(data, m_adapterFrames);
}

void ResistanceMeterLinks::take(const QByteArray &data, BluetoothFrames::Reader &frames)
{
    if (data.isEmpty()) {
        qDebug() << "return";
        return;
    }
    // The radio collector sees each chunk first, even one that completes an answer, and the chunk
    // still goes on to the tests below.
    if (const auto answer = m_radio.add(data))
        m_wifi->takeAnswer(*answer);
    // While a scan is being collected it takes the whole chunk, so readings that arrive in that
    // time are not shown.
    if (m_scan.collecting()) {
        if (m_scan.add(data))
            qDebug() << "if(!FunAreaResisPreviewPage::scanEndFlag)";
        return;
    }
    // One read can bring a word with readings before or after it: the readings are shown and the word is read
    // alone, or a version would carry them and offer the firmware the meter already runs.
    if (m_objects.pending() == 0) {
        QByteArray words = data;
        const QList<QByteArray> values = cutMeterValues(words);
        if (!values.isEmpty() && !words.trimmed().isEmpty()) {
            for (const QByteArray &value : values)
                route(value);
            takeWords(words, frames);
            return;
        }
    }
    takeWords(data, frames);
}

// Tries the known words in a fixed order, and the first match uses up the whole chunk.
// Acknowledgements must match exactly, while most other words may stand anywhere in the chunk.
void ResistanceMeterLinks::takeWords(const QByteArray &data, BluetoothFrames::Reader &frames)
{
    if (data.contains("{CMD:")) {
        const FunctionTrace trace(QStringLiteral("FunAreaResisPreviewPage::exeCmd"));
        // The meter's start key opens the projection only while a page of the shown drawing
        // exists; the command is used up either way.
        if (currentPage())
            startProjection();
        return;
    }
    if (data == "KOL_NG" || data == "KOL_OK" || data == "KOL_reset" || data == "KOL_text_ok")
        return;
    // The text-data update of the bus boxes is not offered on this page.
    if (data.contains("TEXT_DATA_Version_"))
        return;
    // The firmware exchange comes before the scan and reading tests, so a reply it accepts is not
    // taken for either.
    if (m_firmware.handle(data))
        return;
    if (data.contains("{RES:")) {
        m_scan.collectAfterResult();
        return;
    }
    if (data.contains("SCAN:")) {
        m_scan.start(data);
        return;
    }
    // This text does not contain "SCAN:", because the 2 stands before the colon, so the test above
    // does not catch it.
    if (data.contains("SCAN2:")) {
        qDebug() << data;
        m_scan.reset();
        return;
    }
    if (data == "KOL_RFFE_Online") {
        m_connected = true;
        return;
    }
    if (data == "KOL_RFFE_Offline") {
        m_serial->closeSerialPort();
        return;
    }
    const bool valueObject
        = data.contains('{') && (data.contains("screen_") || data.contains("resis") || data.contains("voltage"));
    // An object that began in an earlier chunk goes on in this one.
    if (valueObject || m_objects.pending() > 0) {
        for (const QByteArray &object : m_objects.add(data))
            route(object);
        // A chunk that opens a reading ends here. One that merely continued a pending object is
        // also given to the frame reader below.
        if (valueObject)
            return;
    }
    takeAdapterEvents(frames.add(data));
}

// A read without a brace matters only while an object is unfinished. If one read ends in the
// middle of an object, the next is accepted even without an opening brace, and the completed
// object is routed.
void ResistanceMeterLinks::handleTcpData(const QByteArray &data)
{
    if (!data.contains('{') && m_objects.pending() == 0)
        return;
    for (const QByteArray &object : m_objects.add(data))
        route(object);
}

// Screen readings go to the projection screen alone and are dropped when none is open. Other
// readings go to the current page and are dropped when there is none, as are objects that
// readMeterValue() cannot read.
void ResistanceMeterLinks::route(const QByteArray &object)
{
    const bool screen = object.contains("screen_r") || object.contains("screen_v");
    if (!screen && !object.contains("voltage") && !object.contains("resis"))
        return;
    const std::optional<MeterValue> value = readMeterValue(object);
    if (!value)
        return;
    if (screen) {
        if (m_screen)
            m_screen->showValue(value->type, value->value);
    } else if (FunAreaResisPreviewPage *page = currentPage()) {
        page->showMetricalData(value->type, value->value);
    }
}

void ResistanceMeterLinks::takeAdapterEvents(const QList<BluetoothFrames::Event> &events)
{
    for (const BluetoothFrames::Event &event : events) {
        switch (event.kind) {
        case BluetoothFrames::Event::Closed:
            setConnectState(2, QStringLiteral("close success"));
            break;
        case BluetoothFrames::Event::Meters:
            // Kept because connectOrDisconnect() takes the meter's address from this list.
            m_bluetoothMeters = event.meters;
            for (FunAreaResisPreviewPage *page : pages())
                page->showDevice(BluetoothFrames::quardelLabel(event.meters), false);
            break;
        case BluetoothFrames::Event::Connected:
            setConnectState(0, pageText(QT_TRANSLATE_NOOP("FunAreaResisPreviewPage", "连接成功")));
            break;
        case BluetoothFrames::Event::Reading:
            // An adapter reading is shown without a type of its own, so the current mode names it.
            if (FunAreaResisPreviewPage *page = currentPage())
                page->showMetricalData(
                    m_mode == 0 ? QStringLiteral("resis") : QStringLiteral("voltage"), event.reading);
            break;
        }
    }
}

// The Bluetooth adapter.

void ResistanceMeterLinks::startScanner()
{
    // The scanner has no parent because Qt does not move an object with a parent to another
    // thread. Its start slot then runs in the scan thread, and its signals are queued back to this
    // object's thread.
    m_scanThread = new QThread;
    m_scanThread->setObjectName(QStringLiteral("BluetoothScan"));
    m_scanner = new BluetoothConnectionThread;
    m_scanner->moveToThread(m_scanThread);
    connect(m_scanThread, &QThread::started, m_scanner, &BluetoothConnectionThread::startWork);
    connect(m_scanner, &BluetoothConnectionThread::signal_deviceFound, this, &ResistanceMeterLinks::bluetoothFound,
        Qt::QueuedConnection);
    connect(
        m_scanner, &BluetoothConnectionThread::signal_deviceMissing, this, [this] { m_adapterWarned = false; },
        Qt::QueuedConnection);
    m_scanThread->start(QThread::InheritPriority);
}

// Does nothing when no scan runs. It must be called from outside the scan thread: the blocking
// call would wait for itself there. Both objects are deleted only after wait() returns, when no
// scanner code can still be running.
void ResistanceMeterLinks::stopScanner()
{
    if (!m_scanThread)
        return;
    // The timer belongs to the scan thread: it is stopped there, then the thread ends.
    QMetaObject::invokeMethod(m_scanner, &BluetoothConnectionThread::stopWork, Qt::BlockingQueuedConnection);
    m_scanThread->quit();
    m_scanThread->wait();
    delete m_scanner;
    delete m_scanThread;
    m_scanner = nullptr;
    m_scanThread = nullptr;
    qDebug() << "所有页面已关闭，蓝牙扫描线程已清理。";
}

void ResistanceMeterLinks::pauseScan(bool pause)
{
    // The slot expects whether to run, so the pause flag is inverted. It is found by its name at
    // run time, and the spelling here must match the slot's.
    if (m_scanner)
        QMetaObject::invokeMethod(m_scanner, "setThreadRuning", Qt::QueuedConnection, Q_ARG(bool, !pause));
}

void ResistanceMeterLinks::bluetoothFound(const QString &portName, const QString &serialNumber)
{
    // The signal is queued, so a find may arrive after a meter was connected or the adapter
    // opened; it is then ignored.
    if (m_connected || m_bluetoothOpen)
        return;
    // The port object is made once and reused for later attempts, so its signals are not connected
    // twice. dropBluetooth() discards it.
    if (!m_bluetooth) {
        m_bluetooth = new CKolSerialPort(m_linkName, this);
        connect(m_bluetooth, &CKolSerialPort::signal_recvSerialData, this, &ResistanceMeterLinks::handleAdapterData);
        connect(m_bluetooth, &CKolSerialPort::signal_recvSerialError, this, &ResistanceMeterLinks::bluetoothError);
        connect(m_bluetooth, &CKolSerialPort::signal_recvSerialConnect, this, [this](int code, const QString &text) {
            if (code == 3)
                warnAboutAdapter(
                    pageText(QT_TRANSLATE_NOOP("FunAreaResisPreviewPage", "串口连接失败：串口在此程序已被连接。")));
            else
                setConnectState(code, text);
        });
    }
    const bool ok = m_bluetooth->openBlueSerialPort(serialNumber, portName, 115200);
    m_bluetoothOpen = ok;
    if (ok) {
        m_adapterWarned = false;
        // Bytes left from an earlier session must not run into the first frame of this one.
        m_adapterFrames.clear();
    }
    // The scanner learns of a failure as well as a success, because after a failure it has to go
    // on looking.
    if (m_scanner)
        QMetaObject::invokeMethod(m_scanner, "setConnectedStatus", Qt::QueuedConnection, Q_ARG(bool, ok));
}

void ResistanceMeterLinks::warnAboutAdapter(const QString &text)
{
    // The scan tries again every second: one warning until the adapter opens or goes away.
    if (m_adapterWarned)
        return;
    m_adapterWarned = true;
    MsgBox::warning(text);
}

// An occupied port is reported once per warnAboutAdapter(), and the object is kept for the next
// try. A resource error is what Qt reports when a device is pulled out, so everything tied to the
// adapter is dropped.
void ResistanceMeterLinks::bluetoothError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::PermissionError)
        warnAboutAdapter(pageText(QT_TRANSLATE_NOOP(
            "FunAreaResisPreviewPage", "串口连接失败：端口已被占用或无权限访问。请关闭其他使用该端口的程序后再试。")));
    else if (error == QSerialPort::ResourceError)
        dropBluetooth();
}

void ResistanceMeterLinks::dropBluetooth()
{
    if (!m_bluetooth)
        return;
    // The adapter's close word cannot come any more: its meter is gone with it, and no page may go on offering
    // to disconnect it.
    if (m_bluetoothOpen && m_connected)
        setConnectState(2, QStringLiteral("device removed"));
    // Cleared only after setConnectState() has run: that function needs the flag still set to
    // return early and leave alone the scan handling meant for direct links.
    m_bluetoothOpen = false;
    // Signals are cut first so that nothing late arrives from the old port. Deletion is deferred
    // because this can run inside the port's own error signal.
    m_bluetooth->disconnect(this);
    m_bluetooth->deleteLater();
    m_bluetooth = nullptr;
    m_adapterWarned = false;
    if (m_scanner)
        QMetaObject::invokeMethod(m_scanner, "setConnectedStatus", Qt::QueuedConnection, Q_ARG(bool, false));
}
