/*
 * Shows the panic reports of a connected phone and what they point to. The reader thread, started
 * when the page is first shown, announces a phone and then its copied report files by queued
 * signals. The phone becomes one record per chip id, and its reports are parsed and matched as
 * they arrive. A clicked report is found again by its path, which gives the index into the
 * record's parallel lists. The AI answer goes into the same view as the analysis, so both depend
 * on what that view holds at the time.
 */
#include "knowledge/crash/FunAreaCrashAnalyPage.h"

#include "account/AccountDialog.h"
#include "boardview/view/InteractiveView.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/ReferenceTables.h"
#include "core/base/Deployment.h"
#include "core/base/Log.h"
#include "core/text/MarkdownHtml.h"
#include "datafiles/FaultFiles.h"
#include "datafiles/PanicMatching.h"
#include "knowledge/PageSupport.h"
#include "knowledge/crash/CrashAnalysisThread.h"
#include "server/ai/AIClient.h"
#include "widgets/Theme.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using Knowledge::named;

namespace {

// Counted in UTF-16 units and applied with left(), so a longer prompt loses its end.
constexpr int MaxPrompt = 332000;
constexpr int LogHeadLines = 20;

QLabel *label(const char *name, const QString &text)
{
    auto *made = named<QLabel>(name);
    made->setText(text);
    // Some of these show what the phone reports.
    made->setTextFormat(Qt::PlainText);
    return made;
}

// Read only while the form is built, so the style sheets keep the colour of the theme in force at
// that moment.
QString textColour()
{
    return g_darkTheme ? QStringLiteral("#FFFFFF") : QStringLiteral("#2C3C58");
}

// Text of a report or of the fault-code package as HTML of its own lines.
QString htmlLines(const QString &text)
{
    // Escaping comes first, as it would otherwise turn the br tags added below into visible text.
    QString html = text.toHtmlEscaped();
    // The pair goes before the single character; the other way round a stray carriage return would
    // stay in front of each tag.
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    html.replace(u'\n', QLatin1String("<br>"));
    return html;
}

// A paragraph of HTML: append() takes a text without tags for plain text, entities and all.
void appendHtml(QTextBrowser *view, const QString &html)
{
    view->append(QStringLiteral("<span>%1</span>").arg(html));
}

// Writes each name as kind~name, the form that linkClickHandle takes apart: kind netName and name
// "PP VDD" give the target netName~PP%20VDD, while the visible text keeps the name as it is.
QString links(const QString &kind, const QStringList &names)
{
    QStringList anchors;
    for (const QString &name : names) {
        // All three values go in by one arg call. In a chain of calls, a sequence such as %20 in
        // the encoded name could be taken for a place marker.
        anchors.append(QStringLiteral("<a href=\"%1~%2\">%3</a>")
                           .arg(kind, QString::fromLatin1(QUrl::toPercentEncoding(name)), name.toHtmlEscaped()));
    }
    return anchors.join(QStringLiteral("&nbsp;&nbsp;"));
}

} // namespace

FunAreaCrashAnalyPage::FunAreaCrashAnalyPage(QWidget *parent) : QWidget(parent)
{
    buildForm();
    // Joins on_AiBtn_clicked and on_zoomBtn_clicked to the buttons with those object names. The
    // buttons must exist by now, and renaming a button or its slot cuts the connection without a
    // compile error.
    QMetaObject::connectSlotsByName(this);
    connect(m_reportList, &QListWidget::itemClicked, this, &FunAreaCrashAnalyPage::showFileContent);
    m_log->setPlainText(tr("适用机型：仅苹果机型。\r\n") + QStringLiteral("\r\n") + tr("适用故障：开机进系统后重启。")
        + QStringLiteral("\r\n") + QStringLiteral("\r\n")
        + tr("工作原理：本功能可以读取并分析苹果系统产生的崩溃日志（重启日志），定位故障范围。")
        + QStringLiteral("\r\n") + QStringLiteral("\r\n") + tr("使用方法 : 参考使用帮助。") + QStringLiteral("\r\n")
        + QStringLiteral("\r\n") + tr("使用方法：用数据线将手机连机，等待软件自动读取崩溃日志并分析故障范围。"));
    CKolFileRW::uncompressKolBreakDownCode();
    // setIndex connects onAnswerLinkClicked to the same signal, so from then on both slots run for
    // a click and each passes over links that are not in its form.
    connect(m_analysis, &QTextBrowser::anchorClicked, this, &FunAreaCrashAnalyPage::linkClickHandle);
    m_appender = new Knowledge::StreamAppender(m_analysis);
}

