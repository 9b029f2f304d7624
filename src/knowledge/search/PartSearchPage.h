#pragma once

#include "server/rest/ServerRecords.h"
#include "widgets/FunArea.h"

#include <QJsonObject>
#include <QWidget>

class GradBgComboBox;
class PageNavigatorWidget;
class PushButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableWidget;

// The part search of a drawing's function area: parts of one of seven types, by their values with units or by a
// model text, in the user's own library and the official one, 200 a page; a result opens the main board of its
// model and locates the part there. A part clicked in the board view fills the conditions from the local data.
class PartSearchPage : public QWidget, public FunctionPage
{
    Q_OBJECT

public:
    explicit PartSearchPage(QWidget *parent = nullptr);

    void setIndex(int drawingIndex) override;
    void setResultColumns(int type);
    void fillResultTable();

    QTableWidget *resultTable() const { return m_table; }
    PageNavigatorWidget *navigator() const { return m_navigator; }
    const QJsonObject &storedQuery() const { return m_storedQuery; }
    bool isQuerying() const { return m_querying; }

public slots:
    void doGoPage(int pageNo, bool newQuery);
    void partSpecsSearchSlots(QString deviceName, QString model);

signals:
    // Asks the shell to open the drawing at that index (or select its tab) and locate the part.
    void partLocateSignal(int indexOfPCB, QString partName);
    void showModeToggleRequested();

private slots:
    void on_queryBtn_clicked();
    void on_partTypeComboBox_currentIndexChanged(int index);
    void on_partSearchTableWidget_cellDoubleClicked(int row, int column);
    void on_toPartBuyBtn_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ConditionRow
    {
        QLabel *label = nullptr;
        QLineEdit *edit = nullptr;
        GradBgComboBox *units = nullptr;
        void setVisible(bool visible);
    };
    void buildForm();
    // The request of a new query; none when a required field is empty (the user was told).
    std::optional<QJsonObject> newQuery(int pageNo);

    int m_drawingIndex = -1;
    PartSpecQueryResult m_result;
    QJsonObject m_storedQuery;
    bool m_querying = false;
    int m_shownPage = 1;

    GradBgComboBox *m_typeBox = nullptr;
    ConditionRow m_rows[3];
    PushButton *m_queryButton = nullptr;
    QCheckBox *m_ownModel = nullptr;
    GradBgComboBox *m_brandBox = nullptr;
    PageNavigatorWidget *m_navigator = nullptr;
    QTableWidget *m_table = nullptr;
};
