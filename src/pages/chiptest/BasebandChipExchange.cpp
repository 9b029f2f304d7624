#include "pages/chiptest/BasebandChipExchange.h"

#include "pages/chiptest/ChipWords.h"
#include "pages/chiptest/ForwardSignals.h"

#include "core/base/Log.h"

#include <QCoreApplication>

namespace {

QString say(const char *text)
{
    return QCoreApplication::translate("FunAreaChipDetectPage", text);
}

} // namespace

BasebandChipExchange::BasebandChipExchange(const QString &firmwarePath, QObject *parent)
    : PageExchange(parent), m_firmware(FirmwareExchange::Variant::ChipProgrammer)
{
    m_firmware.setModel(QStringLiteral("WESTRA"), firmwarePath);
    forwardSignals(m_firmware, *this);
    connect(&m_firmware, &FirmwareExchange::upToDate, this, [this] { emit send(ChipWords::ChipDetect); });
    m_readTimer.setSingleShot(true);
    m_readTimer.setInterval(ReadTimeoutMs);
    connect(&m_readTimer, &QTimer::timeout, this, [this] {
        if (!m_reading)
            return;
        dropPieces();
        emit warning(say(QT_TRANSLATE_NOOP("FunAreaChipDetectPage", "码片读取超时，请重新读取")));
    });
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(WriteTimeoutMs);
    connect(&m_writeTimer, &QTimer::timeout, this, [this] {
        if (!m_writing)
            return;
        m_writing = false;
        m_writeAbandoned = true;
        emit warning(say(QT_TRANSLATE_NOOP("FunAreaChipDetectPage", "设备无应答，码片写入失败")));
    });
}

void BasebandChipExchange::startRead()
{
    dropPieces();
    m_reading = true;
    m_readTimer.start();
    emit send(ChipWords::ReadChip);
}

void BasebandChipExchange::startWrite()
{
    m_writing = true;
    m_writeAbandoned = false;
    m_writeTimer.start();
    emit send(ChipWords::WriteChip);
}

void BasebandChipExchange::linkLost()
{
    m_firmware.linkLost();
    const bool reading = m_reading;
    const bool writing = m_writing;
    dropPieces();
    m_writing = false;
    m_writeAbandoned = m_writeAbandoned || writing;
    m_writeTimer.stop();
    // The user learns that what was under way did not finish.
    if (writing)
        emit warning(say(QT_TRANSLATE_NOOP("FunAreaChipDetectPage", "设备异常断开，码片写入失败")));
    else if (reading)
        emit warning(say(QT_TRANSLATE_NOOP("FunAreaChipDetectPage", "设备异常断开，码片读取失败")));
}

void BasebandChipExchange::dropPieces()
{
    m_reading = false;
    m_pieces.clear();
    m_readTimer.stop();
}

void BasebandChipExchange::handle(const QByteArray &chunk)
{
    if (chunk == ChipWords::NotOnChipScreen) {
        dropPieces();
        m_writeAbandoned = m_writeAbandoned || m_writing;
        m_writing = false;
        m_writeTimer.stop();
        emit warning(say(QT_TRANSLATE_NOOP("FunAreaChipDetectPage", "请将设备切换到对应机型的码片读写界面")));
        return;
    }
    if (m_firmware.handle(chunk))
        return;
    const bool writeWord = chunk == ChipWords::WriteStart || chunk == ChipWords::WriteEnd
        || chunk == ChipWords::WriteFail || chunk == ChipWords::WriteSuccess;
    if (writeWord && !m_writing && m_writeAbandoned) {
        // A late word of a write that ended without the instrument's result: neither answered nor reported.
        CKolFunction::sendLog(QStringLiteral("码片写入已结束，忽略 ") + QString::fromLatin1(chunk));
        return;
    }
    if (writeWord)
        m_writeTimer.start();
    if (chunk == ChipWords::WriteStart)
        emit send(m_image);
    else if (chunk == ChipWords::WriteEnd)
        emit send(ChipWords::WriteEnd);
    else if (chunk == ChipWords::WriteFail)
        endWrite(false);
    else if (chunk == ChipWords::WriteSuccess)
        endWrite(true);
    else if (!m_firmware.upgrading())
        take(chunk);
}

void BasebandChipExchange::endWrite(bool written)
{
    m_writing = false;
    m_writeTimer.stop();
    if (written)
        emit success(say(QT_TRANSLATE_NOOP("FunAreaChipDetectPage", "码片写入成功")));
    else
        emit warning(say(QT_TRANSLATE_NOOP("FunAreaChipDetectPage", "码片写入失败")));
}

void BasebandChipExchange::take(const QByteArray &payload)
{
    QByteArray candidate;
    if (m_reading) {
        m_pieces += payload;
        if (m_pieces.size() < ImageSize) {
            m_readTimer.start();
            return;
        }
        candidate = m_pieces;
        dropPieces();
    } else if (payload.size() >= ImageSize) {
        // A whole chip's worth that nobody asked for, as the instrument's own read button sends it.
        candidate = payload;
    } else {
        return;
    }
    if (candidate.size() != ImageSize) {
        emit warning(say(QT_TRANSLATE_NOOP("FunAreaChipDetectPage", "读取的数据不是码片的大小，未采用")));
        return;
    }
    m_image = candidate;
    emit imageRead(m_image);
}
