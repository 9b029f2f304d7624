/*
 * Puts the measuring pages, the projection screen and the settings dialogs on a display, takes
 * screenshots in both themes, and checks that texts fit their boxes at the least width and that
 * ticks stand out from their ground. A second test, run once per language, connects and
 * disconnects a simulated meter and compares the places of the controls before and after. Both
 * tests append a drawing to the shared list, hand its index to the page and put the page on a pane
 * that then owns it. The theme is a global, so the first test sets it before it builds the widgets
 * of a pass.
 */
#include "pages/measure/FunAreaResisPreviewPage.h"
#include "pages/measure/FunAreaSignalDetectPage.h"
#include "pages/measure/PinTable.h"
#include "pages/measure/ProjectionScreen.h"
#include "pages/measure/ResistanceSettingDialog.h"

#include "core/Preferences.h"
#include "datafiles/BusData.h"
#include "datafiles/DrawingInfo.h"
#include "widgets/ComboBoxes.h"

#include "support/Contrast.h"
#include "support/DisplayTest.h"
#include "support/SourceTranslation.h"

#include "MeterInstruments.h"
#include "PortList.h"

#include <QCheckBox>
#include <QLabel>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

class MeasurePagesOnScreen : public DisplayTest
{ };

// Appends a drawing to the shared list and returns its index, which stays right as long as nothing
// before it is removed. "model-one" gives the name key "pcb-model-one" and the parent key
// "model-one", the same text the bus record below is filed under.
int addDrawing(const QString &model)
{
    DrawingInfo drawing;
    drawing.nameKey = "pcb-" + model;
    drawing.parentNameKey = model;
    drawing.currentFunButton = QStringLiteral("resisPreviewBtn");
    CKolFunction::nodeInfos.push_back(drawing);
    return int(CKolFunction::nodeInfos.size()) - 1;
}

// Builds a part of eight pins. Nets and references are paired by position, so both lists must keep
// the same length: i = 1 gives pin "2" on VDD_MAIN with the reference "120". The NC pin has an
// empty reference, and the two grounds have "GND" in place of a number.
QSharedPointer<ResistanceAnalysisData> pins(const QString &part)
{
    auto data = QSharedPointer<ResistanceAnalysisData>::create();
    data->partName = part;
    const QStringList nets {"GND", "VDD_MAIN", "PP1V8", "NC", "I2C_SDA", "I2C_SCL", "GND", "PP3V0"};
    const QStringList references {"GND", "120", "450", "", "800", "800", "GND", "300"};
    for (int i = 0; i < nets.size(); ++i)
        data->entries.append({nullptr, QString::number(i + 1), nets[i], references[i], QString::number(i + 1)});
    return data;
}

// A page as the function area shows it: on the pane's background of the theme.
QWidget *onPane(QWidget *page, bool dark)
{
    // The pane becomes the page's parent through the layout, so deleting the pane deletes the page
    // as well. Callers hold the pane alone in a smart pointer and must not delete the page
    // themselves.
    auto *pane = new QWidget;
    pane->setObjectName("pane");
    // The selector names the pane, which keeps its background from being applied to the page's own
    // widgets.
    pane->setStyleSheet(dark ? "QWidget#pane{background:#1b1d23;}" : "QWidget#pane{background:#f4f6fa;}");
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    pane->resize(622, 686);
    return pane;
}

} // namespace

