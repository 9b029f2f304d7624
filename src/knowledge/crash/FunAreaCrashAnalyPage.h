#pragma once

#include "datafiles/PlainFiles.h"
#include "knowledge/crash/PanicAnalysis.h"
#include "knowledge/crash/PhoneAccess.h"
#include "widgets/FunArea.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class AIClient;
namespace Knowledge {
class StreamAppender;
}
class CrashAnalysisThread;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
class QUrl;

// What the crash analysis page knows of one phone: its identity and one entry per copied report, in the
// order of the reports.
struct CrashDeviceRecord
{
    quint64 uniqueChipId = 0;
    QString udid;
    QString deviceName;
    QString serialNumber;
    QString productType;
    QString productVersion;
    quint64 totalDiskGB = 0;
    QStringList filePaths;
    QList<CrashRecord> crashRecords;
    QList<PanicAnalysis::PanicText> panicTexts;
    QList<PanicAnalysis::Match> matches;
};

// The crash analysis page of a drawing's function area: while it is the chosen function page its reader
// copies the panic reports of a phone on USB; the page shows the phone, lists the reports, shows a report
// with its diagnosis, whose part and net links locate in the board view, and asks the AI service about it.
class FunAreaCrashAnalyPage : public QWidget, public FunctionPage
{
    Q_OBJECT

public:
    explicit FunAreaCrashAnalyPage(QWidget *parent = nullptr);
    ~FunAreaCrashAnalyPage() override;

    void setIndex(int drawingIndex) override;

    // The phone reader, made when the page is first shown; null before and once it has ended.
    CrashAnalysisThread *reader() const;
    const QList<CrashDeviceRecord *> &records() const { return m_records; }
    QListWidget *reportList() const { return m_reportList; }
    QTextBrowser *analysisView() const { return m_analysis; }
    QPlainTextEdit *logView() const { return m_log; }

    // A short report that the sample account's AI analysis sends while no report is shown.
    static QString sampleReport();

public slots:
    void onDeviceConnected(DeviceInfo info);
    void onDeviceDisconnected();
    void onStatusUpdated(QString message);
    void onCrashRecor(int num, QString serialNumber, QStringList filePaths);
    void showFileContent(QListWidgetItem *item);
    void linkClickHandle(const QUrl &link);

private slots:
    void on_AiBtn_clicked();
    void on_zoomBtn_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void startReader();
    void matchReports(CrashDeviceRecord &record);
    void showAnalysis(const QString &path);
    void onAiChunk(const QString &chunk);
    void onAnswerLinkClicked(const QUrl &link);
    void styleZoomButton();

    QPointer<CrashAnalysisThread> m_thread;
    bool m_readerStarted = false;
    QList<CrashDeviceRecord *> m_records;
    int m_drawingIndex = -1;
    AIClient *m_aiClient = nullptr;
    QString m_logHead;
    QString m_aiText;
    QString m_cutShort; // why the answer under way ended before it was complete
    QString m_answerBaseHtml;
    bool m_zoomed = false;

    QLabel *m_tip = nullptr;
    QLabel *m_model = nullptr;
    QLabel *m_serial = nullptr;
    QLabel *m_crashCount = nullptr;
    QListWidget *m_reportList = nullptr;
    QTextBrowser *m_analysis = nullptr;
    Knowledge::StreamAppender *m_appender = nullptr;
    QPlainTextEdit *m_log = nullptr;
    QPushButton *m_zoomButton = nullptr;
    QWidget *m_recordPane = nullptr;
    QWidget *m_logContent = nullptr;
};
