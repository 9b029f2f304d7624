#include "ProgramFlow.h"

#include "Driver.h"
#include "ProgramHome.h"
#include "support/Eventually.h"

#include <QSettings>
#include <QVariantList>

#include <algorithm>
#include <functional>

namespace {

// What a page must show of the sample set beyond its controls, checked once it has come up; empty when it shows
// what it is for, else what it lacks.
using ContentCheck = QString (*)(bool vehicle);

QString faultLocation(bool vehicle);
QString hardDiskSearch(bool vehicle);
QString bootUpCurves(bool vehicle);
QString signalDetection(bool vehicle);
QString chipDetection(bool vehicle);
QString flashData(bool vehicle);
QString chargeDetection(bool vehicle);
QString functionAnnotations(bool vehicle);

// The function pages by their buttons' order in the column; digital detection (2) never shows its button.
const struct
{
    int index;
    const char *name;
    bool vehicle; // the vehicle edition offers it
    bool bareOnPhone = false; // shows only its own dark background with the phone samples
    ContentCheck content = nullptr;
} Pages[] = {
    {0, "schematic", true},
    {1, "resistance analysis", true},
    {3, "crash analysis", false},
    {4, "fault location", true, false, faultLocation},
    {5, "part search", true},
    {6, "hard-disk search", true, false, hardDiskSearch},
    {7, "boot-up detection", true, false, bootUpCurves},
    {8, "signal detection", false, false, signalDetection},
    {9, "chip detection", false, false, chipDetection},
    {10, "microscope", false},
    {11, "full word bank", true, false, flashData},
    {12, "charge detection", true, false, chargeDetection},
    {13, "part mirroring", true},
    {14, "repair community", true},
    {15, "AI questions", true},
    {16, "function annotations", true, false, functionAnnotations},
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

// The lines of text in an area of the screen: runs of pixel rows in which some pixels stand out from the
// area's background. A table's or a tree's lines are left out: the pixels of vertical strokes longer than any
// character's, and the rows that a horizontal line crosses, which end a line of text.
int textLines(const QImage &screen, const QRect &area)
{
    QRgb background = 0;
    if (!showsSomething(screen, area, &background))
        return 0;
    const int w = area.width();
    const int h = area.height();
    QList<bool> ink(w * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            ink[y * w + x] = std::abs(qGray(screen.pixel(area.left() + x, area.top() + y)) - qGray(background)) > 60;
    }
    constexpr int LongestStroke = 24;
    QList<bool> grid(w * h);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h;) {
            int end = y;
            while (end < h && ink[end * w + x])
                ++end;
            for (int k = y; end - y > LongestStroke && k < end; ++k)
                grid[k * w + x] = true;
            y = std::max(end, y + 1);
        }
    }
    int lines = 0;
    int run = 0;
    int gap = 0;
    for (int y = 0; y <= h; ++y) {
        int n = 0;
        int across = 0;
        int longest = 0;
        for (int x = 0; y < h && x < w; ++x) {
            const bool standsOut = ink[y * w + x];
            across = standsOut ? across + 1 : 0;
            longest = std::max(longest, across);
            n += standsOut && !grid[y * w + x];
        }
        const bool separator = longest > w / 2;
        if (y < h && !separator && n >= 2) {
            run += 1 + (run > 0 ? gap : 0);
            gap = 0;
            continue;
        }
        // A gap of one row still belongs to the line (the strokes of a character may leave one).
        if (run > 0 && !separator && ++gap <= 1 && y < h)
            continue;
        if (run >= 5 && run <= 40)
            ++lines;
        run = 0;
        gap = 0;
    }
    return lines;
}

QString expectLines(const QRect &area, int least, const char *what)
{
    int found = 0;
    const bool enough
        = Driver::waitUntil([&] { return (found = textLines(Driver::grabScreen(), area)) >= least; }, 20000);
    return enough ? QString()
                  : QStringLiteral("%1: %2 lines of at least %3").arg(QLatin1String(what)).arg(found).arg(least);
}

// What the user does locates something in the board beside the page: the board's picture changes.
QString expectLocated(const std::function<bool()> &act, const QString &what)
{
    const QImage before = Driver::grabScreen();
    if (!act())
        return QStringLiteral("cannot work %1").arg(what);
    Driver::parkPointer();
    const bool located = Driver::waitUntil(
        [&] { return Driver::differs(before, Driver::grabScreen(), Driver::Places::BoardPane); }, 20000);
    Driver::waitUntilStill(30000);
    return located ? QString() : QStringLiteral("%1 locates nothing on the board").arg(what);
}

QString clickLocates(QPoint at, const char *what)
{
    return expectLocated([at] { return Driver::click(at); }, QLatin1String(what));
}

// The chain roots of the drawing above the built-in categories (the charging circuit stands in place of the
// built-in one), and the charging circuit's click locates its lines.
QString faultLocation(bool)
{
    const QString rows = expectLines({1475, 148, 185, 490}, 20, "the signal-chain tree");
    return rows.isEmpty() ? clickLocates({1540, 181}, "the charging circuit") : rows;
}

// The storage chips whose model holds the letter typed, with the phones that use them (a vehicle data set
// has no phones).
QString hardDiskSearch(bool)
{
    if (!Driver::click({1680, 130}) || !Driver::typeText(QStringLiteral("a")))
        return QStringLiteral("cannot type into the search");
    Driver::parkPointer();
    return expectLines({1475, 150, 360, 300}, 4, "the storage chips found");
}

// The model's official curve, whose click shows its faulty parts on the board.
QString bootUpCurves(bool)
{
    return clickLocates({1620, 234}, "the model's curve");
}

// The buses of the board in the table.
QString signalDetection(bool)
{
    return expectLines({1475, 255, 360, 120}, 1, "the table of bus devices");
}

// An official EEPROM bus of the board in the bus box's list: choosing the first one marks its parts on the board.
QString chipDetection(bool)
{
    return expectLocated(
        [] {
            return Driver::click({1540, 196}) && Driver::waitUntilStill(30000)
                && Driver::pressKeys(QStringLiteral("Down")) && Driver::pressKeys(QStringLiteral("Return"));
        },
        QStringLiteral("the first bus of the bus box"));
}

// The flash-data section of the catalogue and the ISP test points of the chain; for a phone the query lists
// the versions of its flash data.
QString flashData(bool vehicle)
{
    QString lacking = expectLines({1700, 608, 140, 440}, 3, "the ISP test points");
    if (!lacking.isEmpty() || vehicle)
        return lacking;
    lacking = expectLines({1475, 608, 185, 440}, 3, "the flash-data section");
    if (!lacking.isEmpty())
        return lacking;
    if (!Driver::click({1757, 127}))
        return QStringLiteral("cannot click the query");
    Driver::parkPointer();
    return expectLines({1475, 165, 360, 300}, 2, "the model's flash data");
}

// The charging circuit's lines with the pins that the tester has standards for.
QString chargeDetection(bool)
{
    return expectLines({1556, 200, 95, 160}, 5, "the pins of the charging circuit");
}

QString functionAnnotations(bool)
{
    return expectLines({1565, 167, 100, 600}, 20, "the parts to annotate");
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
        if (page->content) {
            const QString lacking = page->content(car);
            EXPECT_TRUE(lacking.isEmpty()) << page->name << ": " << lacking.toStdString();
        }
        screenshot(QString::number(shown[place]));
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, FunctionPagesFlow, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "Vehicle" : "Phone"; });
