#pragma once

#include "pages/chiptest/ChargePortStandards.h"
#include "widgets/FunArea.h"

#include <QElapsedTimer>
#include <QWidget>

class BraceObjects;
class FirmwareExchange;
class GeneralProgressDlg;
class GradBgComboBox;
class PortBox;
class PushButton;
class QCPGraph;
class QCustomPlot;
class QLabel;
class QStackedWidget;
class QTableWidget;
class QTextEdit;

// The charge-port tester's page of a drawing: connects the FENNIK tester, gives it the standard pin
// resistances of the drawing's phone model with the tolerance, shows a pass or fail per line of the drawing's
// charging circuit, plots the voltages, current and fast-charge protocol that a charger negotiates, and keeps
// the tester's firmware current. All open pages share the tolerance.
class FunAreaCDPage : public QWidget, public FunctionPage
{
    Q_OBJECT

public:
    explicit FunAreaCDPage(QWidget *parent = nullptr);
    ~FunAreaCDPage() override;

    void setIndex(int drawingIndex) override;
    void showHandle(bool selected) override;

    int drawingIndex() const { return m_drawingIndex; }
    PortBox *portBox() const { return m_port; }
    FirmwareExchange *firmware() const { return m_firmware; }
    const QList<CdPinStandard> &pinRows() const { return m_pinRows; }
    bool standardsSent() const { return m_standardsSent; }
    QString portType() const { return m_portType; }
    double plotPosition() const { return m_plotPosition; }
    // The three plots once made (on first show or with the first protocol sample).
    QCustomPlot *plot(int which) const { return m_plots[which]; }

    void sendStandards();
    void buildPinTable();
    void fitRowsToNames();
    CdPinStandard findPinStandard(const QString &name) const;
    void showProtocolAnalysis(const QStringList &values);

signals:
    void openSerialPortSignal(const QString &deviceName, const QString &portName, int baud);
    void closeSerialPortSignal();
    void writeSerialPortSignal(const QByteArray &data);

private slots:
    void handleSerialConnect(int code, const QString &msg);
    void handleSerialData(const QByteArray &data);
    void on_cdRefreshBtn_clicked();
    void on_cdConnectBtn_clicked();
    void on_tableWidget_cellClicked(int row, int column);
    void on_installDriverBtn_clicked();
    void on_cdResisErrorComboBox_currentIndexChanged(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    QWidget *buildProtocolPage();
    struct LegendPair
    {
        const char *label;
        const char *text;
        const char *caption;
        const char *colour;
        int value; // position among the value labels
    };
    QWidget *chart(int which, const char *name, const char *legend, std::initializer_list<LegendPair> pairs);
    void ensurePlots();
    void initPlot(QCustomPlot *plot, const QColor &first, const QColor &second, int firstMax, int secondMax);
    void wireFirmware();
    void log(const QString &text);
    void handleVersionReply(const QByteArray &reply);
    bool handleWordFrame(const QByteArray &frame);
    void handleReport(const QJsonObject &report);
    void showResistanceReport(const QJsonObject &report);
    struct DrawingInfo *drawing() const;

    int m_drawingIndex = -1;
    PortBox *m_port = nullptr;
    FirmwareExchange *m_firmware = nullptr;
    BraceObjects *m_frames = nullptr;
    GeneralProgressDlg *m_progress = nullptr;
    QElapsedTimer m_uploadTimer;
    bool m_standardsSent = false;
    QString m_portType;
    QList<CdPinStandard> m_pinStandards;
    QList<CdPinStandard> m_pinRows;
    double m_plotPosition = 0;
    int m_plotWindow = 20;

    GradBgComboBox *m_deviceBox = nullptr;
    GradBgComboBox *m_toleranceBox = nullptr;
    PushButton *m_connectBtn = nullptr;
    QStackedWidget *m_stack = nullptr;
    QTableWidget *m_table = nullptr;
    QTextEdit *m_log = nullptr;
    QLabel *m_protocolTexts[3] = {};
    QLabel *m_valueTexts[7] = {};
    QWidget *m_plotHosts[3] = {};
    QCustomPlot *m_plots[3] = {};
};
