#pragma once

#include <QMap>
#include <QStringList>
#include <QWidget>

class ChargeChipExchange;
class GeneralProgressDlg;
class GradBgComboBox;
class HexTableModel;
class PortBox;
class PushButton;
class QTableView;

// The SPI test points of a phone model's charge chip, pad designators ("C9720.1").
struct ChargeTestPoints
{
    QString v3v3, clk, cs, mosi, miso;
};

// By the model key, the second "_"-separated piece of a drawing's name.
extern QMap<QString, ChargeTestPoints> g_chargeTestPointTable;

// The charge-chip tab of the chip page: reads and writes the SPI flash that holds a charge controller's
// firmware through the WESTRA programmer or the YORVENT boot tool, locates the chip's test points on the
// board, shows the image in a hex table, opens and saves it as a file, and writes images of a library of
// iPad and MacBook chips that it downloads when first picked. What is shown is what is saved and written.
class FunAreaChargeDetectPage : public QWidget
{
    Q_OBJECT

public:
    explicit FunAreaChargeDetectPage(QWidget *parent = nullptr);
    ~FunAreaChargeDetectPage() override;

    void setIndex(int drawingIndex);

    static void initTestPointTable();
    static void closeMessageBoxes();
    static const QStringList &iPadFiles();
    static const QStringList &macBookFiles();

    HexTableModel *model() const { return m_model; }
    ChargeChipExchange *exchange() const { return m_exchange; }
    PortBox *portBox() const { return m_port; }
    bool hasImage() const { return m_hasImage; }
    ChargeTestPoints testPoints() const { return m_points; }
    // How often the file-version list is asked for before a library pick gives up.
    static constexpr int VersionListAttempts = 3;

signals:
    void openSerialPortSignal(const QString &deviceName, const QString &portName, int baud);
    void closeSerialPortSignal();
    void writeSerialPortSignal(const QByteArray &data);

private slots:
    void on__refreshBtn_clicked();
    void on__connectBtn_clicked();
    void on__installDriverBtn_clicked();
    void on__readChipBtn_clicked();
    void on__writeChipBtn_clicked();
    void on__openFileBtn_clicked();
    void on__saveFileBtn_clicked();
    void on__helpBtn_clicked();
    void on_writeIPadBtn_clicked();
    void on__3V3Btn_clicked();
    void on_CLKBtn_clicked();
    void on_CSBtn_clicked();
    void on_MOSIBtn_clicked();
    void on_MISOBtn_clicked();
    void handleSerialConnect(int code, const QString &message);
    void handleSerialData(const QByteArray &chunk);
    void on_deviceComboBox_currentIndexChanged(int index);
    void on_fileComboBox_activated(int index);

private:
    void buildForm();
    void wireExchange();
    void updateTestPoints();
    void locate(const QString &designator, const char *missing);
    void takeImage(const QByteArray &bytes);
    bool fetchLibraryFile(const QString &name, const QString &path);

    PortBox *m_port = nullptr;
    ChargeChipExchange *m_exchange = nullptr;
    HexTableModel *m_model = nullptr;
    GeneralProgressDlg *m_progress = nullptr;
    GradBgComboBox *m_deviceBox = nullptr;
    GradBgComboBox *m_familyBox = nullptr;
    GradBgComboBox *m_fileBox = nullptr;
    PushButton *m_connectBtn = nullptr;
    QTableView *m_tableView = nullptr;
    bool m_hasImage = false;
    ChargeTestPoints m_points;
    int m_drawingIndex = -1;
    QStringList m_iPadList, m_macBookList;
    QStringList m_names, m_versions;
};
