/*
 * Turns a boot log into a prompt and a streamed reply into HTML for the view. The request step
 * decides whether anything is sent; begin stores the surrounding HTML, and take then collects
 * chunks until the end mark, when the raw text gives way to the rendered answer. begin must come
 * first, as take ignores chunks while no answer is active.
 */
#include "pages/bootdetect/AiAnswer.h"

#include "core/base/Log.h"
#include "core/text/MarkdownHtml.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char *const Markers[] = {"{KOL_USART_open:", "KOL_USART_end}", "{KOL_OK"};
const QString Done = QStringLiteral("[DONE]");
// Sent for an empty view of a developer account, to try the service.
const QString TestPrompt = QStringLiteral("7685200459lblefvswbzqc;kzjzcrpahhnyqxlulpdgbbo");

} // namespace

QString AiAnswer::heading()
{
    return QCoreApplication::translate("FunAreaBootUpDetectPage", "AI分析结果");
}

QString AiAnswer::headingHtml()
{
    return QStringLiteral("<span style=\"color: #0066ff;\">%1</span>").arg(heading().toHtmlEscaped());
}

QString AiAnswer::withoutMarkers(QString text)
{
    // Only the marks go, the text between them stays: "{KOL_USART_open:boot KOL_USART_end}"
    // becomes "boot ".
    for (const char *marker : Markers)
        text.remove(QLatin1String(marker));
    return text;
}

AiAnswer::Request AiAnswer::request(const QString &log, bool developer)
{
    if (log.size() < ShortestLog && !developer)
        return {};
    QString prompt = log.isEmpty() ? TestPrompt : log;
    prompt = withoutMarkers(prompt);
    // A log with the heading already holds an answer, so nothing is sent. Testing before the cut
    // lets a heading beyond LongestPrompt count too.
    if (prompt.contains(heading()))
        return {Request::ShowAnswer, {}};
    return {Request::Send, prompt.left(LongestPrompt)};
}

void AiAnswer::begin(const QString &beforeHtml, const QString &viewHtml)
{
    m_active = true;
    m_beforeHtml = withoutMarkers(beforeHtml);
    // The live text continues the view as it is; the finished answer is built on the copy without
    // marks.
    m_answerHtml = viewHtml;
    m_answerBaseHtml = withoutMarkers(viewHtml);
    m_answerText.clear();
    m_cutShortNote.clear();
}

AiAnswer::Update AiAnswer::take(const QString &chunk)
{
    Update update;
    // The client may end a stream twice; the answer is finished once.
    if (!m_active)
        return update;
    if (!chunk.contains(Done)) {
        m_answerText += chunk;
        m_answerHtml += chunk.toHtmlEscaped();
        update.changed = true;
        update.html = m_answerHtml;
        return update;
    }
    m_active = false;
    QString rest = chunk;
    m_answerText += rest.remove(Done);
    CKolFunction::sendErrorLog(m_answerText);
    QString answer;
    // Splitting waits for the whole text, as an object may span chunks.
    // {"content":"He"}{"content":"llo"} gives "Hello"; a piece that is no JSON object adds
    // nothing.
    for (const QString &object : CKolFunction::splitJsonObjects(m_answerText)) {
        const QJsonDocument document = QJsonDocument::fromJson(object.toUtf8());
        if (document.isObject())
            answer += document.object().value(QLatin1String("content")).toString();
    }
    m_answerText = answer;
    CKolFunction::sendErrorLog(m_answerText);
    update.changed = true;
    update.finished = true;
    update.answer = answer;
    // An empty answer leaves no heading behind, so that the analysis can be asked for again.
    update.html = answer.isEmpty() ? m_beforeHtml : m_answerBaseHtml + CKolFunction::markdownToHtml(answer);
    if (!m_cutShortNote.isEmpty()) {
        update.html += QStringLiteral("<p>%1</p>").arg(m_cutShortNote.toHtmlEscaped());
        m_cutShortNote.clear();
    }
    return update;
}
