#include "server/ai/AIClient.h"

#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/base/Deployment.h"
#include "core/base/Log.h"
#include "server/rest/ServerLog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>

namespace {

enum Mode { RagMode = 0, CrashLogMode = 1, UartMode = 2, CarUartMode = 3, OutsideMode = 4 };

QString endpointOf(int mode)
{
    const QString base = CKolFunction::loginInfo.ai_drawing_url;
    switch (mode) {
    case RagMode:
        return Deployment::url(Deployment::Hosts::LanAi, QStringLiteral("/api/ai/rag/chat/stream")).toString();
    case CrashLogMode:
        return base + QStringLiteral("/api/ai/mobile/log/stream");
    case UartMode:
        return base + QStringLiteral("/api/ai/uart/chat/stream");
    case CarUartMode:
        return base + QStringLiteral("/api/ai/car/uart/chat/stream");
    case OutsideMode:
        return Deployment::url(Deployment::Hosts::OutsideAi, QStringLiteral("/v1/chat/completions")).toString();
    default:
        return base;
    }
}

QJsonObject messageBody(int mode, const QString &prompt, const QString &model)
{
    switch (mode) {
    case RagMode:
        return {{QStringLiteral("message"), prompt}, {QStringLiteral("model_type"), model},
            {QStringLiteral("language"), g_languageNames.value(CKolFunction::loginInfo.language)}};
    case CrashLogMode:
        return {{QStringLiteral("language"), QStringLiteral("中文")}, {QStringLiteral("maxTokens"), 2000},
            {QStringLiteral("message"), prompt}};
    case UartMode:
    case CarUartMode:
        return {{QStringLiteral("language"), QStringLiteral("中文")}, {QStringLiteral("maxTokens"), 2000},
            {QStringLiteral("uartData"), prompt}};
    case OutsideMode:
        return {{QStringLiteral("model"), QStringLiteral("deepseek-chat")}, {QStringLiteral("stream"), true},
            {QStringLiteral("messages"),
                QJsonArray {QJsonObject {
                    {QStringLiteral("role"), QStringLiteral("user")}, {QStringLiteral("content"), prompt}}}}};
    default:
        return {};
    }
}

// The error pieces of the outside service; empty for an error that is passed over.
QStringList errorPieces(const QJsonObject &object)
{
    const QString message = object.value(QLatin1String("error")).toObject().value(QLatin1String("message")).toString();
    if (message == QLatin1String("Insufficient Balance"))
        return {AIClient::tr("\n【错误】：DeepSeek API 余额不足，无法发起请求！")};
    if (message.contains(QStringLiteral("网页解析失败")) || message.contains(QStringLiteral("不支持的网页类型")))
        return {AIClient::tr("\n【错误】：网页解析失败，可能是不支持的网页类型，请检查网页或稍后重试"),
            AIClient::tr("排查：检查API Key有效性、网络通畅性，或DeepSeek接口是否正常")};
    return {};
}

} // namespace

namespace AiStream {

qsizetype completeEventsLength(const QByteArray &bytes)
{
    const qsizetype blank = bytes.lastIndexOf("\n\n");
    if (blank < 0)
        return 0;
    qsizetype end = blank + 2;
    while (end < bytes.size() && bytes.at(end) == '\n')
        ++end;
    return end;
}

QString piece(const QByteArray &events)
{
    QString text = QString::fromUtf8(events);
    text.remove(QStringLiteral("data: "));
    text.remove(QStringLiteral("data:"));
    text.replace(QStringLiteral("\n\n\n\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n\n\n"), QStringLiteral("\n"));
    text.remove(QStringLiteral("\n\n"));
    text.remove(QStringLiteral("\n\n"));
    return text.replace(u'\n', QStringLiteral("\n\n"));
}

bool outsidePieces(const QByteArray &lines, QStringList &pieces)
{
    for (const QString &raw : QString::fromUtf8(lines).split(u'\n', Qt::SkipEmptyParts)) {
        const QString line = raw.trimmed();
        const bool event = line.startsWith(QLatin1String("data: "));
        const QString payload = event ? line.sliced(6) : line;
        if (event && payload == QLatin1String("[DONE]"))
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(payload.toUtf8());
        if (!document.isObject())
            continue;
        const QJsonObject object = document.object();
        if (object.contains(QLatin1String("error"))) {
            const QStringList errors = errorPieces(object);
            if (!errors.isEmpty()) {
                pieces += errors;
                return true;
            }
        }
        if (!event)
            continue;
        const QJsonArray choices = object.value(QLatin1String("choices")).toArray();
        if (choices.isEmpty())
            continue;
        const QString content = choices.first()
                                    .toObject()
                                    .value(QLatin1String("delta"))
                                    .toObject()
                                    .value(QLatin1String("content"))
                                    .toString();
        if (!content.isEmpty())
            pieces.append(content);
    }
    return false;
}

} // namespace AiStream

