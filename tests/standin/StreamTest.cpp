#include "StandinClient.h"

#include <QJsonArray>
#include <QTcpSocket>

using Standin::Role;

namespace {

const QString ExpectedAnswer = QStringLiteral("维修：先量主供电。\nThen check U1, 共12项。");

// The data of each event of a server-sent event stream, its lines joined by "\n".
QStringList eventData(const QByteArray &stream)
{
    QStringList events;
    QString current;
    bool open = false;
    for (const QByteArray &line : stream.split('\n')) {
        if (line.startsWith("data: ")) {
            current += (open ? QStringLiteral("\n") : QString()) + QString::fromUtf8(line.mid(6));
            open = true;
        } else if (line.isEmpty() && open) {
            events.append(current);
            current.clear();
            open = false;
        }
    }
    return events;
}

// The chunks of a chunked HTTP body, as the server framed them.
QList<QByteArray> chunksOf(QByteArray body)
{
    QList<QByteArray> chunks;
    for (;;) {
        const qsizetype end = body.indexOf("\r\n");
        if (end < 0)
            return chunks;
        bool ok = false;
        const int size = body.left(end).toInt(&ok, 16);
        if (!ok || size == 0)
            return chunks;
        chunks.append(body.mid(end + 2, size));
        body.remove(0, end + 2 + size + 2);
    }
}

bool endsInsideACharacter(const QByteArray &chunk)
{
    // Walk back over continuation bytes to the lead byte of the last sequence.
    qsizetype lead = chunk.size() - 1;
    while (lead >= 0 && (uchar(chunk[lead]) & 0xc0) == 0x80)
        --lead;
    if (lead < 0 || uchar(chunk[lead]) < 0xc0)
        return false;
    const uchar first = uchar(chunk[lead]);
    const qsizetype length = first >= 0xf0 ? 4 : first >= 0xe0 ? 3 : 2;
    return chunk.size() - lead < length;
}

} // namespace

TEST_F(StandinTest, AnswerStreamsInSmallChunksThatSplitCharacters)
{
    Standin::Config streaming;
    streaming.fixture = {{"aiAnswer", ExpectedAnswer}};
    startServer(streaming);
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(server->baseUrl(Role::LanAi).port()));
    ASSERT_TRUE(socket.waitForConnected(10000));
    const QByteArray body = R"({"message":"主板不开机","model_type":"m","language":"中文"})";
    socket.write("POST /api/ai/rag/chat/stream HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                 "Content-Type: application/json\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray raw;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(10000))
        raw += socket.readAll();
    raw += socket.readAll();
    const qsizetype headerEnd = raw.indexOf("\r\n\r\n");
    ASSERT_GT(headerEnd, 0);
    EXPECT_TRUE(raw.left(headerEnd).contains("text/event-stream"));

    const QList<QByteArray> chunks = chunksOf(raw.mid(headerEnd + 4));
    ASSERT_GT(chunks.size(), 10);
    EXPECT_TRUE(std::all_of(chunks.begin(), chunks.end(),
        [&](const QByteArray &chunk) { return chunk.size() <= config.streamChunkBytes; }));
    EXPECT_TRUE(std::any_of(chunks.begin(), chunks.end(), endsInsideACharacter));
    EXPECT_EQ(eventData(chunks.join()).join(QString()), ExpectedAnswer);
}

TEST_F(StandinTest, EachAiServiceStreamsItsOwnFormat)
{
    Standin::Config streaming;
    streaming.fixture = {{"aiAnswer", ExpectedAnswer}};
    startServer(streaming);
    const auto stream = [&](Role role, const char *path, const QJsonObject &body, const Headers &headers = {}) {
        return eventData(
            finish(post(role, QLatin1String(path), QJsonDocument(body).toJson(), "application/json", headers)).body);
    };

    QString service;
    for (const QString &data :
        stream(Role::Ai, "/api/ai/uart/chat/stream", {{"language", "中文"}, {"maxTokens", 2000}, {"uartData", "log"}}))
        service += QJsonDocument::fromJson(data.toUtf8())["content"].toString();
    EXPECT_EQ(service, ExpectedAnswer);

    const QStringList chunks = stream(Role::OutsideAi, "/v1/chat/completions",
        {{"model", "chat"}, {"stream", true},
            {"messages", QJsonArray {QJsonObject {{"role", "user"}, {"content", "q"}}}}},
        {{"Authorization", "Bearer key"}});
    ASSERT_FALSE(chunks.isEmpty());
    EXPECT_EQ(chunks.last(), QStringLiteral("[DONE]"));
    QString completion;
    for (const QString &data : chunks.mid(0, chunks.size() - 1))
        completion += QJsonDocument::fromJson(data.toUtf8())["choices"][0]["delta"]["content"].toString();
    EXPECT_EQ(completion, ExpectedAnswer);
}

// A retrieval answer ends with the circuits it refers to, whole in one event: those the question names by a
// circuit or a branch, else every circuit of the drawing.
TEST_F(StandinTest, RetrievalAnswerEndsWithTheCircuitsOfTheQuestion)
{
    startServer();
    const QJsonArray tree {QJsonObject {{"signalRoot", "充电电路"}, {"signalNode", QJsonArray {"VBUS 电压", "主供电"}}},
        QJsonObject {{"signalRoot", "ISP测试点"}, {"signalNode", QJsonArray {"ISP 数据"}}}};
    const QString marker = QStringLiteral("[1@2#z$x%c^v&b*]");
    const struct
    {
        const char *question;
        QStringList roots;
    } cases[] = {
        {"主供电没有电压", {QStringLiteral("充电电路")}},
        {"不开机", {QStringLiteral("充电电路"), QStringLiteral("ISP测试点")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.question);
        const QJsonObject body {{"message", QString::fromUtf8(c.question)}, {"model_type", "苹果 12"},
            {"language", "中文简体"}, {"circuit_tree", tree}};
        const QStringList events = eventData(finish(post(Role::LanAi, QStringLiteral("/api/ai/rag/chat/stream"),
                                                        QJsonDocument(body).toJson(), "application/json"))
                                                 .body);
        ASSERT_FALSE(events.isEmpty());
        const QString block = events.last().trimmed();
        ASSERT_TRUE(block.startsWith(marker) && block.endsWith(marker)) << block.toStdString();
        QStringList roots;
        const QJsonArray matches
            = QJsonDocument::fromJson(block.mid(marker.size(), block.size() - 2 * marker.size()).toUtf8())["matches"]
                  .toArray();
        for (const QJsonValue &circuit : matches)
            roots.append(circuit["signalRoot"].toString());
        EXPECT_EQ(roots, c.roots);
    }
}
