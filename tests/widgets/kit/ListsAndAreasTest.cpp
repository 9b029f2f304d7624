/*
 * Sends real events to the lists, fields, scroll areas and context menu, or has them paint, then
 * checks signals, geometry and pixels. The legibility tests choose a theme before they build their
 * widgets, wait until the window is exposed and ask for a contrast of at least 4.5 in what is
 * shown. The delegate tests need no visible view: they hand a style option to the delegate and
 * examine the sizes and images it returns. The menu and focus tests depend on when a signal comes,
 * and catch it with a spy or a connected lambda.
 */
#include "KitTest.h"
#include "support/Contrast.h"

#include "widgets/ComboBoxes.h"
#include "widgets/CustomContextMenu.h"
#include "widgets/LineEdits.h"
#include "widgets/Lists.h"
#include "widgets/ScrollArea.h"
#include "widgets/SearchBox.h"
#include "widgets/Theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCommonStyle>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// A scroll area 200 wide over content of the given width.
struct Area
{
    ScrollArea area;
    // Belongs to the area once setWidget has taken it, so nothing here deletes it.
    QLabel *content = new QLabel;

    explicit Area(int contentWidth, int type = ScrollArea::Horizontal)
    {
        content->setFixedSize(contentWidth, 40);
        area.setWidget(content);
        // With both native bars off and no frame, the viewport keeps the full 200 by 40. The
        // horizontal range is then the content's width less 200, and the overlay is the one bar
        // that can show.
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.setFrameShape(QFrame::NoFrame);
        area.resize(200, 40);
        area.setType(type);
        area.show();
    }

    // Hands the event straight to the area, so hovering does not depend on where the real cursor
    // is, and it has been handled by the time this returns.
    void enter()
    {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&area, &event);
    }
    void leave()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&area, &event);
    }
};

// The contrast of an entry of a list as the list shows it.
double shownEntryContrast(QAbstractItemView *view, const QModelIndex &entry)
{
    // visualRect answers in viewport coordinates while the contrast is measured in the whole
    // window, so the corner is mapped first. The view must be laid out and exposed before this is
    // called.
    const QRect rect = view->visualRect(entry);
    return shownContrastIn(view->window(), QRect(view->viewport()->mapTo(view->window(), rect.topLeft()), rect.size()));
}

} // namespace

TEST(ThemedLists, TheChosenEntryOfTheResultListAndOfTheSelectorsPopupReadsInBothThemes)
{
    for (const bool dark : {true, false}) {
        useDarkTheme(dark);
        const char *theme = dark ? "dark" : "light";
        PartsNetsSearchListWidget list;
        list.addItems({QStringLiteral("PP_VDD_MAIN"), QStringLiteral("U2700"), QStringLiteral("C1234")});
        list.resize(240, 120);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        // Rows 0 and 2 stay unchosen; the measured row 1 is the one that wears the selection
        // colours.
        list.setCurrentRow(1);
        EXPECT_GE(shownEntryContrast(&list, list.model()->index(1, 0)), 4.5) << theme << " result list";

        LanCombox selector;
        selector.addItems({QStringLiteral("简体中文"), QStringLiteral("English"), QStringLiteral("繁體中文")});
        selector.setCurrentIndex(1);
        selector.resize(260, 40);
        selector.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&selector));
        selector.showPopup();
        // The popup's view sits in a window apart from the selector. Its own exposure is awaited,
        // and shownEntryContrast measures in that window through view->window().
        QAbstractItemView *popup = selector.view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window()));
        EXPECT_GE(shownEntryContrast(popup, popup->model()->index(1, 0)), 4.5) << theme << " selector popup";
        selector.hidePopup();
    }
}

TEST(ThemedLists, AStylePaintedSelectionReadsInBothThemes)
{
    // The palette belongs to the whole application, so it is kept here and put back after the loop
    // for the tests that run later.
    const QPalette before = QApplication::palette();
    useReadableSelection();
    for (const bool dark : {true, false}) {
        useDarkTheme(dark);
        QListWidget notes; // as the fault-note list: no sheet of its own for its selection
        notes.setStyleSheet(QStringLiteral("QListWidget{background:%1;color:%2;}")
                                .arg(themed("#23252c", "#eef8ff"), themed("white", "#333333")));
        notes.addItems({QStringLiteral("官方 备注"), QStringLiteral("13800138000 备注"), QStringLiteral("充电")});
        notes.resize(240, 120);
        notes.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&notes));
        notes.setCurrentRow(1);
        // A style may draw the chosen row of an unfocused view in other colours, so the list asks
        // for the focus before it is measured.
        notes.setFocus();
        EXPECT_GE(shownEntryContrast(&notes, notes.model()->index(1, 0)), 4.5) << (dark ? "dark" : "light");
    }
    QApplication::setPalette(before);
}

