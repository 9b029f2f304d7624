#include "pages/chiptest/BasebandChipExchange.h"

#include "pages/chiptest/ChipWords.h"
#include "pages/chiptest/ForwardSignals.h"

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
}

void BasebandChipExchange::startRead()
{
    dropPieces();
    m_reading = true;
    emit send(ChipWords::ReadChip);
}

void BasebandChipExchange::startWrite()
{
    emit send(ChipWords::WriteChip);
}

void BasebandChipExchange::linkLost()
{
    m_firmware.linkLost();
    dropPieces();
}

void BasebandChipExchange::dropPieces()
{
    m_reading = false;
    m_pieces.clear();
}

void BasebandChipExchange::handle(const QByteArray &chunk)
{
    if (chunk == ChipWords::NotOnChipScreen) {
        dropPieces();
        emit warning(say("请将设备切换到对应机型的码片读写界面"));
        return;
    }
    if (m_firmware.handle(chunk))
        return;
    if (chunk == ChipWords::WriteStart)
        emit send(m_image);
    else if (chunk == ChipWords::WriteEnd)
        emit send(ChipWords::WriteEnd);
    else if (chunk == ChipWords::WriteFail)
        emit warning(say("码片写入失败"));
    else if (chunk == ChipWords::WriteSuccess)
        emit success(say("码片写入成功"));
    else if (!m_firmware.upgrading())
        take(chunk);
}

void BasebandChipExchange::take(const QByteArray &payload)
{
    QByteArray candidate;
    if (m_reading) {
        m_pieces += payload;
        if (m_pieces.size() < ImageSize)
            return;
        candidate = m_pieces;
        dropPieces();
    } else if (payload.size() >= ImageSize) {
        // A whole chip's worth that nobody asked for, as the instrument's own read button sends it.
        candidate = payload;
    } else {
        return;
    }
    m_image = candidate;
    emit imageRead(m_image);
}
