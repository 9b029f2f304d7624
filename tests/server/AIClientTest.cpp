#include "StandinFixture.h"
#include "support/Eventually.h"

#include "core/LoginInfo.h"
#include "server/ai/AIClient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSignalSpy>

namespace {

// No line break: the answer views double each one.
const QString Answer = QStringLiteral("主板不开机：先测电阻，再查PP_VDD_MAIN与English混排12345。");

struct AIClientTest : StandinFixture
{
    void SetUp() override
    {
        StandinFixture::SetUp();
        Standin::Config config;
        config.fixture = QJsonObject {{"aiAnswer", Answer}};
        // Separate reads that end inside characters and inside "data:".
        config.streamChunkBytes = 7;
        config.streamChunkDelay = std::chrono::milliseconds(2);
        startServer(config);
        CKolFunction::loginInfo.ai_drawing_url = server->baseUrl(Standin::Role::Ai).toString();
    }

    // Every piece up to and including "[DONE]".
    static QStringList answerOf(AIClient &client, const std::function<void()> &send)
    {
        // The collector is connected before sending, so no early piece is lost. The wait uses
        // EXPECT because a fatal assertion cannot be used in a function that returns a value.
        QStringList pieces;
        QObject::connect(&client, &AIClient::receivedChunk, [&](const QString &piece) { pieces.append(piece); });
        send();
        EXPECT_EVENTUALLY(pieces.contains(QStringLiteral("[DONE]")));
        return pieces;
    }
};

} // namespace

TEST_F(AIClientTest, AnAnswerSplitInsideACharacterArrivesWhole)
{
    // The service holds its answer after "data: " and the first byte of the first character until the
    // client has read what came before, so that the character reaches the client in two reads.
    const QString path = QStringLiteral("/api/ai/rag/chat/stream");
    // Seven bytes are the six of "data: " and one of the three that make up the first character.
    server->setFault(path, Standin::Fault::stall(7));
    AIClient client(0, QStringLiteral("FunAreaAIQuestionAnswerPage"));
    QSignalSpy finished(&client, &AIClient::finished);
    QStringList pieces;
    QObject::connect(&client, &AIClient::receivedChunk, [&](const QString &piece) { pieces.append(piece); });
    client.sendMessage(QStringLiteral("不开机"), QStringLiteral("qwen"));
    // The reply is a child of the client once sendMessage returns. This test needs it to count
    // reads, which is why it does not use answerOf.
    auto *reply = client.findChild<QNetworkReply *>();
    ASSERT_TRUE(reply);
    int reads = 0;
    QObject::connect(reply, &QNetworkReply::readyRead, [&] { ++reads; });
    ASSERT_EVENTUALLY(reads > 0);
    // Bytes have been read, yet nothing may be emitted: half a character must wait for its
    // remainder.
    EXPECT_TRUE(pieces.isEmpty());
    server->release();
    ASSERT_EVENTUALLY(pieces.contains(QStringLiteral("[DONE]")));
    ASSERT_EQ(pieces.takeLast(), "[DONE]");
    EXPECT_EQ(pieces.join(QString()), Answer);
    // The final marker was taken off above, so another one here would mean that the end was
    // announced twice.
    EXPECT_FALSE(pieces.contains(QStringLiteral("[DONE]")));
    EXPECT_EQ(finished.size(), 1);
    const auto requests = server->requests(path);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().json().object().value("model_type"), "qwen");
}