// A placeholder as the field's style sheet leaves it, measured where it is shown: the catalogue's search box,
// see-through on the column's pale or dark ground, and a dark dialog's filled field.
TEST(ThemedFields, APlaceholderReadsOnWhatTheFieldStandsOn)
{
    // Called once for both passes, before the first field exists.
    useReadablePlaceholders();
    for (const bool dark : {true, false}) {
        useDarkTheme(dark);
        QWidget column;
        column.setObjectName(QStringLiteral("column"));
        // The rule names the column by its object name. A bare QWidget rule would reach the
        // children too and give the search box a ground of its own.
        column.setStyleSheet(QStringLiteral("QWidget#column{background:%1;}").arg(themed("#23252c", "#f4fbff")));
        auto *box = new SearchBox(&column);
        box->setType(0);
        box->setGeometry(10, 10, 240, 30);
        auto *code = new QLineEdit(&column);
        code->setStyleSheet(
            QStringLiteral("QLineEdit{color:white;background:#1c3c55;border:1px solid #3df3f7;font-size:14px;}"));
        code->setPlaceholderText(QStringLiteral("请输入防伪码"));
        code->setGeometry(10, 50, 240, 28);
        column.resize(260, 90);
        for (QLineEdit *field : {box->lineEdit(), code})
            field->setFocusPolicy(Qt::NoFocus); // no text cursor among the measured pixels
        column.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&column));
        const char *theme = dark ? "dark" : "light";
        EXPECT_GE(shownContrast(&column, box->lineEdit()), 4.5) << theme;
        EXPECT_GE(shownContrast(&column, code), 4.5) << theme;
        // A sheet set afterwards polishes the field again; its placeholder still reads.
        code->setStyleSheet(code->styleSheet() + QStringLiteral("QLineEdit{padding-left:2px;}"));
        // Delivers what the new sheet has posted, so the measurement below sees the field after
        // its second polish.
        QCoreApplication::processEvents();
        EXPECT_GE(shownContrast(&column, code), 4.5) << theme << " after a new sheet";
    }
}

TEST(ScrollArea, OverlayShowsOnHoverOnlyWhenThereIsSomethingToScroll)
{
    // The edge case is 200: content exactly as wide as the area leaves a range of 0, so hovering
    // shows nothing. At 299 there are 99 pixels outside the view and the overlay appears.
    const struct
    {
        int contentWidth;
        bool shows;
    } cases[] = {{150, false}, {200, false}, {299, true}, {320, true}};
    for (const auto &c : cases) {
        Area area(c.contentWidth);
        ASSERT_NE(area.area.overlay(), nullptr);
        // The overlay exists as soon as the type is set, but stays hidden in the shown area until
        // the mouse enters.
        EXPECT_FALSE(area.area.overlay()->isVisible());
        area.enter();
        EXPECT_EQ(area.area.overlay()->isVisible(), c.shows) << c.contentWidth;
        area.leave();
        EXPECT_FALSE(area.area.overlay()->isVisible());
    }
}

