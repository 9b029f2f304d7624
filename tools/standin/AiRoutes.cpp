// The AI answer services: each answer streams as server-sent events, one event per few
// characters, and the bytes go out in small pieces (see Reply::events), so that a piece may end
// inside a character or inside "data:".
#include "Routes.h"

#include <QJsonArray>

#include <httplib.h>

namespace Standin {

namespace {

constexpr int CharactersPerEvent = 4;
constexpr int QuotedQuestion = 200;

QString answerFor(Call &call, const QString &question)
{
    {
        std::lock_guard lock(call.ctx.state.mutex);
        const QJsonValue fixed = call.ctx.state.fixture.value(QLatin1String("aiAnswer"));
        if (fixed.isString())
            return fixed.toString();
    }
    return QStringLiteral("这是本地替身服务的回答。\n您的问题是：%1\n"
                          "回答以小段流式发送，其中包含中文、English 和数字 12345。")
        .arg(question.left(QuotedQuestion));
}

QStringList eventTexts(const QString &answer)
{
    QStringList texts;
    const QList<uint> codePoints = answer.toUcs4();
    for (qsizetype i = 0; i < codePoints.size(); i += CharactersPerEvent)
        texts.append(QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints.constData() + i),
            qMin<qsizetype>(CharactersPerEvent, codePoints.size() - i)));
    return texts;
}

QByteArray event(const QString &data)
{
    QByteArray bytes;
    for (const QString &line : data.split(u'\n'))
        bytes += "data: " + line.toUtf8() + '\n';
    return bytes + '\n';
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Marks the start and the end of a circuit-tree block in a retrieval answer.
const char *const CircuitTreeMarker = "[1@2#z$x%c^v&b*]";

// The circuits of the question's drawing that the answer points to: those the question names, by a circuit or
// one of its branches, else every circuit the program sent along.
QJsonArray matchingCircuits(const QJsonArray &tree, const QString &question)
{
    QJsonArray named;
    for (const QJsonValue &circuit : tree) {
        QStringList names {circuit[QLatin1String("signalRoot")].toString()};
        for (const QJsonValue &node : circuit[QLatin1String("signalNode")].toArray())
            names.append(node.toString());
        if (std::any_of(names.cbegin(), names.cend(),
                [&](const QString &name) { return !name.isEmpty() && question.contains(name); }))
            named.append(circuit);
    }
    return named.isEmpty() ? tree : named;
}

// The LAN retrieval server streams the answer's text itself and ends it with the circuits it refers to, as one
// circuit-tree block in one event of its own.
Reply ragAnswer(Call &call)
{
    const QJsonObject request = call.json().object();
    const QString question = request.value(QLatin1String("message")).toString();
    QByteArray stream;
    for (const QString &text : eventTexts(answerFor(call, question)))
        stream += event(text);
    const QJsonArray circuits = matchingCircuits(request.value(QLatin1String("circuit_tree")).toArray(), question);
    if (!circuits.isEmpty()) {
        const QString marker = QLatin1String(CircuitTreeMarker);
        stream += event(u'\n' + marker + QString::fromUtf8(compact({{"matches", circuits}})) + marker);
    }
    return Reply::events(stream);
}

// The maker's AI service streams JSON objects whose "content" texts make up the answer.
Reply serviceAnswer(Call &call, const char *questionKey)
{
    QByteArray stream;
    const QString question = call.json()[QLatin1String(questionKey)].toString();
    for (const QString &text : eventTexts(answerFor(call, question)))
        stream += event(QString::fromUtf8(compact({{"content", text}})));
    return Reply::events(stream);
}

// The outside service's chat-completion chunks, closed by its "[DONE]" event.
Reply completionAnswer(Call &call)
{
    if (!call.header("Authorization").startsWith("Bearer ") || call.header("Authorization").size() <= 7)
        return Reply::bytes(
            compact({{"error", QJsonObject {{"message", "Authentication Fails"}, {"type", "authentication_error"}}}}),
            "application/json");
    const QJsonArray messages = call.json()[QLatin1String("messages")].toArray();
    const QString question = messages.isEmpty() ? QString() : messages.last()[QLatin1String("content")].toString();
    QByteArray stream;
    for (const QString &text : eventTexts(answerFor(call, question))) {
        const QJsonObject delta {{"content", text}};
        stream += event(QString::fromUtf8(compact({{"choices", QJsonArray {QJsonObject {{"delta", delta}}}}})));
    }
    return Reply::events(stream + event(QStringLiteral("[DONE]")));
}

} // namespace

QList<Route> aiRoutes()
{
    const auto post = [](Role role, const char *path, std::function<Reply(Call &)> handler) {
        return Route {role, "POST", QString::fromLatin1(path), Envelope::None, std::move(handler)};
    };
    return {
        post(Role::LanAi, "/api/ai/rag/chat/stream", ragAnswer),
        post(Role::Ai, "/api/ai/mobile/log/stream", [](Call &call) { return serviceAnswer(call, "message"); }),
        post(Role::Ai, "/api/ai/uart/chat/stream", [](Call &call) { return serviceAnswer(call, "uartData"); }),
        post(Role::Ai, "/api/ai/car/uart/chat/stream", [](Call &call) { return serviceAnswer(call, "uartData"); }),
        post(Role::OutsideAi, "/v1/chat/completions", completionAnswer),
    };
}

} // namespace Standin
