#pragma once

#include "pages/bootdetect/PhoneBootLog.h"

#include <QSerialPort>
#include <QUrl>
#include <QWidget>

class GradBgComboBox;
class PushButton;
class QLabel;
class QTextBrowser;

// The phone boot-log tab of the boot-up page: it reads a phone's iBoot log from a boot tool over USB or a
// serial port, shows it as it arrives, stops by itself on a panic loop, a boot loop or a log grown too long,
// and then writes the analysis of the log into its result box, with links to the parts and nets of the
// board. The device and the links are shared by every tab (PhoneBootLinks); received data goes to the tab
// of the drawing whose board view is current.
class FunAreaIphoneBootUp : public QWidget
{
    Q_OBJECT

public:
    explicit FunAreaIphoneBootUp(QWidget *parent = nullptr);
    ~FunAreaIphoneBootUp() override;

    void setIndex(int index);

    static QList<FunAreaIphoneBootUp *> tabList;
    static bool connected();

    int drawingIndex() const { return m_drawingIndex; }
    BootLogWatch &watch() { return m_watch; }
    QTextBrowser *resultBox() const { return analyseResultTxt; }
    QTextBrowser *logBox() const { return bootUpLogTxt; }
    GradBgComboBox *deviceBox() const { return deviceComboBox; }
    PushButton *connectButton() const { return connectBtn; }
    // Appends the paragraphs of an analysis to the result box.
    void showAnalysis(const QList<ResultParagraph> &paragraphs);

signals:
    void signal_recvStart();
    void signal_recvStop();

public slots:
    static void handleSerialConnect(int code, QString text);
    static void handleSerialError(QSerialPort::SerialPortError error);
    static void handleSerialData(QByteArray data);
    static void on_refreshBtn_clicked();
    void on_connectBtn_clicked();
    void on_installDriverBtn_clicked();
    void linkClickHandle(const QUrl &link);

private:
    void buildForm();
    void connectDev();
    void disconnectDev();
    void autoStop(const QString &text);
    void setConnectState(int code);
    void analyseBootLog();

    int m_drawingIndex = -1;
    BootLogWatch m_watch;
    QStringList m_linkNames;

    QLabel *comboxLabel;
    GradBgComboBox *deviceComboBox;
    PushButton *refreshBtn, *connectBtn, *installDriverBtn, *helpBtn;
    QLabel *analysisResultLabel, *bootLogLabel;
    QTextBrowser *analyseResultTxt, *bootUpLogTxt;
};