TEST(ScrollArea, OverlayAndAreaScrollTogether)
{
    // Content of 500 gives a range of 0 to 300, so neither 120 nor 60 is clamped and each can be
    // compared exactly.
    Area area(500);
    QSignalSpy scrolled(&area.area, &ScrollArea::hValueChanged);
    // In an area 40 high the 4 pixel bar covers rows 35 to 38, which leaves one row free beneath
    // it.
    EXPECT_EQ(area.area.overlay()->geometry(), QRect(0, 35, 200, 4));
    area.area.overlay()->setValue(120);
    EXPECT_EQ(area.area.horizontalScrollBar()->value(), 120);
    area.area.horizontalScrollBar()->setValue(60);
    EXPECT_EQ(area.area.overlay()->value(), 60);
    // One signal for 0 to 120 and one for 120 to 60. If overlay and native bar answered each other
    // with further changes, the count would be higher.
    EXPECT_EQ(scrolled.count(), 2);
    EXPECT_EQ(scrolled.last()[0].toInt(), 60);

    // A vertical wheel over the horizontal area scrolls it sideways.
    QWheelEvent wheel(QPointF(5, 5), QPointF(area.area.mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Wheel events arrive at the viewport, not at the area itself. One notch of -120 scrolls on
    // from 60; the exact distance is left open because it depends on the step sizes and the
    // system's wheel setting.
    QApplication::sendEvent(area.area.viewport(), &wheel);
    EXPECT_GT(area.area.horizontalScrollBar()->value(), 60);
}

TEST(ScrollArea, VerticalOverlayAndAreasWithoutOne)
{
    ScrollArea vertical;
    vertical.resize(60, 300);
    vertical.setType(ScrollArea::Vertical);
    EXPECT_EQ(vertical.overlay()->orientation(), Qt::Vertical);
    // The upright counterpart of the horizontal bar: columns 55 to 58 of 60, with one column free
    // beside it, over the full height.
    EXPECT_EQ(vertical.overlay()->geometry(), QRect(55, 0, 4, 300));

    // Never given a type, an area scrolls by wheel as any scroll area does.
    ScrollArea plain;
    auto *content = new QLabel;
    content->setFixedSize(100, 1000);
    plain.setWidget(content);
    plain.resize(120, 100);
    plain.show();
    // Without a call of setType there is no overlay even after the area has been shown, so code
    // that uses overlay() has to expect null.
    EXPECT_EQ(plain.overlay(), nullptr);
    QWheelEvent wheel(QPointF(5, 5), QPointF(plain.mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(plain.viewport(), &wheel);
    EXPECT_GT(plain.verticalScrollBar()->value(), 0);
}

TEST(SearchBox, PaintsItsBracketFrame)
{
    SearchBox box;
    box.resize(200, 30);
    box.setType(0);
    ASSERT_NE(box.lineEdit(), nullptr);
    box.lineEdit()->hide(); // only the frame
    const QImage picture = box.grab().toImage();
    const QColor frame(accentInk());
    // The points mirror each other in the 200 by 30 box: columns add up to 199, as 16 and 183 or 1
    // and 198 do, and rows 3 and 26 add up to 29. A frame that is off by one pixel on one side
    // fails here.
    for (const QPoint on :
        {QPoint(16, 3), QPoint(183, 3), QPoint(0, 3), QPoint(199, 26), QPoint(1, 15), QPoint(198, 15)})
        EXPECT_EQ(picture.pixelColor(on), frame) << on.x() << "," << on.y();
    // Columns 13 and 186 lie in the breaks between the corners and the long strokes that reach 16
    // and 183. The other two points lie just inside the strokes, one row below row 3 and two
    // columns in from column 1, so thicker strokes fail.
    for (const QPoint gap : {QPoint(13, 3), QPoint(186, 3), QPoint(100, 4), QPoint(3, 15)})
        EXPECT_NE(picture.pixelColor(gap), frame) << gap.x() << "," << gap.y();
    EXPECT_EQ(picture.pixelColor(1, 5), QColor(14, 89, 141));

    QSignalSpy changed(&box, &SearchBox::textChanged);
    box.lineEdit()->setText("iPhone");
    box.clear();
    // One signal for setText and one for clear: changes made by code are reported as well as typed
    // ones.
    EXPECT_EQ(changed.count(), 2);
}

namespace {

// Has the delegate paint one row straight into an image, without a shown view, so that two calls
// can be compared pixel by pixel. Size, white ground and options are the same in each call, which
// leaves the text and the selected flag as the causes of a difference.
QImage paintItem(const QString &display, bool selected)
{
    QListWidget list;
    list.resize(300, 60);
    RichTextDelegate delegate;
    QStandardItemModel model;
    model.appendRow(new QStandardItem(display));
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.widget = &list;
    // initFrom has set the rect to the whole 300 by 60 list, so the row's own rect must be
    // assigned after it.
    option.rect = QRect(0, 0, 60, 24);
    if (selected)
        option.state |= QStyle::State_Selected;
    QImage image(60, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 0));
    return image;
}

} // namespace

TEST(RichTextDelegate, SelectedItemShowsItsPlainTextAndOthersTheirMarkup)
{
    // Without its bold tags the first text is R125. Selected, both must give the same pixels;
    // unselected, as checked at the end, the bold part must make them differ.
    EXPECT_EQ(paintItem("<b>R12</b>5", true), paintItem("R125", true));
    // The selected row is the accent that white text reads on.
    const QColor ground = paintItem("<b>R12</b>5", true).pixelColor(1, 1);
    EXPECT_EQ(ground, QColor(captionBlue()));
    EXPECT_GE(contrastRatio(Qt::white, ground), 4.5);
    EXPECT_NE(paintItem("<b>R12</b>5", false), paintItem("R125", false));
}

TEST(RichTextDelegate, ItemsAreAsWideAsTheirTextNotTheirMarkup)
{
    QListWidget list;
    RichTextDelegate delegate;
    QStandardItemModel model;
    // The tags change colours but no font, so the visible text is U2700 with the same metrics as
    // the plain item below.
    model.appendRow(new QStandardItem("<font color='red'>U27</font><font color='white'>00</font>"));
    model.appendRow(new QStandardItem("U2700"));
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.widget = &list;
    const QSize marked = delegate.sizeHint(option, model.index(0, 0));
    const QSize plain = delegate.sizeHint(option, model.index(1, 0));
    EXPECT_EQ(marked, plain);
    // The 30 pixels leave room for margins. Had the tags been measured as text, the dozens of
    // extra characters would go far past that.
    EXPECT_LT(marked.width(), list.fontMetrics().horizontalAdvance("U2700") + 30);
}

// In a view whose style sheet gives it a font of its own and its rows a height, as the program's pages do, a selected
// row still shows its whole text in the width that its size hint asks for: its last white pixel is where it is when
// the row has all the room it wants.
TEST(RichTextDelegate, ASelectedRowFitsTheWidthItAskedFor)
{
    QListWidget list;
    // The list's font is 4 pixels larger than the application's, so measuring with one font and
    // painting with the other shows up as a cut text.
    list.setStyleSheet(QStringLiteral("QListWidget { font-size: %1px; } QListWidget::item { height: 23px; }")
                           .arg(QFontInfo(QApplication::font()).pixelSize() + 4));
    // Applies the sheet without showing the list; initFrom and list.font() below would otherwise
    // still see the old font.
    list.ensurePolished();
    RichTextDelegate delegate;
    QStandardItemModel model;
    model.appendRow(new QStandardItem("<font color='black'>2:  </font>P_TO_<font color='red'>PMU</font>_IRQ0"));
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.widget = &list;
    option.state |= QStyle::State_Selected;
    const QSize asked = delegate.sizeHint(option, model.index(0, 0));
    // Paints the row at the given width and returns the rightmost column holding a nearly white
    // pixel, or -1 if there is none. The black ground keeps unpainted parts from counting, and
    // option is captured by reference, so the selected state stays while the rect changes.
    const auto lastWhiteColumn = [&](int width) {
        option.rect = QRect(QPoint(0, 0), QSize(width, asked.height()));
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setFont(list.font()); // as a view's painter on its viewport has
        delegate.paint(&painter, option, model.index(0, 0));
        painter.end();
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (qGray(image.pixel(x, y)) > 240)
                    last = x;
            }
        }
        return last;
    };
    const int roomy = lastWhiteColumn(asked.width() + 200);
    // Guards the comparison below: if no white text were painted, both calls would return -1 and
    // agree.
    ASSERT_GT(roomy, 0);
    // A hint that is too narrow would clip or shorten the text and move its last white column to
    // the left.
    EXPECT_EQ(lastWhiteColumn(asked.width()), roomy);
}

TEST(CustomContextMenu, ClickReportsTheRowAndTheStoredPositionAfterHiding)
{
    CustomContextMenu menu({"查看器件资料", "添加故障备注", "复制器件名"});
    menu.mpp = QPoint(33, 44);
    menu.show();
    bool hiddenFirst = false;
    // Runs directly while the signal is emitted, so it sees whether the menu was already hidden at
    // that moment. Reading isVisible after the click could not tell the order.
    QObject::connect(&menu, &CustomContextMenu::clickMenuItemSignal, [&] { hiddenFirst = !menu.isVisible(); });
    QSignalSpy clicked(&menu, &CustomContextMenu::clickMenuItemSignal);
    // visualItemRect is in viewport coordinates, which is why the click goes to the viewport. Rows
    // count from 0, so item 2 is the third entry.
    const QRect third = menu.list()->visualItemRect(menu.list()->item(2));
    QTest::mouseClick(menu.list()->viewport(), Qt::LeftButton, {}, third.center());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 2);
    EXPECT_EQ(clicked[0][1].toPoint(), QPoint(33, 44));
    EXPECT_TRUE(hiddenFirst);
}

