#pragma once

#include <QHash>
#include <QList>
#include <QWidget>

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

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

    // The page of a function-area index, null for a page not yet made (or still being made).
    QWidget *page(int index) const;
    // The page of the index, made now when it was not yet; null while it is being made.
    QWidget *madePage(int index);

    // Calls made with the page of the index as soon as it exists, within the context's life.
    template<typename Page, typename Made> void whenMade(int index, QObject *context, Made made)
    {
        if (auto *shown = qobject_cast<Page *>(page(index))) {
            made(shown);
            return;
        }
        connect(this, &FunAreaPage::pageMade, context, [index, made](int madeIndex, QWidget *widget) {
            if (auto *shown = qobject_cast<Page *>(widget); shown && madeIndex == index)
                made(shown);
        });
    }

    // Connects the signal to the slot of the page of the index once the page exists. Before, the last sending
    // is kept apart from the page and handed to the slot as the page is made, so that a page made late shows
    // what it would have shown. The slot may take the first few of the signal's arguments.
    template<typename Page, typename Sender, typename... Args, typename... SlotArgs>
    void deliver(int index, Sender *sender, void (Sender::*signal)(Args...), void (Page::*slot)(SlotArgs...))
    {
        deliver<Page>(
            index, sender, signal, [](Page *page) { return page; }, slot);
    }

    // The same for a slot of an object of the page, which receiverOf gives. The sendings kept for one page are
    // handed over in the order in which they came.
    template<typename Page, typename Sender, typename... Args, typename ReceiverOf, typename Receiver,
        typename... SlotArgs>
    void deliver(int index, Sender *sender, void (Sender::*signal)(Args...), ReceiverOf receiverOf,
        void (Receiver::*slot)(SlotArgs...))
    {
        if (auto *shown = qobject_cast<Page *>(page(index))) {
            connect(sender, signal, receiverOf(shown), slot);
            return;
        }
        const int delivery = m_deliveries++;
        connect(sender, signal, this, [this, index, delivery, receiverOf, slot](Args... args) {
            if (page(index))
                return;
            keep(index, delivery,
                [receiverOf, slot, arguments = std::make_tuple(std::decay_t<Args>(args)...)](QWidget *widget) {
                    if (auto *shown = qobject_cast<Page *>(widget))
                        handOver(receiverOf(shown), slot, arguments, std::make_index_sequence<sizeof...(SlotArgs)>());
                });
        });
        connect(this, &FunAreaPage::pageMade, sender,
            [sender, signal, receiverOf, slot, index](int madeIndex, QWidget *widget) {
                if (auto *shown = qobject_cast<Page *>(widget); shown && madeIndex == index)
                    connect(sender, signal, receiverOf(shown), slot);
            });
    }

    FunAreaSchematicPage *schematicPage() const;
    QWidget *resisPreviewPage() const { return page(1); }

    PushButton *button(int index) const;
    QAbstractButton *currentButton() const { return m_currentButton; }
    // The stack of the pages' places, empty until a page is first to show or asked for.
    QStackedWidget *pageStack() const { return m_stack; }
    ScrollArea *pageArea() const { return m_pageArea; }

    // The least width of the pages' area: a page that needs more scrolls sideways where the window leaves no
    // more room.
    static constexpr int PageLeastWidth = 360;
    // The least height of a function button.
    static constexpr int ButtonLeastHeight = 65;
    // The width the area with its column takes to show the current page whole.
    int pageWidth() const;
    QPushButton *hideButton() const { return m_hideButton; }

signals:
    // A page was made at its first show, or when asked for; the tab wires it then.
    void pageMade(int index, QWidget *page);
    // The current page, shown, needs this width (its column included) to show whole.
    void pageWidthChanged(int width);

public slots:
    // Shows the area for g_funAreaShowMode; it changes neither the mode nor the panes.
    void refreshFunAreaShowState();
    // The board view asks for the same as the hide button.
    void hideBtnGroupBtnSlot();
    // The floating tool bar reaches the AI page by this name.
    void on_AIQuestionAnswerBtn_clicked(bool checked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template<typename Receiver, typename Slot, typename Arguments, std::size_t... I>
    static void handOver(Receiver *receiver, Slot slot, const Arguments &arguments, std::index_sequence<I...>)
    {
        (receiver->*slot)(std::get<I>(arguments)...);
    }

    // A sending kept for a page not yet made: the last of each delivery, in the order they came.
    struct Kept
    {
        int delivery;
        std::function<void(QWidget *)> handOver;
    };
    void keep(int index, int delivery, std::function<void(QWidget *)> handOver);
    // The page of the index is whole: it loads what it shows, the tab wires it, then it takes what was kept.
    void pageIsMade(int index, QWidget *page);

    void buildForm();
    void makePagePlaces();
    void sizePagesByCurrent(int current);
    void bindPages();
    void functionClicked(int index, bool checked);
    void btnGroupBtnClicked(bool checked, QAbstractButton *button);
    void refreshLook(QAbstractButton *button);
    void setHideIcon(bool shown);
    void openCustomisation();
    void saveBtnGroupState();
    void notePageWidth();
    // The column shows whole buttons only: where it cannot show them all, they grow until the column's view holds
    // a whole number of them, and it scrolls by a button.
    void fitButtonColumn();
    void keepChosenButtonInView();

    int m_drawingIndex;
    QAbstractButton *m_currentButton = nullptr;
    QHash<QAbstractButton *, int> m_buttonToIndex;
    QHash<int, QAbstractButton *> m_indexToButton;
    QStackedWidget *m_stack = nullptr;
    ScrollArea *m_pageArea = nullptr;
    int m_notedPageWidth = -1;
    QWidget *m_rightToolWidget = nullptr;
    QPushButton *m_hideButton = nullptr;
    ScrollArea *m_buttonArea = nullptr;
    QWidget *m_buttonGroup = nullptr;
    int m_wheelRest = 0; // of the wheel's turn, less than a notch
    PushButton *m_customisationButton = nullptr;
    int m_deliveries = 0;
    QHash<int, QList<Kept>> m_kept;
};
