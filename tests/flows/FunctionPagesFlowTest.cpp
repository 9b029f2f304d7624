#include "ProgramFlow.h"

#include "Driver.h"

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
QString aiQuestions(bool vehicle);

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
    {15, "AI questions", true, false, aiQuestions},
    {16, "function annotations", true, false, functionAnnotations},
    // Only the vehicle samples have a harness model; without one the scene stays an empty grey.
    {17, "3D wiring harness", true, true},
};
constexpr int ButtonHeight = 65;
// The column of function buttons below its hide button, and the function page beside it.
constexpr QRect ButtonColumn {1852, 142, 60, 934};
constexpr QRect PageArea {1475, 118, 360, 932};

QString expectLines(const QRect &area, int least, const char *what)
{
    int found = 0;
    const bool enough = Driver::waitUntil(
        [&] { return (found = ProgramFlow::textLines(Driver::grabScreen(), area)) >= least; }, 20000);
    return enough ? QString()
                  : QStringLiteral("%1: %2 lines of at least %3").arg(QLatin1String(what)).arg(found).arg(least);
}

// The page's query button, once clicked, fills the area with lines.
QString queryShows(const QPoint &button, const QRect &area, int least, const char *what)
{
    if (!Driver::click(button))
        return QStringLiteral("cannot click the query");
    Driver::parkPointer();
    return expectLines(area, least, what);
}

// What the user does changes the area: the board beside the page when it locates something there.
QString expectChange(const std::function<bool()> &act, const QRect &area, const QString &what)
{
    const QImage before = Driver::grabScreen();
    if (!act())
        return QStringLiteral("cannot work %1").arg(what);
    Driver::parkPointer();
    const bool changed = Driver::waitUntil([&] { return Driver::differs(before, Driver::grabScreen(), area); }, 20000);
    Driver::waitUntilStill(30000);
    return changed ? QString() : QStringLiteral("%1 changes nothing").arg(what);
}

QString expectLocated(const std::function<bool()> &act, const QString &what)
{
    return expectChange(act, Driver::Places::BoardPane, what + QStringLiteral(" on the board"));
}

QString clickLocates(QPoint at, const char *what)
{
    return expectLocated([at] { return Driver::click(at); }, QLatin1String(what));
}

// The chain roots of the drawing above the built-in categories (the charging circuit stands in place of the
// built-in one), and the charging circuit's click locates its lines; the query of the user's notes lists the
// model's notes, the maker's and a shared one, a few lines each.
QString faultLocation(bool)
{
    QString lacking = expectLines({1475, 148, 185, 490}, 20, "the signal-chain tree");
    if (lacking.isEmpty())
        lacking = clickLocates({1540, 181}, "the charging circuit");
    if (!lacking.isEmpty())
        return lacking;
    return queryShows({1822, 158}, {1660, 215, 175, 440}, 6, "the fault notes of the model");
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

// An official EEPROM bus of the board in the bus box's list: choosing the first one counts its SDA, SCL and
// supply points on their buttons. (Filling the box has already marked its parts on the board.)
QString chipDetection(bool)
{
    constexpr QPoint box {1540, 196};
    // The list opens over and below the box.
    constexpr QRect list {1432, 186, 175, 60};
    constexpr QRect pointButtons {1612, 186, 222, 22};
    return expectChange(
        [&] {
            const QImage closed = Driver::grabScreen();
            return Driver::click(box)
                && Driver::waitUntil([&] { return Driver::differs(closed, Driver::grabScreen(), list); }, 20000)
                && Driver::waitUntilStill(30000, list) && Driver::pressKeys(QStringLiteral("Down"))
                && Driver::pressKeys(QStringLiteral("Return"));
        },
        pointButtons, QStringLiteral("the first bus of the bus box"));
}

// The flash-data section of the catalogue and the ISP test points of the chain; the query lists the versions
// of the model's flash data.
QString flashData(bool vehicle)
{
    QString lacking = expectLines({1700, 608, 140, 440}, 3, "the ISP test points");
    if (lacking.isEmpty())
        lacking = expectLines({1475, 608, 185, 440}, vehicle ? 2 : 3, "the flash-data section");
    if (!lacking.isEmpty())
        return lacking;
    return queryShows({1757, 127}, {1475, 165, 360, 300}, 2, "the model's flash data");
}

// The charging circuit's lines with the pins that the tester has standards for.
QString chargeDetection(bool)
{
    return expectLines({1432, 200, 90, 160}, 5, "the pins of the charging circuit");
}

// The name column is as wide as the longest name, the annotation column beside it empty.
QString functionAnnotations(bool)
{
    return expectLines({1505, 167, 330, 600}, 20, "the parts to annotate");
}

// A question's answer ends with the drawing's circuits drawn as a tree below it.
QString aiQuestions(bool)
{
    if (!Driver::click({1631, 992}) || !Driver::typeText(QStringLiteral("charging"))
        || !Driver::pressKeys(QStringLiteral("Return")))
        return QStringLiteral("cannot ask a question");
    Driver::parkPointer();
    return expectLines({1478, 125, 360, 800}, 14, "the answer and its circuit tree");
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
    showEveryFunctionButton();
    ASSERT_NO_FATAL_FAILURE(startAndOpenFirstBoard());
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
        const bool something = ProgramFlow::showsSomething(Driver::grabScreen(), PageArea, &background);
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