TEST(CustomContextMenu, FitsEveryEntryAtTheGivenWidth)
{
    QStringList entries;
    for (int i = 0; i < 12; ++i)
        entries.append(QStringLiteral("问题反馈 %1").arg(i));
    CustomContextMenu menu(entries);
    menu.setFixedWidth(242);
    // Comes after the width is fixed and before the menu is shown. All 12 entries must then lie
    // wholly inside the viewport, with nothing left to scroll to.
    menu.fitHeightToEntries();
    menu.show();
    EXPECT_EQ(menu.width(), 242);
    const QRect shown = menu.list()->viewport()->rect();
    for (int row = 0; row < entries.size(); ++row)
        EXPECT_TRUE(shown.contains(menu.list()->visualItemRect(menu.list()->item(row)))) << row;
}

TEST(CustomContextMenu, OpensWhollyOnTheScreenFlippedAtItsEdges)
{
    const QRect screen(0, 0, 1920, 1040);
    const QSize menu(242, 400);
    struct Case
    {
        QPoint at;
        QPoint place;
    };
    // A menu that would cross an edge is flipped so that its last pixel lies on the point: 900 -
    // 400 + 1 = 501 and 1800 - 242 + 1 = 1559. The limit is exact: from 640 the menu fills rows
    // 640 to 1039 and fits, from 641 it needs one row more and goes to 242.
    for (const Case &c : {Case {{100, 100}, {100, 100}}, Case {{100, 900}, {100, 501}}, Case {{1800, 100}, {1559, 100}},
             Case {{1800, 900}, {1559, 501}}, Case {{100, 300}, {100, 300}}, Case {{100, 640}, {100, 640}},
             Case {{100, 641}, {100, 242}}})
        EXPECT_EQ(CustomContextMenu::placeOnScreen(c.at, menu, screen), c.place) << c.at.x() << "," << c.at.y();
    // Taller than the screen: from its top.
    EXPECT_EQ(CustomContextMenu::placeOnScreen({10, 500}, QSize(242, 2000), screen), QPoint(10, 0));

    QStringList entries;
    for (int i = 0; i < 12; ++i)
        entries.append(QStringLiteral("问题反馈 %1").arg(i));
    CustomContextMenu opened(entries);
    opened.setFixedWidth(242);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QRect shown;
    // Must be queued before openAt, whose event loop runs it while the menu is open. It notes the
    // geometry first and then closes the menu, which lets openAt return.
    QTimer::singleShot(0, &opened, [&] {
        shown = opened.geometry();
        opened.close();
    });
    // Five pixels from the corner is too near for both width and height, so the menu has to flip
    // both ways at once. If the timer had not run, shown would be a null rect, which contains()
    // refuses.
    opened.openAt(available.bottomRight() - QPoint(5, 5));
    EXPECT_TRUE(available.contains(shown))
        << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
}

