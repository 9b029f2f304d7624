/*
 * Holds a conversation with the AI service in two places: m_transcript is the plain-text record,
 * and the text browser renders it. A sent question goes into both, with a thinking line in the
 * browser alone. The client's chunks then pass through m_stream, which draws circuit trees, and
 * showPiece adds the result to both. The chunk with "[DONE]" ends the answer, and the browser is
 * rebuilt from the transcript as HTML with links. A clicked link is looked up by name in the
 * drawing and located in its board view.
 */
#include "knowledge/ai/FunAreaAIQuestionAnswerPage.h"

#include "boardview/view/InteractiveView.h"
#include "core/Edition.h"
#include "core/Preferences.h"
#include "core/base/Log.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/SignalChain.h"
#include "knowledge/PageSupport.h"
#include "knowledge/chains/SignalChainTree.h"
#include "server/ai/AIClient.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/dialogs/MsgBox.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString Done = QStringLiteral("[DONE]");

// The colours are read from the theme at the time of the call, so a box keeps those of the theme
// that was active when the page was built.
QString boxStyle(const char *widget)
{
    return QStringLiteral(
        "%1{background-color:%2;border: 1px solid %3;border-radius: 6px;padding: 8px;font-size: 14px;color: %4;}")
        .arg(QLatin1String(widget), g_darkTheme ? QStringLiteral("#333333") : QStringLiteral("#F7F9FA"), accentInk(),
            g_darkTheme ? QStringLiteral("white") : QStringLiteral("black"));
}

} // namespace

// The order matters: buildForm creates the widgets that the connections below use, and
// connectSlotsByName finds the send button only once it is a named child of the page.
FunAreaAIQuestionAnswerPage::FunAreaAIQuestionAnswerPage(QWidget *parent) : QWidget(parent)
{
    const FunctionTrace trace(QStringLiteral("FunAreaAIQuestionAnswerPage::FunAreaAIQuestionAnswerPage"));
    buildForm();
    QMetaObject::connectSlotsByName(this);
    m_client = new AIClient(0, QString::fromLatin1(metaObject()->className()), this);
    connect(m_client, &AIClient::receivedChunk, this, &FunAreaAIQuestionAnswerPage::onReceivedChunk);
    // The reply has finished; its "[DONE]" follows at once.
    connect(m_client, &AIClient::finished, this, [this] { m_answering = false; });
    // The reason has to arrive before the "[DONE]" chunk, because onReceivedChunk writes the note
    // into the answer while handling that chunk.
    connect(m_client, &AIClient::incomplete, this, [this](const QString &reason) { m_cutShort = reason; });
    connect(m_view, &QTextBrowser::anchorClicked, this, &FunAreaAIQuestionAnswerPage::onAnchorClicked);
    // The links are bare names, not documents. Left to itself, the browser would try to load one
    // and replace the conversation.
    m_view->setOpenLinks(false);
    m_appender = new Knowledge::StreamAppender(m_view);
}

FunAreaAIQuestionAnswerPage::~FunAreaAIQuestionAnswerPage()
{
    const FunctionTrace trace(QStringLiteral("FunAreaAIQuestionAnswerPage::~FunAreaAIQuestionAnswerPage"));
}

void FunAreaAIQuestionAnswerPage::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FunAreaAIQuestionAnswerPage"));
    resize(536, 648);
    setWindowTitle(QStringLiteral("Form"));
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(10);
    column->setContentsMargins(10, 10, 10, 10);
    m_view = new QTextBrowser;
    m_view->setObjectName(QStringLiteral("textBrowser"));
    m_view->setStyleSheet(boxStyle("QTextBrowser"));
    themeLinks(m_view);
    column->addWidget(m_view, 1);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(0, -1, 0, -1);
    m_question = new QTextEdit;
    m_question->setObjectName(QStringLiteral("textEdit"));
    m_question->setMaximumHeight(80);
    m_question->setLineWrapMode(QTextEdit::NoWrap);
    m_question->setWordWrapMode(QTextOption::NoWrap);
    m_question->setStyleSheet(boxStyle("QTextEdit"));
    m_question->installEventFilter(this);
    row->addWidget(m_question);
    m_send = new PushButton;
    // connectSlotsByName ties this name to on_pushButton_clicked; renaming either one alone cuts
    // the button off.
    m_send->setObjectName(QStringLiteral("pushButton"));
    m_send->setType(PushButton::Themed);
    m_send->setText(tr("发送"));
    row->addWidget(m_send);
    column->addLayout(row);
    auto *hint = new QLabel(tr("   提示：请结合实机检测结果综合判断。"));
    hint->setObjectName(QStringLiteral("label"));
    hint->setStyleSheet(QStringLiteral("QLabel{color: %1}").arg(g_darkTheme ? "white" : "black"));
    column->addWidget(hint);
}

// Only the index is kept. The drawing is looked up again at each use, and every user copes with a
// null result.
void FunAreaAIQuestionAnswerPage::setIndex(int drawingIndex)
{
    const FunctionTrace trace(QStringLiteral("FunAreaAIQuestionAnswerPage::setIndex"));
    m_drawingIndex = drawingIndex;
}

