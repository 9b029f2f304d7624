#include "pages/common/FirmwareExchange.h"

#include "core/LocalText.h"
#include "core/base/Log.h"
#include "datafiles/PlainFiles.h"

#include <QFile>

namespace {

// How each page reads and answers, one row per variant.
struct Manner
{
    bool substring = false; // words are found inside the chunk, not compared with all of it
    bool utf8 = false; // the text is UTF-8, not local 8-bit
    bool withoutNul = false; // the text loses its NUL characters
    bool trimmed = false; // and the blanks at its ends
    bool wordsIgnoreCase = false; // every word, not only the boot word, in either letter case
    Qt::CaseSensitivity versionCase = Qt::CaseInsensitive; // how the last four characters are compared
    bool wholeVersion = false; // the whole version texts are compared
    bool askOnline = false; // an accepted upgrade needs the link up
    bool failOnLoss = false; // a lost link ends an upload as failed
    bool chipPackets = false; // 2048 bytes while bytes remain; the acknowledgement after the last one ends it
    bool progressAtRequest = false; // the progress shows when the loader asks for the firmware
    const char *versionWord = "KOL_version\r\n"; // the answer to "KOL_User"
};

using V = FirmwareExchange::Variant;
Manner mannerOf(V variant)
{
    switch (variant) {
    case V::BusBox:
        return {.askOnline = true, .failOnLoss = true};
    case V::Meter:
        return {.failOnLoss = true};
    case V::BootTool:
        return {.substring = true, .versionCase = Qt::CaseSensitive};
    case V::UartAdapter:
        return {.utf8 = true, .withoutNul = true, .askOnline = true};
    case V::ChipProgrammer:
        return {.withoutNul = true,
            .trimmed = true,
            .versionCase = Qt::CaseSensitive,
            .chipPackets = true,
            .versionWord = "KOL_version"};
    case V::PortTester:
        return {.wordsIgnoreCase = true, .wholeVersion = true, .progressAtRequest = true, .versionWord = "KOL_version"};
    }
    return {};
}

bool same(const QByteArray &text, const char *word, bool ignoreCase)
{
    return ignoreCase ? text.compare(word, Qt::CaseInsensitive) == 0 : text == word;
}

} // namespace

FirmwareExchange::FirmwareExchange(Variant variant, QObject *parent) : PageExchange(parent), m_variant(variant)
{ }

void FirmwareExchange::setModel(const QString &model, const QString &firmwarePath)
{
    m_model = model;
    m_firmwarePath = firmwarePath;
}

FirmwareExchange::Word FirmwareExchange::classify(const QByteArray &chunk, QByteArray &reply) const
{
    const Manner manner = mannerOf(m_variant);
    QByteArray text = chunk;
    if (manner.withoutNul)
        text.replace('\0', QByteArray());
    if (manner.trimmed)
        text = text.trimmed();
    reply = text;
    if (m_variant == V::ChipProgrammer) {
        if (chunk == "KOL_User")
            return Word::User;
        if (text.startsWith("KOLV_YORVENT_Version"))
            return Word::OtherVersion;
        if (text.toLower().contains("kolv_westra_version"))
            return Word::Version;
    } else if (m_variant == V::PortTester) {
        static const QByteArray Mark = "KOLV_FENNIK_Version";
        if (text.startsWith(Mark) || text.mid(8, Mark.size()).compare(Mark, Qt::CaseInsensitive) == 0)
            return Word::Version;
    } else if (manner.substring) {
        // The instrument link tests its words inside the chunk, the version first.
        if (text.contains("Version") || text.contains("version"))
            return Word::Version;
        if (text.contains("KOL_User"))
            return Word::User;
        if (text.contains("KOL_Boot") || text.contains("KOL_boot"))
            return Word::Boot;
        if (text.contains("update_kolx"))
            return Word::Update;
        if (text.contains("ack_kolx"))
            return Word::Ack;
        return Word::None;
    } else if ((text.contains("version") || text.contains("Version")) && !text.contains("TEXT_DATA_Version_")) {
        return Word::Version;
    }
    // The chip pages take "KOL_User" only as the whole chunk, tested above.
    if (m_variant != V::ChipProgrammer && same(text, "KOL_User", manner.wordsIgnoreCase))
        return Word::User;
    if (same(text, "KOL_Boot", true))
        return Word::Boot;
    if (same(text, "update_kolx", manner.wordsIgnoreCase))
        return Word::Update;
    if (same(text, "ack_kolx", manner.wordsIgnoreCase))
        return Word::Ack;
    return Word::None;
}

bool FirmwareExchange::handle(const QByteArray &chunk)
{
    const Manner manner = mannerOf(m_variant);
    QByteArray reply;
    switch (classify(chunk, reply)) {
    case Word::None:
        return false;
    case Word::User:
        m_checkMode = true;
        emit send(manner.versionWord);
        return true;
    case Word::Boot:
        m_checkMode = false;
        m_upgrading = true;
        // The tester's boot loader is asked as its application is; every other loader with a line end.
        emit send(m_variant == V::PortTester ? QByteArray("KOL_version") : QByteArray("KOL_version\r\n"));
        return true;
    case Word::OtherVersion:
        emit upToDate(reply);
        return true;
    case Word::Version:
        versionReply(reply);
        return true;
    case Word::Update:
        startUpload();
        return true;
    case Word::Ack:
        nextPacket();
        return true;
    }
    return false;
}

