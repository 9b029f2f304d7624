#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// Moves between the pages of a paged result: first, previous, up to five numbered pages around the current one,
// next, last, a typed page number, and "current/count". A move asks the owner for the page through toPage.
class PageNavigatorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PageNavigatorWidget(QWidget *parent = nullptr);
    ~PageNavigatorWidget() override;

    // A new paged result: page 1 of pageCount.
    void setPageCount(int pageCount);
    void goToPage(int page);
    // Shows the page as the current one without asking for it: the owner could not fetch the page it asked for.
    void showPage(int page);
    void refreshPageButtons();

    int currentPage() const { return m_currentPage; }
    int pageCount() const { return m_pageCount; }
    const QList<QPushButton *> &numberButtons() const { return m_numberButtons; }

signals:
    void toPage(int pageNo, bool newQuery = false);

private slots:
    void on_firstPageBtn_clicked();
    void on_prevPageBtn_clicked();
    void on_nextPageBtn_clicked();
    void on_lastPageBtn_clicked();
    void on_curPageLineEdit_editingFinished();

private:
    void goToText(const QString &text);
    void setArrows();

    QList<QPushButton *> m_numberButtons;
    int m_currentPage = 0;
    int m_pageCount = 0;
    const int m_windowSize = 5;
    int m_firstShown = 0;
    int m_lastShown = 0;
    QPushButton *m_first = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_last = nullptr;
    QLineEdit *m_edit = nullptr;
    QLabel *m_label = nullptr;
};