TEST(FocusLineEdit, ReportsLosingTheFocus)
{
    QWidget window;
    auto *edit = new FocusLineEdit("x", &window);
    auto *other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    // Focus moves between the fields only matter in an active window, so activation is awaited
    // before the first setFocus.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy lost(edit, &FocusLineEdit::focusOut);
    edit->setFocus();
    other->setFocus();
    // Gaining the focus must not be reported; the single signal comes from the move to the other
    // field.
    EXPECT_EQ(lost.count(), 1);
}

namespace {

// Records the flags that reach the base style.
struct RecordingStyle : QCommonStyle
{
    // Mutable because drawItemText is const in the base class. The override draws nothing and
    // keeps the flags of the last call.
    mutable int flags = 0;
    void drawItemText(
        QPainter *, const QRect &, int f, const QPalette &, bool, const QString &, QPalette::ColorRole) const override
    {
        flags = f;
    }
};

} // namespace

TEST(MyJustifyLabelStyle, SpreadsTextOverTheWidth)
{
    auto *base = new RecordingStyle;
    MyJustifyLabelStyle style(base);
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    style.drawItemText(&painter, QRect(0, 0, 10, 10), Qt::AlignVCenter, QPalette(), true, "账号");
    // The caller's vertical alignment has to survive next to the two added flags. AlignJustify by
    // itself leaves the last line of a text unspread, and a caption of one line is its own last
    // line, hence the forced flag.
    EXPECT_EQ(base->flags, Qt::AlignVCenter | Qt::AlignJustify | Qt::TextJustificationForced);
}