TEST_F(AIClientTest, TheMakersServiceStreamsJsonObjects)
{
    AIClient client(2, QStringLiteral("FunAreaBootDetectionPage"));
    QStringList pieces = answerOf(client, [&] { client.sendMessage(QStringLiteral("uart log"), {}); });
    pieces.removeLast();
    // The boot-up page reads the collected text as a sequence of JSON objects.
    QString collected = pieces.join(QString());
    QString content;
    // Cuts after each closing brace, which works because the objects are flat and the answer
    // contains no brace. Without a brace, indexOf gives -1 and end becomes 0, so the assertion
    // stops a loop that would otherwise never shrink the text.
    while (!collected.isEmpty()) {
        const qsizetype end = collected.indexOf(u'}') + 1;
        ASSERT_GT(end, 0);
        content += QJsonDocument::fromJson(collected.first(end).toUtf8()).object().value("content").toString();
        collected.remove(0, end);
    }
    EXPECT_EQ(content, Answer);
    const QJsonObject body = server->requests(QStringLiteral("/api/ai/uart/chat/stream")).first().json().object();
    EXPECT_EQ(body.value("uartData"), "uart log");
    EXPECT_EQ(body.value("maxTokens"), 2000);
    EXPECT_EQ(body.value("language"), QStringLiteral("中文"));
}

TEST_F(AIClientTest, AnAnswerBeyondItsLimitIsCutOffAndEnded)
{
    const struct
    {
        int mode;
        qint64 limit;
        // Whether the complete answer must arrive. It takes 74 bytes in UTF-8, so limits of 60 to
        // 62 have to cut it.
        bool whole;
    } cases[] = {// Three limits in a row: one of them falls inside a character of three bytes.
        {0, 60, false}, {0, 61, false}, {0, 62, false}, {4, 60, false}, {0, AIClient::AnswerLimitBytes, true}};
    for (const auto &c : cases) {
        AIClient client(c.mode, QStringLiteral("FunAreaAIQuestionAnswerPage"));
        client.setAnswerLimit(c.limit);
        QSignalSpy finished(&client, &AIClient::finished);
        QStringList pieces = answerOf(client, [&] { client.sendMessage(QStringLiteral("不开机"), {}); });
        EXPECT_EQ(finished.size(), 1) << c.mode << " " << c.limit;
        // A cut answer must end as a complete one does, with a single marker and a single finished
        // signal.
        EXPECT_EQ(pieces.count(QStringLiteral("[DONE]")), 1) << c.mode << " " << c.limit;
        pieces.removeLast();
        const QString text = pieces.join(QString());
        EXPECT_EQ(text == Answer, c.whole) << c.mode << " " << c.limit << " " << text.toStdString();
        // The text must be a true beginning of the answer: a character cut in half would decode to
        // a replacement character and fail here.
        EXPECT_TRUE(Answer.startsWith(text)) << text.toStdString();
    }
}

TEST_F(AIClientTest, ASecondQuestionReplacesTheFirst)
{
    AIClient client(0, QStringLiteral("FunAreaAIQuestionAnswerPage"));
    QStringList pieces = answerOf(client, [&] {
        client.sendMessage(QStringLiteral("first"), {});
        // Sent without returning to the event loop in between, so the second question arrives
        // while the first is still pending. Pieces of a first answer that went on would spoil the
        // joined text.
        client.sendMessage(QStringLiteral("second"), {});
    });
    EXPECT_EQ(pieces.count(QStringLiteral("[DONE]")), 1);
    pieces.removeLast();
    EXPECT_EQ(pieces.join(QString()), Answer);
}

TEST_F(AIClientTest, AnUnreachableServiceStillEndsTheAnswer)
{
    const QString url = CKolFunction::loginInfo.ai_drawing_url;
    // Stopped before the client exists, so the request meets an address where nothing answers.
    server->stop();
    AIClient client(1, QStringLiteral("CrashAnalysisPage"));
    QSignalSpy finished(&client, &AIClient::finished);
    const QStringList pieces = answerOf(client, [&] { client.sendMessage(QStringLiteral("log"), {}); });
    // The marker comes even without any text, so whoever waits for "[DONE]" is not left waiting.
    EXPECT_EQ(pieces, QStringList {"[DONE]"});
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EVENTUALLY(!log->lines().filter(QStringLiteral("AIClient错误：")).isEmpty());
    EXPECT_TRUE(client.endpoint().startsWith(url));
}
