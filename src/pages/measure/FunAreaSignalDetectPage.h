#pragma once

#include "pages/common/TestPoints.h"
#include "widgets/FunArea.h"

#include <QWidget>

class GradBgComboBox;
class PushButton;
class QLabel;
class QPushButton;
class QTableWidget;
class QTextToSpeech;
struct CKolBusDataName;

// The function page that checks the devices on a bus of the board with one of the maker's bus boxes: the user
// picks a source and a bus of the drawing's bus data, the page lists its parts and remark and locates its
// test points; a detection compares the addresses that answered with those the bus data expect, marks every
// part, highlights them on the board and says the verdict. The box links are shared by every page
// (SignalBoxLinks).
class FunAreaSignalDetectPage : public QWidget, public FunctionPage
{
    Q_OBJECT

public:
    explicit FunAreaSignalDetectPage(QWidget *parent = nullptr);
    ~FunAreaSignalDetectPage() override;

    void setIndex(int drawingIndex) override;
    void showHandle(bool checked) override;
    int drawingIndex() const { return m_drawingIndex; }

    // What the shared links tell every page.
    void showDevice(const QString &label);
    void setConnectedLook(bool connected);
    void setDataUpdateShown(bool shown);
    void postUsage() const;

    // The box's answer, "{RES:" and a digit per address 1 to 15; true when it does not fit the pattern of the
    // last start or a part is abnormal.
    bool handleHalbernData(const QString &answer);
    // Row -1 does nothing.
    void rawDataTableWidgetSet(
        const QString &productCode, const QString &vendorCode, const QString &uniqueCode, int row);

    QPushButton *button(const char *objectName) const;
    GradBgComboBox *combo(const char *objectName) const;
    QTableWidget *resultTable() const { return m_resultTable; }
    QTableWidget *memoTable() const { return m_memoTable; }
    QTableWidget *rawTable() const { return m_rawTable; }
    QString expectedReply() const { return m_expectedReply; }
    QString lastVerdict() const { return m_lastVerdict; }

public slots:
    void on_startDetectBtn_clicked();

signals:
    // The Space key on a table: the shell shows or hides the function area.
    void toggleFunAreaShowRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void initBusData();
    void chooseBus(int index);
    QList<CKolBusDataName *> *sourceList() const;
    void locateNext(TestPoints &points, const QString &kind);
    bool hasBusChosen(bool warn);
    void refreshPointButtons();
    QString drawingName() const;
    void locateParts(const QStringList &parts) const;
    void openHelp();

    int m_drawingIndex = -1;
    QString m_currentSource;
    TestPoints m_sda;
    TestPoints m_scl;
    TestPoints m_v18;
    QList<BusDevice> m_busDevices;
    QString m_expectedReply;
    QString m_lastVerdict;
    int m_busSelectCount = 0;
    QTextToSpeech *m_speech = nullptr;

    GradBgComboBox *m_deviceCombo = nullptr;
    GradBgComboBox *m_sourceCombo = nullptr;
    GradBgComboBox *m_busCombo = nullptr;
    QPushButton *m_connectBtn = nullptr;
    QPushButton *m_dataUpdateBtn = nullptr;
    QPushButton *m_sdaBtn = nullptr;
    QPushButton *m_sclBtn = nullptr;
    QPushButton *m_v18Btn = nullptr;
    QTableWidget *m_resultTable = nullptr;
    QTableWidget *m_memoTable = nullptr;
    QTableWidget *m_rawTable = nullptr;
};
