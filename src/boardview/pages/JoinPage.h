#pragma once

#include <QWidget>

class PushButton;
class QCheckBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// The side panel of a board drawing's tab: what is connected to the selection. For a part, its
// name, annotation, first fault note and nets; for a pad or track, its net with the net's
// annotation and first fault note, and the parts and pads on the net, which locate when clicked.
class JoinPage : public QWidget
{
    Q_OBJECT

public:
    // The kinds of the tree's items, in the user role of column 0 (net view only).
    enum ItemKind : int { NetItem = 0, PartGroup = 2, PadGroup = 3, PartEntry = 4, PadEntry = 5 };

    JoinPage(int drawingIndex, QWidget *parent = nullptr);
    ~JoinPage() override;

    void updateJoinInfo();
    QTreeWidget *tree() const { return m_tree; }
    // Whether there is a board to note a fault on; the note button shows only then.
    void setNotesPossible(bool possible);

public slots:
    void setFlylineCheckState(bool checked);
    void on_joinTreeWidget_itemClicked(QTreeWidgetItem *item, int column);
    void on_pushButton_clicked();
    void on_showCheckBox_clicked(bool checked);

signals:
    void addFaultRemarkSignal();
    // The fly-line switch was clicked; the main window stores and shows the choice.
    void flylineVisibilityRequested(bool visible);

private:
    void hideDetails();
    void showComment(const QString &heading, const QString &name, const QString &comment);
    void showFaultNote(int remarkType, const QString &object);
    void describePart();
    void describeNet();

    int m_drawingIndex;
    QCheckBox *m_showCheckBox;
    PushButton *m_pushButton;
    QLabel *m_partOrNetworkLabel;
    QLabel *m_commentLabel;
    QLabel *m_faultRemarkLabel;
    QLabel *m_faultRemarkText;
    QLabel *m_titleLabel;
    QTreeWidget *m_tree;
};
