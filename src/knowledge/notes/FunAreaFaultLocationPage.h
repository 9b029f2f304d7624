#pragma once

#include "datafiles/FaultRemark.h"
#include "widgets/FunArea.h"

#include <QWidget>

class GradBgComboBox;
class ImageWidget;
class PartsNetsSearchListWidget;
class PushButton;
class QGraphicsScene;
class QGraphicsView;
class QLineEdit;
class QListView;
class QListWidget;
class QListWidgetItem;
class QModelIndex;
class QPushButton;
class QStackedWidget;
class QStringListModel;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

// The fault-location page of a drawing's function area: the drawing's signal chains as a tree, which locates a
// chain's or line's objects in the board view and lists its fault notes, a search over the part and net names,
// and the fault notes of a query (the user's own from the server, or the drawing's by fault tag), which it
// locates, shows with their pictures, and lets the user change, delete, share and report.
class FunAreaFaultLocationPage : public QWidget, public FunctionPage
{
    Q_OBJECT

public:
    explicit FunAreaFaultLocationPage(QWidget *parent = nullptr);
    ~FunAreaFaultLocationPage() override;

    void setIndex(int drawingIndex) override;
    // Tickets that had not arrived are asked for again whenever the page is chosen.
    void showHandle(bool checked) override;
    int drawingIndex() const { return m_drawingIndex; }
    const QList<FaultRemark> &resultNotes() const { return m_resultNotes; }
    const QList<FaultRemark> &chainNotes() const { return m_chainNotes; }

    void updateListWidget();
    void showPicture(const QString &path);

signals:
    // A name of the search list was clicked: the shell locates it in the current tab's board view.
    void partNetLocateRequested(QString name, bool isNet);
    // The Space key in the tree or the result list: the shell toggles the function area's layout.
    void showModeToggleRequested();

private slots:
    void on_treeWidget_itemClicked(QTreeWidgetItem *item, int column);
    void on_queryBtn_clicked();
    void on_modifyBtn_clicked();
    void on_delBtn_clicked();
    void on_shareBtn_clicked();
    void on_feedbackBtn_clicked();
    void on_queryResultList_itemClicked(QListWidgetItem *item);
    void on_treeWidget_customContextMenuRequested(const QPoint &pos);
    void on_showOrHideSearchListBtn_clicked();
    void doCurrentTextChanged(const QString &text);
    void on_resetBtn_clicked();
    void on_searchLineEdit_textEdited(const QString &text);
    void doClickedItem(const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    QWidget *buildLeft();
    QWidget *buildRight();
    void fillTicketBox();
    // The notes of the last query, or the failure of a query that got no answer.
    void showResults(bool answered, const QString &message);
    QString rowText(const FaultRemark &note) const;
    // The row of the result list when it names a result note, else -1.
    int currentNote() const;
    void locateNote(const FaultRemark &note);
    QString notePicture(const FaultRemark &note);
    const QStringList &sortedNames();

    int m_drawingIndex = -1;
    QList<FaultRemark> m_resultNotes;
    QList<FaultRemark> m_chainNotes;
    QString m_searchText;
    QStringList m_sortedNames; // the parts' names sorted, then the nets', made on the first search
    bool m_namesSorted = false;

    QTreeWidget *m_tree = nullptr;
    QLineEdit *m_searchEdit = nullptr;
    QPushButton *m_searchListButton = nullptr;
    QStackedWidget *m_stack = nullptr;
    QListView *m_namesView = nullptr;
    QStringListModel *m_namesModel = nullptr;
    QTextBrowser *m_chainText = nullptr;
    GradBgComboBox *m_ticketBox = nullptr;
    PushButton *m_queryButton = nullptr;
    QListWidget *m_results = nullptr;
    QGraphicsView *m_pictureView = nullptr;
    QGraphicsScene *m_pictureScene = nullptr;
    ImageWidget *m_pictureItem = nullptr;
    PartsNetsSearchListWidget *m_searchList = nullptr;
};
