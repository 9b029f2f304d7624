#include "pages/common/TextDataTransfer.h"

#include "core/base/Log.h"

#include <QFile>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray VersionReply = QByteArrayLiteral("TEXT_DATA_Version_");

} // namespace

TextDataTransfer::TextDataTransfer(QString resource, QObject *parent)
    : PageExchange(parent), m_resource(std::move(resource)), m_size(readAll(m_resource).size())
{ }

void TextDataTransfer::queryVersion()
{
    // The box learns the size even of empty data: the query is part of putting it into bus mode.
    emit send("KOL_text_version" + QByteArray::number(m_size) + char(Version));
}

bool TextDataTransfer::handle(const QByteArray &chunk)
{
    if (chunk.contains(VersionReply)) {
        bool ok = false;
        const int held = chunk.mid(VersionReply.size()).trimmed().toInt(&ok);
        if (!ok || held < Version)
            offer();
        else
            CKolFunction::sendLog(QStringLiteral("文本数据已更新到最新"));
        return true;
    }
    if (chunk == "KOL_text_ok") {
        if (m_transferring)
            sendNextLine();
        return true;
    }
    return false;
}

bool TextDataTransfer::offer()
{
    if (!available())
        return false;
    m_asking = true;
    emit question(tr("RFFE文本数据需要更新，是否更新（注意：在更新过程中不能手动断开连接！）"));
    return true;
}

void TextDataTransfer::answer(bool accepted)
{
    if (!m_asking)
        return;
    m_asking = false;
    if (!accepted)
        return;
    if (!online()) {
        emit warning(tr("设备异常断开，升级失败"));
        return;
    }
    start();
}

bool TextDataTransfer::force()
{
    if (!available())
        return false;
    start();
    return true;
}

void TextDataTransfer::start()
{
    // Read again for every transfer: a second one within a connection sends every line again.
    m_data = readAll(m_resource);
    m_sent = 0;
    if (m_data.isEmpty())
        return;
    m_transferring = true;
    emit send("KOL_init_data_start");
    emit progressShown(QStringLiteral("%1-%2").arg(m_model, tr("数据更新")));
    emit progressChanged(0);
}

void TextDataTransfer::sendNextLine()
{
    if (m_sent >= m_data.size()) {
        m_transferring = false;
        m_data.clear();
        CKolFunction::sendLog(QStringLiteral("数据传输完成"));
        emit send("KOL_init_data_end");
        emit progressChanged(100);
        emit progressHidden();
        emit finished(true);
        return;
    }
    const qsizetype lineEnd = m_data.indexOf('\n', m_sent);
    const qsizetype end = lineEnd < 0 ? m_data.size() : lineEnd + 1;
    emit send(m_data.mid(m_sent, end - m_sent));
    m_sent = end;
    emit progressChanged(int(m_sent * 100 / m_data.size()));
}

void TextDataTransfer::linkLost()
{
    m_asking = false;
    if (!m_transferring)
        return;
    m_transferring = false;
    m_data.clear();
    emit progressHidden();
    emit finished(false);
}
