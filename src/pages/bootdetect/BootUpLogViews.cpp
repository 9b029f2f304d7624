// The boot-up page's log views: the UART log, its five groups, the UART test points and the AI analysis.
#include "pages/bootdetect/FunAreaBootUpDetectPage.h"

#include "boardview/view/InteractiveView.h"
#include "core/LoginInfo.h"
#include "core/base/Deployment.h"
#include "core/base/Log.h"
#include "datafiles/BusData.h"
#include "datafiles/DrawingInfo.h"
#include "pages/bootdetect/BootLinks.h"
#include "pages/common/WifiDialogs.h"
#include "server/ai/AIClient.h"
#include "widgets/ComboBoxes.h"

#include <QDebug>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A log without line ends would be one paragraph that every chunk lays out anew, all of it: it is shown in
// lines of at most this many characters, so that a chunk costs what it brings.
constexpr qsizetype LongestShownLine = 1024;

// A log view keeps the newest part of its log, some LogTail characters: once it holds more, its oldest lines
// go, down to three quarters of that, so that the start is cut now and then, not with every chunk.
void keepTail(QTextDocument *document)
{
    constexpr int LogTail = FunAreaBootUpDetectPage::LogTail;
    if (document->characterCount() <= LogTail)
        return;
    const QTextBlock kept = document->findBlock(document->characterCount() - LogTail * 3 / 4);
    QTextCursor cut(document);
    cut.setPosition(kept.position(), QTextCursor::KeepAnchor);
    cut.removeSelectedText();
}

// Text goes at the end, wherever the user has put the cursor.
void appendPlain(QTextEdit *view, const QString &text)
{
    QTextCursor end(view->document());
    end.movePosition(QTextCursor::End);
    qsizetype line = end.block().length() - 1; // what the last line holds already
    QString shown;
    shown.reserve(text.size() + text.size() / LongestShownLine + 1);
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            line = 0;
        } else if (++line > LongestShownLine) {
            shown += u'\n';
            line = 1;
        }
        shown += c;
    }
    end.insertText(shown);
    keepTail(view->document());
}

void moveToEnd(QTextEdit *view)
{
    QTextCursor cursor = view->textCursor();
    cursor.movePosition(QTextCursor::End, QTextCursor::MoveAnchor);
    view->setTextCursor(cursor);
}

} // namespace

void FunAreaBootUpDetectPage::flushGroups()
{
    if (std::all_of(m_groupTexts.cbegin(), m_groupTexts.cend(), [](const QString &text) { return text.isEmpty(); }))
        return;
    for (int k = 1; k <= 5; ++k)
        ui->logTextBrowsers[k]->setUpdatesEnabled(false);
    for (int k = 1; k <= 5; ++k) {
        if (!m_groupTexts[k - 1].isEmpty())
            appendPlain(ui->logTextBrowsers[k], m_groupTexts[k - 1]);
    }
    for (int k = 1; k <= 5; ++k) {
        moveToEnd(ui->logTextBrowsers[k]);
        ui->logTextBrowsers[k]->setUpdatesEnabled(true);
    }
    m_groupTexts = {};
}

void FunAreaBootUpDetectPage::uartDataSlots(QString uartData, bool clearFlag)
{
    QTextBrowser *view = ui->logTextBrowsers[0];
    view->setUpdatesEnabled(false);
    if (clearFlag)
        view->clear();
    appendPlain(view, uartData);
    moveToEnd(view);
    view->setUpdatesEnabled(true);
}

void FunAreaBootUpDetectPage::showLogStart(int group)
{
    QTextBrowser *view = ui->logTextBrowsers[group];
    QTextCursor cursor = view->textCursor();
    cursor.movePosition(QTextCursor::Start);
    view->setTextCursor(cursor);
}

void FunAreaBootUpDetectPage::on_uartComboBox_currentIndexChanged(int index)
{
    const FunctionTrace trace(QStringLiteral("FunAreaBootUpDetectPage::on_uartComboBox_currentIndexChangedwhile"));
    if (index < 0)
        return;
    const int entry = ui->uartComboBox->itemData(index).toInt();
    const QList<CKolBusDataName *> &entries = g_busUart.official;
    if (entry < 0 || entry >= entries.size() || entries[entry]->records.isEmpty())
        return;
    m_sdaPointText = entries[entry]->records.first()->busText1;
}

