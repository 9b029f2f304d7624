#pragma once

#include "pages/common/TestPoints.h"
#include "widgets/FunArea.h"

#include <QWidget>

class BasebandChipExchange;
class FunAreaChargeDetectPage;
class GeneralProgressDlg;
class GradBgComboBox;
class HexTableModel;
class PortBox;
class PushButton;
class QStackedWidget;
class QTableView;

// The chip page of a drawing: reads and writes the baseband EEPROM (1024 bytes) of a phone board through the
// WESTRA programmer or the YORVENT boot tool, shows the image in a hex table, opens and saves it as a file,
// lists the bus entries of the drawing's model and steps through their SDA, SCL and V1.8 test points on the
// board. Its second tab is the charge-chip tab.
class FunAreaChipDetectPage : public QWidget, public FunctionPage
{
    Q_OBJECT

public:
    explicit FunAreaChipDetectPage(QWidget *parent = nullptr);
    ~FunAreaChipDetectPage() override;

    void setIndex(int drawingIndex) override;
    void showHandle(bool checked) override;

    int drawingIndex() const { return m_drawingIndex; }
    FunAreaChargeDetectPage *chargePage() const { return m_chargePage; }
    BasebandChipExchange *exchange() const { return m_exchange; }
    HexTableModel *model() const { return m_model; }
    PortBox *portBox() const { return m_port; }

signals:
    void openSerialPortSignal(const QString &deviceName, const QString &portName, int baud);
    void closeSerialPortSignal();
    void writeSerialPortSignal(const QByteArray &data);

private slots:
    void handleSerialConnect(int connState, const QString &msg);
    void handleSerialData(const QByteArray &data);
    void on_refreshBtn_clicked();
    void on_connectBtn_clicked();
    void on_installDriverBtn_clicked();
    void on_readChipBtn_clicked();
    void on_writeChipBtn_clicked();
    void on_saveFileBtn_clicked();
    void on_openFileBtn_clicked();
    void on_signalDataComboBox_currentIndexChanged(int index);
    void on_SDABtn_clicked();
    void on_SCLBtn_clicked();
    void on__1_8VBtn_clicked();
    void on_helpBtn_clicked();

private:
    enum Point { Sda, Scl, V18 };
    void buildForm();
    void initTabBar(QWidget *bar);
    void wireExchange();
    void fillBusComboBox();
    void showPointCounts();
    void stepPoint(Point point);
    struct DrawingInfo *drawing() const;

    int m_drawingIndex = -1;
    PortBox *m_port = nullptr;
    BasebandChipExchange *m_exchange = nullptr;
    HexTableModel *m_model = nullptr;
    GeneralProgressDlg *m_progress = nullptr;
    FunAreaChargeDetectPage *m_chargePage = nullptr;
    QStackedWidget *m_stack = nullptr;
    GradBgComboBox *m_deviceBox = nullptr;
    GradBgComboBox *m_busBox = nullptr;
    PushButton *m_connectBtn = nullptr;
    PushButton *m_pointButtons[3] = {};
    QTableView *m_table = nullptr;
    TestPoints m_points[3];
    int m_currentTab = 0;
};
