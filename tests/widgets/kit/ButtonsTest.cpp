/*
 * Checks the buttons of the widget kit by the style sheets, child labels and signals they expose,
 * and by measuring contrast in grabbed pictures. A test usually sets the theme or edition first,
 * since that state lives outside the widgets, then builds a button, gives it a type and sends it
 * mouse, hover or key events. Bar ties several TabButtons to a page stack, for tests where closing
 * one tab renumbers the others. Events sent with sendEvent are handled before the call returns, so
 * their effect is checked at once.
 */
#include "KitTest.h"
#include "support/Contrast.h"

#include "widgets/Theme.h"
#include "widgets/buttons/MenuItem.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/buttons/TabButton.h"
#include "widgets/buttons/ToolButton.h"

#include "core/LoginInfo.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A parent that counts the mouse presses and moves its children pass on.
struct Parent : QWidget
{
    // An event is counted only if it gets as far as the parent; one the child keeps for itself
    // leaves both counters at 0.
    int presses = 0;
    int moves = 0;
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseMoveEvent(QMouseEvent *) override { ++moves; }
};

// The colour a function caption is drawn in, from its own style or its column's.
QColor captionColor(const PushButton &button)
{
    QLabel *label = button.textLabel();
    // Style sheet colours reach the palette when a widget is polished, so without this the colour
    // read could be the one from before the style applied.
    label->ensurePolished();
    return label->palette().color(label->foregroundRole());
}

// The pieces a caption may break into: its words, and the parts of a word up to each soft hyphen, which a line
// ending there shows with a hyphen.
QStringList captionPieces(const QString &caption)
{
    QStringList pieces;
    for (const QString &word : caption.split(u' ', Qt::SkipEmptyParts)) {
        // "Micro", a soft hyphen and "scope" give "Micro-" and "scope": the hyphen is added
        // because it takes up width at the end of a line. "Charging test" has no soft hyphen and
        // gives its two words.
        const QStringList parts = word.split(QChar::SoftHyphen);
        for (qsizetype i = 0; i < parts.size(); ++i)
            pieces.append(i + 1 < parts.size() ? parts[i] + u'-' : parts[i]);
    }
    return pieces;
}

} // namespace

// On the narrow function column an English caption breaks between its words or at a soft hyphen, and a piece
// wider than the column is set smaller until it stands whole; Chinese captions keep their size.
TEST(PushButton, FunctionCaptionsKeepTheirWordsWhole)
{
    // The flag tells whether the caption must be set below its usual 13 pixels to fit the column
    // of 48.
    const struct
    {
        const char *caption;
        bool smaller;
    } cases[] = {{"Schematic", true}, {"Charging test", true}, {"Boot test", false}, {"原理图", false},
        {"Micro\u00adscope", false}};
    for (const auto &c : cases) {
        QWidget column;
        column.setStyleSheet(PushButton::funAreaCaptionRules());
        column.resize(48, 65);
        PushButton button(&column);
        button.setType(PushButton::FunAreaButton, ":/imgs/fun_area_page/schematic_icon%1.png", c.caption);
        button.setGeometry(column.rect());
        column.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&column));
        QLabel *label = button.textLabel();
        label->ensurePolished();
        const QFontMetrics metrics(label->font());
        // The pattern matches a line break as well as a space, so a caption may be broken between
        // words but must not lose, join or split any. A soft hyphen is not white space and stays
        // inside its word.
        EXPECT_EQ(label->text().split(QRegularExpression("\\s")), QString(c.caption).split(u' ')) << c.caption;
        // Measured in the font the label ended up with, so a piece that is still too wide after
        // shrinking fails here.
        for (const QString &piece : captionPieces(QString(c.caption)))
            EXPECT_LE(metrics.horizontalAdvance(piece), button.width()) << c.caption;
        EXPECT_EQ(label->font().pixelSize() < 13, c.smaller) << c.caption << " " << label->font().pixelSize();
        // Shrinking has a floor: a caption may not go below 9 pixels to fit.
        EXPECT_GE(label->font().pixelSize(), 9) << c.caption;
    }
}

