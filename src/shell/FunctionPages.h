#pragma once

#include <QWidget>

// The pages of a function area by function-area index 0..17: how each is made and what its host tells it. A
// page whose folder has not been written yet is an empty widget here; it gets its row when it is.
struct FunctionPageRow
{
    QWidget *(*make)();
    bool bound; // the host calls FunctionPage::setIndex once, in the binding order
    bool handlesShow; // the host calls FunctionPage::showHandle after every click on its button
    bool deferred; // made only when the page is first shown, or asked for
};

// The row of index 0..17, or null.
const FunctionPageRow *functionPageRow(int index);

// The indexes of the bound pages, in the order in which the host binds them.
const QList<int> &functionPageBindingOrder();

// The stand-in of a deferred page: it makes the real page when it is first shown and binds it then.
class DeferredFunctionPage : public QWidget
{
    Q_OBJECT

public:
    DeferredFunctionPage(int index, QWidget *parent = nullptr);

    // The page's drawing, kept until the page is made.
    void setIndex(int drawingIndex);
    // Null until the page is whole: while it is being made too.
    QWidget *page() const { return m_page; }
    // Makes and binds the page now, unless it is made or being made; the page, or null.
    QWidget *make();

signals:
    // The real page, made and bound at the first show.
    void made(QWidget *page);

protected:
    void showEvent(QShowEvent *event) override;

private:
    int m_index;
    int m_drawingIndex = -1;
    bool m_bound = false;
    bool m_making = false;
    QWidget *m_page = nullptr;
};
