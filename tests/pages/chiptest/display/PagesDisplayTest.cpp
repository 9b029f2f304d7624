/*
 * Shows the chip pages in real windows, takes screenshots in both themes, and checks that device
 * names fit and that controls keep their places in both languages. Each page is built on a common
 * charging drawing and handed to host(), whose window then owns it. Theme, language and reference
 * tables are set before a page is made, because pages take them up as they are built. The layout
 * checks first narrow the window to its least width, where there is no spare room to hide a
 * control that grows.
 */
#include "support/DisplayTest.h"
#include "support/Eventually.h"
#include "support/SourceTranslation.h"

#include "core/Preferences.h"
#include "core/ReferenceTables.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/SignalChain.h"
#include "pages/chiptest/FunAreaCDPage.h"
#include "pages/chiptest/FunAreaChargeDetectPage.h"
#include "pages/chiptest/FunAreaChipDetectPage.h"
#include "pages/chiptest/FunAreaElectronMicroscopyPage.h"
#include "pages/chiptest/HexTableModel.h"
#include "pages/chiptest/PortBox.h"
#include "pages/chiptest/SimulatedCamera.h"

#include "ChipInstruments.h"
#include "PortList.h"

#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// A window of the theme's background, as the main window gives its function pages.
std::unique_ptr<QWidget> host(QWidget *page)
{
    // Adding the page to the layout makes it a child of the window, so deleting the window deletes
    // the page; callers create it with new and never delete it.
    auto window = std::make_unique<QWidget>();
    // The selector names the window, so the background is not handed down to the page's own
    // widgets.
    window->setStyleSheet(g_darkTheme ? QStringLiteral("QWidget#host{background:#1b1d23;} QLabel{color:white;}")
                                      : QStringLiteral("QWidget#host{background:#f3f5f8;}"));
    window->setObjectName(QStringLiteral("host"));
    window->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    window->resize(600, 760);
    return window;
}

// Appends a drawing with one charging circuit to the program's list and returns its index, which
// is what the pages' setIndex() takes. Ids and order both run from 1 to 8, so the rows keep the
// order of the names below.
int chargingDrawing()
{
    DrawingInfo drawing;
    drawing.nameKey = QStringLiteral("BOARD_iphxne15Plus_main");
    const char *lines[][2]
        = {{"充电电路", "Charging circuit"}, {"VBUS 电压", "VBUS voltage"}, {"快充协议CC1", "Fast Charging Protocol 1"},
            {"快充协议CC2", "Fast Charging Protocol 2"}, {"USB数据正", "USB data positive"},
            {"USB数据负", "USB data negative"}, {"GND", "GND"}, {"电池座", "Battery connector"}};
    int order = 0;
    for (const auto &line : lines) {
        auto *node = new SignalNode;
        node->nodeId = ++order;
        node->chineseName = QString::fromUtf8(line[0]);
        node->englishName = QString::fromUtf8(line[1]);
        node->valueText1 = QStringLiteral("charge");
        node->valueA = order;
        drawing.signalNodes.append(node);
    }
    CKolFunction::nodeInfos.push_back(drawing);
    return int(CKolFunction::nodeInfos.size()) - 1;
}

class ChipPagesDisplay : public DisplayTest, public ::testing::WithParamInterface<bool>
{
protected:
    // The base class prepares first; theme and tables follow and are in place before the test body
    // builds a page.
    void SetUp() override
    {
        DisplayTest::SetUp();
        g_darkTheme = GetParam();
        CKolFunction::fillReferenceTables();
    }
    QString theme() const { return GetParam() ? QStringLiteral("dark") : QStringLiteral("light"); }
};

} // namespace

