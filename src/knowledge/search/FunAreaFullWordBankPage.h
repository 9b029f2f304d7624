#pragma once

#include "server/rest/ServerRecords.h"
#include "widgets/FunArea.h"

#include <QList>
#include <QWidget>

class GradBgComboBox;
class PushButton;
class QSplitter;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TreeWidget;

// The flash-data bank of a drawing's function area: the flash-data records of the drawing's model or of a series
// from the server, each downloaded in the browser; the bank's section of the catalogue, whose drawings open in
// the document window; and the drawing's ISP test points, which locate in the board view.
class FunAreaFullWordBankPage : public QWidget, public FunctionPage
{
    Q_OBJECT

public:
    explicit FunAreaFullWordBankPage(QWidget *parent = nullptr);

    void setIndex(int drawingIndex) override;
    void showHandle(bool show) override;

    QTableWidget *table() const { return m_table; }
    GradBgComboBox *modelBox() const { return m_modelBox; }
    QTreeWidget *ispTree() const;
    const QList<FullWordLibrary> &records() const { return m_records; }

signals:
    void showModeToggleRequested();

public slots:
    void doCurrentIndexChanged(int index);

private slots:
    void on_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_queryBtn_clicked();
    void on_tableWidget_cellDoubleClicked(int row, int column);
    void on_treeWidget_2_itemClicked(QTreeWidgetItem *item, int column);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void fillTable();
    // The catalogue check may download the drawing's data first.
    void openDocument(int index);
    void fitTreesToNames();

    bool m_firstShow = true;
    bool m_querying = false;
    QList<FullWordLibrary> m_records;
    int m_drawingIndex = -1;
    GradBgComboBox *m_modelBox = nullptr;
    PushButton *m_queryButton = nullptr;
    QTableWidget *m_table = nullptr;
    TreeWidget *m_bankTree = nullptr;
    TreeWidget *m_ispTree = nullptr;
    QSplitter *m_splitter = nullptr;
    bool m_splitterMoved = false;
};
