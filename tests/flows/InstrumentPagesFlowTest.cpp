#include "ProgramFlow.h"

#include "ProgramHome.h"

#include "Driver.h"
#include "widgets/dialogs/MsgBox.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

// The top bar's search, which locates a part of the board.
constexpr QPoint SearchBox {1279, 42};

// The resistance page: its meter box and buttons, and its table: the first row below the header, a row every
// 30 pixels, and the right edge of its last column, the status, whose left edge moves with the columns before.
constexpr QRect MeterBox {1431, 121, 150, 24};
constexpr QPoint MeterRefresh {1607, 133};
constexpr QPoint MeterConnect {1660, 133};
constexpr QRect MeterConnectButton {1640, 121, 42, 24};
constexpr QPoint SaveButton {1660, 167};
constexpr QRect FirstRow {1380, 254, 470, 22};
constexpr double RowPitch = 30.08;
// A chip of the first sample phone board with references on its pins, and what the simulated meter's probes
// read, scaled as the page shows them.
const QString MeasuredPart = QStringLiteral("U5100");
const QSet<QString> ProbedValues {QStringLiteral("350"), QStringLiteral("550"), QStringLiteral("750")};

// The charge-detection page's buttons and its table below the header: a row every 30 pixels, the port's pins
// in the first five, and the right edge of its last column, the results, whose left edge moves as the page
// widens to its device box.
constexpr QPoint TesterRefresh {1650, 128};
constexpr QPoint TesterConnect {1726, 128};
constexpr QRect TesterTable {1380, 207, 462, 235};
constexpr int TesterRowPitch = 30;

enum class Rating { None, Normal, Abnormal };

// "异常" is written in red; "正常" in the table's text colour.
Rating ratingIn(const QImage &screen, const QRect &cell)
{
    QRgb background = 0;
    if (!ProgramFlow::showsSomething(screen, cell, &background))
        return Rating::None;
    int red = 0;
    int ink = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QRgb pixel = screen.pixel(x, y);
            red += qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
            ink += std::abs(qGray(pixel) - qGray(background)) > 60;
        }
    }
    return red > 5 ? Rating::Abnormal : ink > 10 ? Rating::Normal : Rating::None;
}

// The results column of the tester's table: right of the rightmost grid line that runs down unbroken through
// the pins' rows (a column of the same text in every row breaks off between the rows); empty when there is none.
QRect testerResults(const QImage &screen)
{
    const int middle = TesterTable.top() + TesterRowPitch / 2;
    for (int x = TesterTable.right() - 20; x > TesterTable.left(); --x) {
        const QRgb line = screen.pixel(x, middle);
        bool unbroken = line != screen.pixel(x - 2, middle) && line != screen.pixel(x + 2, middle);
        for (int y = TesterTable.top(); unbroken && y < TesterTable.top() + 5 * TesterRowPitch - 5; ++y)
            unbroken = screen.pixel(x, y) == line;
        if (unbroken)
            return QRect(x + 4, TesterTable.top(), TesterTable.right() - x - 6, TesterTable.height());
    }
    return {};
}

// The left edge of the table's last column: the rightmost vertical grid line through the middles of the rows
// below the first few, which the readings reach last.
int statusColumnLeft(const QImage &screen)
{
    for (int x = FirstRow.right() - 20; x > FirstRow.left(); --x) {
        const QRgb first = screen.pixel(x, FirstRow.center().y() + int(12 * RowPitch));
        bool line = true;
        for (int row = 12; row < 20 && line; ++row) {
            const int y = FirstRow.center().y() + int(row * RowPitch);
            const QRgb pixel = screen.pixel(x, y);
            line = pixel == first && pixel != screen.pixel(x - 2, y) && pixel != screen.pixel(x + 2, y);
        }
        if (line)
            return x + 1;
    }
    return -1;
}

// The start of a row's status cell, as wide as its text: a status column wider than its texts leaves the text too
// few pixels of a whole cell to count as content.
QRect statusCell(int left, int row)
{
    constexpr int StatusTextWidth = 40;
    return QRect(left + 4, FirstRow.top() + int(row * RowPitch + 0.5),
        std::min(StatusTextWidth, FirstRow.right() - left - 6), FirstRow.height());
}

