#include "shell/TopForm.h"
#include "core/AppIdentity.h"
#include "core/Preferences.h"
#include "datafiles/DrawingInfo.h"
#include "support/Contrast.h"
#include "widgets/ComboBoxes.h"
#include "widgets/Lists.h"
#include "widgets/buttons/MenuItem.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// The version stands whole beside the logo in either theme, at its place in the bar.
TEST(TopFormTest, TheVersionLabelHoldsTheWholeVersion)
{
    for (const bool dark : {false, true}) {
        g_darkTheme = dark;
        TopForm bar;
        auto *label = bar.findChild<QLabel *>(QStringLiteral("versionLabel"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), g_appVer);
        EXPECT_EQ(label->pos(), QPoint(330, dark ? 49 : 46));
        const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        EXPECT_GE(label->width(), needed.width()) << "dark " << dark;
        EXPECT_GE(label->height(), needed.height()) << "dark " << dark;
        EXPECT_GE(label->width(), 70);
    }
    g_darkTheme = false;
}

// The arrow of the search field's list button stands out from the bar in either theme, as its magnifier does.
TEST(TopFormTest, TheSearchListArrowReadsInEitherTheme)
{
    for (const bool dark : {false, true}) {
        g_darkTheme = dark;
        TopForm bar;
        auto *button = bar.findChild<QPushButton *>(QStringLiteral("showOrHideSearchListBtn"));
        ASSERT_TRUE(button);
        const QImage arrow = button->icon().pixmap(button->iconSize()).toImage();
        QColor drawn(Qt::transparent);
        for (int y = 0; y < arrow.height(); ++y) {
            for (int x = 0; x < arrow.width(); ++x) {
                const QColor pixel = arrow.pixelColor(x, y);
                if (pixel.alpha() > drawn.alpha())
                    drawn = pixel;
            }
        }
        ASSERT_GT(drawn.alpha(), 128) << "dark " << dark;
        const QColor background = dark ? QColor(34, 40, 49) : QColor(204, 228, 255);
        EXPECT_GE(contrastRatio(drawn, background), 3.0) << "dark " << dark << " " << drawn.name().toStdString();
    }
    g_darkTheme = false;
}

// Every item of the bar, and of its fold, draws a picture of one size and one colour in each of its looks, in either
// theme: a picture of another page compiled in under an item's name would show as the odd one out.
TEST(TopFormTest, EveryItemDrawsAPictureOfTheBarsSizeAndColour)
{
    for (const bool dark : {false, true}) {
        g_darkTheme = dark;
        TopForm bar;
        const QImage reference = bar.menuItem(QStringLiteral("mirrorMenuItem"))->iconPicture(false).toImage();
        ASSERT_FALSE(reference.isNull());
        const auto inkOf = [](const QImage &picture) {
            QColor ink(Qt::transparent);
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    if (picture.pixelColor(x, y).alpha() > ink.alpha())
                        ink = picture.pixelColor(x, y);
                }
            }
            return ink.rgb();
        };
        for (MenuItem *item : bar.findChildren<MenuItem *>()) {
            for (const bool highlighted : {false, true}) {
                const QImage picture = item->iconPicture(highlighted).toImage();
                const QImage sibling
                    = bar.menuItem(QStringLiteral("mirrorMenuItem"))->iconPicture(highlighted).toImage();
                EXPECT_EQ(picture.size(), reference.size())
                    << item->objectName().toStdString() << " dark " << dark << " highlighted " << highlighted;
                EXPECT_EQ(inkOf(picture), inkOf(sibling))
                    << item->objectName().toStdString() << " dark " << dark << " highlighted " << highlighted;
            }
        }
    }
    g_darkTheme = false;
}

// The items that start checked show the icon of their checked look from the start, as they do once clicked.
TEST(TopFormTest, TheItemsCheckedAtTheStartShowTheirCheckedIcon)
{
    for (const bool dark : {false, true}) {
        g_darkTheme = dark;
        TopForm bar;
        for (const auto &[name, icon] :
            {std::pair {"contentsMenuItem", "contents"}, std::pair {"labelMenultem", "label"}}) {
            MenuItem *item = bar.menuItem(QLatin1String(name));
            ASSERT_TRUE(item);
            ASSERT_TRUE(item->isChecked()) << name;
            const QImage expected
                = QPixmap(QStringLiteral(":/imgs/top_form/%1_icon_checked.png").arg(QLatin1String(icon))).toImage();
            ASSERT_FALSE(expected.isNull());
            EXPECT_EQ(item->iconLabel()->pixmap().toImage().convertToFormat(expected.format()), expected)
                << name << " dark " << dark;
        }
    }
    g_darkTheme = false;
}

namespace {

// A bar in a window of its own, its result list floating over that window, searching a drawing of a few names.
struct SearchBar
{
    QWidget window;
    TopForm *bar;
    int drawing;

