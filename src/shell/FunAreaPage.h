#pragma once

#include <QHash>
#include <QList>
#include <QWidget>

class FunAreaSchematicPage;
class PushButton;
class QAbstractButton;
class QPushButton;
class QStackedWidget;
class ScrollArea;

// The function area of one drawing tab: a column of function buttons beside the stack of function pages that
// they choose. It follows the program-wide show mode, hides the buttons the user switched off and keeps the
// user's choice. The drawing index is -1 on a manual's tab, which has no drawing.
class FunAreaPage : public QWidget
{
    Q_OBJECT

public:
    explicit FunAreaPage(int drawingIndex, QWidget *parent = nullptr);
    ~FunAreaPage() override;

    int drawingIndex() const { return m_drawingIndex; }

    // Shows the buttons of g_funAreaBtnShown; the digital-detection button never shows.
    void updateBtnGroupVisibility();
    // Makes the community page current, as a click on its button does.
    void showCommunityPage();

    // The page of a function-area index, null for a deferred page not yet shown.
    QWidget *page(int index) const;
    FunAreaSchematicPage *schematicPage() const;
    QWidget *resisPreviewPage() const { return page(1); }

    PushButton *button(int index) const;
    QAbstractButton *currentButton() const { return m_currentButton; }
    QStackedWidget *pageStack() const { return m_stack; }
    QPushButton *hideButton() const { return m_hideButton; }

signals:
    // A deferred page was made at its first show; the tab wires it then.
    void pageMade(int index, QWidget *page);

public slots:
    // Shows the area for g_funAreaShowMode; it changes neither the mode nor the panes.
    void refreshFunAreaShowState();
    // The board view asks for the same as the hide button.
    void hideBtnGroupBtnSlot();
    // The floating tool bar reaches the AI page by this name.
    void on_AIQuestionAnswerBtn_clicked(bool checked);

private:
    void buildForm();
    void bindPages();
    void functionClicked(int index, bool checked);
    void btnGroupBtnClicked(bool checked, QAbstractButton *button);
    void refreshLook(QAbstractButton *button);
    void setHideIcon(bool shown);
    void openCustomisation();
    void saveBtnGroupState();

    int m_drawingIndex;
    QAbstractButton *m_currentButton = nullptr;
    QHash<QAbstractButton *, int> m_buttonToIndex;
    QHash<int, QAbstractButton *> m_indexToButton;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_rightToolWidget = nullptr;
    QPushButton *m_hideButton = nullptr;
    ScrollArea *m_buttonArea = nullptr;
    PushButton *m_customisationButton = nullptr;
};
