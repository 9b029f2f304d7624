/*
 * Checks how answers to questions about a drawing are turned into text and shown. The first tests
 * give AnswerText strings directly: a circuit tree comes as JSON between two equal markers, is
 * drawn as a text tree, and its names are collected for linking. The later tests drive a whole
 * page against the test server: a question goes out by click or key, the server streams its
 * fixture or acts out a fault, and the test waits for the page to stop answering before it reads
 * the text. Fixtures and faults are set before the question, since they shape the reply.
 */
#include "fixture/KnowledgeFixture.h"
#include "support/Eventually.h"

#include "knowledge/ai/AnswerText.h"
#include "knowledge/ai/FunAreaAIQuestionAnswerPage.h"
#include "server/ai/AIClient.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextEdit>
#include <QUrl>

namespace {

const QString RagPath = QStringLiteral("/api/ai/rag/chat/stream");

// One and the same marker opens and closes a block, so its role follows from its position alone.
QString block(const QString &json)
{
    return AnswerText::treeMarker() + json + AnswerText::treeMarker();
}

class AiQuestions : public KnowledgeFixture
{
protected:
    // The drawing and its chains are filled before the page gets the index. U10 is added because
    // U1 is a prefix of it, which lets the tests see that the longer name wins.
    std::unique_ptr<FunAreaAIQuestionAnswerPage> makePage()
    {
        addDrawing(true);
        addSampleChain();
        drawing().partNames.append(QStringLiteral("U10"));
        auto page = std::make_unique<FunAreaAIQuestionAnswerPage>();
        page->setIndex(index);
        return page;
    }
    static void ask(FunAreaAIQuestionAnswerPage &page, const QString &question)
    {
        page.findChild<QTextEdit *>("textEdit")->setPlainText(question);
        page.findChild<QPushButton *>("pushButton")->click();
    }
};

} // namespace

TEST(AnswerText, BlocksBecomeTextTreesAndBrokenOnesVanish)
{
    QStringList words;
    const QString tree = AnswerText::renderCircuitTree(QStringLiteral("前")
            + block(R"({"matches":[{"signalRoot":"R1","signalNode":["a","b"]},)"
                    R"({"signalRoot":"R2","signalNode":["c","d"]}]})")
            + QStringLiteral("后"),
        words);
    const QString rule(36, QChar(0x2550));
    // The last sibling gets └── and the lines below it are indented with blanks, while those below
    // an earlier root keep the bar. The rule of 36 characters frames the tree, and the text around
    // the block stays where it was.
    EXPECT_EQ(tree,
        QStringLiteral("前") + rule + QStringLiteral("\n├── R1\n│   ├── a\n│   └── b\n└── R2\n    ├── c\n    └── d\n")
            + rule + QStringLiteral("\n后"));
    EXPECT_EQ(words, QStringList({"R1", "a", "b", "R2", "c", "d"}));
    // Text that does not parse, an empty list of matches and an object without that list all leave
    // nothing behind, markers included, so the text on both sides closes up to "xy".
    for (const QString &broken :
        {QStringLiteral("{not json"), QStringLiteral("{\"matches\":[]}"), QStringLiteral("{}")})
        EXPECT_EQ(AnswerText::renderCircuitTree(QStringLiteral("x") + block(broken) + QStringLiteral("y"), words),
            QStringLiteral("xy"));
    // A block without its closing marker is shown as it came.
    const QString open = QStringLiteral("x") + AnswerText::treeMarker() + QStringLiteral("{\"matches\"");
    EXPECT_EQ(AnswerText::renderCircuitTree(open, words), open);
}

