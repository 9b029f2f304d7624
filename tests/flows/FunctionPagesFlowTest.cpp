#include "ProgramFlow.h"

#include "Driver.h"
#include "ProgramHome.h"
#include "support/Eventually.h"

#include <QSettings>
#include <QVariantList>

#include <algorithm>

namespace {

// The function pages by their buttons' order in the column; digital detection (2) never shows its button.
const struct
{
    int index;
    const char *name;
    bool vehicle; // the vehicle edition offers it
    bool bareOnPhone = false; // shows only its own dark background with the phone samples
} Pages[] = {
    {0, "schematic", true},
    {1, "resistance analysis", true},
    {3, "crash analysis", false},
    {4, "fault location", true},
    {5, "part search", true},
    {6, "hard-disk search", true},
    {7, "boot-up detection", true},
    {8, "signal detection", false},
    {9, "chip detection", false},
    {10, "microscope", false},
    {11, "full word bank", true},
    {12, "charge detection", true},
    {13, "part mirroring", true},
    {14, "repair community", true},
    {15, "AI questions", true},
    {16, "function annotations", true},
    // Only the vehicle samples have a harness model; without one the scene stays an empty grey.
    {17, "3D wiring harness", true, true},
};
constexpr int ButtonHeight = 65;
// The column of function buttons below its hide button, and the function page beside it.
constexpr QRect ButtonColumn {1852, 142, 60, 934};
constexpr QRect PageArea {1475, 118, 360, 932};

// The commonest colour of the area, and whether the area shows more than that bare background: more pixels
// differ from it than a frame's line across the area would make (one line of text and an input box are plenty).
bool showsSomething(const QImage &screen, const QRect &area, QRgb *background = nullptr)
{
    QHash<QRgb, int> colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++colours[screen.pixel(x, y)];
    }
    const auto commonest = std::max_element(colours.cbegin(), colours.cend());
    if (commonest == colours.cend())
        return false;
    if (background)
        *background = commonest.key();
    return area.width() * area.height() - commonest.value() > std::max(area.width(), area.height());
}

// Scrolls the column of function buttons by the wheel until it moves no further.
bool scrollButtonsToTheEnd()
{
    for (int turns = 0; turns < 20; ++turns) {
        const QImage before = Driver::grabScreen();
        if (!Driver::xdotool({QStringLiteral("mousemove"), QString::number(ButtonColumn.center().x()),
                QString::number(ButtonColumn.center().y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                QStringLiteral("5"), QStringLiteral("5")})
            || !Driver::waitUntilStill(10000, ButtonColumn))
            return false;
        if (!Driver::differs(before, Driver::grabScreen(), ButtonColumn))
            return true;
    }
    return false;
}

class FunctionPagesFlow : public ProgramFlow, public ::testing::WithParamInterface<bool>
{ };

} // namespace

// Every button shown, the 3D harness's too: the stored choice lists them all, and the vehicle edition keeps
// those it offers.
TEST_P(FunctionPagesFlow, EveryFunctionPageOfABoardTabShowsThroughItsButton)
{
    const bool car = GetParam();
    prepare(car);
    QSettings(home + QStringLiteral("/.config/KOLV/%1.conf").arg(ProgramHome::programName(car)), QSettings::IniFormat)
        .setValue(QStringLiteral("funAreaBtnGroupState"), QVariantList(18, true));
    start();
    ASSERT_FALSE(Driver::waitForWindow(ProgramHome::programName(car), 60000).isEmpty());
    ASSERT_EVENTUALLY(requestCount(QStringLiteral("/api/v1/auth/login")) > 0);
    ASSERT_TRUE(Driver::waitUntilStill(30000));
    // The board opens beside its schematic, the first page. Only the phone edition asks for the board's fault
    // notes: the drawing's tab tells that it has opened.
    QString error;
    ASSERT_TRUE(Driver::openFirstBoard(
        car, [] { return Driver::Places::tabs(Driver::grabScreen()).size() == 2; }, &error))
        << error.toStdString();
    QList<int> shown;
    for (const auto &page : Pages) {
        if (!car || page.vehicle)
            shown.append(page.index);
    }
    // With the customisation button last.
    const int buttons = int(shown.size()) + 1;
    bool scrolled = false;
    for (int place = 0; place < shown.size(); ++place) {
        const auto page
            = std::find_if(std::begin(Pages), std::end(Pages), [&](const auto &p) { return p.index == shown[place]; });
        SCOPED_TRACE(page->name);
        QImage before = Driver::grabScreen();
        if (place > 0) {
            QPoint button = Driver::Places::functionButton(place);
            if (button.y() + ButtonHeight / 2 > ButtonColumn.bottom()) {
                if (!scrolled) {
                    ASSERT_TRUE(scrollButtonsToTheEnd());
                    scrolled = true;
                    screenshot(QStringLiteral("scrolled"));
                    before = Driver::grabScreen();
                }
                button.setY(ButtonColumn.bottom() + 1 - ButtonHeight * (buttons - place) + ButtonHeight / 2);
            }
            ASSERT_TRUE(Driver::click(button));
            Driver::parkPointer();
            EXPECT_TRUE(
                Driver::waitUntil([&] { return Driver::differs(before, Driver::grabScreen(), PageArea); }, 20000));
        }
        ASSERT_TRUE(Driver::waitUntilStill(30000, PageArea));
        QRgb background = 0;
        const bool something = showsSomething(Driver::grabScreen(), PageArea, &background);
        if (page->bareOnPhone && !car)
            EXPECT_LT(qGray(background), 128);
        else
            EXPECT_TRUE(something);
        screenshot(QString::number(shown[place]));
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, FunctionPagesFlow, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "Vehicle" : "Phone"; });