TEST(PushButton, DragTolerantButtonClicksOnlyWithinThreePixels)
{
    // The limit holds for each axis on its own: (3, 3) still clicks although it is more than 4
    // pixels away in a straight line, while (4, 0) does not.
    const struct
    {
        QPoint moved;
        bool clicks;
    } cases[] = {{{3, 3}, true}, {{-3, 0}, true}, {{4, 0}, false}, {{0, -4}, false}, {{10, 10}, false}};
    for (const auto &c : cases) {
        Parent parent;
        PushButton button(&parent);
        button.setGeometry(10, 10, 40, 30);
        button.setType(PushButton::DragTolerant);
        QSignalSpy clicked(&button, &QPushButton::clicked);
        const QPoint inside(20, 15);
        const QPoint global = button.mapToGlobal(inside);
        // The tool bar moves with the cursor, so the button stays under it: only the global position changes.
        sendMouse(&button, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton, global);
        sendMouse(&button, QEvent::MouseMove, inside, Qt::NoButton, Qt::LeftButton, global + c.moved);
        sendMouse(&button, QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton, global + c.moved);
        EXPECT_EQ(clicked.count(), c.clicks ? 1 : 0) << c.moved.x() << "," << c.moved.y();
        // A drag that cancels the click must still release the button, or it would stay drawn as
        // pressed.
        EXPECT_FALSE(button.isDown());
        // The parent gets the press and the move whether or not a click follows, which lets it
        // follow a drag that begins on the button.
        EXPECT_EQ(parent.presses, 1);
        EXPECT_EQ(parent.moves, 1);
    }
}

TEST(PushButton, OtherTypesKeepTheirPressesAndMoves)
{
    // Here -1 stands for a button on which setType is never called.
    for (const int type : {-1, int(PushButton::Themed), int(PushButton::FunAreaButton)}) {
        Parent parent;
        PushButton button(&parent);
        button.resize(40, 30);
        if (type >= 0)
            button.setType(type);
        QSignalSpy clicked(&button, &QPushButton::clicked);
        drag(&button, {20, 15}, {0, 0});
        EXPECT_EQ(clicked.count(), 1) << type;
        // Neither counter can be negative, so a sum of 0 means that both are 0.
        EXPECT_EQ(parent.presses + parent.moves, 0) << type;
    }
}

TEST(PushButton, NumbersWithoutPresetChangeNothing)
{
    // DragTolerant changes how the mouse is handled and not the look, so it is held to the same
    // checks as the numbers that have no preset.
    for (const int type : {int(PushButton::DragTolerant), 3, 14, -1}) {
        PushButton button;
        button.setText("x");
        button.setType(type);
        // The number is stored even when it selects nothing.
        EXPECT_EQ(button.type(), type);
        EXPECT_TRUE(button.styleSheet().isEmpty()) << type;
        EXPECT_EQ(button.layout(), nullptr) << type;
        EXPECT_TRUE(button.findChildren<QWidget *>().isEmpty()) << type;
        EXPECT_EQ(button.text(), "x");
    }
}

TEST(PushButton, LoginButtonTakesThePictureOfItsEditionAndTheme)
{
    // A null picture means that the edition has none: the style sheet must stay empty, while the
    // cursor and the caption are still set.
    const struct
    {
        int edition;
        bool dark;
        const char *picture;
    } cases[] = {
        {1, true, "login_btn_icon.png"},
        {1, false, "login_btn_icon_light.png"},
        {2, true, "login_car_btn_icon.png"},
        {0, true, nullptr},
    };
    for (const auto &c : cases) {
        useEdition(c.edition);
        useDarkTheme(c.dark);
        PushButton button;
        button.setType(PushButton::LoginButton);
        if (c.picture)
            EXPECT_TRUE(button.styleSheet().contains(QLatin1String(c.picture))) << qPrintable(button.styleSheet());
        else
            EXPECT_TRUE(button.styleSheet().isEmpty());
        EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(button.text(), "登录账号");
    }
}