// m_thread is a QPointer: if the reader has already ended and deleted itself, it is null here and
// the delete does nothing.
FunAreaCrashAnalyPage::~FunAreaCrashAnalyPage()
{
    // The reader is a child; it stops and is waited for before the records go.
    delete m_thread;
    // The list holds plain pointers made in onDeviceConnected, and the page owns them.
    qDeleteAll(m_records);
}

CrashAnalysisThread *FunAreaCrashAnalyPage::reader() const
{
    return m_thread;
}

// Most widgets are made without a parent here. Adding one to a layout makes it a child of the
// widget that the layout belongs to, and so the page comes to own them all.
void FunAreaCrashAnalyPage::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FunAreaCrashAnalyPage"));
    resize(519, 661);
    setWindowTitle(QStringLiteral("Form"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *top = named<QWidget>("topWidget");
    top->setFixedHeight(92);
    auto *topRow = new QHBoxLayout(top);
    auto *identity = named<QWidget>("widget");
    auto *identityColumn = new QVBoxLayout(identity);
    identityColumn->setContentsMargins(0, 0, 0, 0);
    m_tip = label("tipLabel", tr("请用数据线将手机连接到电脑"));
    identityColumn->addWidget(m_tip);
    auto *info = named<QWidget>("infoWidget");
    auto *grid = new QGridLayout(info);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(0);
    QLabel *modelLabel = label("modelLabel", tr("型号"));
    QLabel *serialLabel = label("serialLabel", tr("序列号"));
    QLabel *countLabel = label("crashNumLabel", tr("崩溃记录"));
    m_model = label("modelVal", tr("手机未连接到电脑"));
    m_serial = label("serialVal", tr("手机未连接到电脑"));
    m_crashCount = label("crashNum", QStringLiteral("0"));
    QLabel *colons[] = {label("modelColon", QStringLiteral("：")), label("serialColon", QStringLiteral("：")),
        label("crashColon", QStringLiteral("："))};
    const QList<QLabel *> rows[]
        = {{modelLabel, colons[0], m_model}, {serialLabel, colons[1], m_serial}, {countLabel, colons[2], m_crashCount}};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            grid->addWidget(rows[row][col], row, col);
    }
    // Takes the spare width in a fourth column, which keeps captions, colons and values close
    // together at the left.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);
    identityColumn->addWidget(info);
    topRow->addWidget(identity);
    auto *records = named<QPushButton>("recordsBtn");
    records->setText(tr("反馈/帮助记录"));
    records->setFixedHeight(23);
    records->setMinimumWidth(92);
    records->setCursor(Qt::PointingHandCursor);
    // The main window draws its buttons without a frame or a colour of their own.
    records->setStyleSheet(
        QStringLiteral("QPushButton{color:%1;border:1px solid %2;border-radius:2px;}").arg(textColour(), accentInk()));
    topRow->addWidget(records, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addWidget(top);

    // Makes an inner widget within an outer one and adds it at the end of the column, so the order
    // of the calls is the order on screen. The outer widget is returned for changes of height, the
    // inner layout for filling the pane.
    const auto pane = [&](const char *outer, const char *inner) {
        auto *outerWidget = named<QWidget>(outer);
        auto *outerLayout = new QVBoxLayout(outerWidget);
        outerLayout->setContentsMargins(0, 0, 0, 0);
        auto *innerWidget = named<QWidget>(inner);
        auto *innerLayout = new QVBoxLayout(innerWidget);
        innerLayout->setContentsMargins(0, 0, 0, 0);
        innerLayout->setSpacing(0);
        outerLayout->addWidget(innerWidget);
        column->addWidget(outerWidget);
        return std::pair {outerWidget, innerLayout};
    };
    const auto caption = [](const char *name, const QString &text) {
        QLabel *made = label(name, text);
        made->setMaximumSize(102, 22);
        made->setAlignment(Qt::AlignCenter);
        return made;
    };

    auto [recordPane, recordLayout] = pane("crashRecordWidget", "crashRecordContentWidget");
    m_recordPane = recordPane;
    recordLayout->addWidget(caption("crashRecordLabel", tr("崩溃记录")));
    m_reportList = named<QListWidget>("crashRecorLlistWidget");
    recordLayout->addWidget(m_reportList);

    auto [analysisPane, analysisLayout] = pane("analyResultWidget", "analyResultContentWidget");
    auto *header = named<QWidget>("widget_2");
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    // As wide as the captions above and below it, so that its text stands off the pane's border as theirs do.
    QLabel *analysisCaption = caption("analyResultLabel", tr("分析结果"));
    analysisCaption->setMinimumWidth(analysisCaption->maximumWidth());
    headerRow->addWidget(analysisCaption);
    auto *ai = named<QPushButton>("AiBtn");
    ai->setText(tr("AI分析"));
    ai->setFixedSize(74, 23);
    ai->setCursor(Qt::PointingHandCursor);
    ai->setStyleSheet(QStringLiteral("QPushButton{ border-image: url(:/imgs/body_widget/ai1_btn_icon.png);color: "
                                     "white; font-size: 14px;padding-left: 26px;}"));
    headerRow->addWidget(ai);
    headerRow->addStretch();
    m_zoomButton = named<QPushButton>("zoomBtn");
    m_zoomButton->setFixedSize(18, 18);
    m_zoomButton->setCursor(Qt::PointingHandCursor);
    headerRow->addWidget(m_zoomButton);
    analysisLayout->addWidget(header);
    m_analysis = named<QTextBrowser>("analyResultTextBrowser");
    m_analysis->setFocusPolicy(Qt::NoFocus);
    // Left to itself, the browser would try to load a clicked target in place of the analysis.
    // With this off it only emits anchorClicked.
    m_analysis->setOpenLinks(false);
    m_analysis->setOpenExternalLinks(false);
    analysisLayout->addWidget(m_analysis);
    static_cast<void>(analysisPane);

    auto [logPane, logLayout] = pane("crashLogWidget", "crashLogContentWidget");
    // The layout's parent is the pane's inner widget. Zooming hides this one and leaves the outer
    // widget in the column.
    m_logContent = logLayout->parentWidget();
    static_cast<void>(logPane);
    QLabel *logLabel = label("crashLogLabel", tr("崩溃日志"));
    logLabel->setMaximumHeight(22);
    logLabel->setAlignment(Qt::AlignCenter);
    logLayout->addWidget(logLabel);
    m_log = named<QPlainTextEdit>("crashLogPlainTextEdit");
    m_log->setReadOnly(true);
    logLayout->addWidget(m_log);

    justifyLabels({modelLabel, serialLabel, countLabel});
    const QString plain = QStringLiteral("QLabel{color: %1}").arg(textColour());
    for (QLabel *coloured :
        {m_tip, modelLabel, m_model, serialLabel, m_serial, countLabel, m_crashCount, colons[0], colons[1], colons[2]})
        coloured->setStyleSheet(plain);
    m_analysis->setStyleSheet(
        QStringLiteral("QTextBrowser {font-size: 14px;color: %1;background-color: transparent;border: none;}")
            .arg(textColour()));
    m_log->setStyleSheet(QStringLiteral("QPlainTextEdit{color: %1; background-color: transparent;}").arg(textColour()));
    themeLinks(m_analysis);
    styleZoomButton();
}

// The picture shows what the next click will do: shrink while zoomed, magnify otherwise. It must
// be called again after each change of m_zoomed.
void FunAreaCrashAnalyPage::styleZoomButton()
{
    const QString picture = m_zoomed ? QStringLiteral(":/imgs/fun_area_page/shrink_icon%1.png")
                                     : QStringLiteral(":/imgs/fun_area_page/magnification_icon%1.png");
    m_zoomButton->setStyleSheet(QStringLiteral("QPushButton{ border-image: url(%1);}").arg(themedPicture(picture)));
}

// Until this has run, m_aiClient is null and the AI button sends nothing. Links find their board
// view through the drawing index set here.
void FunAreaCrashAnalyPage::setIndex(int drawingIndex)
{
    m_drawingIndex = drawingIndex;
    m_aiClient = new AIClient(1, QString::fromLatin1(metaObject()->className()), this);
    connect(m_aiClient, &AIClient::receivedChunk, this, &FunAreaCrashAnalyPage::onAiChunk);
    // The reason is only kept here; onAiChunk writes it under the answer when the end marker
    // comes.
    connect(m_aiClient, &AIClient::incomplete, this, [this](const QString &reason) { m_cutShort = reason; });
    connect(m_analysis, &QTextBrowser::anchorClicked, this, &FunAreaCrashAnalyPage::onAnswerLinkClicked);
    m_analysis->setOpenLinks(false);
}

void FunAreaCrashAnalyPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    startReader();
}

