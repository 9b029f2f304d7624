#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class PdfDocumentView;
class PushButton;
class QLabel;
class QLineEdit;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class ScrollArea;

// The HTML of one result row: the text with every occurrence of the keyword (any letter case) in red and the
// rest in the theme's text colour, all of it escaped.
QString highlightKeyword(const QString &keyword, const QString &text);

// What the schematic page and the layout page share: a tool bar for paging, zooming and searching above a
// document view, and a result panel at its left that lists the hits of a search. A search for the text of the
// last search steps to its next hit instead.
class DocumentPage : public QWidget
{
    Q_OBJECT

public:
    // The two forms differ in a few measures.
    enum class Form { Schematic, Layout };

    ~DocumentPage() override;

public slots:
    // Search or step; board views send part names here.
    void pdfSearchTextSlots(const QString &strText, bool FuzzyFlag);
    // The full search, filling the result list.
    void pdfSearchTextSlotsQuery(const QString &strText, bool FuzzyFlag);
    // A part, pin or net picked in a view: its first name goes into the search line.
    void locatePartPinNetPdfViewToPcbViewSlots(const QString &name1, const QString &name2, int itype);

public:
    PdfDocumentView *documentView() const { return m_view; }
    QLineEdit *searchLine() const { return m_searchLineEdit; }
    QTreeWidget *resultTree() const { return m_searchResultTreeWidget; }
    QWidget *resultPanel() const { return m_pdfBoxLeftWidget; }
    QLabel *resultLabel() const { return m_searchResultNumLabel; }
    QLineEdit *pageLine() const { return m_currentPageLineEdit; }
    QLabel *pageCountLabel() const { return m_totalPageNumLabel; }

protected:
    DocumentPage(Form form, PdfDocumentView *view, QWidget *parent);

    // After a successful load: page 1 of the count, and the page buttons following the view.
    void showPageCount();
    // The validator, the clear button, the search button's look and the close icon.
    void setUpControls();
    // The result rows are gone, and with them whatever the tree showed.
    void clearResults();
    bool isResultRow(const QTreeWidgetItem *item) const;
    void showResultPanel();
    void giveResultPanelRoom();
    // A document that could not be read leaves no empty view and no controls that act on nothing: the page says
    // what failed in the view's place.
    void showFailure(const QString &text);

protected slots:
    void on_schematicHomeBtn_clicked();
    void on_prevPageBtn_clicked();
    void on_nextPageBtn_clicked();
    void on_adaptWidthBtn_clicked();
    void on_defaultSizeBtn_clicked();
    void on_zoomOutBtn_clicked();
    void on_zoomInBtn_clicked();
    void on_currentPageLineEdit_editingFinished();
    void on_closeBtn_clicked();
    void on_searchResultTreeWidget_itemClicked(QTreeWidgetItem *item, int column);
    void on_searchLineEdit_textChanged(const QString &text);
    void on_searchBtn_clicked();

protected:
    ScrollArea *m_toolBar = nullptr;
    QSplitter *m_splitter = nullptr;
    QWidget *m_pdfBoxLeftWidget = nullptr;
    QLabel *m_searchResultNumLabel = nullptr;
    PushButton *m_closeBtn = nullptr;
    QTreeWidget *m_searchResultTreeWidget = nullptr;

private:
    void buildToolBar(Form form);
    void buildResultPanel(Form form);
    void jumpToPage(int page);
    // The page at the top of the view.
    int shownPage() const;

    const Form m_form;
    PdfDocumentView *m_view;
    QString m_lastSearchText;
    QList<QTreeWidgetItem *> m_resultItems;
    QLineEdit *m_currentPageLineEdit = nullptr;
    QLabel *m_totalPageNumLabel = nullptr;
    QLineEdit *m_searchLineEdit = nullptr;
    PushButton *m_searchBtn = nullptr;
    QList<QWidget *> m_pageButtons; // previous, next
};