TEST(AnswerText, ABlockSplitOverPiecesIsDrawnOnceWhole)
{
    const QString answer
        = QStringLiteral("答") + block(R"({"matches":[{"signalRoot":"电源","signalNode":["VBAT线"]}]})") + u'完';
    QStringList words;
    AnswerText::TreeStream stream;
    QString shown;
    // Steps of three characters split the JSON over many pieces, so the stream has to hold a block
    // back until its end has come. The words are collected once, however many pieces the block
    // took.
    for (qsizetype i = 0; i < answer.size(); i += 3) {
        const QString piece = stream.feed(answer.mid(i, 3), words);
        EXPECT_FALSE(piece.contains(u'[') || piece.contains(u'{')) << "no marker or JSON is shown";
        shown += piece;
    }
    // Whatever the stream still holds back comes out here. The sum of the pieces must equal the
    // text drawn from the whole answer in one go.
    shown += stream.finish();
    QStringList direct;
    EXPECT_EQ(shown, AnswerText::renderCircuitTree(answer, direct));
    EXPECT_EQ(words, QStringList({"电源", "VBAT线"}));
}

TEST(AnswerText, NamesAreLinkedInOnePassLongestFirstAndEscaped)
{
    // U10 must become one link, not U1 followed by 0. A second pass over the result would find U1
    // inside the href just written and "&" inside "&lt;", so names are matched against the raw
    // text and escaped as they are written. The line break \r\n comes out as \n.
    const QString html
        = AnswerText::linkNames(QStringLiteral("U10 <b>U1</b> U1&\r\nR7"), {"U1", "U10", "R7", "<b>", "&"});
    EXPECT_EQ(html,
        QStringLiteral(
            "<div style=\"white-space: pre-wrap;\"><a href=\"U10\">U10</a> <a href=\"&lt;b&gt;\">&lt;b&gt;</a>"
            "<a href=\"U1\">U1</a>&lt;/b&gt; <a href=\"U1\">U1</a><a href=\"&amp;\">&amp;</a>\n"
            "<a href=\"R7\">R7</a></div>"));
}

TEST_F(AiQuestions, AnAnswerStreamsWithItsTreeAndItsNamesLocate)
{
    QJsonObject fixture;
    fixture.insert("aiAnswer",
        QStringLiteral("查 U10 和 U1，<b>VBAT</b> 线：")
            + block(R"({"matches":[{"signalRoot":"电源","signalNode":["VBAT线","充电"]}]})"));
    server->setFixture(fixture);
    auto page = makePage();
    ask(*page, QStringLiteral("不开机"));
    EXPECT_TRUE(page->isAnswering());
    ASSERT_EVENTUALLY(!page->isAnswering());
    auto *view = page->findChild<QTextBrowser *>("textBrowser");
    const QString shown = view->toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("提问 : 不开机"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("<b>VBAT</b>"))) << "the answer's markup is text";
    EXPECT_TRUE(shown.contains(QStringLiteral("└── 电源\n    ├── VBAT线\n    └── 充电")));
    EXPECT_FALSE(shown.contains(AnswerText::treeMarker()));
    EXPECT_FALSE(shown.contains(QStringLiteral("AI正在思考中")));
    const QString html = view->toHtml();
    // VBAT is linked from between the literal <b> tags, and VBAT线 as a whole from the tree,
    // although the shorter name is a part of it.
    for (const char *link : {"href=\"U10\"", "href=\"U1\"", "href=\"VBAT\"", "href=\"VBAT线\"", "href=\"电源\""})
        EXPECT_TRUE(html.contains(QString::fromUtf8(link))) << link;
    const QJsonObject sent = server->requests(RagPath).first().json().object();
    EXPECT_EQ(sent.value("message").toString(), QStringLiteral("不开机"));
    EXPECT_EQ(sent.value("circuit_tree").toArray(), drawing().aiContext);

    // The href of a link is the bare name. The name of a line lights the pads of its net, here
    // U1.1 and U1.2, and the name of a part lights the part itself.
    page->onAnchorClicked(QUrl(QStringLiteral("VBAT线")));
    EXPECT_EQ(highlighted(), QStringList({"U1.1", "U1.2"}));
    page->onAnchorClicked(QUrl(QStringLiteral("U1")));
    EXPECT_EQ(highlighted(), QStringList({"U1"}));
}