    SearchBar()
    {
        DrawingInfo &record = CKolFunction::nodeInfos.emplace_back();
        record.partNames = {QStringLiteral("U2"), QStringLiteral("C12"), QStringLiteral("R7")};
        record.netNames = {QStringLiteral("PP_VDD_MAIN"), QStringLiteral("U2_RESET_L"), QStringLiteral("VCC12")};
        drawing = int(CKolFunction::nodeInfos.size()) - 1;
        bar = new TopForm(&window);
        bar->setSearchListParent(&window);
        bar->setIndex(drawing);
        window.resize(1600, 500);
        bar->setGeometry(0, 0, 1600, 76);
        window.show();
    }
};

QStringList listed(const QListWidget *list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

} // namespace

// A click on the search button right after typing searches at once, with the list open or not, and the list no
// longer stands over the board once the search has run; a click elsewhere with the list open only closes it.
TEST(TopFormTest, TheSearchButtonSearchesWithTheListOpenOrNot)
{
    SearchBar fixture;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.window));
    TopForm *bar = fixture.bar;
    QSignalSpy located(bar, &TopForm::locateRequested);

    bar->searchLineEdit()->setFocus();
    QTest::keyClicks(bar->searchLineEdit(), QStringLiteral("U2"));
    ASSERT_TRUE(bar->searchList()->isVisible());
    QTest::mouseClick(bar->menuItem(QStringLiteral("fullViewMenuItem")), Qt::LeftButton);
    EXPECT_FALSE(bar->searchList()->isVisible());
    EXPECT_TRUE(located.isEmpty()) << "a click beside the list only closes it";

    for (const bool listOpen : {true, false}) {
        bar->searchLineEdit()->clear();
        QTest::keyClicks(bar->searchLineEdit(), QStringLiteral("U2"));
        if (!listOpen)
            QTest::mouseClick(bar->listButton(), Qt::LeftButton);
        ASSERT_EQ(bar->searchList()->isVisible(), listOpen);
        located.clear();
        QTest::mouseClick(bar->searchButton(), Qt::LeftButton);
        ASSERT_EQ(located.size(), 1) << "list open " << listOpen;
        EXPECT_EQ(located.at(0).at(0).toString(), QStringLiteral("U2"));
        EXPECT_FALSE(located.at(0).at(1).toBool());
        EXPECT_FALSE(bar->searchList()->isVisible()) << "list open " << listOpen;
    }

    // A text that names nothing closes the list too.
    bar->searchLineEdit()->clear();
    QTest::keyClicks(bar->searchLineEdit(), QStringLiteral("C1"));
    ASSERT_TRUE(bar->searchList()->isVisible());
    located.clear();
    QTest::mouseClick(bar->searchButton(), Qt::LeftButton);
    EXPECT_TRUE(located.isEmpty());
    EXPECT_FALSE(bar->searchList()->isVisible());
}

// Typing lists only the names of the chosen kind that hold the typed text, in either case; Return then locates
// the name and closes the list.
TEST(TopFormTest, TypingListsTheNamesOfTheChosenKindAndReturnClosesTheList)
{
    SearchBar fixture;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.window));
    TopForm *bar = fixture.bar;
    QSignalSpy located(bar, &TopForm::locateRequested);
    struct Row
    {
        int classify;
        const char *typed;
        QStringList listed;
        bool locatedAsNet;
    };
    const Row rows[] = {
        {2, "U2", {"U2_RESET_L"}, false},
        {2, "c12", {"VCC12"}, false},
        {1, "c12", {"C12"}, false},
        {0, "u2", {"U2", "U2_RESET_L"}, false},
        {2, "PP_VDD_MAIN", {"PP_VDD_MAIN"}, true},
    };
    for (const Row &row : rows) {
        bar->classifyBox()->setCurrentIndex(row.classify);
        bar->searchLineEdit()->setFocus();
        bar->searchLineEdit()->clear();
        QTest::keyClicks(bar->searchLineEdit(), QLatin1String(row.typed));
        ASSERT_TRUE(bar->searchList()->isVisible()) << row.typed;
        EXPECT_EQ(listed(bar->searchList()), row.listed) << row.classify << " " << row.typed;
        located.clear();
        QTest::keyClick(bar->searchLineEdit(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(bar->searchList()->isVisible(), false, 2000);
        const QString exact = QLatin1String(row.typed);
        const bool named = exact == QLatin1String("U2") || exact == QLatin1String("PP_VDD_MAIN");
        ASSERT_EQ(located.size(), named ? 1 : 0) << row.typed;
        if (named) {
            EXPECT_EQ(located.at(0).at(1).toBool(), row.locatedAsNet) << row.typed;
        }
    }
}

// The list filters by what the field shows: once a change of kind has emptied the field it lists every name of
// that kind, and once a net picked on the board has filled the field it lists the names holding that net's name.
TEST(TopFormTest, TheListFiltersByWhatTheFieldShows)
{
    SearchBar fixture;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.window));
    TopForm *bar = fixture.bar;
    bar->searchLineEdit()->setFocus();
    QTest::keyClicks(bar->searchLineEdit(), QStringLiteral("C1"));
    EXPECT_EQ(listed(bar->searchList()), QStringList({"C12", "VCC12"}));

    bar->classifyBox()->setCurrentIndex(2);
    ASSERT_TRUE(bar->searchLineEdit()->text().isEmpty());
    QTest::mouseClick(bar->listButton(), Qt::LeftButton);
    ASSERT_TRUE(bar->searchList()->isVisible());
    EXPECT_EQ(listed(bar->searchList()), QStringList({"PP_VDD_MAIN", "U2_RESET_L", "VCC12"}));
    QTest::mouseClick(bar->listButton(), Qt::LeftButton);

    bar->selectObjSlots(2, QStringLiteral("U2.1"), QStringLiteral("U2_RESET_L"));
    QTest::mouseClick(bar->listButton(), Qt::LeftButton);
    EXPECT_EQ(listed(bar->searchList()), QStringList({"U2_RESET_L"}));
    QTest::mouseClick(bar->listButton(), Qt::LeftButton);

    bar->pdfSearchTextSlots(QStringLiteral("R7"), true);
    QTest::mouseClick(bar->listButton(), Qt::LeftButton);
    EXPECT_EQ(listed(bar->searchList()), QStringList({"R7"}));
}
