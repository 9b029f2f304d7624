#pragma once

#include <QPolygon>
#include <QPushButton>

class QHBoxLayout;
class QStackedWidget;

// A tab of the program's own tab bars: a row of TabButtons in a horizontal layout that ends with one
// stretch, each tab tied by its number to the page of that number in a stack. A closable tab only asks to be
// closed (signal_CloseBtn); its owner removes it, with removeTab or, for the drawing tabs of the main
// window, with its own closing that also uses renumberFollowing and tabNumbered.
class TabButton : public QPushButton
{
    Q_OBJECT

public:
    TabButton(int pageNo, QWidget *parent = nullptr);
    ~TabButton() override;

    // Look and size; a closable tab gets a close button. stack is the page stack that removeTab closes the
    // page of; it may be null for tabs that are never removed that way.
    void initHosted(const QString &text, bool closable, QStackedWidget *stack);

    int pageNo() const { return m_pageNo; }
    QPushButton *closeButton() const { return m_closeButton; }
    QStackedWidget *stack() const { return m_stack; }
    QPolygon outline() const { return m_outline; }

    // Closes a hosted tab: deletes its page, renumbers the tabs after it and checks the tab that takes the
    // place of the current one.
    void removeTab();

    // Every tab of the bar numbered above this one moves down by one.
    void renumberFollowing();
    // The tab of the bar that has the number, or null.
    TabButton *tabNumbered(int pageNo) const;

signals:
    void signal_CloseBtn();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QList<TabButton *> barTabs() const;

    int m_pageNo;
    bool m_hovered = false;
    QPolygon m_outline;
    QPushButton *m_closeButton = nullptr;
    QHBoxLayout *m_barLayout = nullptr;
    QStackedWidget *m_stack = nullptr;
};
