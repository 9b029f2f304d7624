#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QStackedWidget;
class ScrollArea;
class TabButton;

// The program's one floating document window: a row of tabs over a stack of pages, for the help texts of the
// function pages, the UART log, reference boot-current pictures and further drawing documents. Asking for
// what is already open shows its tab again.
class PdfOrImgShowWindow : public QWidget
{
    Q_OBJECT

public:
    // The help texts and the log, by the number the function pages ask for.
    enum HelpType : int {
        UartHelp = 1,
        UartLog = 2,
        CurrentAnalysisHelp = 3,
        ResistanceAnalysisHelp = 4,
        SignalDetectionHelp = 5,
    };

    explicit PdfOrImgShowWindow(QWidget *parent = nullptr);
    ~PdfOrImgShowWindow() override;

    // Opens or shows a tab; a type outside 1 to 5 does nothing.
    void showHelp(int type);
    // A reference picture, by its position in the reference list.
    void openReferenceTab(int index);
    // A drawing's layout document; -1 shows the general tab when one is open.
    void openDrawingTab(int drawingIndex);
    // Shows the window in front: shown when hidden, restored when minimized, raised and activated.
    void present();

    const QStringList &tabTitles() const { return m_titles; }
    int currentTabIndex() const { return m_currentTab; }
    QList<TabButton *> tabButtons() const;
    QStackedWidget *stack() const { return m_stack; }

    // The help text of a type, as its tab shows it; empty for the log and for any other number.
    static QString helpText(int type);

public slots:
    // Appends to the UART log tab, opening it first; clearFlag empties the log before.
    void uartDataSlots(const QString &uartData, bool clearFlag);
    void doTabBtnClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // What a tab shows: a help type, a reference picture or a drawing, each by its number.
    enum class TabKind { Help, Reference, Drawing };
    struct TabKey
    {
        TabKind kind;
        int number;
        bool operator==(const TabKey &other) const = default;
    };

    void addTab(const QString &title, TabKey key);
    void addPage(QWidget *page);
    void closeTab(TabButton *tab);
    void switchTo(int index);
    void scrollToTab(TabButton *tab);
    void addHelpPage(int type);

    QStringList m_titles;
    QList<TabKey> m_keys; // beside the titles: tab i, title i, key i and page i belong together
    ScrollArea *m_scrollArea = nullptr;
    QWidget *m_scrollContents = nullptr;
    QWidget *m_tabBar = nullptr;
    QHBoxLayout *m_tabLayout = nullptr;
    QStackedWidget *m_stack = nullptr;
    int m_currentTab = -1;
};

// The document window of the process, null until first asked for; it lives until the program ends.
extern PdfOrImgShowWindow *g_documentWindow;

// The document window, made without parent on first use.
PdfOrImgShowWindow *documentWindow();