TEST(PushButton, TilesBackLinkAndPictureLinkBuildTheirLooks)
{
    useDarkTheme(false);
    PushButton tile;
    tile.setType(PushButton::ChangePasswordTile);
    EXPECT_TRUE(tile.styleSheet().contains("modify_password_btn_bg_icon_light.png"));
    ASSERT_EQ(tile.findChildren<QLabel *>().size(), 1);
    EXPECT_EQ(tile.findChild<QLabel *>()->text(), "修改密码");

    PushButton back;
    // The type replaces this width and keeps the height, so both are set to known values
    // beforehand.
    back.resize(300, 30);
    back.setType(PushButton::BackLink);
    // Starts from the button's own font so that the family matches; only the pixel size is set for
    // measuring.
    QFont measure = back.font();
    measure.setPixelSize(14);
    EXPECT_EQ(back.width(), QFontMetrics(measure).boundingRect("返回").width() + 18);
    EXPECT_EQ(back.height(), 30);

    PushButton pictures;
    pictures.setType(PushButton::PictureLink);
    const auto labels = pictures.findChildren<QLabel *>();
    // Asserted because both labels are indexed below: the picture comes first, its caption second.
    ASSERT_EQ(labels.size(), 2);
    EXPECT_TRUE(showsPicture(labels[0]->pixmap(), ":/imgs/body_widget/fb_imgs_icon_light.png"));
    EXPECT_EQ(labels[1]->text(), "查看图片");
}

TEST(PushButton, FunctionAreaButtonFollowsItsCheckedStateAndTheMouse)
{
    for (const bool dark : {true, false}) {
        useDarkTheme(dark);
        const QColor plain(dark ? "white" : "#454f63");
        // The lit cyan, taken lighter until it reads on the foot of the chosen button's blue in the dark theme, and
        // darker until it reads on the light theme's pale column.
        const QColor lit(PushButton::highlightCaptionColor());
        const QColor column(dark ? "#23252c" : "#eef8ff");
        // 4.5 is the contrast WCAG asks of normal text.
        EXPECT_GE(contrastRatio(lit, column), 4.5) << lit.name().toStdString();
        if (dark) {
            EXPECT_GE(contrastRatio(lit, QColor(50, 105, 157)), 4.5) << lit.name().toStdString();
        }
        // The column gives its buttons' captions their plain look.
        QWidget buttons;
        buttons.setStyleSheet(PushButton::funAreaCaptionRules());
        PushButton button(&buttons);
        // Must come before setChecked, which does nothing on a button that is not checkable.
        button.setCheckable(true);
        button.setType(PushButton::FunAreaButton, ":/imgs/fun_area_page/schematic_icon%1.png", "原理图");

        button.setChecked(true);
        button.updateFunAreaBtnState(0);
        const QPixmap checkedIcon = button.findChild<QLabel *>()->pixmap();
        if (dark) {
            EXPECT_TRUE(showsPicture(checkedIcon, ":/imgs/fun_area_page/schematic_icon_checked.png"));
        } else {
            // The checked picture's lines, in the readable ink.
            const QImage lines = checkedIcon.toImage();
            int inked = 0;
            for (int y = 0; y < lines.height(); ++y) {
                for (int x = 0; x < lines.width(); ++x) {
                    const QColor pixel = lines.pixelColor(x, y);
                    // Only fully opaque pixels are judged. The smoothed edges of the lines are
                    // partly transparent, and their stored colour is not what the user sees.
                    if (pixel.alpha() == 255) {
                        ++inked;
                        EXPECT_GE(contrastRatio(pixel, column), 4.5) << x << "," << y;
                    }
                }
            }
            // Without this an empty picture would pass, as the loop would have had nothing to
            // compare.
            EXPECT_GT(inked, 0);
        }
        EXPECT_EQ(captionColor(button), lit);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
        // Leaving puts out the hover look only; a checked button keeps its lit caption.
        EXPECT_EQ(captionColor(button), lit);

        button.setChecked(false);
        // A number other than the one the button was typed with swaps the picture, and an
        // unchecked button gets the plain one of the current theme.
        button.updateFunAreaBtnState(11);
        EXPECT_TRUE(showsPicture(button.findChild<QLabel *>()->pixmap(),
            dark ? ":/imgs/fun_area_page/full_word_bank.png" : ":/imgs/fun_area_page/full_word_bank_light.png"));
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&button, &enter);
        EXPECT_EQ(captionColor(button), lit);
        QApplication::sendEvent(&button, &leave);
        EXPECT_EQ(captionColor(button), plain);

        // These numbers have no picture. The label must then be empty and not keep the last icon,
        // while the caption still follows the checked state.
        for (const int outside : {19, -1}) {
            button.setChecked(true);
            button.updateFunAreaBtnState(outside);
            EXPECT_TRUE(button.findChild<QLabel *>()->pixmap().isNull());
            EXPECT_EQ(captionColor(button), lit);
        }
    }
}