TEST_P(ChipPagesDisplay, EveryPageInTheTheme)
{
    const int drawing = chargingDrawing();

    auto *tester = new FunAreaCDPage;
    tester->setIndex(drawing);
    tester->showHandle(true);
    auto testerWindow = host(tester);
    ASSERT_TRUE(showAndWait(testerWindow.get()));
    auto *table = tester->findChild<QTableWidget *>("tableWidget");
    // Eight rows: the empty text at row 6 belongs to the section row, and the unknown result at
    // row 7 to the battery connector below it.
    const char *results[] = {"正常", "异常", "正常", "正常", "正常", "正常", "", "未知"};
    for (int row = 0; row < 8; ++row)
        table->setItem(row, 2, new QTableWidgetItem(QString::fromUtf8(results[row])));
    screenshot(QStringLiteral("tester-resistance-") + theme(), testerWindow.get());
    tester->findChild<QStackedWidget *>("cdStackedWidget")->setCurrentIndex(1);
    for (int i = 0; i < 260; ++i) {
        // A charger that starts at 5 V and steps up to 9 V at sample 40, with a ripple of up to
        // 0.30 V; every fifth sample also draws 1.5 instead of 1.2. Sample 45 gives 9.0 + 0.05 * 3
        // = 9.150 V and 1.500 A. The protocol's name stays empty until the step.
        const double v = i < 40 ? 5.0 : 9.0 + 0.05 * (i % 7);
        tester->showProtocolAnalysis({QString::number(v, 'f', 3), QString::number(1.2 + 0.3 * (i % 5 == 0), 'f', 3),
            QString::number(v * 1.2, 'f', 3), "0.600", "0.590", "0.410", "0.000", i < 40 ? "" : "PD3.0", "9V", "3A"});
    }
    // Leaves the plots time to repaint before the picture is taken.
    QTest::qWait(100);
    screenshot(QStringLiteral("tester-protocol-") + theme(), testerWindow.get());
    // However narrow the function area, the tester reads whole in its box.
    auto *testerBox = tester->findChild<QComboBox *>("cdDeviceComboBox");
    testerBox->addItem(QStringLiteral("FENNIK(ttyFENNIK)"));
    testerBox->setCurrentIndex(testerBox->count() - 1);
    ASSERT_TRUE(narrowToLeastWidth(testerWindow.get()));
    // The tool tip tells whether the box cuts its text: it is empty as long as the entry reads
    // whole.
    EXPECT_TRUE(testerBox->toolTip().isEmpty()) << "cuts " << testerBox->currentText().toStdString();

    auto *chip = new FunAreaChipDetectPage;
    chip->setIndex(drawing);
    auto chipWindow = host(chip);
    ASSERT_TRUE(showAndWait(chipWindow.get()));
    chip->model()->setBytes(ChipProgrammer::pattern(1024, 3));
    screenshot(QStringLiteral("baseband-") + theme(), chipWindow.get());
    chip->findChildren<QPushButton *>().at(0);
    // The tab is found by its label, since the buttons are searched as one list. The charge chip's
    // page has to be in front for its screenshot.
    for (QPushButton *tab : chip->findChildren<QPushButton *>()) {
        if (tab->text() == QStringLiteral("充电码片"))
            tab->click();
    }
    // Readable text ahead of the pattern, 22 + 4096 bytes in all, so the table shows both kinds of
    // content.
    chip->chargePage()->model()->setBytes(QByteArray("KLV charge chip image ") + ChipProgrammer::pattern(4096, 5));
    QTest::qWait(100);
    screenshot(QStringLiteral("charge-chip-") + theme(), chipWindow.get());

    // However narrow the function area, the programmer and the bus read whole in their boxes on both tabs.
    auto *baseBand = chip->findChild<QWidget *>("baseBandPage");
    // Each box is looked up under its own tab, and the longer names the entries carry are the ones
    // that must fit.
    const struct
    {
        QWidget *tab;
        const char *box;
        QString entry;
    } named[] = {{chip->chargePage(), "_deviceComboBox", QStringLiteral("WESTRA(ttyWESTRA)")},
        {baseBand, "deviceComboBox", QStringLiteral("WESTRA(ttyWESTRA)")},
        {baseBand, "signalDataComboBox", QStringLiteral("I2C1 BASEBAND_EEPROM")}};
    for (const auto &[tab, name, entry] : named) {
        // A tab behind another is not laid out for the window's present size, so it comes to the
        // front before its box is measured.
        chip->findChild<QStackedWidget *>("stackedWidget")->setCurrentWidget(tab);
        auto *box = tab->findChild<QComboBox *>(name);
        box->addItem(entry);
        box->setCurrentIndex(box->count() - 1);
        // Narrowed again for each entry, because a longer entry may change the least width the
        // window can take.
        ASSERT_TRUE(narrowToLeastWidth(chipWindow.get()));
        EXPECT_TRUE(box->toolTip().isEmpty()) << name << " cuts " << box->currentText().toStdString();
    }

    SimulatedCameras world;
    world.cameras = {{"cam0", "USB Microscope"}};
    auto *scope = new FunAreaElectronMicroscopyPage(nullptr, simulated(world));
    auto scopeWindow = host(scope);
    ASSERT_TRUE(showAndWait(scopeWindow.get()));
    // The page connects to a camera it has listed, so refresh has to come before connect.
    scope->findChild<QPushButton *>("refreshBtn")->click();
    scope->findChild<QPushButton *>("connectBtn")->click();
    ASSERT_TRUE(scope->isConnected());
    QTest::qWait(100);
    screenshot(QStringLiteral("microscope-") + theme(), scopeWindow.get());
}