AIClient::AIClient(int mode, const QString &callerName, QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_mode(mode)
    , m_url(endpointOf(mode))
    , m_callerName(callerName)
{ }

bool AIClient::isCurrent() const
{
    return m_reply && (!sender() || sender() == m_reply);
}

void AIClient::sendMessage(QString prompt, QString model)
{
    send(QJsonDocument(messageBody(m_mode, prompt, model)).toJson(QJsonDocument::Indented));
}

void AIClient::sendRagMessage(QString prompt, QString model, QString /*language*/, QJsonArray circuitTree)
{
    QJsonObject body;
    if (m_mode == RagMode) {
        body = messageBody(m_mode, prompt, model);
        body.insert(QStringLiteral("circuit_tree"), circuitTree);
    }
    send(QJsonDocument(body).toJson(QJsonDocument::Indented));
}

void AIClient::send(const QByteArray &body)
{
    // A question sent before the last answer ended replaces it: the old answer goes unread.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    m_pending.clear();
    m_received = 0;
    m_cut = false;
    QNetworkRequest request {QUrl(m_url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setSslConfiguration(Deployment::tlsConfiguration());
    if (m_mode == OutsideMode) {
        m_apiKey = Deployment::text(Deployment::Keys::OutsideAi);
        request.setRawHeader("Authorization", "Bearer " + m_apiKey.toUtf8());
    }
    const QString compact = QString::fromUtf8(QJsonDocument::fromJson(body).toJson(QJsonDocument::Compact));
    const QString line = QStringLiteral("%1发起AI请求%2%3").arg(m_callerName, m_url, compact);
    ServerLog::debug(line);
    CKolFunction::sendErrorLog(line);

    QNetworkReply *reply = m_manager->post(request, body);
    m_reply = reply;
    connect(reply, &QNetworkReply::readyRead, this,
        m_mode == OutsideMode ? &AIClient::onReadyReadDeepseek : &AIClient::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &AIClient::onFinished);
    connect(reply, &QNetworkReply::errorOccurred, this, [this, reply, compact](QNetworkReply::NetworkError code) {
        const QString line = QStringLiteral("AIClient错误：%1 %2%3%4")
                                 .arg(QString::number(int(code)), reply->errorString(), m_url, compact);
        ServerLog::debug(line);
        CKolFunction::sendErrorLog(line);
    });
}

bool AIClient::takeAvailable()
{
    const QByteArray bytes = m_reply->read(std::max<qint64>(0, m_answerLimit - m_received));
    m_received += bytes.size();
    m_pending += bytes;
    if (m_received < m_answerLimit || m_reply->bytesAvailable() == 0)
        return true;
    const QString line = QStringLiteral("%1的AI回答超过%2字节，已截断").arg(m_callerName).arg(m_answerLimit);
    ServerLog::debug(line);
    CKolFunction::sendErrorLog(line);
    m_cut = true;
    m_reply->abort(); // ends the answer through onFinished
    return false;
}

QString AIClient::incompleteNote(const QString &reason)
{
    return tr("（AI的回答没有完整收到：%1。请再问一次。）").arg(reason);
}

void AIClient::onReadyRead()
{
    if (!isCurrent() || !takeAvailable())
        return;
    const qsizetype whole = AiStream::completeEventsLength(m_pending);
    if (whole == 0)
        return;
    const QString text = AiStream::piece(m_pending.first(whole));
    m_pending.remove(0, whole);
    if (!text.isEmpty())
        emit receivedChunk(text);
}

void AIClient::onReadyReadDeepseek()
{
    if (!isCurrent() || !takeAvailable())
        return;
    const qsizetype whole = m_reply->isFinished() ? m_pending.size() : m_pending.lastIndexOf('\n') + 1;
    QStringList pieces;
    const bool ended = AiStream::outsidePieces(m_pending.first(whole), pieces);
    m_pending.remove(0, whole);
    if (ended)
        m_pending.clear();
    for (const QString &text : pieces)
        emit receivedChunk(text);
}

void AIClient::onFinished()
{
    if (!isCurrent())
        return;
    // The last event may end without its blank line.
    m_pending += m_reply->read(std::max<qint64>(0, m_answerLimit - m_received));
    // An answer cut short ends inside its last event, maybe inside a character or a field name: only whole events
    // (whole lines of the outside service) are shown.
    if (m_cut || m_reply->error() != QNetworkReply::NoError)
        m_pending.truncate(
            m_mode == OutsideMode ? m_pending.lastIndexOf('\n') + 1 : AiStream::completeEventsLength(m_pending));
    if (!m_pending.isEmpty()) {
        QStringList pieces;
        if (m_mode == OutsideMode)
            AiStream::outsidePieces(m_pending, pieces);
        else if (const QString text = AiStream::piece(m_pending); !text.isEmpty())
            pieces.append(text);
        m_pending.clear();
        for (const QString &text : pieces)
            emit receivedChunk(text);
    }
    if (m_cut)
        emit incomplete(tr("回答超过长度上限，已截断"));
    else if (m_reply->error() != QNetworkReply::NoError)
        emit incomplete(tr("连接中断：%1").arg(m_reply->errorString()));
    emit finished();
    m_reply->deleteLater();
    m_reply = nullptr;
    emit receivedChunk(QStringLiteral("[DONE]"));
    CKolFunction::sendErrorLog(QStringLiteral("%1发起AI请求%2回答完毕").arg(m_callerName, m_url));
}