void FirmwareExchange::versionReply(const QByteArray &reply)
{
    // The chip pages have no mode word of their own: the loader is running while an upgrade is.
    const bool check = m_variant == V::ChipProgrammer ? !m_upgrading : m_checkMode;
    if (check)
        checkVersion(reply);
    else
        answerWithSize(reply);
}

bool FirmwareExchange::offerDiffers(const QString &device, const QString &file) const
{
    const Manner manner = mannerOf(m_variant);
    // A file without a version (missing or too short) offers nothing: its announcement would be empty.
    if (file.isEmpty())
        return false;
    if (manner.wholeVersion)
        return device.compare(file, Qt::CaseInsensitive) != 0;
    return device.right(4).compare(file.right(4), manner.versionCase) != 0;
}

void FirmwareExchange::checkVersion(const QByteArray &reply)
{
    const QString device = mannerOf(m_variant).utf8 ? QString::fromUtf8(reply) : LocalText::decode(reply);
    const QString file = CKolFileRW::GetBinFileVersion(m_firmwarePath);
    FunctionTrace trace(QStringLiteral("%1:Dev(%2),File(%3)").arg(m_model, device, file));
    if (!offerDiffers(device, file)) {
        emit upToDate(reply);
        return;
    }
    m_pendingReply = reply;
    m_asking = true;
    emit question(m_model + tr("有新版本可升级：") + QStringLiteral("%1 --> %2").arg(device, file));
}

void FirmwareExchange::answer(bool accepted)
{
    if (!m_asking)
        return;
    m_asking = false;
    const QByteArray reply = m_pendingReply;
    m_pendingReply.clear();
    if (!accepted) {
        emit upToDate(reply);
        return;
    }
    if (mannerOf(m_variant).askOnline && !online()) {
        emit warning(tr("设备异常断开，升级失败"));
        return;
    }
    m_upgrading = true;
    if (!mannerOf(m_variant).progressAtRequest)
        showProgress();
    emit send(reply);
}

void FirmwareExchange::showProgress()
{
    emit progressShown(QStringLiteral("%1-%2").arg(m_model, tr("固件更新")));
    emit progressChanged(0);
}

void FirmwareExchange::answerWithSize(const QByteArray &reply)
{
    const qint64 size = CKolFileRW::getFileSize(m_firmwarePath);
    // Announcing a missing or empty file would have the loader wait for nothing.
    if (size < 1) {
        end(false);
        emit warning(tr("升级包读取失败，无法升级"));
        return;
    }
    emit send("0x" + QByteArray::number(size, 16) + reply.mid(8));
}

void FirmwareExchange::startUpload()
{
    QFile file(m_firmwarePath);
    QByteArray image;
    if (file.open(QIODevice::ReadOnly))
        image = file.readAll();
    if (image.isEmpty()) {
        end(false);
        emit warning(tr("升级包读取失败，无法升级"));
        return;
    }
    m_image = image;
    m_size = image.size();
    m_offset = 0;
    m_upgrading = true;
    if (mannerOf(m_variant).progressAtRequest)
        showProgress();
    sendPacket(std::min<qint64>(m_size, PacketSize));
}

void FirmwareExchange::nextPacket()
{
    // An acknowledgement with no upload under way acknowledges nothing.
    if (m_size <= 0)
        return;
    if (mannerOf(m_variant).chipPackets) {
        if (m_offset < m_size)
            sendPacket(std::min<qint64>(m_size - m_offset, PacketSize));
        else
            end(true);
        return;
    }
    // The last packet takes what is left, up to 2049 bytes: a single byte is never sent alone.
    if (m_offset + PacketSize < m_size - 1) {
        sendPacket(PacketSize);
        return;
    }
    sendPacket(m_size - m_offset);
    end(true);
}

void FirmwareExchange::sendPacket(qsizetype count)
{
    if (count > 0)
        emit send(m_image.mid(m_offset, count));
    m_offset += count;
    emit progressChanged(int(m_offset * 100 / m_size));
}

void FirmwareExchange::end(bool success)
{
    const bool wasUploading = m_size > 0 || m_upgrading;
    m_image.clear();
    m_size = 0;
    m_offset = 0;
    m_upgrading = false;
    if (success)
        emit progressChanged(100);
    emit progressHidden();
    if (wasUploading)
        emit finished(success);
}

void FirmwareExchange::linkLost()
{
    m_asking = false;
    if (!mannerOf(m_variant).failOnLoss || !m_upgrading)
        return;
    if (m_size == 0) {
        // Restarting into its boot loader can take the port away for a moment; the loader begins anew.
        m_upgrading = false;
        emit progressHidden();
        return;
    }
    // Ended before the warning: a page that shows it modally takes further words meanwhile.
    end(false);
    emit warning(tr("设备异常断开，升级失败"));
}

void FirmwareExchange::reset()
{
    m_asking = false;
    m_pendingReply.clear();
    m_checkMode = false;
    m_image.clear();
    m_size = 0;
    m_offset = 0;
    m_upgrading = false;
}
