#pragma once

#include <QPoint>
#include <QWidget>

class GradBgComboBox;
class MenuItem;
class MultimeterScreen;
class PartsNetsSearchListWidget;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// The bar across the top of the main window: the logo and version, the window drag, the search of the part
// and net names of the drawing in the selected tab, and the menu items that act on that drawing's board view
// and function area. What concerns the main window it asks for by signal.
class TopForm : public QWidget
{
    Q_OBJECT

public:
    explicit TopForm(QWidget *parent = nullptr);
    ~TopForm() override;

    // The drawing of the selected tab; -1 while no drawing tab is selected.
    void setIndex(int drawingIndex);
    int drawingIndex() const { return m_drawingIndex; }
    // The result list floats over this widget, below the bar.
    void setSearchListParent(QWidget *parent);
    // The menu row ends before this x, where the window's own buttons lie over the top of the bar; the search box
    // sits lower and may pass beneath them.
    void setMenuRightLimit(int x);

    // As narrow as the logo, the version, the fold button and a shortened search box allow, in every language.
    QSize minimumSizeHint() const override;

    MenuItem *menuItem(const QString &objectName) const;
    QLineEdit *searchLineEdit() const { return m_searchLineEdit; }
    GradBgComboBox *classifyBox() const { return m_classifyBox; }
    PartsNetsSearchListWidget *searchList() const { return m_searchList; }
    QPushButton *searchButton() const { return m_searchBtn; }
    QPushButton *listButton() const { return m_listBtn; }
    // The items that do not fit the bar's width leave the row, from its end, for the menu of this button.
    MenuItem *moreItem() const { return m_moreItem; }
    QMenu *foldMenu() const { return m_foldMenu; }

    // The names the result list shows for the classify box's choice and the filter, in list order.
    static QStringList searchNames(
        const QStringList &parts, const QStringList &nets, int classify, const QString &filter);

signals:
    void contentsVisibilityRequested(bool visible);
    void flylineVisibilityRequested(bool visible);
    void locateRequested(const QString &name, bool isNet);
    // The settings changed where the floating tool bar belongs.
    void floatToolBarPlacementChanged();

public slots:
    void hValueChangedSlot(int value);
    void setFlylineCheckState(bool checked);
    void selectObjSlots(int objType, QString objName, QString netName);
    void pdfSearchTextSlots(QString strText, bool FuzzyFlag);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();
    void buildFoldMenu();
    void fitMenuRow();
    int leastLogoArea() const;
    void connectMenuItems();
    void updateSearchList();
    void doCurrentTextChanged(const QString &text);
    void searchEntered();
    void showVoltageOrResistance(bool voltage);
    void startNotes();
    void startPainting();
    void openSettings();
    void placeSearchList(int scroll);

    bool m_dragging = false;
    QPoint m_dragPos;
    QLabel *m_versionLabel = nullptr;
    PartsNetsSearchListWidget *m_searchList = nullptr;
    int m_drawingIndex = -1;
    QString m_searchFilter;
    QList<MenuItem *> m_items;
    MenuItem *m_moreItem = nullptr;
    QMenu *m_foldMenu = nullptr;
    int m_menuRightLimit = QWIDGETSIZE_MAX;
    int m_scroll = 0;
    QWidget *m_searchBoxWidget = nullptr;
    GradBgComboBox *m_classifyBox = nullptr;
    QLineEdit *m_searchLineEdit = nullptr;
    QPushButton *m_listBtn = nullptr;
    QPushButton *m_searchBtn = nullptr;
    MultimeterScreen *m_multimeter = nullptr;
};