// The part's highlighted body, once located: the bounds of its fill colour on the board.
QRect highlightedPart(const QImage &screen)
{
    QRect found;
    const QRect pane = Driver::Places::BoardPane;
    for (int y = pane.top(); y <= pane.bottom(); y += 2) {
        for (int x = pane.left(); x <= pane.right(); x += 2) {
            const QRgb pixel = screen.pixel(x, y);
            if (qRed(pixel) < 20 && qGreen(pixel) > 220 && qBlue(pixel) > 235)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

bool clickAndWaitForChange(QPoint at, const QRect &area)
{
    const QImage before = Driver::grabScreen();
    return Driver::click(at) && Driver::parkPointer()
        && Driver::waitUntil([&] { return Driver::differs(before, Driver::grabScreen(), area); }, 20000);
}

} // namespace

// The serial meter is set to measure once connected and its probes send readings: clicking a chip opens its
// tab, the readings fill its rows from the first signal pin down, each rated against the pin's reference, and
// saving sends the meter's values for the chip's pins.
TEST_F(ProgramFlow, AMetersReadingsOnAChipOfTheFirstBoardAreRated)
{
    prepare();
    showEveryFunctionButton();
    ASSERT_NO_FATAL_FAILURE(startInstruments());
    ASSERT_NO_FATAL_FAILURE(startAndOpenFirstBoard());
    ASSERT_TRUE(Driver::click(Driver::Places::functionButton(1)));
    ASSERT_TRUE(Driver::waitUntilStill(30000, Driver::Places::FunctionArea));
    ASSERT_TRUE(clickAndWaitForChange(MeterRefresh, MeterBox)) << "no meter listed";
    ASSERT_TRUE(clickAndWaitForChange(MeterConnect, MeterConnectButton)) << "the meter does not connect";

    // The part found by the search is shown on its own, in its highlight; a click on its body beside the pads
    // chooses it. (The list of names that typing opens stays out of the way of the Return key.)
    ASSERT_TRUE(
        Driver::click(SearchBox) && Driver::typeText(MeasuredPart) && Driver::pressKeys(QStringLiteral("Return")));
    Driver::parkPointer();
    QRect part;
    ASSERT_TRUE(Driver::waitUntil([&] { return (part = highlightedPart(Driver::grabScreen())).width() > 60; }, 20000))
        << "the search does not locate " << MeasuredPart.toStdString();
    ASSERT_TRUE(Driver::waitUntilStill(30000, Driver::Places::BoardPane));
    part = highlightedPart(Driver::grabScreen());
    screenshot(QStringLiteral("located"));
    ASSERT_TRUE(Driver::click(part.topLeft() + QPoint(12, 12)));
    Driver::parkPointer();

    QList<Rating> ratings;
    const bool rated = Driver::waitUntil(
        [&] {
            const QImage screen = Driver::grabScreen();
            const int left = statusColumnLeft(screen);
            ratings = {Rating::None, Rating::None, Rating::None};
            for (int row = 0; left > 0 && row < 3; ++row)
                ratings[row] = ratingIn(screen, statusCell(left, row));
            return !ratings.contains(Rating::None);
        },
        30000);
    screenshot(QStringLiteral("rated"));
    EXPECT_TRUE(rated) << "ratings of the first three rows (0 none, 1 normal, 2 abnormal): " << int(ratings[0])
                       << int(ratings[1]) << int(ratings[2]);

    const QString save = QStringLiteral("/api/v1/user/pin/createPinRBatch");
    ASSERT_TRUE(Driver::click(SaveButton));
    ASSERT_TRUE(Driver::waitUntil([&] { return requestCount(save) > 0; }, 30000));
    const QJsonArray records = QJsonDocument::fromJson(server->requests(save).constFirst().body).array();
    EXPECT_GE(records.size(), 3);
    for (const QJsonValue &record : records) {
        EXPECT_EQ(record[QStringLiteral("part")].toString(), MeasuredPart);
        EXPECT_TRUE(ProbedValues.contains(record[QStringLiteral("pinR")].toString()))
            << record[QStringLiteral("pinNo")].toString().toStdString() << ": "
            << record[QStringLiteral("pinR")].toString().toStdString();
    }
}

namespace {

// Expects the charge-port tester's page to come to show a result for each pin of the charging circuit.
void expectTesterMeasuresThePort()
{
    int lines = 0;
    EXPECT_TRUE(Driver::waitUntil(
        [&] {
            const QImage screen = Driver::grabScreen();
            const QRect results = testerResults(screen);
            return !results.isEmpty() && (lines = ProgramFlow::textLines(screen, results)) >= 5;
        },
        30000))
        << lines << " results";
}

// With the first board open: shows the charge-detection page and connects its tester.
void connectChargePortTester()
{
    // The charge-detection page's button is the twelfth of the column: digital detection shows none.
    ASSERT_TRUE(Driver::click(Driver::Places::functionButton(11)));
    ASSERT_TRUE(Driver::waitUntilStill(30000, Driver::Places::FunctionArea));
    ASSERT_TRUE(Driver::click(TesterRefresh) && Driver::parkPointer());
    ASSERT_TRUE(Driver::waitUntilStill(30000, Driver::Places::FunctionArea));
    ASSERT_TRUE(Driver::click(TesterConnect) && Driver::parkPointer());
}

const QString UpgradeOffer
    = QStringLiteral("FENNIK有新版本可升级：KOLV_FENNIK_Version_V1.0.3 --> KOLV_FENNIK_Version_V1.0.4");

} // namespace

// The charge-port tester runs the version before the sample's firmware file: connecting offers the upgrade in
// a question box, confirming it upgrades the tester, which comes back with the new version and measures the
// port without asking again.
TEST_F(ProgramFlow, TheChargePortTesterIsOfferedItsNewerFirmwareAndUpgraded)
{
    prepare();
    // As scripts/run --newer-firmware starts: the sample's firmware images a step newer than the instruments run.
    QString error;
    ASSERT_TRUE(ProgramHome::writeFirmware({programs + QStringLiteral("/kolf")}, true, &error)) << error.toStdString();
    showEveryFunctionButton();
    ASSERT_NO_FATAL_FAILURE(startInstruments());
    ASSERT_NO_FATAL_FAILURE(startAndOpenFirstBoard());
    const qint64 pid = processes.back()->processId();
    ASSERT_NO_FATAL_FAILURE(connectChargePortTester());

    ASSERT_TRUE(Driver::waitUntil([&] { return showsMessageBox(pid, MsgBox::Question, UpgradeOffer); }, 30000))
        << "no upgrade offered";
    screenshot(QStringLiteral("offered"));
    // The box's default button confirms.
    ASSERT_TRUE(Driver::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowsOf(pid).last(),
        QStringLiteral("key"), QStringLiteral("Return")}));

    EXPECT_TRUE(instrumentsSay("FENNIK restarts with its firmware (KOLV_FENNIK_Version_V1.0.4)", 60000))
        << instrumentsLog.toStdString();
    // Reconnected, the tester measures the port.
    expectTesterMeasuresThePort();
    screenshot(QStringLiteral("upgraded"));
    EXPECT_FALSE(showsMessageBox(pid, MsgBox::Question, UpgradeOffer));
}

// As scripts/run starts without its update switches: the first board opens without the update question, no
// updater is fetched, and the charge-port tester, at the version of the sample's firmware, measures at once
// without an upgrade offered.
TEST_F(ProgramFlow, ARunWithoutUpdateSwitchesOffersNoUpdate)
{
    prepare();
    QString error;
    ASSERT_TRUE(ProgramHome::writeFirmware({programs + QStringLiteral("/kolf")}, false, &error)) << error.toStdString();
    showEveryFunctionButton();
    ASSERT_NO_FATAL_FAILURE(startInstruments());
    ASSERT_NO_FATAL_FAILURE(startAndOpenFirstBoard());
    const qint64 pid = processes.back()->processId();
    const QStringList windows = windowsOf(pid);
    ASSERT_NO_FATAL_FAILURE(connectChargePortTester());
    expectTesterMeasuresThePort();
    screenshot(QStringLiteral("measured"));
    EXPECT_FALSE(showsMessageBox(pid, MsgBox::Question, UpgradeOffer));
    EXPECT_EQ(windowsOf(pid), windows);
    EXPECT_EQ(requestCount(QStringLiteral("/KLV Drawing Update.exe")), 0);
}