TEST(MenuItem, IconFollowsThemeHoverAndCheckedState)
{
    // plain is the icon at rest, highlighted the one under the mouse or when checked. The light
    // theme alone tells the two apart: "hover" for an unchecked item, "checked" for a checked one.
    const struct
    {
        bool dark;
        bool checked;
        const char *plain;
        const char *highlighted;
    } cases[] = {
        {true, false, "normal", "checked"}, {true, true, "normal", "checked"}, {false, false, "light", "hover"},
        {false, true, "light", "checked"}, // on the dark ground of the checked look
    };
    for (const auto &c : cases) {
        useDarkTheme(c.dark);
        MenuItem item;
        item.setCheckable(true);
        item.setChecked(c.checked);
        // The type is given after the checked state, so the first icon must already show that
        // state.
        item.setType(MenuItem::Mirror);
        // Compares the label with the picture of one state: "hover" stands for
        // mirror_icon_hover.png.
        const auto shows = [&](const char *state) {
            return showsPicture(item.iconLabel()->pixmap(),
                QStringLiteral(":/imgs/top_form/mirror_icon_%1.png").arg(QLatin1String(state)));
        };
        EXPECT_TRUE(shows(c.checked ? c.highlighted : c.plain));
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&item, &enter);
        EXPECT_TRUE(shows(c.highlighted));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&item, &leave);
        EXPECT_TRUE(shows(c.checked ? c.highlighted : c.plain));
        // False asks for the plain icon outright, and that wins even on a checked item.
        item.updateIcon(false);
        EXPECT_TRUE(shows(c.plain));
    }
}

TEST(MenuItem, IconSitsHigherForChineseAndTypesWithoutIconShowNone)
{
    for (const int language : {0, 1, 2}) {
        // Set before the item is built, since the icon's place depends on the language: y is 8 for
        // language 1 and 16 for the others.
        CKolFunction::loginInfo.language = language;
        MenuItem item;
        item.setType(MenuItem::Setup);
        EXPECT_EQ(item.iconLabel()->geometry(), QRect(7, language == 1 ? 8 : 16, 24, 24));
    }
    MenuItem unknown;
    unknown.setType(15);
    // The label exists even for a type without an icon, so the hover event below has something to
    // work on and must leave it empty.
    ASSERT_NE(unknown.iconLabel(), nullptr);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&unknown, &enter);
    EXPECT_TRUE(unknown.iconLabel()->pixmap().isNull());
}

TEST(MenuItem, KeepsDragsFromTheWindow)
{
    Parent parent;
    MenuItem item(&parent);
    item.resize(38, 48);
    item.setType(MenuItem::Paint);
    drag(&item, {10, 10}, {30, 0});
    // The item keeps the press and the moves, so a parent that drags its window by them sees
    // nothing.
    EXPECT_EQ(parent.presses + parent.moves, 0);
}

// Tab reaches an item and frames it, so that the user sees which item Return presses; a click leaves the focus
// where it was, and no frame behind.
TEST(MenuItem, TakesTheFocusByTabOnlyAndThenShowsAFrame)
{
    for (const bool dark : {true, false}) {
        useDarkTheme(dark);
        QWidget bar;
        // The top bar's ground, and its items as flat as they stand there.
        bar.setStyleSheet(QStringLiteral("background:%1;border:none;").arg(dark ? "#1b1b20" : "#d6e8fb"));
        bar.resize(120, 60);
        auto *before = new QLineEdit(&bar);
        before->setGeometry(0, 0, 20, 20);
        auto *item = new MenuItem(&bar);
        item->setGeometry(50, 6, 38, 48);
        item->setType(MenuItem::Paint);
        bar.show();
        // Only a widget in the active window can hold the keyboard focus, so the focus checks have
        // to wait for this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&bar));
        before->setFocus();
        // The item's top row of pixels, where its frame would be drawn: same x, y and width as the
        // item, one pixel high.
        const QRect topEdge(50, 6, 38, 1);
        // A ratio of 1 means a single colour, so below 1.1 there is practically no frame.
        EXPECT_LT(shownContrastIn(&bar, topEdge), 1.1) << dark;
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(19, 24));
        EXPECT_TRUE(before->hasFocus()) << dark;
        // The item was created right after the line edit, so it is next in the tab order.
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(item->hasFocus()) << dark;
        // 3.0 is the contrast WCAG asks of the parts of a control that are not text.
        EXPECT_GE(shownContrastIn(&bar, topEdge), 3.0) << dark;
    }
    // Puts the dark theme back for the tests that run after this one.
    useDarkTheme(true);
}

