/*
 * Reads a phone's boot log over a serial port or a USB device, shows it as it arrives and analyses
 * it when the capture stops. One PhoneBootLinks object holds both links, the chosen device and the
 * connection state for the whole program, and tabList leads from the static handlers to the tabs.
 * Refresh chooses a device, connect opens its link, and incoming text goes to the tabs of the
 * current board view's drawing. There autoStop adds it to m_watch, which tells when to stop;
 * disconnectDev then closes the link and analyses the log. setIndex has to run before the buttons
 * are used, because it creates the links they work on.
 */
#include "pages/bootdetect/FunAreaIphoneBootUp.h"

#include "boardview/view/InteractiveView.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/PageDevices.h"
#include "core/Preferences.h"
#include "core/base/Log.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/FaultFiles.h"
#include "instruments/link/CKolSerialPort.h"
#include "instruments/link/CKolUsb.h"
#include "pages/bootdetect/BootLinks.h"
#include "pages/common/ButtonWidth.h"
#include "pages/common/DeviceChoice.h"
#include "pages/common/DriverInstaller.h"
#include "pages/common/WholeTexts.h"
#include "server/rest/CKolServer.h"
#include "widgets/ComboBoxes.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/dialogs/MsgBox.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

// The living tabs, not owned: the constructor adds a tab and the destructor removes it. The static
// link handlers spread their reports through it.
QList<FunAreaIphoneBootUp *> FunAreaIphoneBootUp::tabList;

namespace {

// The links of the phone tabs and their state, for the whole program. It receives the links' reports for
// as long as they live, whichever tab made them and whichever tabs have closed since.
class PhoneBootLinks : public QObject
{
public:
    static PhoneBootLinks &instance()
    {
        // The application object owns the links and deletes them at its end. The QPointer then
        // becomes null by itself, where a plain static pointer would be left pointing at a deleted
        // object.
        static QPointer<PhoneBootLinks> links;
        if (!links)
            links = new PhoneBootLinks;
        return *links;
    }

    void create(const QString &name)
    {
        // The first tab creates the links and later calls do nothing. A second round would connect
        // the handlers to a second pair of links and lose the pointers to the first.
        if (serial)
            return;
        serial = new CKolSerialPort(QStringLiteral("%1:IphoneBootUp module").arg(name), this);
        usb = new CKolUsb(QStringLiteral("%1:IphoneBootUp module").arg(name), this);
        // The serial and the USB link report to the same three handlers, so the code behind them
        // deals with one kind of data, error and connection. Where the difference matters, it asks
        // usbMode.
        connect(serial, &CKolSerialPort::signal_recvSerialData, this, &FunAreaIphoneBootUp::handleSerialData);
        connect(serial, &CKolSerialPort::signal_recvSerialError, this, &FunAreaIphoneBootUp::handleSerialError);
        connect(serial, &CKolSerialPort::signal_recvSerialConnect, this, &FunAreaIphoneBootUp::handleSerialConnect);
        connect(usb, &CKolUsb::signal_usbData, this, &FunAreaIphoneBootUp::handleSerialData);
        connect(usb, &CKolUsb::signal_usbError, this, &FunAreaIphoneBootUp::handleSerialError);
        connect(usb, &CKolUsb::signal_usbConnect, this, &FunAreaIphoneBootUp::handleSerialConnect);
    }

