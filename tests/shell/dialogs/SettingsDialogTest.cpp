/*
 * Drives the settings dialog by its named widgets and checks what reaches the running globals, the
 * settings store and the open boards. A test sets the globals, builds the dialog from them, works
 * its controls and then applies or closes it. Whether boards were redrawn is seen by a mark: every
 * layer gets a pen colour that no scheme has, and a layer that lost it was refreshed. Questions
 * and colour choosers are modal, so their answers are queued in a ModalBoxAnswerer before the step
 * that opens them. Changed looks act at once, while language and theme wait for a restart.
 */
#include "support/ModalBoxAnswerer.h"
#include "support/TestEnvironment.h"

#include "shell/StartUp.h"
#include "shell/dialogs/SettingsDialog.h"
#include "shell/toolbar/HoveringToolBarNew.h"

#include "boardview/items/PCBLayer.h"
#include "boardview/scene/DrawScene.h"
#include "boardview/view/InteractiveView.h"
#include "core/ColorScheme.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/base/DataPath.h"
#include "core/base/Deployment.h"
#include "datafiles/DrawingInfo.h"
#include "sample/set/BoardGenerator.h"
#include "widgets/SplashScreen.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/labels/ColorLabel.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two boards open in their tabs, one of them current: the settings concern both.
struct OpenBoards
{
    OpenBoards()
    {
        QFile ini(Deployment::filePath());
        ini.open(QIODevice::WriteOnly);
        ini.write("[hosts]\naccounts=https://127.0.0.1:9\nbusiness=https://127.0.0.1:9\n");
        // The file is closed before the reload, so that its text is written out when Deployment
        // reads it; both hosts lead to a port on this machine.
        ini.close();
        Deployment::reload();
        CKolFunction::buildBoardFonts();
        g_viaDiameter = 20;
        // True here, so the click on closeGPU in the refused restart test unticks the box and
        // stores false.
        g_closeGPU = true;
        QDir().mkpath(dataFolder());
        for (const char *name : {"FIRST", "SECOND"}) {
            const SampleBoard::Board board = SampleBoard::generate({30}, QLatin1String(name));
            const QString file = QLatin1String(name) + QStringLiteral(".bin");
            EXPECT_TRUE(BoardFile::write(dataFolder() + u'/' + file, board.file));
            DrawingInfo entry;
            entry.nameKey = QLatin1String(name);
            entry.boardFileName = file;
            // The size before the push is the position the entry is about to get, and loadData is
            // given that position.
            entry.index = int(CKolFunction::nodeInfos.size());
            CKolFunction::nodeInfos.push_back(entry);
            auto view = std::make_unique<InteractiveView>();
            view->resize(600, 400);
            EXPECT_TRUE(view->loadData(entry.index, {}));
            views.push_back(std::move(view));
        }
        // The vector keeps the ownership; SECOND becomes the current board and FIRST stands for
        // the one in the hidden tab.
        g_currentBoardView = views.back().get();
    }

    // Gives every layer a look that no scheme has, so that a refresh shows in every view.
    void markLayers()
    {
        for (const auto &view : views) {
            for (PCBLayer *layer : view->drawScene()->layers())
                layer->setPen(QPen(Marker));
        }
    }

    // How many layers of each view still carry the mark.
    QList<int> markedLayers() const
    {
        // Gives one number per view: 0 where all layers were refreshed, the view's full layer
        // count where none was.
        QList<int> marked;
        for (const auto &view : views) {
            const QList<PCBLayer *> &layers = view->drawScene()->layers();
            marked << int(std::count_if(
                layers.begin(), layers.end(), [](PCBLayer *layer) { return layer->pen().color() == Marker; }));
        }
        return marked;
    }

    // The value that markedLayers must equal when nothing was refreshed.
    QList<int> layerCounts() const
    {
        QList<int> counts;
        for (const auto &view : views)
            counts << int(view->drawScene()->layers().size());
        return counts;
    }

    static constexpr QRgb Marker = 0xff123456;
    std::vector<std::unique_ptr<InteractiveView>> views;
};

class SettingsDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CKolFunction::buildColorElements();
        QSettings store;
        CKolFunction::readCustomColors(store);
        // Comes after the custom colours are read, since the custom scheme fills the layer colours
        // from them.
        CKolFunction::SetAllLayersColor();
        CKolFunction::loginInfo.language = 1;
        g_darkTheme = true;
        g_fixFloatToolBar = 0;
    }

    template<typename T> static T *find(QWidget *dialog, const char *name)
    {
        T *widget = dialog->findChild<T *>(QLatin1String(name));
        // EXPECT rather than ASSERT, because googletest allows ASSERT only in functions returning
        // void; the name in the message tells which widget was not found.
        EXPECT_TRUE(widget) << name;
        return widget;
    }

    static void apply(SettingsDialog &dialog) { find<QPushButton>(&dialog, "saveBtn")->click(); }

    static QStringList storedKeys()
    {
        QStringList keys = QSettings().allKeys();
        keys.sort();
        return keys;
    }

    // A click on the swatch, and the colour chosen in the chooser it opens.
    static void pickColor(ModalBoxAnswerer &boxes, ColorLabel *swatch, QColor color)
    {
        // Queued first: the chooser is modal, so sendEvent below returns only after it has been
        // closed.
        boxes.act([color](QWidget *box) {
            auto *chooser = qobject_cast<QColorDialog *>(box);
            ASSERT_TRUE(chooser);
            chooser->setCurrentColor(color);
            chooser->accept();
        });
        // The swatch answers to the release alone, so no press is sent; the button is already up,
        // hence NoButton for the held ones.
        QMouseEvent release(
            QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(swatch, &release);
    }

    // The colour scheme's list set to scheme, as the user chooses it.
    static void chooseScheme(SettingsDialog &dialog, int scheme)
    {
        // Choosing the scheme that is already current sends no signal and changes nothing.
        find<QComboBox>(&dialog, "colorSchemeComboBox")->setCurrentIndex(scheme);
    }
};

} // namespace

TEST_F(SettingsDialogTest, OpensOnTheRunningValues)
{
    // The third row covers the values in between: language 7 ticks neither button, and toolbar
    // setting 1 leaves its box unticked.
    const struct
    {
        int language;
        bool dark, partBackground, vias, copper, gpuOff;
        int fix;
    } cases[] = {{1, true, true, false, false, false, 0}, {0, false, false, true, true, true, 2},
        {7, true, true, false, true, false, 1}};
    for (const auto &c : cases) {
        CKolFunction::loginInfo.language = c.language;
        g_darkTheme = c.dark;
        g_partBgHighLight = c.partBackground;
        g_closeViaShow = c.vias;
        g_closeCopperPolygon = c.copper;
        g_closeGPU = c.gpuOff;
        g_fixFloatToolBar = c.fix;
        g_colorScheme = 2;
        SettingsDialog dialog;
        SCOPED_TRACE(c.language);
        EXPECT_EQ(find<QComboBox>(&dialog, "lanComboBox")->currentIndex(), c.language);
        EXPECT_EQ(find<QComboBox>(&dialog, "lanComboBox")->count(), 30);
        EXPECT_EQ(find<QRadioButton>(&dialog, "zhRadioBtn")->isChecked(), c.language == 1);
        EXPECT_EQ(find<QRadioButton>(&dialog, "enRadioBtn")->isChecked(), c.language == 0);
        EXPECT_EQ(find<QRadioButton>(&dialog, "darkColorRadioBtn")->isChecked(), c.dark);
        EXPECT_EQ(find<QRadioButton>(&dialog, "lightColorRadioBtn")->isChecked(), !c.dark);
        EXPECT_EQ(find<QRadioButton>(&dialog, "bgHighLight")->isChecked(), c.partBackground);
        EXPECT_EQ(find<QRadioButton>(&dialog, "borderHighLight")->isChecked(), !c.partBackground);
        // Only 2 ticks the box; 0 and 1 both leave it empty.
        EXPECT_EQ(find<QCheckBox>(&dialog, "fixFloatToolBar")->isChecked(), c.fix == 2);
        EXPECT_EQ(find<QCheckBox>(&dialog, "viasSetting")->isChecked(), c.vias);
        EXPECT_EQ(find<QCheckBox>(&dialog, "closeCopperClad")->isChecked(), c.copper);
        EXPECT_EQ(find<QCheckBox>(&dialog, "closeGPU")->isChecked(), c.gpuOff);
        EXPECT_EQ(find<QCheckBox>(&dialog, "closeGPU")->text(), QStringLiteral("关闭显卡加速"));
        EXPECT_EQ(find<QComboBox>(&dialog, "colorSchemeComboBox")->currentIndex(), 2);
        // The swatches show scheme 2 and open no chooser; the names follow the slot order.
        auto *swatch = find<ColorLabel>(&dialog, "colorVal2");
        QColor outline;
        // Slot numbers and element numbers differ: swatch 2 shows element 5, the number under
        // which g_layerColors holds the board outline.
        CKolFunction::getDefaultElementColor(outline, 2, 5, 1);
        EXPECT_EQ(swatch->color(), outline);
        EXPECT_EQ(find<QLabel>(&dialog, "colorLabel2")->text(), QStringLiteral("板框"));
        EXPECT_EQ(find<QLabel>(&dialog, "colorLabel48")->text(), QStringLiteral("第十三层"));
    }
}