void FunAreaCrashAnalyPage::startReader()
{
    // The phone libraries are bound when the page is first shown.
    if (m_readerStarted)
        return;
    // m_thread could not serve as this flag: it becomes null once a finished reader has deleted
    // itself, and the page would then start another reader the next time it is shown.
    m_readerStarted = true;
    m_thread = new CrashAnalysisThread(this);
    // The reader emits from its own thread, while widgets may only be touched in the page's
    // thread, so the slots are queued there. They run in the order of the signals, which matters
    // because onCrashRecor needs the record that onDeviceConnected makes.
    connect(m_thread, &CrashAnalysisThread::deviceConnected, this, &FunAreaCrashAnalyPage::onDeviceConnected,
        Qt::QueuedConnection);
    connect(m_thread, &CrashAnalysisThread::deviceDisconnected, this, &FunAreaCrashAnalyPage::onDeviceDisconnected,
        Qt::QueuedConnection);
    connect(m_thread, &CrashAnalysisThread::statusUpdated, this, &FunAreaCrashAnalyPage::onStatusUpdated,
        Qt::QueuedConnection);
    connect(m_thread, &CrashAnalysisThread::sendCrashRecor, this, &FunAreaCrashAnalyPage::onCrashRecor,
        Qt::QueuedConnection);
    // Without the libraries it ends at once and goes.
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    // Started only after all the connections are made, so that no early signal is lost.
    m_thread->start();
}

