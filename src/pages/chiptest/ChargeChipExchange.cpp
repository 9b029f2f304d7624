#include "pages/chiptest/ChargeChipExchange.h"

#include "core/LocalText.h"
#include "pages/chiptest/ForwardSignals.h"

#include <QCoreApplication>
#include <QDebug>

#include <array>

namespace {

QString say(const char *text)
{
    return QCoreApplication::translate("FunAreaChargeDetectPage", text);
}

const std::array<quint16, 256> &modbusTable()
{
    static const std::array<quint16, 256> table = [] {
        std::array<quint16, 256> t {};
        for (int i = 0; i < 256; ++i) {
            quint16 value = quint16(i);
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 1) ? quint16((value >> 1) ^ 0xA001) : quint16(value >> 1);
            t[size_t(i)] = value;
        }
        return t;
    }();
    return table;
}

} // namespace

ChargeChipExchange::ChargeChipExchange(const QString &firmwarePath, QObject *parent)
    : PageExchange(parent), m_firmware(FirmwareExchange::Variant::ChipProgrammer)
{
    m_firmware.setModel(QStringLiteral("WESTRA"), firmwarePath);
    forwardSignals(m_firmware, *this);
    // A version that needs no upgrade, or one the user declined: the charge-chip function is wanted.
    connect(&m_firmware, &FirmwareExchange::upToDate, this, [this] { emit send("KOL_charge_chip_detect"); });
    m_silence.setSingleShot(true);
    m_silence.setInterval(ReplyTimeoutMs);
    connect(&m_silence, &QTimer::timeout, this, &ChargeChipExchange::timedOut);
}

quint16 ChargeChipExchange::crc16Modbus(QByteArrayView data)
{
    const auto &table = modbusTable();
    quint16 crc = 0xFFFF;
    for (const char byte : data)
        crc = quint16((crc >> 8) ^ table[(crc ^ quint8(byte)) & 0xFF]);
    return crc;
}

void ChargeChipExchange::startRead()
{
    m_state = State::ReadRequested;
    m_silence.start();
    emit send("KOL_check_charge_chip");
}

void ChargeChipExchange::startWrite(const QByteArray &image)
{
    m_writeBuffer = image;
    m_writeOffset = 0;
    m_state = State::WriteRequested;
    m_silence.start();
    emit send("KOL_check_charge_chip");
}

void ChargeChipExchange::timedOut()
{
    abandon(QT_TRANSLATE_NOOP("FunAreaChargeDetectPage", "设备无应答，码片写入失败"),
        QT_TRANSLATE_NOOP("FunAreaChargeDetectPage", "设备无应答，码片读取失败"));
}

void ChargeChipExchange::linkLost()
{
    m_firmware.linkLost();
    abandon(QT_TRANSLATE_NOOP("FunAreaChargeDetectPage", "设备异常断开，码片写入失败"),
        QT_TRANSLATE_NOOP("FunAreaChargeDetectPage", "设备异常断开，码片读取失败"));
}

void ChargeChipExchange::abandon(const char *writeFailed, const char *readFailed)
{
    if (m_state == State::Idle)
        return;
    const bool writing = m_state >= State::WriteRequested;
    // Ended before the warning: a modal box takes further chunks meanwhile.
    end();
    emit warning(say(writing ? writeFailed : readFailed));
}

void ChargeChipExchange::end()
{
    m_silence.stop();
    m_state = State::Idle;
    m_dump.clear();
    emit progressHidden();
}

void ChargeChipExchange::handle(const QByteArray &chunk)
{
    // A keep-alive says the instrument lives, not that the operation goes on.
    if (m_state == State::Dumping || (m_state != State::Idle && !chunk.contains("KOL_charge_chip_heartbeat")))
        m_silence.start();
    if (!m_firmware.upgrading() && m_state == State::Dumping) {
        dump(chunk);
        return;
    }
    if (m_firmware.handle(chunk))
        return;
    handleText(chunk);
}

void ChargeChipExchange::dump(const QByteArray &chunk)
{
    // Every chunk of a dump is chip data, whatever it holds.
    m_dump += chunk;
    emit progressChanged(int(std::min<qsizetype>(m_dump.size(), ChipSize) * 100 / ChipSize));
    if (m_dump.size() < ChipSize)
        return;
    m_state = State::ReadVerifying;
    emit send("KOL_charge_chip_read_verify");
    emit progressShown(say(QT_TRANSLATE_NOOP("FunAreaChargeDetectPage", "正在进行校验...")));
}