TEST_F(AiQuestions, OneQuestionIsAnsweredAtATime)
{
    auto page = makePage();
    // The stalled reply keeps the first answer open for as long as the test needs, so the second
    // question surely meets a busy page.
    server->setFault(RagPath, Standin::Fault::stall(30));
    ask(*page, QStringLiteral("第一问"));
    ASSERT_EVENTUALLY(server->heldReplies() == 1);
    EXPECT_FALSE(page->findChild<QPushButton *>("pushButton")->isEnabled());
    auto *edit = page->findChild<QTextEdit *>("textEdit");
    edit->setPlainText(QStringLiteral("第二问"));
    // Shift+Return sends the question without the button, so disabling the button is not enough:
    // the key has to be refused too while an answer runs.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::ShiftModifier);
    QCoreApplication::sendEvent(edit, &enter);
    EXPECT_EQ(server->requests(RagPath).size(), 1);
    server->clearFaults();
    ASSERT_EVENTUALLY(!page->isAnswering());
    // The same key press now goes through. The text refused before is still in the edit, as the
    // transcript shows below.
    QCoreApplication::sendEvent(edit, &enter);
    ASSERT_EVENTUALLY(server->requests(RagPath).size() == 2);
    ASSERT_EVENTUALLY(!page->isAnswering());
    EXPECT_TRUE(page->transcript().startsWith(QStringLiteral("提问 : 第一问\r\n\r\n")));
    EXPECT_TRUE(page->transcript().contains(QStringLiteral("\r\n\r\n提问 : 第二问\r\n\r\n")));
}

// A question of blanks alone counts as empty: the page shows a message and sends no request.
TEST_F(AiQuestions, AnEmptyQuestionIsRefusedAndThePageMayGoWhileAnAnswerStreams)
{
    auto page = makePage();
    boxes.accept();
    ask(*page, QStringLiteral("   "));
    EXPECT_EQ(shownTexts(), QStringList({"问题内容不能为空"}));
    EXPECT_TRUE(server->requests(RagPath).isEmpty());
    server->setFault(RagPath, Standin::Fault::stall(30));
    ask(*page, QStringLiteral("问"));
    ASSERT_EVENTUALLY(server->heldReplies() == 1);
    // The page is destroyed while its reply is still held, and the server goes on only afterwards,
    // so the rest of the answer arrives with no page to take it.
    page.reset();
    server->release();
}

// An answer that ends before its service said it was complete: the page says that it is cut short.
TEST_F(AiQuestions, AnAnswerCutShortSaysSo)
{
    QJsonObject fixture;
    fixture.insert("aiAnswer", QString(400, u'答'));
    server->setFixture(fixture);
    const struct
    {
        const char *name;
        Standin::Fault fault;
    } cases[] = {
        {"the connection ends in the middle", Standin::Fault::cut(300)},
        {"the answer goes past its bound", {}},
    };
    // Both cases stream the same 400 characters. The first loses its connection on the way; the
    // second has no fault and gets a limit of 200 instead, which the answer exceeds. Faults are
    // cleared at the top of each round so that the cut does not reach the second case.
    for (const auto &c : cases) {
        auto page = makePage();
        server->clearFaults();
        if (c.fault.kind == Standin::Fault::Kind::Cut)
            server->setFault(RagPath, c.fault);
        else
            page->findChild<AIClient *>()->setAnswerLimit(200);
        ask(*page, QStringLiteral("不开机"));
        ASSERT_EVENTUALLY(!page->isAnswering()) << c.name;
        const QString shown = page->findChild<QTextBrowser *>("textBrowser")->toPlainText();
        EXPECT_FALSE(shown.contains(QStringLiteral("AI正在思考中"))) << c.name << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("（AI的回答没有完整收到"))) << c.name << shown.toStdString();
        // A shortened answer still ends the question, so the button has to be usable again.
        EXPECT_TRUE(page->findChild<QPushButton *>("pushButton")->isEnabled()) << c.name;
    }
    server->clearFaults();
}
