#pragma once

#include "boardview/scene/ResistanceAnalysisData.h"
#include "widgets/FunArea.h"

#include <QSharedPointer>
#include <QWidget>

class GradBgComboBox;
class PinTable;
class PushButton;
class QHBoxLayout;
class QPushButton;
class QStackedWidget;
class ScrollArea;
class TabButton;

// The function page that measures the resistance or the voltage at the pins of a part: a click on a part in
// the board view opens a tab with the part's pin table, the meter's readings fill its rows and are rated
// against the drawing's reference values, and the values of a tab are saved to the server. The meter links
// and the meter state are shared by every page (ResistanceMeterLinks).
class FunAreaResisPreviewPage : public QWidget, public FunctionPage
{
    Q_OBJECT

public:
    explicit FunAreaResisPreviewPage(QWidget *parent = nullptr);
    ~FunAreaResisPreviewPage() override;

    void setIndex(int drawingIndex) override;
    void showHandle(bool checked) override;
    int drawingIndex() const { return m_drawingIndex; }

    // What the shared links tell every page.
    void showDevice(const QString &label, bool resetButton = true);
    void setConnectedLook(bool connected);
    void switchMode(int oldMode, int newMode);
    // A reading for this page's current table: "resis" or "voltage" and the reading's text.
    void showMetricalData(const QString &type, const QString &data);

    QStringList partNames() const;
    PinTable *currentTable() const;
    PinTable *table(int tab) const;
    int currentTab() const;
    QStackedWidget *stack() const { return m_stack; }
    QPushButton *button(const char *objectName) const;
    GradBgComboBox *deviceComboBox() const { return m_deviceCombo; }
    GradBgComboBox *measureComboBox() const { return m_measureCombo; }
    GradBgComboBox *sortComboBox() const { return m_sortCombo; }

public slots:
    void loadResistanceAnalysisData(QSharedPointer<ResistanceAnalysisData> data);
    void pdfSearchTextSlots(QString strText, bool FuzzyFlag);
    void selectObjSlots(int objType, QString objName, QString netName);
    void on_startDetectBtn_clicked();
    void on_saveToServerBtn_clicked();

signals:
    void locatePartPinNetPdfViewToPcbViewSignals(QString name1, QString name2, int itype);

private:
    struct Tab
    {
        QString part;
        QSharedPointer<ResistanceAnalysisData> pins;
    };

    void buildForm();
    void addTab(const QString &part);
    void chooseTab(TabButton *tab);
    void closePartTab(TabButton *tab);
    void closeAllTabs();
    void refreshTables();
    void locatePin(const QString &part, const QString &pin);
    QList<TabButton *> tabButtons() const;
    int sortOrder() const;
    void openHelp();
    void installDriver();
    void openSettings();

    int m_drawingIndex = -1;
    QList<Tab> m_tabs;
    QSharedPointer<ResistanceAnalysisData> m_lastPins;
    QString m_lastSearchedPart;
    bool m_warningOpen = false;

    GradBgComboBox *m_deviceCombo = nullptr;
    GradBgComboBox *m_measureCombo = nullptr;
    GradBgComboBox *m_sortCombo = nullptr;
    QPushButton *m_connectBtn = nullptr;
    ScrollArea *m_tabArea = nullptr;
    QWidget *m_tabWidget = nullptr;
    QHBoxLayout *m_tabRow = nullptr;
    QPushButton *m_allCloseBtn = nullptr;
    QStackedWidget *m_stack = nullptr;
};