namespace {

// A bar as the owners build it: tabs 0..n-1 in a row that ends with a stretch, tied to a stack of pages.
struct Bar
{
    // Must stay above layout, whose initialiser takes its address. The widget becomes the owner of
    // the layout and the tabs, the stack of its pages, so tabs holds plain pointers that are not
    // deleted here.
    QWidget widget;
    QHBoxLayout *layout = new QHBoxLayout(&widget);
    QStackedWidget stack;
    QList<TabButton *> tabs;

    explicit Bar(int count)
    {
        for (int i = 0; i < count; ++i) {
            // A tab's number is the index of its page in the stack, and closing a tab has to keep
            // the two in step.
            auto *tab = new TabButton(i, &widget);
            layout->addWidget(tab);
            tab->initHosted(QStringLiteral("tab %1").arg(i), true, &stack);
            stack.addWidget(new QWidget);
            tabs << tab;
        }
        // Comes after the last tab, so the layout holds one item more than there are tabs.
        layout->addStretch();
    }

    // Lists a closed tab too, with the number it had, because tabs is not changed by removeTab.
    QList<int> numbers() const
    {
        QList<int> numbers;
        for (TabButton *tab : tabs)
            numbers << tab->pageNo();
        return numbers;
    }
};

} // namespace

TEST(TabButton, WidthFollowsTheTextAndTheCloseButton)
{
    for (const bool closable : {true, false}) {
        TabButton tab(0);
        tab.initHosted("原理图", closable, nullptr);
        QFont measure = tab.font();
        measure.setPixelSize(12);
        // The text gets 20 pixels of room, and 20 more with a close button: a text 36 wide makes a
        // tab of 76 or 56.
        const int w = QFontMetrics(measure).boundingRect("原理图").width() + (closable ? 40 : 20);
        // Equal minimum and maximum sizes fix the tab, so a layout can neither stretch nor squeeze
        // it.
        EXPECT_EQ(tab.minimumSize(), QSize(w, 22));
        EXPECT_EQ(tab.maximumSize(), QSize(w, 22));
        if (closable)
            EXPECT_EQ(tab.closeButton()->geometry(), QRect(w - 26, 2, 16, 16));
        else
            EXPECT_EQ(tab.closeButton(), nullptr);
        EXPECT_EQ(tab.outline().size(), 5);
    }
}

TEST(TabButton, HoveredTabPaintsTheThemesHoverFill)
{
    useDarkTheme(false);
    TabButton tab(1);
    // Qt does not let the checked button of an exclusive group be unchecked directly, so this is
    // switched off before the state is set.
    tab.setAutoExclusive(false);
    tab.setChecked(false);
    tab.initHosted("tab", false, nullptr);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&tab, &enter);
    const QImage picture = tab.grab().toImage();
    // A point well inside the tab, where the hover fill must show.
    EXPECT_EQ(picture.pixelColor(3, 15), QColor("#BEBEBE"));
    // At the top right corner the outline has already turned inwards, so the hover fill must not
    // reach this pixel.
    EXPECT_EQ(picture.pixelColor(tab.width() - 1, 3), QColor(Qt::white));
}

TEST(TabButton, TheCurrentTabsCaptionReadsInBothThemes)
{
    for (const bool dark : {true, false}) {
        useDarkTheme(dark);
        TabButton tab(1);
        tab.setAutoExclusive(false);
        tab.setChecked(true);
        tab.initHosted("个人中心", false, nullptr);
        // Inside the outline, whose corners show what lies behind the tab.
        EXPECT_GE(shownContrastIn(&tab, QRect(3, 2, tab.width() - 16, 17)), 4.5) << dark;
    }
}

TEST(TabButton, ClosingTheCurrentTabChecksTheOneThatTakesItsPlace)
{
    Bar bar(5);
    bar.stack.setCurrentIndex(2);
    bar.tabs[2]->setChecked(true);
    // Fetched before the removal, after which index 2 belongs to the next page.
    QWidget *removed = bar.stack.widget(2);
    QSignalSpy destroyed(removed, &QObject::destroyed);
    bar.tabs[2]->removeTab();
    // No event loop runs in between, so the page is destroyed within removeTab itself and not at
    // some later time.
    EXPECT_EQ(destroyed.count(), 1);
    EXPECT_EQ(bar.stack.count(), 4);
    // The tabs after the closed one move down, 3 to 2 and 4 to 3. The closed tab still reports its
    // old 2, hence the pair.
    EXPECT_EQ(bar.numbers(), (QList<int> {0, 1, 2, 2, 3}));
    // This tab now has number 2, the place of the one just closed.
    EXPECT_TRUE(bar.tabs[3]->isChecked());
}