void FunAreaBootUpDetectPage::on_skipUartBtn_clicked()
{
    const qsizetype dot = m_sdaPointText.indexOf(u'.');
    if (dot >= 0 && dot < m_sdaPointText.size() - 1)
        emit locatePartPinNetPdfViewToPcbViewSignals(m_sdaPointText.left(dot), m_sdaPointText.mid(dot + 1), 1);
    qDebug() << m_sdaPointText;
}

// The AI analysis.

void FunAreaBootUpDetectPage::createAiClient(int group, int mode)
{
    if (m_aiClients[group])
        return;
    auto *client = new AIClient(mode, QStringLiteral("FunAreaBootUpDetectPage"), this);
    m_aiClients[group] = client;
    QTextBrowser *view = ui->logTextBrowsers[group];
    view->setReadOnly(true);
    connect(client, &AIClient::receivedChunk, this, [this, group](const QString &chunk) { answerChunk(group, chunk); });
    connect(client, &AIClient::incomplete, this,
        [this, group](const QString &reason) { m_answers[group].cutShort(AIClient::incompleteNote(reason)); });
    view->setOpenLinks(false);
    view->setOpenExternalLinks(false);
    connect(view, &QTextBrowser::anchorClicked, this, &FunAreaBootUpDetectPage::answerLink);
}

void FunAreaBootUpDetectPage::on_AiBtn0_clicked()
{
    if (BootLinks::instance().uartConnected)
        disconnectDevUart();
    analyseLog(0);
}

void FunAreaBootUpDetectPage::analyseGroup(int group)
{
    if (BootLinks::instance().toolConnected)
        disconnectDevRustavel();
    analyseLog(group);
}

void FunAreaBootUpDetectPage::analyseLog(int group)
{
    QTextBrowser *view = ui->logTextBrowsers[group];
    AIClient *client = m_aiClients[group];
    const bool developer = Deployment::listed(Deployment::Lists::Developer, CKolFunction::loginInfo.userId);
    const AiAnswer::Request request = AiAnswer::request(view->toPlainText(), developer);
    if (request.kind == AiAnswer::Request::None || !client)
        return;
    if (request.kind == AiAnswer::Request::ShowAnswer) {
        // Looked for from the document's start: the cursor stands at the end after an answer.
        QTextCursor cursor = view->document()->find(AiAnswer::heading());
        if (!cursor.isNull()) {
            cursor.clearSelection();
            view->setTextCursor(cursor);
            QScrollBar *bar = view->verticalScrollBar();
            bar->setValue(bar->value() + view->cursorRect().top() - 5);
        }
        return;
    }
    const QString before = view->toHtml();
    view->append(QStringLiteral("\n"));
    view->append(AiAnswer::headingHtml());
    view->append(QStringLiteral("\n"));
    const QString withHeading = view->toHtml();
    appendPlain(view, QStringLiteral("\r\n%1...").arg(tr("AI正在思考中")));
    moveToEnd(view);
    m_answers[group].begin(before, withHeading);
    client->sendMessage(request.prompt, QString());
}

void FunAreaBootUpDetectPage::answerChunk(int group, const QString &chunk)
{
    const AiAnswer::Update update = m_answers[group].take(chunk);
    if (!update.changed)
        return;
    QTextBrowser *view = ui->logTextBrowsers[group];
    view->setHtml(update.html);
    QTextCursor end = view->textCursor();
    end.movePosition(QTextCursor::End);
    view->setTextCursor(end);
    if (update.finished)
        view->ensureCursorVisible();
}

void FunAreaBootUpDetectPage::answerLink(const QUrl &url)
{
    const QString name = url.toString();
    const bool known = BootLinks::drawing(m_drawingIndex);
    if (!known)
        return;
    const DrawingInfo &drawing = CKolFunction::nodeInfos[m_drawingIndex];
    if (drawing.partNames.contains(name)) {
        if (drawing.view)
            drawing.view->locateParts({name});
    } else if (drawing.netNames.contains(name)) {
        if (drawing.view)
            drawing.view->locateNets({name});
    }
}