// The parameter becomes part of the test's name, so a failure tells its theme.
INSTANTIATE_TEST_SUITE_P(BothThemes, ChipPagesDisplay, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "Dark" : "Light"; });

namespace {

struct LanguageCase
{
    const char *name;
    bool english;
};

class ChipPagesGeometry : public DisplayTest, public ::testing::WithParamInterface<LanguageCase>
{ };

// A page and its port box, with the buttons that fill the box and connect.
struct BoxedPage
{
    // Pages are handled as plain widgets beside their port box, so that pages of different classes
    // run through one loop. The button names differ from page to page and are kept with them.
    const char *name;
    std::function<std::pair<QWidget *, PortBox *>(int drawing)> make;
    const char *refresh;
    const char *connect;
};

// A chip page of this drawing and its port box.
template<typename Page> std::pair<QWidget *, PortBox *> madeAt(int drawing)
{
    auto *page = new Page;
    page->setIndex(drawing);
    // The page has no parent yet; host() takes it over.
    return {page, page->portBox()};
}

} // namespace

// Whatever the language, filling a page's device box, connecting and disconnecting moves none of its buttons
// and boxes and widens no page: what the pointer was over stays under it.
TEST_P(ChipPagesGeometry, ConnectingAndDisconnectingMoveNothing)
{
    // Held to the end of the test, so the translation stays in force while pages are built and
    // relabelled; in the Chinese case the pointer stays null.
    std::unique_ptr<SourceTranslation> english;
    if (GetParam().english)
        english = std::make_unique<SourceTranslation>(QStringList {QStringLiteral("pages/chiptest")});
    CKolFunction::fillReferenceTables();
    const int drawing = chargingDrawing();
    // The names the simulated instruments show when the program is tried by hand.
    const QTemporaryDir folder;
    // The folder is declared before the two ports, so it is removed after them. The links' file
    // names are what the boxes show, and so their widths count here.
    OnPty<ChipProgrammer> programmer(folder.filePath(QStringLiteral("ttyWESTRA")), {});
    OnPty<PortTester> tester(folder.filePath(QStringLiteral("ttyFENNIK")), {});
    PortList::write({{programmer.port.linkPath(), "KOLV_WESTRA_T01"}, {tester.port.linkPath(), "KOLV_FENNIK_T01"}});

    const BoxedPage pages[] = {
        {"charge-port tester",
            [](int index) {
                auto *page = new FunAreaCDPage;
                page->setIndex(index);
                // The tester page is also shown its drawing, which fills its table; that is why it
                // has a lambda of its own and not madeAt.
                page->showHandle(true);
                return std::pair<QWidget *, PortBox *> {page, page->portBox()};
            },
            "cdRefreshBtn", "cdConnectBtn"},
        {"baseband chip", madeAt<FunAreaChipDetectPage>, "refreshBtn", "connectBtn"},
        {"charge chip", madeAt<FunAreaChargeDetectPage>, "_refreshBtn", "_connectBtn"},
    };
    for (const BoxedPage &each : pages) {
        SCOPED_TRACE(each.name);
        const auto [page, box] = each.make(drawing);
        auto window = host(page);
        ASSERT_TRUE(showAndWait(window.get()));
        // A first wait lets the layout come to rest before the least width is taken.
        settledPlaces(window.get());
        // With room to spare a growing button could take up slack unseen; at the least width it
        // has to push something or widen the page.
        ASSERT_TRUE(narrowToLeastWidth(window.get()));
        // One set of places serves all three comparisons, so small shifts cannot add up from step
        // to step.
        const QMap<QString, QRect> before = settledPlaces(window.get());
        // The link has to exist before refresh and connect are clicked, as in connectFirst.
        box->createLink();
        page->findChild<QPushButton *>(QLatin1String(each.refresh))->click();
        // The places that changed come back as text, so an empty string means nothing moved and a
        // failure names what did.
        EXPECT_EQ(movedControls(before, settledPlaces(window.get())), "") << "as the box filled";
        page->findChild<QPushButton *>(QLatin1String(each.connect))->click();
        // The box is copied into the lambda under its own name because C++17 does not let a lambda
        // capture a structured binding directly.
        ASSERT_TRUE(QTest::qWaitFor([box = box] { return box->isConnected(); }, 10000));
        EXPECT_EQ(movedControls(before, settledPlaces(window.get())), "") << "once connected";
        page->findChild<QPushButton *>(QLatin1String(each.connect))->click();
        // Connecting and disconnecting go through the link and take time, so each new state is
        // waited for before places are compared.
        ASSERT_TRUE(QTest::qWaitFor([box = box] { return box->state() == PortBox::Disconnected; }, 10000));
        EXPECT_EQ(movedControls(before, settledPlaces(window.get())), "") << "once disconnected";
    }

    // The microscope's camera box and connect button alike.
    SimulatedCameras world;
    world.cameras = {{"cam0", "USB Microscope"}};
    auto *scope = new FunAreaElectronMicroscopyPage(nullptr, simulated(world));
    auto window = host(scope);
    ASSERT_TRUE(showAndWait(window.get()));
    settledPlaces(window.get());
    ASSERT_TRUE(narrowToLeastWidth(window.get()));
    const QMap<QString, QRect> before = settledPlaces(window.get());
    scope->findChild<QPushButton *>("refreshBtn")->click();
    EXPECT_EQ(movedControls(before, settledPlaces(window.get())), "") << "microscope listed";
    scope->findChild<QPushButton *>("connectBtn")->click();
    // No wait here, unlike the ports: the simulated camera opens within the click.
    ASSERT_TRUE(scope->isConnected());
    EXPECT_EQ(movedControls(before, settledPlaces(window.get())), "") << "microscope connected";
    scope->findChild<QPushButton *>("connectBtn")->click();
    ASSERT_FALSE(scope->isConnected());
    EXPECT_EQ(movedControls(before, settledPlaces(window.get())), "") << "microscope disconnected";
}

// The case's name, "Chinese" or "English", becomes the end of the test's name.
INSTANTIATE_TEST_SUITE_P(BothLanguages, ChipPagesGeometry,
    ::testing::Values(LanguageCase {"Chinese", false}, LanguageCase {"English", true}),
    [](const ::testing::TestParamInfo<LanguageCase> &info) { return info.param.name; });