TEST(TabButton, ClosingTheLastOrAnotherTab)
{
    Bar last(3);
    last.stack.setCurrentIndex(2);
    last.tabs[2]->setChecked(true);
    last.tabs[2]->removeTab();
    // Nothing follows the closed tab, so the one before it is checked, and no number changes.
    EXPECT_TRUE(last.tabs[1]->isChecked());
    EXPECT_EQ(last.numbers(), (QList<int> {0, 1, 2}));

    Bar other(4);
    other.stack.setCurrentIndex(3);
    other.tabs[3]->setChecked(true);
    other.tabs[1]->removeTab();
    // Closing tab 1 moves 2 to 1 and 3 to 2. The checked tab is the same button as before, only
    // its number is lower.
    EXPECT_EQ(other.numbers(), (QList<int> {0, 1, 1, 2}));
    EXPECT_TRUE(other.tabs[3]->isChecked());
}

TEST(TabButton, CloseButtonOnlyAsksToClose)
{
    Bar bar(2);
    QSignalSpy asked(bar.tabs[1], &TabButton::signal_CloseBtn);
    bar.tabs[1]->closeButton()->click();
    EXPECT_EQ(asked.count(), 1);
    // The click sends the signal and leaves the page alone; removing the tab is up to whoever
    // receives it.
    EXPECT_EQ(bar.stack.count(), 2);
}

TEST(ToolButton, ReportsEveryClickWithTheOption)
{
    useEdition(1);
    ToolButton button;
    button.init(":/imgs/fun_area_page/schematic_icon.png");
    QSignalSpy reported(&button, &ToolButton::startOrStopDetect);

    button.click();
    EXPECT_EQ(button.mainButton()->toolTip(), "停止检测");
    button.click();
    EXPECT_EQ(button.mainButton()->toolTip(), "开始检测");
    // Setting the state from code changes the tool tip but sends no report, so the next click
    // switches off and reports false.
    button.setChecked(true);
    EXPECT_EQ(button.mainButton()->toolTip(), "停止检测");
    button.click();
    // Asserted because first() needs an entry in the list.
    ASSERT_EQ(button.menu()->actions().size(), 1);
    button.menu()->actions().first()->trigger();
    button.click();

    ASSERT_EQ(reported.count(), 4);
    // One pair for each click: the new checked state, then the option. The clicks give on, off,
    // off (after setChecked had switched on) and on; the option is true only in the last, as it
    // was chosen just before.
    const QList<QPair<bool, bool>> expected = {{true, false}, {false, false}, {false, false}, {true, true}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(reported[i][0].toBool(), expected[i].first) << i;
        EXPECT_EQ(reported[i][1].toBool(), expected[i].second) << i;
    }
}

TEST(ToolButton, VehicleEditionOffersNoOption)
{
    useEdition(2);
    ToolButton button;
    button.init(":/imgs/fun_area_page/schematic_icon.png");
    EXPECT_TRUE(button.menu()->actions().isEmpty());
    button.menuButton()->click();
    // With no entries to show, the menu must not open at all.
    EXPECT_FALSE(button.menu()->isVisible());
    QSignalSpy reported(&button, &ToolButton::startOrStopDetect);
    button.click();
    ASSERT_EQ(reported.count(), 1);
    EXPECT_FALSE(reported[0][1].toBool());
}