TEST_F(SettingsDialogTest, AStoredSchemeBeyondTheListReadsBackAsTheNearestSchemeAndStaysAsStored)
{
    const struct
    {
        // Values are held to the range 0 to 3: 7 and 4 become 3, -1 and -20 become 0, and 2 stays.
        int stored, read;
    } cases[] = {{7, 3}, {4, 3}, {-1, 0}, {-20, 0}, {2, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        QSettings().clear();
        QSettings().setValue(QStringLiteral("colorScheme"), c.stored);
        {
            // The splash screen is deleted and both pointers are cleared inside the block, so that
            // the next round starts without objects of this one.
            QWidget mainWindow;
            CKolFunction::initGlobalData(&mainWindow);
            delete g_splashScreen;
            g_splashScreen = nullptr;
            g_hoveringToolBar = nullptr;
        }
        EXPECT_EQ(g_colorScheme, c.read);
        // Set again, since initGlobalData may have replaced what SetUp chose.
        g_darkTheme = true;
        CKolFunction::loginInfo.language = 1;
        SettingsDialog dialog;
        EXPECT_EQ(find<QComboBox>(&dialog, "colorSchemeComboBox")->currentIndex(), c.read);
        // The dialog writes the scheme only when the choice differs from the running one. With 7
        // stored and 3 running, an untouched list stays at 3, and so the stored 7 survives.
        apply(dialog);
        EXPECT_EQ(QSettings().value(QStringLiteral("colorScheme")).toInt(), c.stored);
        EXPECT_EQ(g_colorScheme, c.read);
    }
    QSettings().clear();
}

TEST_F(SettingsDialogTest, LanguageListAndItsTwoButtonsFollowEachOther)
{
    SettingsDialog dialog;
    auto *list = find<QComboBox>(&dialog, "lanComboBox");
    auto *chinese = find<QRadioButton>(&dialog, "zhRadioBtn");
    auto *english = find<QRadioButton>(&dialog, "enRadioBtn");
    const struct
    {
        int index;
        bool chinese, english;
    } cases[] = {{0, false, true}, {1, true, false}, {2, false, false}, {29, false, false}, {1, true, false}};
    for (const auto &c : cases) {
        list->setCurrentIndex(c.index);
        EXPECT_EQ(chinese->isChecked(), c.chinese) << c.index;
        EXPECT_EQ(english->isChecked(), c.english) << c.index;
    }
    english->click();
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_FALSE(chinese->isChecked());
    chinese->click();
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_FALSE(english->isChecked());
    // Unticking a button leaves the list where it was.
    chinese->click();
    // The second click can untick the button only because the two are not auto-exclusive: Qt keeps
    // the checked button of an exclusive group checked.
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_FALSE(chinese->isChecked());
}

TEST_F(SettingsDialogTest, TabsShowTheirPages)
{
    SettingsDialog dialog;
    auto *pages = find<QStackedWidget>(&dialog, "settingsStackedWidget");
    EXPECT_EQ(pages->currentIndex(), 0);
    const char *tabs[] = {"commonSettingsBtn", "themeSettingsBtn", "middleFrameSettingsBtn"};
    // Page 0 is open at the start, so the walk begins at 2 and every click leads to another page.
    for (int i : {2, 1, 0, 2}) {
        find<QPushButton>(&dialog, tabs[i])->click();
        EXPECT_EQ(pages->currentIndex(), i);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(find<QPushButton>(&dialog, tabs[j])->isChecked(), i == j);
    }
}

TEST_F(SettingsDialogTest, ApplyingNothingNewRewritesThreeKeysAndRefreshesNothing)
{
    OpenBoards boards;
    boards.markLayers();
    ModalBoxAnswerer boxes; // a restart question would find no answer and fail the test
    SettingsDialog dialog;
    QSignalSpy placed(&dialog, &SettingsDialog::floatToolBarPlacementChanged);
    apply(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(storedKeys(), (QStringList {"closeGPUFlag", "fixFloatToolBar", "partBgHighLight"}));
    QSettings store;
    // The toolbar setting is 0 in SetUp, and applying an unticked box turns it into 1, so this
    // value changes although nothing was clicked.
    EXPECT_EQ(store.value("fixFloatToolBar"), 1);
    EXPECT_EQ(g_fixFloatToolBar, 1);
    EXPECT_EQ(placed.size(), 1);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(boards.markedLayers(), boards.layerCounts());
}

TEST_F(SettingsDialogTest, ChangedLooksTakeEffectAtOnceOnEveryOpenBoard)
{
    OpenBoards boards;
    // A board without layers would report 0 marked layers whether refreshed or not, and the checks
    // below would tell nothing.
    ASSERT_FALSE(boards.layerCounts().contains(0));
    const struct
    {
        const char *control;
        const char *key;
    } cases[]
        = {{"viasSetting", "closeViaShowFlag"}, {"closeCopperClad", "closeCopperPolygon"}, {nullptr, "colorScheme"}};
    // Running values carry over from round to round, each dialog starting from what the last one
    // applied, so after the loop all three changes hold.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        boards.markLayers();
        ModalBoxAnswerer boxes;
        SettingsDialog dialog;
        if (c.control)
            find<QCheckBox>(&dialog, c.control)->click();
        else
            chooseScheme(dialog, 1);
        apply(dialog);
        EXPECT_TRUE(boxes.boxes().isEmpty());
        // Scheme 1 reads as true, so the same check serves the two flags and the scheme.
        EXPECT_TRUE(QSettings().value(c.key).toBool());
        // The board in the hidden tab as well as the current one.
        EXPECT_EQ(boards.markedLayers(), QList<int>(2, 0));
    }
    EXPECT_TRUE(g_closeViaShow);
    EXPECT_TRUE(g_closeCopperPolygon);
    EXPECT_EQ(g_colorScheme, 1);
    EXPECT_EQ(g_layerColors[5], QColor(0, 102, 0)); // the board outline of scheme 1
}

TEST_F(SettingsDialogTest, CustomColoursAreStoredOnEveryApplyInSlotOrder)
{
    OpenBoards boards;
    // Set without the dialog, so the scheme counts as unchanged and its key must stay absent, as
    // the last check of the loop expects.
    g_colorScheme = CustomColorScheme;
    g_customColors[0] = QColor(1, 2, 3);
    const QColor lastLayer = g_customColors[47];
    const QColor picked(200, 100, 50);
    // Round 0 applies without touching a colour and must still store and refresh; round 1 changes
    // the last slot.
    for (int round = 0; round < 2; ++round) {
        boards.markLayers();
        ModalBoxAnswerer boxes;
        SettingsDialog dialog;
        auto *background = find<ColorLabel>(&dialog, "colorVal1");
        EXPECT_EQ(background->color(), QColor(1, 2, 3));
        if (round == 1)
            pickColor(boxes, find<ColorLabel>(&dialog, "colorVal48"), picked);
        apply(dialog);
        const QByteArray stored = QSettings().value("selfColors").toByteArray();
        // 48 slots of four bytes each, 48 * 4 = 192, written as red, green, blue and a zero byte.
        ASSERT_EQ(stored.size(), 192);
        // The explicit length keeps the closing zero byte; without it the array would end after
        // three bytes.
        EXPECT_EQ(stored.left(4), QByteArray("\x01\x02\x03\x00", 4));
        const QColor last = round == 1 ? picked : lastLayer;
        EXPECT_EQ(stored.right(4), CKolFunction::encodeCustomColors({last}));
        EXPECT_EQ(g_layerColors[1], QColor(1, 2, 3)); // slot 1 is the background
        EXPECT_EQ(boards.markedLayers(), QList<int>(2, 0)) << round;
        EXPECT_FALSE(QSettings().contains("colorScheme")); // the scheme itself did not change
    }
    EXPECT_EQ(g_customColors[47], picked);
    EXPECT_EQ(g_layerColors[52], picked); // slot 48 is the thirteenth layer
}

TEST_F(SettingsDialogTest, ColoursPickedAreLostWithoutApply)
{
    g_colorScheme = CustomColorScheme;
    const QColor stored = g_customColors[0];
    // The first round cancels; the second drops the pick by switching to scheme 0 and back, and
    // then applies.
    for (const bool otherSchemeFirst : {false, true}) {
        ModalBoxAnswerer boxes;
        SettingsDialog dialog;
        auto *swatch = find<ColorLabel>(&dialog, "colorVal1");
        pickColor(boxes, swatch, QColor(9, 9, 9));
        EXPECT_EQ(swatch->color(), QColor(9, 9, 9));
        if (otherSchemeFirst) {
            // The list has to leave the custom scheme first, as choosing it while current would
            // not load the stored colours again.
            chooseScheme(dialog, 0);
            chooseScheme(dialog, CustomColorScheme);
            EXPECT_EQ(swatch->color(), stored);
            apply(dialog);
        } else {
            find<QPushButton>(&dialog, "cancelBtn")->click();
            EXPECT_EQ(dialog.result(), QDialog::Rejected);
        }
        EXPECT_EQ(g_customColors[0], stored) << otherSchemeFirst;
    }
    // Only the apply after the scheme round trip wrote anything.
    EXPECT_EQ(CKolFunction::decodeCustomColors(QSettings().value("selfColors").toByteArray())->first(), stored);
}

TEST_F(SettingsDialogTest, ClosingWritesNothing)
{
    for (const char *way : {"cancelBtn", "closeButton"}) {
        SettingsDialog dialog;
        find<QCheckBox>(&dialog, "viasSetting")->click();
        find<QRadioButton>(&dialog, "lightColorRadioBtn")->click();
        chooseScheme(dialog, 2);
        find<QPushButton>(&dialog, way)->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << way;
        // Not even the three keys that an apply without changes rewrites are there.
        EXPECT_TRUE(storedKeys().isEmpty()) << way;
        EXPECT_FALSE(g_closeViaShow);
        EXPECT_EQ(g_colorScheme, 0);
    }
}

TEST_F(SettingsDialogTest, RefusedRestartKeepsTheChoiceForTheNextStart)
{
    OpenBoards boards;
    const struct
    {
        const char *control;
        const char *key;
        QVariant stored;
    } cases[]
        = {{"enRadioBtn", "lanNo", 0}, {"lightColorRadioBtn", "darkColor", false}, {"closeGPU", "closeGPUFlag", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        // Only the store is emptied. The running values stay, so the vias click flips its flag
        // again in each round and gives a refresh every time.
        QSettings().clear();
        boards.markLayers();
        ModalBoxAnswerer boxes;
        boxes.reject();
        SettingsDialog dialog;
        find<QAbstractButton>(&dialog, c.control)->click();
        // A look that changed beside it is still shown at once, since no restart comes.
        find<QCheckBox>(&dialog, "viasSetting")->click();
        apply(dialog);
        // One question per round: language and theme keep their running values after a refusal, so
        // a later round sees only its own change.
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_TRUE(boxes.boxes().first().texts.contains(QStringLiteral("是否立即重启")));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(QSettings().value(c.key), c.stored);
        EXPECT_EQ(boards.markedLayers(), QList<int>(2, 0));
    }
    // Language and theme stay as they run; the dialog opened again shows them, not the stored ones.
    EXPECT_EQ(CKolFunction::loginInfo.language, 1);
    EXPECT_TRUE(g_darkTheme);
    SettingsDialog again;
    EXPECT_EQ(find<QComboBox>(&again, "lanComboBox")->currentIndex(), 1);
    EXPECT_TRUE(find<QRadioButton>(&again, "darkColorRadioBtn")->isChecked());
    // The graphics setting is taken at once: it acts on the boards opened from now on.
    EXPECT_FALSE(g_closeGPU);
    EXPECT_FALSE(find<QCheckBox>(&again, "closeGPU")->isChecked());
}

TEST_F(SettingsDialogTest, ConfirmedRestartEndsTheEventLoopForARestartWithoutRefreshing)
{
    OpenBoards boards;
    boards.markLayers();
    ModalBoxAnswerer boxes;
    boxes.accept();
    SettingsDialog dialog;
    find<QComboBox>(&dialog, "lanComboBox")->setCurrentIndex(7);
    // A new scheme would refresh the boards by itself; the restart makes that needless, and the
    // marks checked at the end must all be left.
    chooseScheme(dialog, 2);
    // Runs inside exec: an exit called before the event loop has started would have no effect.
    QTimer::singleShot(0, &dialog, [&dialog] { apply(dialog); });
    // Should Apply not end the loop, the test fails rather than waits.
    QTimer::singleShot(60000, [] { QCoreApplication::exit(-1); });
    EXPECT_EQ(QCoreApplication::exec(), SettingsDialog::RestartExitCode);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(QSettings().value("lanNo"), 7);
    EXPECT_EQ(QSettings().value("colorScheme"), 2);
    EXPECT_EQ(boards.markedLayers(), boards.layerCounts());
}