void FunAreaCrashAnalyPage::onDeviceConnected(DeviceInfo info)
{
    const FunctionTrace trace(QStringLiteral("FunAreaCrashAnalyPage::onDeviceConnected"));
    QString mode;
    switch (info.mode) {
    case 1:
        mode = tr("正常模式");
        break;
    case 2:
        mode = tr("DFU模式");
        break;
    case 3:
        mode = tr("还原模式");
        break;
    default:
        mode = tr("未知模式");
        break;
    }
    m_model->setText(tr("%1 %2G %3").arg(info.deviceName).arg(info.totalDiskGB).arg(mode));
    m_serial->setText(tr("%1").arg(info.serialNumber));
    m_tip->setText(tr("信息获取成功"));
    // A phone already known by its chip id keeps its record and whatever is on screen, and its use
    // is not counted again. Only the identity labels above are refreshed.
    for (auto record = m_records.crbegin(); record != m_records.crend(); ++record) {
        if ((*record)->uniqueChipId == info.uniqueChipId)
            return;
    }
    // The display is emptied for the new phone; the records of earlier phones stay in m_records
    // until the page is destroyed.
    m_reportList->clear();
    m_log->clear();
    m_analysis->clear();
    auto *record = new CrashDeviceRecord;
    record->uniqueChipId = info.uniqueChipId;
    record->udid = info.udid;
    record->deviceName = info.deviceName;
    record->serialNumber = info.serialNumber;
    record->productType = info.productType;
    record->productVersion = info.productVersion;
    record->totalDiskGB = info.totalDiskGB;
    m_records.append(record);
    Knowledge::countUse(
        30, QStringLiteral("func_statistics_breakdown"), m_drawingIndex, Knowledge::UsageName::DrawingName);
}

// Leaves the display alone: the reports listed are copies on this computer and can still be opened
// once the phone is unplugged.
void FunAreaCrashAnalyPage::onDeviceDisconnected()
{
    const FunctionTrace trace(QStringLiteral("FunAreaCrashAnalyPage::onDeviceDisconnected"));
}

void FunAreaCrashAnalyPage::onStatusUpdated(QString message)
{
    const FunctionTrace trace(QStringLiteral("FunAreaCrashAnalyPage::onStatusUpdated"));
    static_cast<void>(message);
}

