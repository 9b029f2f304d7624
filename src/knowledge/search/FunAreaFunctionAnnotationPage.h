#pragma once

#include "widgets/FunArea.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QWidget>

class PushButton;
class QStackedWidget;
class QTableView;
class TabButton;

// One table of the annotation page: a row per name of the board (number, name, annotation); the annotation is
// what the user types.
class AnnotationTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    AnnotationTableModel(const char *nameHeader, const char *noteHeader, QObject *parent = nullptr);

    void setNames(const QStringList &names);
    const QStringList &names() const { return m_names; }
    QString annotation(int row) const { return m_notes.value(row); }
    // The first row of the name, or -1.
    int rowOf(const QString &name) const { return m_firstRow.value(name, -1); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const char *m_nameHeader;
    const char *m_noteHeader;
    QStringList m_names;
    QHash<int, QString> m_notes;
    QHash<QString, int> m_firstRow;
};

// The function annotations of a drawing's function area: the board's parts and nets in two tables, whose rows
// locate their objects and follow the board view's search and net selection; the save sends every annotation
// that the user typed.
class FunAreaFunctionAnnotationPage : public QWidget, public FunctionPage
{
    Q_OBJECT

public:
    explicit FunAreaFunctionAnnotationPage(QWidget *parent = nullptr);

    void setIndex(int drawingIndex) override;
    void loadTableData();
    static void fitNameColumn(QTableView *table, const AnnotationTableModel &model);
    void tabBarInit();

    QTableView *partTable() const { return m_partTable; }
    QTableView *netTable() const { return m_netTable; }
    AnnotationTableModel *partModel() const { return m_parts; }
    AnnotationTableModel *netModel() const { return m_nets; }
    int currentTab() const { return m_currentTab; }

public slots:
    void pdfSearchTextSlots(QString strText);
    void selectObjSlots(int objType, QString objName, QString netName);
    void doTabBtnClicked();

private slots:
    void on_deviceAnnotationsTableWidget_cellClicked(int row, int column);
    void on_networkAnnotationsTableWidget_cellClicked(int row, int column);
    void on_saveBtn_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void selectRow(QTableView *table, int row);

    int m_drawingIndex = -1;
    int m_currentTab = 0;
    bool m_saving = false;
    AnnotationTableModel *m_parts = nullptr;
    AnnotationTableModel *m_nets = nullptr;
    QTableView *m_partTable = nullptr;
    QTableView *m_netTable = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_buttonBar = nullptr;
    PushButton *m_save = nullptr;
    QList<TabButton *> m_tabs;
};
