#include "pages/measure/MultimeterScreen.h"

#include "pages/measure/ProjectionScreen.h"

#include "core/Edition.h"
#include "instruments/link/CKolSerialPort.h"
#include "widgets/dialogs/MsgBox.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

MultimeterScreen::MultimeterScreen(QWidget *parent) : QWidget(parent)
{ }

void MultimeterScreen::send(const QString &text)
{
    if (m_link)
        m_link->sendSerialData(text);
}

void MultimeterScreen::connectDev()
{
    if (!m_link) {
        m_link = new CKolSerialPort(QStringLiteral("MultimeterScreen"), this);
        connect(m_link, &CKolSerialPort::signal_recvSerialData, this, &MultimeterScreen::onSerialData);
        connect(m_link, &CKolSerialPort::signal_recvSerialConnect, this, &MultimeterScreen::onSerialConnect);
    }
    m_label.clear();
    for (const SerialPortInfo &port : CKolSerialPort::GetPorts()) {
        if (port.isNull())
            continue;
        if (port.serialNumber.contains(QLatin1String("KOLV_PELLAN")))
            m_label = QStringLiteral("PELLAN(%1)").arg(port.portName);
        else if (port.serialNumber.contains(QLatin1String("KOLV_NUVELL")))
            m_label = QStringLiteral("NUVELL(%1)").arg(port.portName);
        if (!m_label.isEmpty()) {
            m_link->openSerialPort(port.serialNumber, port.portName, 115200);
            return;
        }
    }
}

void MultimeterScreen::onSerialConnect(int code, const QString &)
{
    if (code == 3) {
        MsgBox::warning(tr("串口连接失败：串口在此程序已被连接。"));
    } else if (code == 0) {
        m_connected = true;
        m_link->send_KOL_identity();
    } else if (code == 1 || code == 2) {
        m_connected = false;
    }
}

void MultimeterScreen::onSerialData(const QByteArray &data)
{
    if (data.isEmpty()) {
        qDebug() << "return";
        return;
    }
    if (data == "KOL_User") {
        send(QStringLiteral("KOL_version\r\n"));
        return;
    }
    // An object that began in the chunk before goes on here.
    if ((data.contains('{') && data.contains("screen_")) || m_objects.pending() > 0) {
        for (const QByteArray &object : m_objects.add(data)) {
            if (object.contains("screen_r") || object.contains("screen_v"))
                parseValueObject(object);
        }
    }
}

void MultimeterScreen::parseValueObject(const QByteArray &object)
{
    if (!m_screen)
        return;
    if (const std::optional<MeterValue> value = readMeterValue(object))
        m_screen->showValue(value->type, value->value);
}

void MultimeterScreen::requestResisMode()
{
    QTimer::singleShot(50, this, [this] { send(QStringLiteral("kol_bus_resis")); });
}

void MultimeterScreen::showProjectionScreen()
{
    const int edition = CKolFunction::getEdition();
    if (edition == CKolFunction::PhoneEdition && !m_label.contains(QLatin1String("PELLAN"), Qt::CaseInsensitive)) {
        MsgBox::information(tr("请连接PELLAN设备"));
        emit signal_notConnected();
        return;
    }
    if (edition == CKolFunction::VehicleEdition && !m_label.contains(QLatin1String("NUVELL"), Qt::CaseInsensitive)) {
        MsgBox::information(tr("请连接NUVELL设备"));
        emit signal_notConnected();
        return;
    }
    if (m_screen) {
        m_screen->activateWindow();
        return;
    }
    m_screen = new ProjectionScreen(nullptr, 0);
    m_screen->show();
    QTimer::singleShot(50, this, [this] { send(QStringLiteral("kol_bus_open_screen")); });
    connect(m_screen, &QObject::destroyed, this, [this] { send(QStringLiteral("kol_bus_close_screen")); });
    connect(m_screen, &ProjectionScreen::signal_switchover, this, [this] {
        m_voltageMode = !m_voltageMode;
        m_screen->setMeasureMode(m_voltageMode ? 1 : 0);
        send(m_voltageMode ? QStringLiteral("kol_bus_voltage") : QStringLiteral("kol_bus_resis"));
    });
    connect(m_screen, &ProjectionScreen::signal_close, this, [this] {
        m_screen->close();
        emit signal_closebtn();
    });
    m_screen->setAttribute(Qt::WA_DeleteOnClose);
}

void MultimeterScreen::disconnectDev()
{
    if (!m_link)
        return;
    send(QStringLiteral("kol_bus_close_multimeter"));
    m_link->flush();
    QThread::usleep(100);
    m_link->closeSerialPort();
}