TEST_F(MeasurePagesOnScreen, EveryPageAndWindowInBothThemes)
{
    const int drawing = addDrawing("model-one");
    CKolBusDataName *entry = CKolBusDataResultNew::findCKolBusDataName(g_busOther.official, "model-one", "g", "RFFE1");
    CKolBusData record;
    record.modelKey = "model-one";
    record.pointText = "U3001-3~U3002-5~U3003-0~U3004-7~";
    record.busText1 = "TP10,TP11";
    record.busText2 = "TP12";
    record.busNote = "射频前端总线，测量前请先接好探针。";
    // The record is in place before a page is given the drawing, under the same model key as the
    // drawing's parent.
    entry->addCKolBusData(record, g_busAllRecords);

    for (const bool dark : {true, false}) {
        g_darkTheme = dark;
        const QString theme = dark ? QStringLiteral("dark-") : QStringLiteral("light-");

        auto *resistance = new FunAreaResisPreviewPage;
        // The pane is owned from here on, so an assertion that leaves the test early still frees
        // the pane and the page in it.
        std::unique_ptr<QWidget> resistancePane(onPane(resistance, dark));
        resistance->setIndex(drawing);
        resistance->loadResistanceAnalysisData(pins("U2100"));
        resistance->pdfSearchTextSlots("U2100", true);
        resistance->loadResistanceAnalysisData(pins("C4410"));
        resistance->pdfSearchTextSlots("C4410", true);
        PinTable *table = resistance->currentTable();
        // In the order of pins(), row 1 has the reference 120, row 2 has 450 and row 4 has 800.
        // The picture thus shows a reading close to its reference, one at twice its reference, and
        // an "OL" that is no number.
        table->item(1, PinTable::ValueColumn)->setText("118");
        table->item(2, PinTable::ValueColumn)->setText("900");
        table->item(4, PinTable::ValueColumn)->setText("OL");
        ASSERT_TRUE(showAndWait(resistancePane.get()));
        screenshot(theme + "resistance-page", resistancePane.get());
        // However narrow the function area, the meter reads whole in its box.
        auto *meterBox = resistance->findChild<QComboBox *>("deviceComboBox");
        // The meter is added and made current before the page is narrowed, so that its long name
        // is the text the least width is tried with.
        meterBox->addItem("PELLAN(ttyPELLAN)");
        meterBox->setCurrentIndex(meterBox->count() - 1);
        ASSERT_TRUE(narrowToLeastWidth(resistancePane.get()));
        // An empty tool tip is taken as the sign that the box cuts nothing off its text.
        EXPECT_TRUE(meterBox->toolTip().isEmpty()) << "cuts " << meterBox->currentText().toStdString();

        auto *signal = new FunAreaSignalDetectPage;
        std::unique_ptr<QWidget> signalPane(onPane(signal, dark));
        signal->setIndex(drawing);
        signal->showHandle(true);
        signal->rawDataTableWidgetSet("12", "A5", "03", 3);
        ASSERT_TRUE(showAndWait(signalPane.get()));
        // Four rows, as many as the record's point text has parts ended by "~": U3001-3, U3002-5,
        // U3003-0 and U3004-7.
        ASSERT_EQ(signal->resultTable()->rowCount(), 4);
        screenshot(theme + "signal-page", signalPane.get());
        // However narrow the function area, the device, the bus and its source read whole in their boxes.
        signal->combo("deviceComboBox")->addItem("HALBERN(ttyHALBERN)");
        GradBgComboBox *sources = signal->combo("signalComboBox");
        sources->addItem("Contributor"); // as the English program names the contributors' buses
        ASSERT_TRUE(narrowToLeastWidth(signalPane.get()));
        for (const char *name : {"deviceComboBox", "signalDataComboBox"}) {
            const GradBgComboBox *box = signal->combo(name);
            // A box without text would have no tool tip either and would pass the next check for
            // nothing, so the text is checked first.
            EXPECT_FALSE(box->currentText().isEmpty()) << name;
            EXPECT_TRUE(box->toolTip().isEmpty()) << name << " cuts " << box->currentText().toStdString();
        }
        // Chosen after the narrowing, so this name has to fit the width the page already has.
        sources->setCurrentIndex(sources->count() - 1);
        EXPECT_TRUE(sources->toolTip().isEmpty()) << "cuts " << sources->currentText().toStdString();

        ProjectionScreen screen(nullptr, 0);
        screen.showValue("screen_r", "0.125");
        ASSERT_TRUE(showAndWait(&screen));
        screenshot(theme + "projection-screen", &screen);
        screen.showValue("screen_v", "3.2999");
        screen.resize(640, 260);
        // Lets the event loop handle the resize and the repaint before the picture is taken.
        QTest::qWait(50);
        screenshot(theme + "projection-screen-voltage", &screen);

        // The ticks, inside the boxes' borders, read on the dialog's ground.
        const auto expectReadableTicks = [&theme](QWidget *dialog) {
            for (QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
                box->setChecked(true);
                // The option is filled by hand because the style needs it to say where the
                // indicator lies. The rectangle it returns is in the check box's own coordinates.
                QStyleOptionButton look;
                look.initFrom(box);
                look.state |= QStyle::State_On;
                const QRect mark = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &look, box);
                QTest::qWait(20);
                // The mark is moved into the dialog's coordinates and cut by two pixels on each
                // side, so that the border's contrast is not taken for the tick's: a mark of 16 by
                // 16 pixels would leave 12 by 12.
                EXPECT_GE(shownContrastIn(
                              dialog, QRect(box->mapTo(dialog, mark.topLeft()), mark.size()).adjusted(2, 2, -2, -2)),
                    4.5)
                    << theme.toStdString() << box->objectName().toStdString();
            }
        };
        ScreenSetDlg settings(nullptr, "自定义标题");
        settings.setOnTopChecked(true);
        ASSERT_TRUE(showAndWait(&settings));
        screenshot(theme + "projection-settings", &settings);
        expectReadableTicks(&settings);

        ResistanceSettingDialog options;
        ASSERT_TRUE(showAndWait(&options));
        screenshot(theme + "resistance-settings", &options);
        expectReadableTicks(&options);
    }
}

