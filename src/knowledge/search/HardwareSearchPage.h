#pragma once

#include "widgets/FunArea.h"

#include <QAbstractTableModel>
#include <QWidget>

class PushButton;
class QLineEdit;
class QTableView;
struct HardDiskModel;

// The storage-chip results: one row for each phone model that uses a matching chip (one row for a chip without
// models), with the chip's designator on that model's board and the searched text marked in the chip model.
class ChipResultModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // The chips whose model contains the text, any letter case; the first search sets up the columns.
    void search(const QString &text);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        qsizetype chip;
        QString model;
        QString part;
    };
    QList<Row> m_rows;
    QString m_text;
    bool m_headerPending = true;
};

// The storage-chip search of a drawing's function area, over the program's chip table and model-to-part table;
// a result opens the main board of its phone model and locates the chip there.
class HardwareSearchPage : public QWidget, public FunctionPage
{
    Q_OBJECT

public:
    explicit HardwareSearchPage(QWidget *parent = nullptr);

    // The page's drawing, whose model the buy links name.
    void setIndex(int drawingIndex) override;
    void showHandle(bool checked) override;

    QTableView *resultTable() const { return m_table; }
    ChipResultModel *results() const { return m_model; }

signals:
    void partLocateSignal(int indexOfPCB, QString partName);
    void showModeToggleRequested();

private slots:
    void on_lineEdit_textChanged(const QString &searchText);
    void on_tableWidget_cellDoubleClicked(int row, int column);
    void on_goBuyBtn_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();

    int m_drawingIndex = -1;
    ChipResultModel *m_model = nullptr;
    QTableView *m_table = nullptr;
    QLineEdit *m_edit = nullptr;
};