void ChargeChipExchange::handleText(const QByteArray &chunk)
{
    QString text = LocalText::decode(chunk);
    text.remove(QChar(u'\0'));
    text = text.trimmed();
    if (text == QLatin1String("KOL_OK")) {
        qDebug() << "链接成功 充电码片功能";
    } else if (text == QLatin1String("KOL_dev_btn_read") || text == QLatin1String("KOL_dev_btn_write")) {
        emit instrumentButton(text.endsWith(QLatin1String("write")));
    } else if (text == QLatin1String("KOL_none_charge_chip")) {
        end();
        emit warning(say(QT_TRANSLATE_NOOP("FunAreaChargeDetectPage", "未检测到充电码片")));
    } else if (text == QLatin1String("KOL_find_charge_chip")) {
        if (m_state == State::ReadRequested) {
            m_dump.clear();
            m_state = State::Dumping;
            emit send("KOL_charge_chip_read_dump");
            emit progressShown(say(QT_TRANSLATE_NOOP("FunAreaChargeDetectPage", "读取码片中...")));
        } else if (m_state == State::WriteRequested) {
            m_state = State::Writing;
            emit send("KOL_charge_write_start");
            emit progressShown(say(QT_TRANSLATE_NOOP("FunAreaChargeDetectPage", "写入码片中...")));
        } else {
            return;
        }
        emit progressChanged(0);
    } else if (text == QLatin1String("KOL_charge_chip_data") || text == QLatin1String("KOL_charge_chip_data_ok")) {
        if (m_state == State::Writing)
            nextChunk();
    } else if (text == QLatin1String("KOL_charge_write_fail")) {
        end();
        emit warning(say(QT_TRANSLATE_NOOP("FunAreaChargeDetectPage", "数据包错误，码片写入失败")));
    } else if (text == QLatin1String("KOL_charge_write_success")) {
        if (m_state != State::Writing)
            return;
        m_state = State::WriteVerifying;
        emit send("KOL_charge_chip_write_verify");
        emit progressShown(say(QT_TRANSLATE_NOOP("FunAreaChargeDetectPage", "正在进行校验...")));
    } else if (text.startsWith(QLatin1String("KOL_charge_chip_read_verify:"))) {
        if (m_state == State::ReadVerifying)
            verify(text, true);
    } else if (text.startsWith(QLatin1String("KOL_charge_chip_write_verify:"))) {
        if (m_state == State::WriteVerifying)
            verify(text, false);
    } else if (text == QLatin1String("KOL_charge_chip_verify_err")) {
        end();
        emit warning(say(QT_TRANSLATE_NOOP("FunAreaChargeDetectPage", "发生异常，设备返回校验错误！")));
    } else if (text == QLatin1String("KOL_charge_chip_heartbeat")) {
        emit send("KOL_charge_chip_heartbeat_ok");
    }
}

void ChargeChipExchange::nextChunk()
{
    if (m_writeBuffer.isEmpty() || m_writeOffset >= m_writeBuffer.size())
        return;
    const QByteArray part = m_writeBuffer.mid(m_writeOffset, WriteChunk);
    emit send(part);
    m_writeOffset += part.size();
    emit progressChanged(int(double(m_writeOffset) * 100.0 / double(m_writeBuffer.size())));
}

void ChargeChipExchange::verify(const QString &text, bool read)
{
    bool parsed = false;
    const quint16 reported = text.mid(text.indexOf(u':') + 1).toUShort(&parsed);
    const QByteArray data = read ? m_dump : m_writeBuffer;
    // A CRC that does not read as a number matches nothing.
    const bool match = parsed && reported == crc16Modbus(data);
    end();
    if (read && match) {
        emit imageRead(data);
        emit success(say(QT_TRANSLATE_NOOP("FunAreaChargeDetectPage", "码片读取成功，校验通过！")));
    } else if (read) {
        emit warning(say(QT_TRANSLATE_NOOP("FunAreaChargeDetectPage", "码片读取失败：CRC校验不一致，数据可能损坏。")));
    } else if (match) {
        emit success(say(QT_TRANSLATE_NOOP("FunAreaChargeDetectPage", "码片写入完成，校验通过！")));
    } else {
        emit warning(say(QT_TRANSLATE_NOOP("FunAreaChargeDetectPage", "码片写入失败：CRC校验不一致！")));
    }
}