void FunAreaCrashAnalyPage::onCrashRecor(int num, QString serialNumber, QStringList filePaths)
{
    const FunctionTrace trace(QStringLiteral("FunAreaCrashAnalyPage::onCrashRecor"));
    m_reportList->clear();
    CrashDeviceRecord *record = nullptr;
    // Searches from the newest record back and stops at the first with this serial number. If
    // there is none, the list stays empty and the count keeps its old value.
    for (auto candidate = m_records.crbegin(); candidate != m_records.crend() && !record; ++candidate) {
        if ((*candidate)->serialNumber == serialNumber)
            record = *candidate;
    }
    if (!record)
        return;
    m_crashCount->setText(QString::number(num));
    // The record may already hold reports from an earlier delivery; those from this index on are
    // new and still have to be parsed.
    const qsizetype first = record->filePaths.size();
    // mid() takes a negative length to mean everything up to the end, hence the lower bound: with
    // five paths, a num of 3 takes the first three and -1 takes none instead of all five.
    for (const QString &path : filePaths.mid(0, std::max(num, 0))) {
        // Only the part after the last slash is shown. Without a slash lastIndexOf gives -1, so
        // the text starts at 0 and is the whole path. The full path travels in the item's user
        // data for showFileContent.
        auto *item = new QListWidgetItem(path.mid(path.lastIndexOf(u'/') + 1), m_reportList);
        item->setData(Qt::UserRole, path);
        record->filePaths.append(path);
    }
    // Each pass adds one entry to each of the three other lists, whatever the parsing gave, so
    // that one index stands for the same report in all four.
    for (qsizetype i = first; i < record->filePaths.size(); ++i) {
        CrashRecord parsed;
        CKolFileRW::readPanicLog(record->filePaths.at(i), parsed);
        record->crashRecords.append(parsed);
        // Holds the place until matchReports overwrites it below.
        record->matches.append(PanicAnalysis::Match());
        record->panicTexts.append(PanicAnalysis::panicTextOf(parsed));
    }
    matchReports(*record);
}

// Matches all reports of the record afresh, the older ones included. The codes are put in order
// for this phone's product type first, because match() looks at their priority. The matches list
// must already be as long as panicTexts.
void FunAreaCrashAnalyPage::matchReports(CrashDeviceRecord &record)
{
    CKolFunction::prioritizeBreakDownCodes(record.productType);
    for (qsizetype i = 0; i < record.panicTexts.size(); ++i)
        record.matches[i] = PanicAnalysis::match(record.panicTexts.at(i));
}