namespace {

// The parameter is the language: true loads the English translation, false leaves the program's
// own Chinese texts.
class MeasurePagesGeometry : public DisplayTest, public ::testing::WithParamInterface<bool>
{ };

} // namespace

// In either language, a page's device box filling, its instrument connecting and disconnecting move none of its
// buttons and boxes and widen the page by nothing.
TEST_P(MeasurePagesGeometry, ConnectingAndDisconnectingMoveNothing)
{
    // Made before the page, so that the page's texts are already looked up in English as it is
    // built. Being declared first it is also destroyed last, after the pane and the page.
    std::unique_ptr<SourceTranslation> english;
    if (GetParam())
        english = std::make_unique<SourceTranslation>(QStringList {QStringLiteral("pages/measure")});
    // The names the simulated instruments show when the program is tried by hand.
    const QTemporaryDir folder;
    TextInstrument::Settings meterSettings;
    meterSettings.model = "PELLAN";
    MeterInstrument meter(folder.filePath(QStringLiteral("ttyPELLAN")), meterSettings);
    PortList::write({{meter.serial().port().linkPath(), "KOLV_PELLAN_T1"}});
    const int drawing = addDrawing(QStringLiteral("model-geometry"));

    auto *resistance = new FunAreaResisPreviewPage;
    resistance->setIndex(drawing);
    const struct
    {
        const char *name;
        QWidget *page;
        // Looking up a button is a method of the page's class and not of QWidget, so each row
        // carries its own function for it. A further page needs just another row.
        std::function<QPushButton *(const char *)> button;
    } pages[] = {{"resistance", resistance, [resistance](const char *name) { return resistance->button(name); }}};
    for (const auto &[name, page, button] : pages) {
        SCOPED_TRACE(name);
        std::unique_ptr<QWidget> pane(onPane(page, g_darkTheme));
        ASSERT_TRUE(showAndWait(pane.get()));
        settledPlaces(pane.get());
        ASSERT_TRUE(narrowToLeastWidth(pane.get()));
        // The places are taken at the least width and before the search fills the box, where a
        // text that needs more room would push its neighbours. All three comparisons use this same
        // map, so small shifts from step to step can't go unseen.
        const QMap<QString, QRect> before = settledPlaces(pane.get());
        QPushButton *connect = button("connectBtn");
        // The button's text tells the state in either language: it differs from this one while
        // connected and returns to it afterwards.
        const QString connectText = connect->text();
        button("refreshBtn")->click();
        EXPECT_EQ(movedControls(before, settledPlaces(pane.get())), "") << "as the box filled";
        connect->click();
        // An assertion and not an expectation, because without a connection the next click would
        // not be a disconnect.
        ASSERT_TRUE(QTest::qWaitFor([&] { return connect->text() != connectText; }, 10000));
        EXPECT_EQ(movedControls(before, settledPlaces(pane.get())), "") << "once connected";
        connect->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return connect->text() == connectText; }, 10000));
        EXPECT_EQ(movedControls(before, settledPlaces(pane.get())), "") << "once disconnected";
    }
}

// Names the two runs after their language, so a failure reads "English" or "Chinese" in place of
// an index.
INSTANTIATE_TEST_SUITE_P(BothLanguages, MeasurePagesGeometry, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "English" : "Chinese"; });