    CKolSerialPort *serial = nullptr;
    CKolUsb *usb = nullptr;
    // The text shown in the device box of every tab. It is empty as long as no device has been
    // chosen.
    QString label;
    SerialPortInfo port;
    UsbDeviceInfo usbDevice;
    // Tells which of the two links connecting, disconnecting and refreshing act on. It changes
    // only in on_refreshBtn_clicked, after the open link has been closed; changed at another time,
    // the wrong link would be closed.
    bool usbMode = false;
    bool connected = false;

private:
    PhoneBootLinks() : QObject(QCoreApplication::instance()) { }
};

PhoneBootLinks &links()
{
    return PhoneBootLinks::instance();
}

// The macro only marks the texts for translation, since this table is set up before a translator
// can be installed. The constructor translates them with tr, which looks in the context of its
// class, so the context given here must remain the class name.
const char *const Description[] = {
    QT_TRANSLATE_NOOP("FunAreaIphoneBootUp", "\r\n支持设备: KLVKILVEN/ZANDOR、KLVYELLIK、KLVXeraph、KLVTALVIRO。\r\n"),
    QT_TRANSLATE_NOOP("FunAreaIphoneBootUp", "\r\n适用机型 : 仅支持允许读取开机日志的苹果机型。\r\n"),
    QT_TRANSLATE_NOOP("FunAreaIphoneBootUp",
        "\r\n工作原理 : "
        "本功能可以读取果手机开机日志，帮助用户判断一些开机故障，此开机日志是iBoot的运行过程，不包含IOS系统的运行过程。"
        "\r\n"),
    QT_TRANSLATE_NOOP("FunAreaIphoneBootUp", "\r\n使用方法 : 参考使用帮助。\r\n"),
    QT_TRANSLATE_NOOP("FunAreaIphoneBootUp",
        "\r\n使用技巧：如果软件不能自动读取到错误码，可尝试3-"
        "5秒点击一次连接、停止按钮，如果有错误码，一般在2分钟内可读到。\r\n"),
};

template<typename T> T *make(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    // The names are more than labels: connectSlotsByName finds the button slots by them, and the
    // panels' style sheets select their widget by name.
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// One paragraph at the end of the box: text as it stands, or markup. A paragraph starts from the plain
// formats, so that text after a link is no part of that link.
void appendParagraph(QTextBrowser *box, const ResultParagraph &paragraph)
{
    // Such a paragraph discards everything the box showed before it, so its place in the list
    // decides what remains visible.
    if (paragraph.replaces) {
        box->setPlainText(paragraph.text);
        return;
    }
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    // A document starts with one empty block. Adding another to an empty box would leave a blank
    // line on top.
    if (!box->document()->isEmpty())
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    if (paragraph.rich)
        cursor.insertHtml(paragraph.text);
    else
        cursor.insertText(paragraph.text, QTextCharFormat());
}

} // namespace

FunAreaIphoneBootUp::FunAreaIphoneBootUp(QWidget *parent) : QWidget(parent)
{
    const QString page = QStringLiteral("FunAreaIphoneBootUp");
    const char *supported[][2] = {{"HALBERN", "KOLV_RFFE"}, {"YORVENT", "KOLV_YORVENT"}, {"WYNDAL", "KOLV_WYNDAL"},
        {"Xeraph", "Xeraph"}, {"YELLIK", "YELLIK"}};
    for (const auto &row : supported)
        CKolFunction::registerPageDevice(
            page, QStringLiteral("IphoneBootUp"), QLatin1String(row[0]), QLatin1String(row[1]));
    // Comes before the rest because the members used below are null until the form is built.
    buildForm();
    setAttribute(Qt::WA_StyledBackground);
    for (PushButton *button : {refreshBtn, connectBtn, installDriverBtn, helpBtn})
        button->setType(PushButton::Themed);
    comboxLabel->setStyleSheet(QStringLiteral("QLabel { color:%1;font-size: 14px; }")
                                   .arg(g_darkTheme ? QStringLiteral("white") : QStringLiteral("black")));
    for (QTextBrowser *box : {analyseResultTxt, bootUpLogTxt})
        box->setStyleSheet(QStringLiteral("QTextBrowser {font-size: 14px;color: %1}")
                               .arg(g_darkTheme ? QStringLiteral("#FFFFFF") : QStringLiteral("#2C3C58")));
    // A widget's own sheet goes before that of its parent, so these titles are 15 px high and not
    // the 16 px of the panel's sheet. The white colour and the weight, which are not set here,
    // still come from the panel.
    for (QLabel *label : {analysisResultLabel, bootLogLabel})
        label->setStyleSheet(QStringLiteral(
            "QLabel{ font-size: 15px; border-image: url(:/imgs/fun_area_page/fun_area_label_bg_icon.png);}"));
    QString description;
    for (const char *line : Description)
        description += tr(line);
    analyseResultTxt->setPlainText(description);
    tabList.append(this);
    // Another tab may have connected or chosen a device before this one was opened. Those reports
    // are not repeated, so the button and the box take their state from the shared links.
    if (links().connected)
        connectBtn->setText(tr("断开"));
    if (!links().label.isEmpty())
        deviceComboBox->addItem(links().label);
    analyseResultTxt->setFocusPolicy(Qt::NoFocus);
    // Keeps the browser from following a clicked link itself, which would replace the analysis by
    // the link's target. The click still arrives through anchorClicked, and linkClickHandle deals
    // with it.
    analyseResultTxt->setOpenLinks(false);
    analyseResultTxt->setOpenExternalLinks(false);
    themeLinks(analyseResultTxt);
    connect(analyseResultTxt, &QTextBrowser::anchorClicked, this, &FunAreaIphoneBootUp::linkClickHandle);
}

FunAreaIphoneBootUp::~FunAreaIphoneBootUp()
{
    tabList.removeAll(this);
}

void FunAreaIphoneBootUp::buildForm()
{
    setWindowTitle(QStringLiteral("Form"));
    resize(696, 687);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    QWidget *widget = make<QWidget>(this, "widget");
    auto *first = new QHBoxLayout(widget);
    first->setObjectName(QStringLiteral("horizontalLayout"));
    first->setSpacing(5);
    first->setContentsMargins(5, 5, 5, 5);
    comboxLabel = make<QLabel>(widget, "comboxLabel");
    deviceComboBox = make<GradBgComboBox>(widget, "deviceComboBox");
    deviceComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    refreshBtn = make<PushButton>(widget, "refreshBtn");
    connectBtn = make<PushButton>(widget, "connectBtn");
    installDriverBtn = make<PushButton>(widget, "installDriverBtn");
    helpBtn = make<PushButton>(widget, "helpBtn");
    first->addWidget(comboxLabel);
    first->addWidget(deviceComboBox);
    for (PushButton *button : {refreshBtn, connectBtn, installDriverBtn, helpBtn})
        first->addWidget(button);
    layout->addWidget(widget);

    const QString panelStyle = QStringLiteral(
        "QWidget#%1 { border: none; border-top: 1px solid #0096FB; background: transparent; } QLabel { font-size: "
        "16px; font-weight: 500; color: white; border: none; } QTextBrowser { background: transparent; border: none; "
        "}");
    // Builds one titled text panel. The title and box parameters are references to pointers, so
    // the calls below fill the members themselves. Both panels are added with the same stretch and
    // so share the height evenly.
    auto panel = [&](const char *name, const char *layoutName, QLabel *&title, const char *titleName,
                     QTextBrowser *&box, const char *boxName) {
        QWidget *row = make<QWidget>(this, name);
        row->setStyleSheet(panelStyle.arg(QLatin1String(name)));
        auto *rowLayout = new QVBoxLayout(row);
        rowLayout->setObjectName(QLatin1String(layoutName));
        rowLayout->setSpacing(5);
        rowLayout->setContentsMargins(20, 20, 20, 5);
        title = make<QLabel>(row, titleName);
        title->setMaximumSize(102, 22);
        title->setAlignment(Qt::AlignCenter);
        box = make<QTextBrowser>(row, boxName);
        rowLayout->addWidget(title, 0, Qt::AlignHCenter);
        rowLayout->addWidget(box, 1);
        layout->addWidget(row, 1);
    };
    panel(
        "widget_2", "verticalLayout", analysisResultLabel, "analysisResultLabel", analyseResultTxt, "analyseResultTxt");
    panel("widget_3", "verticalLayout_2", bootLogLabel, "bootLogLabel", bootUpLogTxt, "bootUpLogTxt");

    comboxLabel->setText(tr("检测设备"));
    refreshBtn->setText(tr("刷新"));
    connectBtn->setText(tr("连接"));
    installDriverBtn->setText(tr("安装驱动"));
    helpBtn->setText(tr("使用帮助"));
    analysisResultLabel->setText(tr("分析结果"));
    bootLogLabel->setText(tr("开机日志"));
    // Has to follow the creation of the named buttons, as it connects only the children that exist
    // at this moment.
    QMetaObject::connectSlotsByName(this);
    WholeTexts::keepWholeIn(this);
    fitWidthToTexts(connectBtn, {tr("连接"), tr("断开")});
}

bool FunAreaIphoneBootUp::connected()
{
    return links().connected;
}

void FunAreaIphoneBootUp::setIndex(int index)
{
    m_drawingIndex = index;
    PhoneBootLinks &shared = links();
    // Only the first tab to get an index creates the links, and its drawing's name goes into them.
    // An index that names no drawing gives an empty name but still creates them, since the code
    // below needs shared.usb.
    if (!shared.serial) {
        const bool known = BootLinks::drawing(index);
        shared.create(known ? CKolFunction::getLanName(CKolFunction::nodeInfos[index].nameKey) : QString());
    }
    // Every tab can start and stop the USB receive loop, so that it does not depend on the first tab.
    connect(this, &FunAreaIphoneBootUp::signal_recvStart, shared.usb, &CKolUsb::slot_recvStart);
    connect(this, &FunAreaIphoneBootUp::signal_recvStop, shared.usb, &CKolUsb::slot_recvStop);
    CKolFileRW::uncompressKolBreakDownCode();
}

void FunAreaIphoneBootUp::on_refreshBtn_clicked()
{
    PhoneBootLinks &shared = links();
    // The location of the port this program holds open itself, or empty. It has to be taken before
    // connected and usbMode are reset below, because afterwards nothing tells that the port was in
    // use.
    const QString own = shared.connected && !shared.usbMode ? shared.port.systemLocation : QString();
    if (shared.connected) {
        if (shared.usbMode)
            shared.usb->closeCKolUsb();
        else
            shared.serial->closeSerialPort();
        shared.connected = false;
    }
    shared.usbMode = false;
    shared.label.clear();
    using Source = DeviceChoice::Source;
    // "KOLV_TALVIRO" in any letter case; the other words as they are written.
    const QList<SerialPortInfo> found = openablePorts(CKolSerialPort::GetPorts(), own);
    // A copy, because the loop changes serial numbers only for the comparison: "kolv_talviro12"
    // becomes "KOLV_TALVIRO12" here, while found keeps the system's spelling.
    QList<SerialPortInfo> ports = found;
    for (SerialPortInfo &port : ports)
        port.serialNumber.replace(QStringLiteral("KOLV_TALVIRO"), QStringLiteral("KOLV_TALVIRO"), Qt::CaseInsensitive);
    DeviceChoice choice({{Source::Serial, QStringLiteral("KOLV_TALVIRO"), QStringLiteral("TALVIRO(%1)")},
        {Source::Serial, QStringLiteral("KOLV_YORVENT"), QStringLiteral("YORVENT(%1)")},
        {Source::Serial, QStringLiteral("KOLV_WYNDAL"), QStringLiteral("WYNDAL(%1)")},
        {Source::Usb, QStringLiteral("Xeraph"), QStringLiteral("Xeraph")},
        {Source::Usb, QStringLiteral("YELLIK"), QStringLiteral("YELLIK")},
        {Source::Usb, QStringLiteral("ZANDOR_KILVEN"), QStringLiteral("KILVEN")},
        {Source::Usb, QStringLiteral("ZANDOR__"), QStringLiteral("ZANDOR")}});
    choice.refresh(ports, UsbDevice::findDevices());
    if (choice.choose()) {
        shared.label = choice.choice()->label;
        shared.usbMode = choice.choice()->source == Source::Usb;
        // The port as the system names it: its serial number finds it again when it is opened.
        for (const SerialPortInfo &port : found) {
            // Compared by location, since the serial number in the chosen entry may have been
            // rewritten above. What is stored comes from found, with the spelling that opening the
            // port needs.
            if (port.systemLocation == choice.choice()->port.systemLocation)
                shared.port = port;
        }
        shared.usbDevice = choice.choice()->usb;
    }
    // The choice is shared, so every tab shows the same single entry. When nothing was found the
    // box stays empty, and its index of -1 is what connectDev tests.
    for (FunAreaIphoneBootUp *tab : std::as_const(tabList)) {
        tab->deviceComboBox->clear();
        if (!shared.label.isEmpty())
            tab->deviceComboBox->addItem(QIcon(), shared.label, QVariant());
        tab->connectBtn->setText(tr("连接"));
    }
}

void FunAreaIphoneBootUp::on_connectBtn_clicked()
{
    // The button works both ways, and the shared state decides which, not the button's text. A tab
    // can therefore end a connection that another tab has opened.
    if (links().connected) {
        disconnectDev();
        return;
    }
    // An empty watch makes autoStop treat the next chunk as the start of a new log and replace the
    // text of the last one. Without this the new capture would be added to the old.
    m_watch.clear();
    connectDev();
    analyseResultTxt->clear();
}

void FunAreaIphoneBootUp::connectDev()
{
    PhoneBootLinks &shared = links();
    if (shared.usbMode) {
        // The state is set as soon as the device opens; after a failure it stays false, so the
        // next click tries again.
        if (shared.usb->openCKolUsb(shared.usbDevice.serialNumber, QStringLiteral("FunAreaIphoneBootUp")))
            shared.connected = true;
        return;
    }
    if (deviceComboBox->currentIndex() < 0) {
        MsgBox::warning(tr("设备未连接"));
        return;
    }
    // This line only asks for the port to be opened. For a serial link, connected is set when the
    // report with code 0 reaches setConnectState.
    if (deviceComboBox->currentText().contains(QLatin1String("TALVIRO")))
        shared.serial->openSerialPort(shared.port.serialNumber, shared.port.portName, 115200);
}

void FunAreaIphoneBootUp::disconnectDev()
{
    PhoneBootLinks &shared = links();
    if (shared.usbMode) {
        // The receive loop is told to stop before the device is closed, so that it does not go on
        // reading from a closed one.
        emit signal_recvStop();
        shared.usb->closeCKolUsb();
    } else {
        shared.serial->closeSerialPort();
    }
    shared.connected = false;
    connectBtn->setText(tr("连接"));
    // The analysis reads the log and the panics out of m_watch, so it has to come before the
    // clearing.
    analyseBootLog();
    m_watch.clear();
}

void FunAreaIphoneBootUp::handleSerialConnect(int code, QString)
{
    // Code 3 means that this program already holds the port. The message is shown once, before the
    // loop over the tabs, and their state is left alone because the existing connection goes on.
    if (code == 3) {
        MsgBox::warning(tr("串口连接失败：串口在此程序已被连接。"));
        return;
    }
    for (FunAreaIphoneBootUp *tab : std::as_const(tabList))
        tab->setConnectState(code);
}

void FunAreaIphoneBootUp::setConnectState(int code)
{
    PhoneBootLinks &shared = links();
    // Code 0 reports an opened link, codes 1 and 2 one that is not connected. Any other code
    // changes nothing.
    if (code == 0) {
        shared.connected = true;
        connectBtn->setText(tr("断开"));
        // The USB link gets its start signal only now that the device is open. The signal reaches
        // it through the connection made in setIndex.
        if (shared.usbMode)
            emit signal_recvStart();
        const bool known = BootLinks::drawing(m_drawingIndex);
        if (known) {
            const DrawingInfo &drawing = CKolFunction::nodeInfos[m_drawingIndex];
            CKolServer::sendUsageInBackground(usageOfDrawing(drawing, 50, QStringLiteral("func_statistics_talviro")));
        }
        return;
    }
    if (code == 1 || code == 2) {
        shared.connected = false;
        connectBtn->setText(tr("连接"));
    }
}

void FunAreaIphoneBootUp::handleSerialError(QSerialPort::SerialPortError error)
{
    // Other serial errors pass without a message here.
    if (error == QSerialPort::PermissionError)
        MsgBox::warning(tr("串口连接失败：端口已被占用或无权限访问。请关闭其他使用该端口的程序后再试。"));
}

void FunAreaIphoneBootUp::handleSerialData(QByteArray data)
{
    // Zero bytes are taken out so that they reach neither the watch nor the text box. A chunk made
    // of nothing else becomes empty and is dropped.
    data.replace('\0', QByteArray());
    if (data.isEmpty()) {
        qDebug() << "return";
        return;
    }
    InteractiveView *view = g_currentBoardView;
    // What was on its way when the capture stopped belongs to no capture.
    if (!view || !links().connected)
        return;
    const QString text = QString::fromUtf8(data);
    const int drawing = view->drawingIndex();
    // The loop runs over a copy, because autoStop can disconnect and open the way to changes of
    // tabList while it is being walked. Tabs of other drawings receive nothing, although they
    // share the link.
    for (FunAreaIphoneBootUp *tab : QList<FunAreaIphoneBootUp *>(tabList)) {
        if (tab->m_drawingIndex == drawing)
            tab->autoStop(text);
    }
}

void FunAreaIphoneBootUp::autoStop(const QString &text)
{
    // This and the line-end test look at the log as it was before the chunk, so both must come
    // before add.
    const bool started = m_watch.log().isEmpty();
    // A CR LF that the chunks cut in two is one line end, as in the whole log.
    const bool cutLineEnd = m_watch.log().endsWith(u'\r') && text.startsWith(u'\n');
    const bool stop = m_watch.add(text);
    // The box shows the log so far: a new log replaces the last one, and what comes goes at its end, so that a
    // chunk costs what it brings.
    if (started) {
        bootUpLogTxt->setPlainText(m_watch.log());
    } else {
        QTextCursor end(bootUpLogTxt->document());
        end.movePosition(QTextCursor::End);
        // Only the box leaves out the second half of a cut line end; the watch has the full text.
        // With a log ending in "abc\r" and a chunk "\ndef", just "def" is inserted, since the CR
        // has already begun a new line and the LF would add an empty one.
        end.insertText(cutLineEnd ? text.sliced(1) : text);
    }
    // Stopping never starts a capture again, whatever the connect button would do now.
    if (!stop || !links().connected)
        return;
    // Closes the link and also runs the analysis, so an automatic stop ends in the same way as a
    // click on the button.
    disconnectDev();
}

void FunAreaIphoneBootUp::analyseBootLog()
{
    // The leading colons call the free function; without them the name would mean this method.
    // Whether the user is logged in is passed along, so the result can depend on it.
    showAnalysis(::analyseBootLog(m_watch.log(), m_watch.panics(), CKolFunction::loginInfo.isLogin));
}

void FunAreaIphoneBootUp::showAnalysis(const QList<ResultParagraph> &paragraphs)
{
    for (const ResultParagraph &paragraph : paragraphs)
        appendParagraph(analyseResultTxt, paragraph);
}

void FunAreaIphoneBootUp::linkClickHandle(const QUrl &link)
{
    const ResultLink target = readResultLink(link.toString());
    const bool known = BootLinks::drawing(m_drawingIndex);
    // A link that cannot be read, or a tab without a known drawing, makes the click do nothing.
    // The second test also guards the access to nodeInfos.
    if (target.kind == ResultLink::None || !known)
        return;
    // The part or net is located in the view of this tab's own drawing, which need not be the
    // current one. The pointer can be null, and then the click has no effect.
    InteractiveView *view = CKolFunction::nodeInfos[m_drawingIndex].view;
    if (!view)
        return;
    if (target.kind == ResultLink::Net)
        view->locateNets({target.name});
    else
        view->locateParts({target.name});
}

void FunAreaIphoneBootUp::on_installDriverBtn_clicked()
{
    startDriverInstaller();
}