void FunAreaCrashAnalyPage::showFileContent(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString path = item->data(Qt::UserRole).toString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_log->setPlainText(tr("无法打开文件: %1").arg(path));
        return;
    }
    QString text = QString::fromUtf8(file.readAll());
    // The escaped line breaks of the report's panic string become real ones.
    text.replace(QStringLiteral("\\n\\n\\n"), QStringLiteral("\n"));
    // Longer runs are replaced before shorter ones, so two or three escaped breaks in a row end up
    // as a single line break. Four give two: one for the first three and one for the last.
    // Starting with single breaks would keep each one as a line of its own.
    text.replace(QStringLiteral("\\n\\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
    // The text now mixes line ends. The pair stands first in the pattern so that it counts as one
    // break; otherwise it would split twice and add an empty line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    // This head is what the AI button sends, not the whole report.
    m_logHead = text.split(lineBreak).mid(0, LogHeadLines).join(u'\n');
    m_log->setPlainText(text);
    file.close();
    CKolFunction::sendErrorLog(path);
    showAnalysis(path);
}

void FunAreaCrashAnalyPage::showAnalysis(const QString &path)
{
    m_appender->drop();
    m_analysis->clearHistory();
    m_analysis->clear();
    m_analysis->moveCursor(QTextCursor::End);
    const CrashDeviceRecord *found = nullptr;
    qsizetype report = -1;
    // The path is the key. The loop stops at the record that holds it, with report as the index
    // that also reads crashRecords and matches below. A path that no record holds leaves the view
    // empty.
    for (const CrashDeviceRecord *record : std::as_const(m_records)) {
        report = record->filePaths.indexOf(path);
        if (report >= 0) {
            found = record;
            break;
        }
    }
    if (!found)
        return;
    // Leads the text of each outcome except a fault code, which brings a description and repair
    // notes of its own.
    const QString keyLine
        = htmlLines(QStringLiteral("\r\n%1:%2\r\n").arg(tr("关键代码"), found->crashRecords.at(report).panicReason));
    const PanicAnalysis::Match &match = found->matches.at(report);
    switch (match.kind) {
    case PanicAnalysis::Match::Kind::Diagnosis: {
        // The match holds only an index, so g_panicDiagnoses must not be reordered or shortened
        // between matching and display. A fault code, by contrast, is stored in the match itself.
        const PanicDiagnosis &diagnosis = g_panicDiagnoses.at(match.diagnosis);
        appendHtml(m_analysis,
            keyLine + htmlLines(tr("崩溃描述：") + CKolFunction::pickByLanguage(diagnosis.partZh, diagnosis.partEn)));
        break;
    }
    case PanicAnalysis::Match::Kind::Pending:
        appendHtml(m_analysis, keyLine + htmlLines(tr("正在分析，请稍后。")));
        break;
    case PanicAnalysis::Match::Kind::Nothing:
        appendHtml(m_analysis, keyLine + htmlLines(tr("分析失败，该类型错误可能未收录。")));
        break;
    case PanicAnalysis::Match::Kind::Code: {
        const BreakDownCode &code = match.code;
        appendHtml(m_analysis,
            htmlLines(QStringLiteral("%1%2\r\n%3%4\r\n")
                          .arg(tr("崩溃描述："), code.chineseText, tr("维修经验："), code.chineseText2)));
        // The kind words partName and netName must stay the same as those linkClickHandle looks
        // for. An empty list gets no heading.
        if (!code.list2.isEmpty())
            appendHtml(m_analysis, htmlLines(tr("相关器件：")) + links(QStringLiteral("partName"), code.list2));
        if (!code.list3.isEmpty())
            appendHtml(m_analysis, htmlLines(tr("相关网络：")) + links(QStringLiteral("netName"), code.list3));
        break;
    }
    }
    m_analysis->append(QStringLiteral("  "));
}

void FunAreaCrashAnalyPage::linkClickHandle(const QUrl &link)
{
    // Undoes the encoding done by links(): netName~PP%20VDD becomes "netName~PP VDD", the tilde is
    // at 7 and the name starts at 8.
    const QString text = QUrl::fromPercentEncoding(link.toEncoded());
    if (text.contains(QLatin1String("correct")) || text.contains(QLatin1String("help")))
        return;
    InteractiveView *view = Knowledge::boardView(m_drawingIndex);
    // The first tilde is the separator, so a name with a tilde of its own stays whole. Links
    // without one end here.
    const qsizetype tilde = text.indexOf(u'~');
    if (tilde < 0 || !view)
        return;
    const QString name = text.mid(tilde + 1);
    if (text.contains(QLatin1String("netName")))
        view->locateNets({name});
    else if (text.contains(QLatin1String("partName")))
        view->locateParts({name});
}

// Here the whole link is the name, without a kind in front. Parts are tried before nets, so a name
// that is both is located as a part.
void FunAreaCrashAnalyPage::onAnswerLinkClicked(const QUrl &link)
{
    const QString text = link.toString();
    InteractiveView *view = Knowledge::boardView(m_drawingIndex);
    if (!view)
        return;
    if (Knowledge::partNames(m_drawingIndex).contains(text))
        view->locateParts({text});
    else if (Knowledge::netNames(m_drawingIndex).contains(text))
        view->locateNets({text});
}

// Two JSON objects follow each other, the header on the first line and then the body. The breaks
// inside panicString stay as a backslash and an n, since a JSON string may not hold a real line
// break.
QString FunAreaCrashAnalyPage::sampleReport()
{
    return QStringLiteral(
        "{\"bug_type\":\"210\",\"os_version\":\"iPhone OS 16.6 (20G75)\",\"timestamp\":\"2024-05-06 10:21:07.00 "
        "+0800\"}\n"
        "{\n  \"product\" : \"iPhone12,1\",\n  \"build\" : \"iPhone OS 16.6 (20G75)\",\n"
        "  \"panicString\" : \"panic(cpu 3 caller 0xfffffff0272e5a14): SMC PANIC - ASSERT - "
        "(smc_sensor_read == kSMCSuccess) @%s:%d\\nDebugger message: panic\\nMemory ID: 0x6\\nOS release type: "
        "User\\nOS version: 20G75\\nKernel version: Darwin Kernel Version 22.6.0\\n\"\n}\n");
}

void FunAreaCrashAnalyPage::on_AiBtn_clicked()
{
    const QString title = tr("AI分析结果");
    // An answer already in the view is scrolled to instead of being asked for again. showAnalysis
    // clears the view, so another report can be asked about.
    if (m_analysis->toPlainText().contains(title)) {
        const QTextCursor found = m_analysis->document()->find(title);
        if (!found.isNull()) {
            QTextCursor at(found);
            // Moves to the start without keeping the anchor, so that the title is not shown as
            // selected.
            at.setPosition(found.selectionStart());
            m_analysis->setTextCursor(at);
            QScrollBar *bar = m_analysis->verticalScrollBar();
            // cursorRect counts from the top of the visible part, so its value is added to the
            // current scroll position: at 200, with the title 150 further down, the bar goes to
            // 345, which leaves 5 pixels above the title.
            bar->setValue(bar->value() + m_analysis->cursorRect(at).top() - 5);
        }
        return;
    }
    QString prompt = m_logHead;
    // The sample stands in only for a listed account, and only while no report has been opened.
    if (prompt.isEmpty() && Deployment::listed(Deployment::Lists::CrashSampleAccount, CKolFunction::loginInfo.userId))
        prompt = sampleReport();
    if (prompt.contains(title) || !m_aiClient)
        return;
    m_analysis->append(QStringLiteral("\n"));
    appendHtml(m_analysis, QStringLiteral("<span style=\"color: #0066ff;\">%1</span>").arg(title.toHtmlEscaped()));
    m_analysis->append(QStringLiteral("\n"));
    // Taken after the title is in but before the waiting note, so that the final answer is built
    // on a page without the note or the raw pieces.
    m_answerBaseHtml = m_analysis->toHtml();
    m_aiText.clear();
    m_cutShort.clear();
    m_analysis->moveCursor(QTextCursor::End);
    m_analysis->insertPlainText(QStringLiteral("\r\n%1...").arg(tr("AI正在思考中")));
    m_analysis->moveCursor(QTextCursor::End);
    m_aiClient->sendMessage(prompt.left(MaxPrompt), QString());
}

void FunAreaCrashAnalyPage::onAiChunk(const QString &chunk)
{
    if (!chunk.contains(QLatin1String("[DONE]"))) {
        m_aiText += chunk;
        // Appended plain as it comes: the raw pieces stand behind the analysis until the answer is whole.
        m_appender->append(chunk);
        return;
    }
    m_appender->drop();
    // The chunk with the marker may carry text as well, which still belongs to the answer.
    QString rest = chunk;
    rest.remove(QStringLiteral("[DONE]"));
    m_aiText += rest;
    CKolFunction::sendErrorLog(m_aiText);
    // The stream is split only once it is complete, because an object may be spread over several
    // chunks.
    const QStringList parts = CKolFunction::splitJsonObjects(m_aiText);
    // The member changes its role here, from the raw stream to the decoded answer.
    // {"content":"Check "} and {"content":"U2"} become "Check U2"; a part that is not an object is
    // passed over, and one without content adds nothing.
    m_aiText.clear();
    for (const QString &part : parts) {
        const QJsonDocument document = QJsonDocument::fromJson(part.toUtf8());
        if (document.isObject())
            m_aiText += document.object().value(QLatin1String("content")).toString();
    }
    CKolFunction::sendErrorLog(m_aiText);
    m_answerBaseHtml += CKolFunction::markdownToHtml(m_aiText);
    if (!m_cutShort.isEmpty()) {
        m_answerBaseHtml += QStringLiteral("<p>%1</p>").arg(AIClient::incompleteNote(m_cutShort).toHtmlEscaped());
        m_cutShort.clear();
    }
    // Replaces the whole document, and with it the waiting note and the raw pieces shown so far.
    m_analysis->setHtml(m_answerBaseHtml);
    m_analysis->moveCursor(QTextCursor::End);
    m_analysis->ensureCursorVisible();
    m_aiText.clear();
}

void FunAreaCrashAnalyPage::on_zoomBtn_clicked()
{
    m_zoomed = !m_zoomed;
    styleZoomButton();
    if (m_zoomed) {
        // The list is held at its present height, so that the room freed by the hidden log goes to
        // the analysis.
        m_recordPane->setFixedHeight(m_recordPane->height());
        m_logContent->hide();
    } else {
        m_logContent->show();
        m_recordPane->setMinimumHeight(0);
        // This is Qt's largest widget size; with the minimum of 0 it lifts the fixed height again.
        m_recordPane->setMaximumHeight(16777215);
    }
}
