/*
 * Links one station's serial port to its live record. start opens the port, received turns its
 * bytes into frames, lets StationDecoding update the record of the handler's family and emits a
 * copy, and stop closes the port again.
 */
#include "instruments/station/UartHandler.h"

#include "instruments/link/CKolSerialPort.h"
#include "instruments/livepages/WindowHelpers.h"
#include "instruments/station/StationDecoding.h"

#include <QEventLoop>
#include <QTimer>

UartHandler::UartHandler(const QString &name, Family family) : m_name(name), m_family(family)
{
    // Queued connections can carry the records to other threads only as registered types.
    qRegisterMetaType<ST_BRISKEL_TRANSFER_DATA>();
    qRegisterMetaType<ST_TARVOSK_TRANSFER_DATA>();
}

UartHandler::~UartHandler()
{
    stop();
}

void UartHandler::start(const QString &serialNumber, const QString &portName)
{
    if (!m_port) {
        // Made here and not in the constructor, the port belongs to the thread that runs start. A
        // second start reuses it, so its signals are not connected twice.
        m_port = new CKolSerialPort(m_name, this);
        connect(m_port, &CKolSerialPort::signal_recvSerialData, this, &UartHandler::received);
        connect(m_port, &CKolSerialPort::signal_recvSerialConnect, this, [this](int code, const QString &) {
            if (code == 2)
                emit lost();
        });
    }
    emit opened(m_port->openSerialPort(serialNumber, portName, Baud));
}

void UartHandler::stop()
{
    if (!m_port)
        return;
    m_port->closeSerialPort();
    delete m_port;
    m_port = nullptr;
}

void UartHandler::write(const QByteArray &bytes)
{
    if (m_port)
        m_port->sendSerialData(bytes.constData(), bytes.size());
}

void UartHandler::sendMirrorStart()
{
    write(StationFrames::frame(StationFrames::StartStream));
}

void UartHandler::sendMirrorStop()
{
    write(StationFrames::frame(StationFrames::StopStream, QByteArrayView("\0", 1)));
}

void UartHandler::Deal_uart_json_cmd(QByteArray bytes)
{
    waitProcessingEvents(CommandDelayMs);
    // The loop keeps events running, so that received can emit answered during the wait. Any
    // complete frame ends it, and it is connected before the write so that no answer is missed.
    QEventLoop loop;
    connect(this, &UartHandler::answered, &loop, &QEventLoop::quit);
    QTimer::singleShot(AnswerWaitMs, &loop, &QEventLoop::quit);
    write(bytes);
    loop.exec();
}

void UartHandler::received(const QByteArray &bytes)
{
    for (const StationFrames::Frame &frame : m_frames.add(bytes)) {
        emit answered();
        if (m_family == HotAir) {
            if (const int kind = StationDecoding::apply(m_hotAir, frame))
                emit sg_transfer_BRISKEL_heat_data(kind, m_hotAir);
        } else if (const int kind = StationDecoding::apply(m_supply, frame)) {
            emit sg_transfer_TARVOSK_heat_data(kind, m_supply);
        }
    }
}