// Runs for the button and, through eventFilter, for the Enter keys. The Enter keys work even while
// the button is disabled, so the check of m_answering is needed as well.
void FunAreaAIQuestionAnswerPage::on_pushButton_clicked()
{
    // The client follows one reply at a time: the next question waits for the end of this answer.
    if (m_answering)
        return;
    m_view->setCurrentCharFormat(QTextCharFormat());
    const QString question = m_question->toPlainText().trimmed();
    if (question.isEmpty()) {
        MsgBox::warning(tr("问题内容不能为空"));
        return;
    }
    m_question->clear();
    const QString label = tr("提问");
    // Blank lines go in front of every question but the first. The two-argument form of arg fills
    // both places in one pass, so a "%1" typed in the question stays as typed.
    m_transcript
        += (m_transcript.isEmpty() ? QStringLiteral("%1 : %2\r\n\r\n") : QStringLiteral("\r\n\r\n%1 : %2\r\n\r\n"))
               .arg(label, question);
    m_appender->flush();
    m_view->moveCursor(QTextCursor::End);
    // The thinking line goes into the view alone, so rebuilding the view from the transcript is
    // enough to remove it.
    m_view->insertPlainText(QStringLiteral("\r\n\r\n%1 : %2\r\n\r\n").arg(label, question)
        + QStringLiteral("\r\n%1...").arg(tr("AI正在思考中")));
    m_view->moveCursor(QTextCursor::End);

    const DrawingInfo *drawing = Knowledge::drawing(m_drawingIndex);
    const DrawingInfo *parent = drawing ? Knowledge::drawing(drawing->parentIndex) : nullptr;
    // The state of the new answer is set before the request goes out, so that the first chunk
    // finds m_answerShown false and no reason left from an earlier answer.
    m_answering = true;
    m_answerShown = false;
    m_cutShort.clear();
    m_send->setEnabled(false);
    // Without a drawing the question still goes out, with an empty model name and an empty circuit
    // tree.
    m_client->sendRagMessage(question, parent ? parent->displayName : QString(), QStringLiteral("中文"),
        drawing ? drawing->aiContext : QJsonArray());
}

void FunAreaAIQuestionAnswerPage::showPiece(const QString &piece)
{
    // Every piece is recorded here, shown or not, since endAnswer renders from the transcript
    // alone.
    m_transcript += piece;
    // An empty first piece counts too: when the stream holds back the start of a block, the
    // thinking line goes although no answer text is there yet.
    if (!m_answerShown) {
        // The first piece of an answer replaces the view by the conversation: the thinking line goes.
        m_answerShown = true;
        m_view->setPlainText(m_transcript);
        m_view->moveCursor(QTextCursor::End);
    } else if (!piece.isEmpty()) {
        m_appender->append(piece);
    }
}

void FunAreaAIQuestionAnswerPage::onReceivedChunk(const QString &chunk)
{
    if (!chunk.contains(Done)) {
        showPiece(m_stream.feed(chunk, m_treeWords));
        return;
    }
    QString rest = chunk;
    // Text that shares a chunk with the end mark still belongs to the answer; "abc[DONE]" adds
    // "abc".
    rest.remove(Done);
    // feed gets a statement of its own because it has to run before finish empties the stream, and
    // C++ does not fix the order in which the operands of + are evaluated.
    const QString piece = m_stream.feed(rest, m_treeWords);
    QString end = piece + m_stream.finish();
    if (!m_cutShort.isEmpty()) {
        // The note goes through showPiece like answer text, so it is in the transcript and
        // survives the rebuilding of the view.
        end += QStringLiteral("\r\n\r\n") + AIClient::incompleteNote(m_cutShort);
        m_cutShort.clear();
    }
    showPiece(end);
    endAnswer();
}

void FunAreaAIQuestionAnswerPage::endAnswer()
{
    m_answering = false;
    m_send->setEnabled(true);
    // The transcript already has every piece, so text still waiting in the appender is not needed
    // for the view built below.
    m_appender->drop();
    const DrawingInfo *drawing = Knowledge::drawing(m_drawingIndex);
    // The tree words of earlier answers stay in the list, because the whole conversation is
    // rendered again and their links have to come back with it.
    QStringList names = m_treeWords;
    if (drawing)
        names = drawing->partNames + drawing->netNames + m_treeWords;
    m_view->setHtml(AnswerText::linkNames(m_transcript, names));
    m_view->moveCursor(QTextCursor::End);
}

// Parts are tried first, then nets, then tree words, so a name that is both a part and a net is
// located as a part.
void FunAreaAIQuestionAnswerPage::onAnchorClicked(const QUrl &url)
{
    const QString name = url.toString();
    DrawingInfo *drawing = Knowledge::drawing(m_drawingIndex);
    if (!drawing)
        return;
    InteractiveView *view = drawing->view;
    if (drawing->partNames.contains(name)) {
        if (view)
            view->locateParts({name});
        return;
    }
    if (drawing->netNames.contains(name)) {
        if (view)
            view->locateNets({name});
        return;
    }
    if (!m_treeWords.contains(name))
        return;
    // Several signal-line nodes can show the same name; the lines of all of them are gathered and
    // located together. The comparison uses the name in the interface language.
    SignalNames names;
    for (const SignalNode *node : std::as_const(drawing->signalNodes)) {
        if (node->numberC == SignalChainTree::SignalLineNode
            && CKolFunction::pickByLanguage(node->chineseName, node->englishName) == name)
            names.addLine(*drawing, node->textA);
    }
    names.locate(view);
}

bool FunAreaAIQuestionAnswerPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_question && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Modifiers are not looked at, so Shift+Enter sends too. Returning true keeps the key from
        // the text box, which would otherwise add a line break, even when no question is sent.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            on_pushButton_clicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
