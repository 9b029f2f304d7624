/*
 * Checks how a view's text becomes a request and how the streamed reply becomes HTML. request()
 * picks between sending nothing, sending the text and showing an answer already there. For a
 * reply, begin() takes the page without the heading and the page with it, then take() receives
 * JSON pieces until "[DONE]" ends the answer. cutShort() can be called in between to add a notice
 * at the end.
 */
#include "pages/bootdetect/AiAnswer.h"

#include <gtest/gtest.h>

namespace {

TEST(AiRequest, SendsLogsOfFiveHundredCharactersWithoutTheCaptureMarkers)
{
    // One character under the limit, and no developer: nothing is sent.
    EXPECT_EQ(AiAnswer::request(QString(499, u'a'), false).kind, AiAnswer::Request::None);
    const AiAnswer::Request request
        = AiAnswer::request(QStringLiteral("{KOL_USART_open:") + QString(500, u'a') + "KOL_USART_end}{KOL_OK", false);
    EXPECT_EQ(request.kind, AiAnswer::Request::Send);
    // The prompt is just the 500 characters between the markers; the trailing {KOL_OK is gone too.
    EXPECT_EQ(request.prompt, QString(500, u'a'));
    // A longer text is cut to the limit, not refused.
    EXPECT_EQ(AiAnswer::request(QString(400000, u'a'), false).prompt.size(), AiAnswer::LongestPrompt);
    // A developer may send a short log; an empty one sends the test text.
    EXPECT_EQ(AiAnswer::request(QString(), true).kind, AiAnswer::Request::Send);
    EXPECT_FALSE(AiAnswer::request(QString(), true).prompt.isEmpty());
}

TEST(AiRequest, AViewThatHoldsAnAnswerIsOnlyScrolledTo)
{
    // 600 characters would be enough to send, but the heading in the text takes precedence.
    EXPECT_EQ(AiAnswer::request(QString(600, u'a') + AiAnswer::heading(), false).kind, AiAnswer::Request::ShowAnswer);
}

TEST(AiAnswerStream, StreamedTextIsEscapedAndTheAnswerRenderedOnce)
{
    AiAnswer answer;
    answer.begin(QStringLiteral("<p>log</p>"), QStringLiteral("<p>log</p><p>head</p>"));
    const AiAnswer::Update piece = answer.take(QStringLiteral("{\"content\":\"<img src=x>\"}"));
    EXPECT_TRUE(piece.changed);
    EXPECT_FALSE(piece.html.contains(QStringLiteral("<img")));
    // One call may carry both a piece and the end mark; the piece still counts.
    const AiAnswer::Update done = answer.take(QStringLiteral("{\"content\":\" **R12** \"}[DONE]"));
    EXPECT_TRUE(done.finished);
    // The answer is the raw text of both pieces joined, spaces and tag included; escaping applies
    // to the HTML alone.
    EXPECT_EQ(done.answer, QStringLiteral("<img src=x> **R12** "));
    EXPECT_TRUE(done.html.startsWith(QStringLiteral("<p>log</p><p>head</p>")));
    EXPECT_FALSE(done.html.contains(QStringLiteral("<img src=x>")));
    // The client may end the stream twice.
    EXPECT_FALSE(answer.take(QStringLiteral("[DONE]")).changed);
}

TEST(AiAnswerStream, AnEmptyAnswerTakesTheHeadingAway)
{
    AiAnswer answer;
    answer.begin(QStringLiteral("<p>log{KOL_OK</p>"), QStringLiteral("<p>log</p><p>head</p>"));
    const AiAnswer::Update done = answer.take(QStringLiteral("[DONE]"));
    EXPECT_TRUE(done.finished);
    // The page goes back to the first one given to begin(), with the {KOL_OK marker removed.
    EXPECT_EQ(done.html, QStringLiteral("<p>log</p>"));
}

TEST(AiAnswerStream, ViewsKeepTheirAnswersApart)
{
    AiAnswer first, second;
    first.begin(QStringLiteral("A"), QStringLiteral("A"));
    second.begin(QStringLiteral("B"), QStringLiteral("B"));
    // The two streams are interleaved, so any state shared between the objects would mix "one" and
    // "two".
    first.take(QStringLiteral("{\"content\":\"one\"}"));
    second.take(QStringLiteral("{\"content\":\"two\"}"));
    EXPECT_EQ(first.take(QStringLiteral("[DONE]")).answer, QStringLiteral("one"));
    EXPECT_EQ(second.take(QStringLiteral("[DONE]")).answer, QStringLiteral("two"));
}

} // namespace

// An answer cut short says so under what came; with nothing come the heading goes, so that it can be asked again.
TEST(AiAnswerStream, AnAnswerCutShortSaysSo)
{
    const struct
    {
        const char *name;
        QString last;
        const char *start;
    } cases[] = {
        {"a part came", QStringLiteral("{\"content\":\"R12\"}[DONE]"), "<p>log</p><p>head</p>"},
        {"nothing came", QStringLiteral("[DONE]"), "<p>log</p>"},
    };
    for (const auto &c : cases) {
        AiAnswer answer;
        answer.begin(QStringLiteral("<p>log</p>"), QStringLiteral("<p>log</p><p>head</p>"));
        // The notice is given before the stream ends and appears below the answer in the final
        // HTML, escaped as plain text.
        answer.cutShort(QStringLiteral("cut <short>"));
        const AiAnswer::Update done = answer.take(c.last);
        EXPECT_TRUE(done.html.startsWith(QLatin1String(c.start))) << c.name << done.html.toStdString();
        EXPECT_TRUE(done.html.endsWith(QStringLiteral("<p>cut &lt;short&gt;</p>"))) << c.name;
        // The next answer is whole again.
        answer.begin(QStringLiteral("<p>log</p>"), QStringLiteral("<p>log</p><p>head</p>"));
        // The same object is used again, so begin() has to drop the earlier notice.
        EXPECT_FALSE(answer.take(QStringLiteral("{\"content\":\"R1\"}[DONE]")).html.contains(QStringLiteral("cut")));
    }
}