TEST(PushButton, ThemedButtonCaptionAndBorderReadOnTheLightPages)
{
    useDarkTheme(true);
    EXPECT_EQ(accentInk(), "#0096fb");
    useDarkTheme(false);
    // The accent as text on each of the light theme's grounds: white, the pale blue pages, the grey panels, the
    // popup lists and the body behind the board's layer row.
    for (const char *ground : {"#ffffff", "#eef8ff", "#eeeeee", "#c9e0fb", "#bad5fe"})
        EXPECT_GE(contrastRatio(QColor(accentInk()), QColor(ground)), 4.5) << ground;

    QWidget page;
    // The selector by name keeps this ground on the page, so that it does not spread to the button
    // and hide its own look.
    page.setStyleSheet(QStringLiteral("QWidget#page{background:#eeeeee;}"));
    page.setObjectName(QStringLiteral("page"));
    page.setAttribute(Qt::WA_StyledBackground);
    page.resize(200, 60);
    auto *button = new PushButton(&page);
    button->setType(PushButton::Themed);
    button->setText(QStringLiteral("确定"));
    button->setGeometry(20, 10, 120, 36);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_GE(shownContrast(&page, button), 4.5);
    // The border's left edge, against the page beside it.
    const QImage picture = page.grab().toImage();
    // The button covers x 20 to 139 and y 10 to 45, so the first pixel lies on its left edge at
    // mid-height and the second on the page 10 pixels further left.
    EXPECT_GE(contrastRatio(picture.pixelColor(20, 28), picture.pixelColor(10, 28)), 3.0);
}

// A disabled button is seen not to act, in either theme: its caption and ground are greyed away from the enabled
// look and its caption stays legible. The pictures are measured, on each theme's page.
TEST(PushButton, ADisabledThemedButtonLooksDisabledInBothThemes)
{
    // The ground of a picture is its most frequent colour; the ink the pixel that stands out most from it.
    const auto inkAndGround = [](const QImage &picture) {
        QHash<QRgb, int> counts;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ++counts[picture.pixel(x, y)];
        // Needs a picture with at least one pixel; any colour will do as the start of the search
        // for the most frequent one.
        QRgb ground = counts.cbegin().key();
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            ground = it.value() > counts[ground] ? it.key() : ground;
        // The ground against itself has the lowest contrast, 1, so any other colour replaces it. A
        // picture of one colour returns that colour as both ink and ground.
        QRgb ink = ground;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            ink = contrastRatio(QColor(it.key()), QColor(ground)) > contrastRatio(QColor(ink), QColor(ground))
                ? it.key()
                : ink;
        return std::pair {QColor(ink), QColor(ground)};
    };
    // Adds up the differences of the three channels, from 0 for equal colours to 765 between black
    // and white.
    const auto distance = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    for (const bool dark : {true, false}) {
        useDarkTheme(dark);
        QWidget page;
        page.setObjectName(QStringLiteral("page"));
        page.setAttribute(Qt::WA_StyledBackground);
        page.setStyleSheet(QStringLiteral("QWidget#page{background:%1;}").arg(dark ? "#1b1b20" : "#eef8ff"));
        page.resize(300, 60);
        PushButton *buttons[2];
        for (int i = 0; i < 2; ++i) {
            buttons[i] = new PushButton(&page);
            buttons[i]->setType(PushButton::Themed);
            buttons[i]->setText(QStringLiteral("查询"));
            // Same caption and size, at x 20 and 160, so the enabled state is the only thing that
            // sets the two apart.
            buttons[i]->setGeometry(20 + 140 * i, 10, 120, 36);
        }
        buttons[1]->setEnabled(false);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        const auto shown = [&](const PushButton *button) {
            // Two pixels are cut off on each side to keep the border out of the count. RGB32 has
            // no transparency, so equal colours fall under one key.
            return inkAndGround(
                page.grab(button->geometry().adjusted(2, 2, -2, -2)).toImage().convertToFormat(QImage::Format_RGB32));
        };
        const auto [enabledInk, enabledGround] = shown(buttons[0]);
        const auto [disabledInk, disabledGround] = shown(buttons[1]);
        const std::string where = dark ? "dark" : "light";
        EXPECT_GE(contrastRatio(enabledInk, enabledGround), 4.5) << where;
        EXPECT_GE(contrastRatio(disabledInk, disabledGround), 3.0) << where << ": legible";
        // The two minimums alone would let both buttons look the same; this demands that the
        // disabled caption stands out less.
        EXPECT_LT(contrastRatio(disabledInk, disabledGround), contrastRatio(enabledInk, enabledGround)) << where;
        EXPECT_GE(distance(disabledInk, enabledInk), 120) << where << ": the caption is greyed";
        EXPECT_GE(distance(disabledGround, enabledGround), 30) << where << ": the ground is greyed";
        // Saturation runs from 0 to 255, so below 40 the ink is close to a pure grey, with hardly
        // any of the accent left.
        EXPECT_LT(disabledInk.hsvSaturation(), 40) << where;
    }
}
