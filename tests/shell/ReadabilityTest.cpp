// What the main window shows reads against what it stands on, in both themes: the pictures are measured, not the
// style sheets.
#include "ShellFixture.h"
#include "instruments/livepages/HotAirRecord.h"
#include "instruments/livepages/SupplyFixture.h"
#include "support/Contrast.h"
#include "support/Eventually.h"
#include "support/ModalBoxAnswerer.h"

#include "boardview/pages/PcbPage.h"
#include "core/AppIdentity.h"
#include "core/Preferences.h"
#include "core/WindowState.h"
#include "datafiles/DrawingInfo.h"
#include "instruments/livepages/BRISKELSpecHeatingPage1.h"
#include "instruments/livepages/FittedLabel.h"
#include "instruments/livepages/PointerWidget.h"
#include "instruments/livepages/TARVOSKSpecPages.h"
#include "pages/bootdetect/CustomPlotEx.h"
#include "pages/chiptest/FunAreaCDPage.h"
#include "pages/measure/PinRating.h"
#include "pages/measure/PinTable.h"
#include "pages/measure/ProjectionScreen.h"
#include "platform/AppFolder.h"
#include "server/updates/DataFileCheck.h"
#include "shell/FunAreaPage.h"
#include "shell/MainWidget.h"
#include "shell/TopForm.h"
#include "widgets/FunArea.h"
#include "widgets/ScrollArea.h"
#include "widgets/Theme.h"
#include "widgets/buttons/MenuItem.h"
#include "widgets/buttons/PushButton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSettings>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTreeWidget>

#include <qcustomplot.h>

#include <cmath>
#include <functional>

namespace {

class Readability : public ShellFixture, public ::testing::WithParamInterface<bool>
{
protected:
    // The start-up reads the theme from the settings of a program that has run before.
    void SetUp() override
    {
        ShellFixture::SetUp();
        QSettings store;
        store.setValue(QStringLiteral("klvdrawingVer"), g_appVer);
        store.setValue(QStringLiteral("darkColor"), GetParam());
    }
    void TearDown() override
    {
        ShellFixture::TearDown();
        QSettings().remove(QStringLiteral("darkColor"));
        g_darkTheme = false;
    }
    void makeWindow()
    {
        ShellFixture::makeWindow();
        ASSERT_EQ(g_darkTheme, GetParam());
    }
    static void settle()
    {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    // The named label of the current tab's function page, once its button has shown it; null unless it is shown.
    QLabel *shownFunctionPageLabel(int button, const QString &name)
    {
        FunAreaPage *functions = window->funAreaPage(window->currentTab());
        if (!functions)
            return nullptr;
        if (!functions->button(button)->isChecked())
            functions->button(button)->click();
        settle();
        auto *label = functions->findChild<QLabel *>(name);
        return label && label->isVisible() ? label : nullptr;
    }
};

} // namespace

TEST_P(Readability, TheFailedBoardTabsTextReads)
{
    makeWindow();
    window->resize(1600, 900);
    window->show();
    const int damaged = drawingNumber(FirstBoard);
    QString message;
    ASSERT_TRUE(CKolFunction::checkPCBdata(damaged, message));
    QFile file(
        QStringLiteral("%1/%2/%3")
            .arg(Platform::applicationFolder(), g_dataFolder, CKolFunction::nodeInfos[size_t(damaged)].boardFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray("not zlib data at all ").repeated(20));
    file.close();
    ModalBoxAnswerer answerer;
    answerer.accept();
    window->doTreeItemDoubleClicked(damaged, QString());
    settle();
    auto *label = window->leftPage(1)->findChild<QLabel *>(QStringLiteral("failureLabel"));
    ASSERT_TRUE(label);
    EXPECT_GE(shownContrast(window.get(), label), 4.5);
}

// The vehicle edition's battery page writes its note in an orange that reads on the personal centre's page.
TEST_P(Readability, TheBatteryPagesNoteReads)
{
    useVehicleEdition();
    makeWindow();
    window->resize(1600, 900);
    window->show();
    settle();
    auto *tab = window->findChild<QPushButton *>(QStringLiteral("tslBatteryBtn"));
    ASSERT_TRUE(tab);
    tab->click();
    settle();
    auto *note = window->findChild<QLabel *>(QStringLiteral("MemoLabel"));
    ASSERT_TRUE(note);
    ASSERT_TRUE(note->isVisible());
    // The note lies at the foot of the form's scroll area: it is measured once the area has laid it out in sight.
    ASSERT_EVENTUALLY(note->visibleRegion().boundingRect() == note->rect());
    EXPECT_GE(shownContrast(window.get(), note), 4.5);
}

TEST_P(Readability, TheLayerButtonsAndTheCheckedTopBarItemsRead)
{
    makeWindow();
    window->resize(1600, 900);
    window->show();
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
    settle();
    auto *board = qobject_cast<PcbPage *>(window->leftPage(1));
    ASSERT_TRUE(board);
    QWidget *row = board->findChild<QWidget *>(QStringLiteral("pcbBtnGroup"));
    ASSERT_TRUE(row);
    const QList<QPushButton *> buttons = row->findChildren<QPushButton *>();
    ASSERT_FALSE(buttons.isEmpty());
    auto *area = board->findChild<QScrollArea *>(QStringLiteral("pcbBtnGroupScrollArea"));
    ASSERT_TRUE(area);
    // As the board opens, then each switched once and back; each is first scrolled into sight, so that its own
    // picture is measured. Layer 7, dark red on magenta once, is among them in both states.
    QSet<bool> layer7States;
    for (int pass = 0; pass < 3; ++pass) {
        for (QPushButton *button : buttons) {
            if (!button->isVisible() || button->text().isEmpty())
                continue;
            area->ensureWidgetVisible(button, 0, 0);
            if (pass > 0)
                button->click();
            settle();
            ASSERT_TRUE(
                area->viewport()->rect().contains(QRect(button->mapTo(area->viewport(), QPoint()), button->size())))
                << button->text().toStdString();
            EXPECT_GE(shownContrast(window.get(), button), 4.5)
                << button->text().toStdString() << (button->isChecked() ? " checked" : " plain") << " pass " << pass;
            if (button->objectName() == QLatin1String("mid7Btn"))
                layer7States.insert(button->isChecked());
        }
    }
    EXPECT_EQ(layer7States.size(), 2);
    for (const char *name : {"contentsMenuItem", "labelMenultem"}) {
        MenuItem *item = window->topForm()->menuItem(QLatin1String(name));
        ASSERT_TRUE(item);
        if (!item->isChecked())
            item->click();
        settle();
        EXPECT_GE(shownContrast(window.get(), item), 4.5) << name;
    }
}

TEST_P(Readability, TheCatalogueButtonsAndThePersonalCentresTabsRead)
{
    makeWindow();
    window->resize(1600, 900);
    window->show();
    settle();
    for (const char *name : {"resetContentsBtn", "contentsQueryExplainBtn"}) {
        auto *button = window->findChild<QPushButton *>(QLatin1String(name));
        ASSERT_TRUE(button) << name;
        EXPECT_GE(shownContrast(window.get(), button), 4.5) << name;
    }
    auto *bar = window->findChild<QWidget *>(QStringLiteral("tabBar"));
    ASSERT_TRUE(bar);
    int measured = 0;
    for (QPushButton *tab : bar->findChildren<QPushButton *>()) {
        if (!tab->isVisible())
            continue;
        ++measured;
        EXPECT_GE(shownContrast(window.get(), tab), 4.5)
            << tab->objectName().toStdString() << (tab->isChecked() ? " checked" : " plain");
    }
    EXPECT_GT(measured, 1);
}

// An empty check box is seen by its frame alone.
TEST_P(Readability, AnEmptyCheckBoxsFrameReads)
{
    makeWindow();
    window->resize(1600, 900);
    window->show();
    settle();
    // Where no page gives its boxes a look of their own, as beside a board's connected parts.
    auto *page = window->findChild<QWidget *>(QStringLiteral("bodyLeftWidget"));
    ASSERT_TRUE(page);
    auto *box = new QCheckBox(QStringLiteral("Fly lines"), page);
    box->move(20, page->height() - 40);
    box->show();
    settle();
    QStyleOptionButton look;
    look.initFrom(box);
    const QRect mark = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &look, box);
    EXPECT_GE(shownContrastIn(window.get(), QRect(box->mapTo(window.get(), mark.topLeft()), mark.size())), 4.5);
    // And on the darker layer bar beside a board.
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
    settle();
    auto *board = qobject_cast<PcbPage *>(window->leftPage(1));
    ASSERT_TRUE(board);
    int measured = 0;
    for (QCheckBox *layerBox : board->findChildren<QCheckBox *>()) {
        if (!layerBox->isVisible() || layerBox->isChecked())
            continue;
        ++measured;
        QStyleOptionButton plain;
        plain.initFrom(layerBox);
        const QRect frame = layerBox->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &plain, layerBox);
        EXPECT_GE(
            shownContrastIn(window.get(), QRect(layerBox->mapTo(window.get(), frame.topLeft()), frame.size())), 4.5)
            << layerBox->text().toStdString();
    }
    EXPECT_GT(measured, 0);
}

TEST_P(Readability, TheChosenCatalogueItemReads)
{
    makeWindow();
    window->resize(1600, 900);
    window->show();
    settle();
    auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("contentsTreeWidget"));
    ASSERT_TRUE(tree);
    ASSERT_GT(tree->topLevelItemCount(), 0);
    QTreeWidgetItem *chosen = tree->topLevelItem(0);
    tree->setCurrentItem(chosen);
    settle();
    const QRect row = tree->visualItemRect(chosen);
    ASSERT_FALSE(row.isEmpty());
    EXPECT_GE(
        shownContrastIn(window.get(), QRect(tree->viewport()->mapTo(window.get(), row.topLeft()), row.size())), 4.5);
}

// A schematic that does not open says so on the schematic page, in a text that reads on the function area.
TEST_P(Readability, TheFailedSchematicPagesTextReads)
{
    g_funAreaShowMode = 1;
    makeWindow();
    window->resize(1600, 900);
    window->show();
    const int board = drawingNumber(FirstBoard);
    QString message;
    ASSERT_TRUE(CKolFunction::checkPCBdata(board, message));
    QFile file(QStringLiteral("%1/%2/%3.jmpf")
                   .arg(Platform::applicationFolder(), g_dataFolder,
                       CKolFunction::nodeInfos[size_t(board)].secondDocumentName));
    ASSERT_TRUE(file.exists());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray("not a schematic ").repeated(20));
    file.close();
    window->doTreeItemDoubleClicked(board, QString());
    settle();
    QLabel *label = shownFunctionPageLabel(FunSchematic, QStringLiteral("failureLabel"));
    ASSERT_TRUE(label);
    EXPECT_GE(shownContrast(window.get(), label), 4.5);
    g_funAreaShowMode = 0;
}

// A function page beside the board stands on the theme's panel, not on the palette's grey: its texts read.
TEST_P(Readability, TheFunctionPageBesideTheBoardReads)
{
    g_funAreaShowMode = 1;
    makeWindow();
    window->resize(1600, 900);
    window->show();
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
    settle();
    QLabel *label = shownFunctionPageLabel(FunFaultLocation, QStringLiteral("faultTypeLabel"));
    ASSERT_TRUE(label);
    EXPECT_GE(shownContrast(window.get(), label), 4.5);
    g_funAreaShowMode = 0;
}

TEST_P(Readability, TheTopBarsSearchControlsRead)
{
    makeWindow();
    window->resize(1600, 900);
    window->show();
    settle();
    // The kind of search, the search button's caption and glass, the list's arrow: the accent on the top bar.
    for (const char *name : {"searchClasscifyComboBox", "searchBtn", "showOrHideSearchListBtn"}) {
        auto *control = window->topForm()->findChild<QWidget *>(QLatin1String(name));
        ASSERT_TRUE(control) << name;
        ASSERT_TRUE(control->isVisible()) << name;
        EXPECT_GE(shownContrast(window.get(), control), 4.5) << name;
    }
    // Its list: the chosen entry in the accent on the list's own ground.
    auto *kinds = window->topForm()->findChild<QComboBox *>(QStringLiteral("searchClasscifyComboBox"));
    ASSERT_TRUE(kinds);
    kinds->setCurrentIndex(1);
    kinds->showPopup();
    QAbstractItemView *list = kinds->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QRect chosen = list->visualRect(list->model()->index(1, 0));
    EXPECT_GE(shownContrastIn(
                  list->window(), QRect(list->viewport()->mapTo(list->window(), chosen.topLeft()), chosen.size())),
        4.5);
    kinds->hidePopup();
}

// The pictures of buttons that carry white marks and captions, the same in both themes: the floating tool bar's
// segments, the AI buttons of the crash analysis and boot-up pages, the shops' buy button, the log-in button and the
// personal centre's tiles and selectors. White against the lightest of each one's fill, taken from a column clear of
// its marks and of its rim, over the rows where a caption stands.
TEST_P(Readability, TheButtonPicturesWhiteMarksAndCaptionsReadOnTheirFills)
{
    const struct
    {
        const char *picture;
        int column;
        int top = 2;
        int bottom = 2; // rows left out at the foot
    } buttons[] = {{"body_widget/left_rotate_icon_new_new.png", 55}, {"body_widget/right_rotate_icon_new_new.png", 55},
        {"body_widget/real_icon_new_new.png", 60}, {"body_widget/left_full_icon_new_new.png", 55},
        {"body_widget/right_full_icon_new_new.png", 55}, {"body_widget/ai_icon_new.png", 60},
        {"body_widget/ai1_btn_icon.png", 50}, {"body_widget/ai2_btn_icon.png", 50}, {"dialog/go_buy_icon.png", 60},
        // The log-in caption stands across the middle of its button, under the lower part of the gloss.
        {"body_widget/login_btn_icon.png", 92, 18, 18}, {"body_widget/login_btn_icon_light.png", 92, 18, 18},
        {"body_widget/login_car_btn_icon.png", 92, 18, 18}, {"body_widget/login_car_btn_icon_light.png", 92, 18, 18},
        {"body_widget/register_btn_bg_icon_light.png", 93}, {"body_widget/modify_username_btn_bg_icon_light.png", 93},
        {"body_widget/tech_support_btn_bg_icon_light.png", 93},
        {"body_widget/modify_password_btn_bg_icon_light.png", 93},
        {"body_widget/anti_counterfeiting_btn_bg_icon_light.png", 93}, {"body_widget/Lan_select_bg_icon_light.png", 92},
        {"body_widget/server_select_bg_icon_light.png", 93}};
    for (const auto &button : buttons) {
        const QImage picture = QImage(QStringLiteral(":/imgs/") + QLatin1String(button.picture));
        ASSERT_FALSE(picture.isNull()) << button.picture;
        double least = 21;
        for (int y = button.top; y < picture.height() - button.bottom; ++y)
            least = std::min(least, contrastRatio(Qt::white, picture.pixelColor(button.column, y)));
        EXPECT_GE(least, 4.5) << button.picture;
    }
    // Under the pointer the captions of the log-in button, the tiles and the selectors turn to the cyan, as light as it
    // must be to read on each one's fill, in both themes.
    for (const char *button : {"login_btn_icon", "login_car_btn_icon", "register_btn_bg_icon",
             "modify_username_btn_bg_icon", "tech_support_btn_bg_icon", "modify_password_btn_bg_icon",
             "anti_counterfeiting_btn_bg_icon", "Lan_select_bg_icon", "server_select_bg_icon"}) {
        for (const char *theme : {"", "_light"}) {
            const QString path
                = QStringLiteral(":/imgs/body_widget/%1%2.png").arg(QLatin1String(button), QLatin1String(theme));
            const QImage picture(path);
            ASSERT_FALSE(picture.isNull()) << qPrintable(path);
            const QColor caption = hoverCaption(path);
            // The caption's rows: the middle third of each button, the foot of the log-in button's gloss among them.
            double least = 21;
            for (int y = picture.height() / 3; y < picture.height() * 2 / 3; ++y)
                least = std::min(least, contrastRatio(caption, picture.pixelColor(picture.width() / 2, y)));
            EXPECT_GE(least, 4.5) << qPrintable(path) << " under the pointer, " << qPrintable(caption.name());
        }
    }
    // Thin marks drawn at the size they are shown at (the pictures' own), each pixel against the fill just beside it
    // in its row; a mark without a fill of its own is composed on the ground it stands on, and then measured against
    // one pixel of the picture beside it (no column: a translucent disc or ring lies beside it in some rows).
    const struct
    {
        const char *picture;
        QRect mark;
        int groundColumn;
        const char *ground = nullptr;
        QPoint groundPixel = QPoint(0, 0);
    } marks[]
        = {{"dialog/go_buy_icon.png", QRect(12, 5, 17, 17), 32}, {"dialog/go_buy_icon.png", QRect(108, 7, 13, 13), 104},
            // The floating tool bar's white marks on its blue and teal.
            {"body_widget/left_rotate_icon_new_new.png", QRect(28, 4, 17, 17), 55},
            {"body_widget/right_rotate_icon_new_new.png", QRect(28, 4, 17, 17), 55},
            {"body_widget/left_full_icon_new_new.png", QRect(28, 4, 17, 17), 55},
            {"body_widget/right_full_icon_new_new.png", QRect(28, 4, 17, 17), 55},
            {"body_widget/real_icon_new_new.png", QRect(5, 6, 14, 14), 21},
            {"body_widget/ai_icon_new.png", QRect(9, 6, 16, 16), 30},
            // The personal centre's tiles and selectors: cyan on dark grey, white on the light theme's blue.
            {"body_widget/register_btn_bg_icon_light.png", QRect(13, 14, 32, 32), 47},
            {"body_widget/modify_username_btn_bg_icon_light.png", QRect(13, 14, 32, 32), 47},
            {"body_widget/tech_support_btn_bg_icon_light.png", QRect(13, 14, 32, 32), 47},
            {"body_widget/modify_password_btn_bg_icon_light.png", QRect(13, 14, 32, 32), 47},
            {"body_widget/anti_counterfeiting_btn_bg_icon_light.png", QRect(13, 14, 32, 32), 47},
            {"body_widget/Lan_select_bg_icon_light.png", QRect(17, 15, 30, 30), 50},
            {"body_widget/Lan_select_bg_icon.png", QRect(155, 23, 14, 14), 152},
            {"body_widget/Lan_select_bg_icon_light.png", QRect(155, 23, 14, 14), 152},
            {"body_widget/server_select_bg_icon.png", QRect(11, 19, 24, 24), 38},
            {"body_widget/server_select_bg_icon_light.png", QRect(11, 19, 24, 24), 38},
            {"body_widget/server_select_bg_icon_light.png", QRect(161, 25, 13, 13), 158},
            // The logos' badges, and the picture viewer's arrows on their disc.
            {"top_form/app_logo_icon.png", QRect(29, 21, 34, 34), 65},
            {"top_form/app_logo_icon_light.png", QRect(29, 21, 34, 34), 65},
            {"top_form/CAR_logo_icon.png", QRect(13, 9, 32, 32), 47},
            {"top_form/CAR_logo_icon_light.png", QRect(13, 9, 32, 32), 47},
            {"body_widget/prev_img_icon.png", QRect(7, 7, 18, 18), -1, "#262a33", QPoint(5, 16)},
            {"body_widget/next_img_icon.png", QRect(7, 7, 18, 18), -1, "#1b1d23", QPoint(5, 16)},
            // A checked box's tick, dark on cyan, and the light pages' tick on the projection settings' body.
            {"dialog/checkbox_checked_icon.png", QRect(3, 3, 11, 11), 2},
            {"login_dialog/checkbox_icon_light.png", QRect(0, 0, 10, 10), -1, "#e8ebff"},
            // The window's own buttons, the bar's fold mark and the function area's collapse marks on their grounds.
            {"top_form/app_min_icon.png", QRect(0, 0, 20, 20), -1, "#222831"},
            {"top_form/app_min_icon_light.png", QRect(0, 0, 20, 20), -1, "#cce4ff"},
            {"top_form/app_max_icon_light.png", QRect(0, 0, 20, 20), -1, "#cce4ff"},
            {"top_form/app_max_icon2_light.png", QRect(0, 0, 20, 20), -1, "#cce4ff"},
            {"top_form/app_close_icon.png", QRect(0, 0, 20, 20), -1, "#222831"},
            {"top_form/more_icon_normal.png", QRect(0, 0, 24, 24), -1, "#222831"},
            {"top_form/more_icon_light.png", QRect(0, 0, 24, 24), -1, "#cce4ff"},
            {"fun_area_page/fun_area_btn_group_hide_icon_light.png", QRect(0, 0, 24, 24), -1, "#eef8ff"},
            {"fun_area_page/fun_area_btn_group_show_icon_light.png", QRect(0, 0, 24, 24), -1, "#eef8ff"},
            // The document pages' tool bar, on each theme's page.
            {"fun_area_page/prev_page_icon.png", QRect(0, 0, 17, 17), -1, "#23252c"},
            {"fun_area_page/prev_page_icon_light.png", QRect(0, 0, 17, 17), -1, "#eef8ff"},
            {"fun_area_page/zoom_in_icon_light.png", QRect(0, 0, 17, 17), -1, "#eef8ff"},
            {"fun_area_page/home_icon_light.png", QRect(0, 0, 17, 17), -1, "#eef8ff"},
            // The catalogue tree's folders and files on the light theme's column.
            {"contents_widget/folder_close_icon_light.png", QRect(0, 0, 16, 16), -1, "#eef8ff"},
            {"contents_widget/file_icon_light.png", QRect(0, 0, 16, 16), -1, "#eef8ff"},
            // The back link's white arrow on a dialog, the picture link's mark on each theme's feedback bar.
            {"register_dialog/goback_icon.png", QRect(0, 0, 11, 20), -1, "#262a33"},
            {"body_widget/fb_imgs_icon.png", QRect(0, 0, 15, 14), -1, "#3b3b41"},
            {"body_widget/fb_imgs_icon_light.png", QRect(0, 0, 15, 14), -1, "#cecece"},
            // The top bar's search: its magnifier and its list arrow on the light bar.
            {"top_form/searchbox_search_icon_light.png", QRect(0, 0, 12, 12), -1, "#cce4ff"},
            {"top_form/searchbox_dropdown_icon.png", QRect(0, 0, 12, 12), -1, "#cce4ff"},
            {"top_form/searchbox_dropdown_icon_hover_light.png", QRect(0, 0, 12, 12), -1, "#cce4ff"},
            // The light catalogue pane's frame on its pale ground, the close mark of a document's result panel and
            // the catalogue's branch marks under the pointer.
            {"contents_widget/left_top_border_icon_light.png", QRect(0, 0, 60, 40), -1, "#f4fbff", QPoint(30, 20)},
            {"contents_widget/right_bottom_border_icon_light.png", QRect(0, 0, 53, 39), -1, "#f4fbff", QPoint(20, 20)},
            {"login_dialog/close_black.png", QRect(0, 0, 24, 24), -1, "#eef8ff"},
            {"contents_widget/tree_close_icon_hover_light.png", QRect(0, 0, 12, 12), -1, "#eef8ff"},
            {"contents_widget/tree_open_icon_hover_light.png", QRect(0, 0, 12, 12), -1, "#eef8ff"},
            // The cursor that turns a shape, over a light picture.
            {":/icons/rotate.png", QRect(0, 0, 32, 32), -1, "#ffffff"},
            {":/icons/rotate.png", QRect(0, 0, 32, 32), -1, "#c9e0fb"}};
    for (const auto &mark : marks) {
        // A path of its own (from the root) or one under the pictures' folder.
        const QLatin1String name(mark.picture);
        QImage picture = QImage(name.startsWith(QLatin1Char(':')) ? QString(name) : QStringLiteral(":/imgs/") + name);
        ASSERT_FALSE(picture.isNull()) << mark.picture;
        if (mark.ground) {
            QImage composed(picture.size(), QImage::Format_RGB32);
            composed.fill(QColor(QLatin1String(mark.ground)));
            QPainter(&composed).drawImage(0, 0, picture);
            picture = composed;
        }
        const MarkReading shown = markReading(picture, mark.mark, [&](int y) {
            return mark.groundColumn < 0 ? picture.pixelColor(mark.groundPixel)
                                         : picture.pixelColor(mark.groundColumn, y);
        });
        EXPECT_GT(shown.drawn, 0) << mark.picture << " at " << mark.mark.x();
        EXPECT_TRUE(shown.reads()) << mark.picture << " at " << mark.mark.x() << ": " << shown.reading << " of "
                                   << shown.drawn;
    }
    // The close mark on each tab fill of both themes, plain, under the pointer and on the current tab's blue: its
    // cross against the disc beside it.
    for (const char *picture : {"tabbtn_close_icon.png", "tabbtn_close_icon_hover.png"}) {
        const QImage close(QStringLiteral(":/imgs/body_widget/") + QLatin1String(picture));
        ASSERT_FALSE(close.isNull()) << picture;
        for (const char *fill : {"#48474D", "#3D3C41", "#CECECE", "#BEBEBE", "#0078C9"}) {
            QImage shown(close.size(), QImage::Format_RGB32);
            shown.fill(QColor(QLatin1String(fill)));
            QPainter(&shown).drawImage(0, 0, close);
            const QColor disc = shown.pixelColor(2, 8);
            const MarkReading cross = markReading(shown, QRect(4, 4, 8, 8), [&](int) { return disc; });
            EXPECT_TRUE(cross.reads()) << picture << " on " << fill << ": " << cross.reading << " of " << cross.drawn;
        }
    }
}

namespace {

// How a mark the widget shows in the rectangle (its coordinates) reads, pixel by pixel, on its most frequent colour.
MarkReading shownMark(QWidget *widget, const QRect &rect)
{
    return markReading(
        widget->grab(rect).toImage().convertToFormat(QImage::Format_RGB32), QRect(QPoint(), rect.size()));
}

} // namespace

// The top bar's icons read on the bar as they are and under the pointer, where they take their highlighted look:
// most of each stroke, not a corner of it.
TEST_P(Readability, TheTopBarsIconsReadPlainAndUnderThePointer)
{
    makeWindow();
    window->resize(1600, 900);
    window->show();
    settle();
    int measured = 0;
    for (MenuItem *item : window->topForm()->findChildren<MenuItem *>()) {
        if (!item->isVisible() || item->isChecked() || !item->iconLabel())
            continue;
        ++measured;
        const std::string name = item->objectName().toStdString();
        QLabel *icon = item->iconLabel();
        const QRect shown(icon->mapTo(window.get(), QPoint()), icon->size());
        const MarkReading plain = shownMark(window.get(), shown);
        EXPECT_TRUE(plain.reads()) << name << " plain: " << plain.reading << " of " << plain.drawn;
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(item, &enter);
        settle();
        const MarkReading hovered = shownMark(window.get(), shown);
        EXPECT_TRUE(hovered.reads()) << name << " under the pointer: " << hovered.reading << " of " << hovered.drawn;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(item, &leave);
    }
    EXPECT_GT(measured, 5);
}

// At the window's least width the items the bar has no room for sit in its fold menu: there each icon reads on the
// menu as it is, and on the row's highlight under the pointer, checked or not.
TEST_P(Readability, TheFoldMenusIconsReadPlainAndUnderThePointer)
{
    makeWindow();
    window->resize(1, 1);
    window->show();
    settle();
    TopForm *top = window->topForm();
    ASSERT_TRUE(top->moreItem()->isVisible());
    top->moreItem()->click();
    QMenu *menu = top->foldMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    int plain = 0;
    int checked = 0;
    for (QAction *entry : menu->actions()) {
        if (!entry->isVisible())
            continue;
        ++(entry->isChecked() ? checked : plain);
        // The icon stands at the row's start, within a square of the row's height, before its caption; a checked one
        // on a box of its own, inside its frame.
        const QRect row = menu->actionGeometry(entry);
        const int inset = entry->isChecked() ? 6 : 0;
        const QRect icon
            = QRect(row.topLeft(), QSize(row.height(), row.height())).adjusted(inset, inset, -inset, -inset);
        const std::string name = entry->objectName().toStdString();
        menu->setActiveAction(nullptr);
        settle();
        const MarkReading plainMark = shownMark(menu, icon);
        EXPECT_TRUE(plainMark.reads()) << name << " plain: " << plainMark.reading << " of " << plainMark.drawn;
        menu->setActiveAction(entry);
        settle();
        const MarkReading hovered = shownMark(menu, icon);
        EXPECT_TRUE(hovered.reads()) << name << " under the pointer: " << hovered.reading << " of " << hovered.drawn;
    }
    EXPECT_GT(plain, 3);
    EXPECT_GT(checked, 0) << "the catalogue and the cases start checked";
    menu->hide();
}

// Every function page beside a board, in either theme, shows its labels readable on what they stand on: the pages
// stand on the function pane's ground, not on a grey of their scroll area.
TEST_P(Readability, EveryFunctionPagesLabelsRead)
{
    makeWindow();
    g_funAreaShowMode = 1;
    g_funAreaLastShowMode = 0;
    window->resize(1600, 900);
    window->show();
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
    settle();
    FunAreaPage *functions = window->funAreaPage(1);
    ASSERT_TRUE(functions);
    int pages = 0;
    for (int index = 0; index < FunCustomisation; ++index) {
        PushButton *button = functions->button(index);
        if (!button || !button->isVisibleTo(functions))
            continue;
        if (!button->isChecked())
            button->click();
        settle();
        ASSERT_EQ(functions->pageStack()->currentIndex(), index);
        ++pages;
        for (QLabel *label : functions->pageStack()->currentWidget()->findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text().trimmed().isEmpty() || label->visibleRegion().isEmpty()
                || label->width() < 8 || label->height() < 8)
                continue;
            EXPECT_GE(shownContrast(window.get(), label), 4.5)
                << "page " << index << " " << label->objectName().toStdString() << ": "
                << label->text().left(30).toStdString();
        }
    }
    EXPECT_GT(pages, 10);
    g_funAreaShowMode = 0;
}

namespace {

// The ink a label shows once its style sheets have been applied.
QColor labelInk(QWidget *page, const char *name)
{
    auto *label = page->findChild<QLabel *>(QLatin1String(name));
    if (!label)
        return {};
    label->ensurePolished();
    return label->palette().color(label->foregroundRole());
}

// The most frequent strongly red colour that the widget paints itself (its children left out): the solid part of its
// red marks.
QColor paintedRed(QWidget *widget)
{
    QImage picture(widget->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    widget->render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
    return mostFrequent(picture, [](QRgb pixel) {
        const QColor c(pixel);
        return c.red() > 100 && c.red() > 2 * c.green() + 40 && c.red() > 2 * c.blue() + 40;
    });
}

// The fill a widget's style sheet gives it, as it paints it: the colour of most of its own pixels (its children
// left out), the corners its rounding leaves aside.
QColor sheetGround(QWidget *widget)
{
    if (!widget)
        return {};
    widget->ensurePolished();
    if (widget->size().isEmpty())
        widget->resize(widget->sizeHint().expandedTo(QSize(40, 30)));
    const QRgb aside = qRgb(1, 2, 3);
    QImage picture(widget->size(), QImage::Format_RGB32);
    picture.fill(aside);
    widget->render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
    return mostFrequent(picture, [aside](QRgb pixel) { return pixel != aside; });
}

} // namespace

// The red texts and marks of the measuring pages and of the station's window, each against what it stands on:
// the theme's panel behind the function pages, the boot-up plot's own dark ground, the station's white.
TEST_P(Readability, TheRedTextsAndMarksReadOnWhatTheyStandOn)
{
    g_darkTheme = GetParam();
    const QColor panel(themed("#23252c", "#eef8ff"));
    const QColor white(Qt::white);

    PinTable pins;
    pins.fill({"1"}, {"100"}, {"A"}, false);
    // Typed far off its reference, the pin is rated abnormal.
    pins.item(0, PinTable::ValueColumn)->setText(QStringLiteral("300"));
    ASSERT_EQ(pins.item(0, PinTable::StatusColumn)->text(), PinRating::statusText(PinRating::Status::Abnormal));

    FunAreaCDPage charging;
    charging.showProtocolAnalysis({"5", "1", "5", "0", "0", "0", "0", "NONE", "", ""});
    const QColor noProtocol = labelInk(&charging, "protocolTypeText");
    charging.showProtocolAnalysis({"5", "1", "5", "0", "0", "0", "0", "PD", "9V", "3A"});
    const QColor protocol = labelInk(&charging, "protocolTypeText");

    CustomPlotEx boot;
    const QColor bootGround(8, 32, 60);

    TARVOSKSpecPages station;
    station.resize(station.sizeHint());
    auto *curve = station.findChild<QCustomPlot *>(QStringLiteral("curvePlot"));
    ASSERT_TRUE(curve);
    auto *pointer = station.findChild<PointerWidget *>(QStringLiteral("pointer"));
    ASSERT_TRUE(pointer);
    pointer->resize(300, 220);

    struct Pair
    {
        const char *what;
        QColor ink;
        QColor ground;
    };
    std::vector<Pair> pairs = {
        {"resistance status 异常", pins.item(0, PinTable::StatusColumn)->foreground().color(), panel},
        {"charge-port protocol NONE", noProtocol, panel},
        {"charge-port protocol found", protocol, panel},
        {"boot-up voltage ticks", boot.yAxis2->tickPen().color(), bootGround},
        {"boot-up voltage sub-ticks", boot.yAxis2->subTickPen().color(), bootGround},
        {"boot-up voltage tick labels", boot.yAxis2->tickLabelColor(), bootGround},
        {"station curve's voltage axis", curve->yAxis->tickLabelColor(), white},
        {"station gauge's red marks", paintedRed(pointer), white},
        {"station curve's voltage line", curve->graph(0)->pen().color(), white},
    };
    // Labels by their names: their inks on the page's ground, or white on the fills that their sheets give them.
    struct Named
    {
        const char *what;
        QWidget *window;
        const char *name;
    };
    const Named inks[] = {{"charge-port voltage", &charging, "volText"}, {"charge-port power", &charging, "powerText"},
        {"charge-port current", &charging, "curText"}, {"charge-port D+", &charging, "DPlusText"},
        {"charge-port D-", &charging, "DMinusText"}, {"station digits' V", &station, "digitalVoltUnit"},
        {"station DC readout's V", &station, "dcUnitVolt"}, {"station boot readout's V", &station, "bootUnitVolt"},
        {"station fast-charge voltage", &station, "fastVoltValue"}, {"station fast-charge V", &station, "fastUnitVolt"},
        {"station limit note", &station, "limitNote"}, {"station over-voltage value", &station, "overVoltageValue"},
        {"station CV banner", &station, "cvModeLabel"}, {"station DC readout's W", &station, "dcUnitPower"},
        {"station fast-charge power", &station, "fastPowerValue"}, {"station fast-charge W", &station, "fastUnitPower"},
        {"station port card's power", &station, "typeCPowerValue"},
        {"station port card's capacity", &station, "typeCCapacity"},
        {"station fast-charge capacity", &station, "fastChargeCapacity"},
        {"station digits' W", &station, "digitalPowerUnit"}};
    for (const Named &ink : inks)
        pairs.push_back({ink.what, labelInk(ink.window, ink.name), ink.window == &station ? white : panel});
    const Named fills[] = {{"station D+ tag", &station, "dPlusTag"}, {"station D- tag", &station, "dMinusTag"},
        {"station Type-C header", &station, "typeCHeader"}, {"station USB header", &station, "usbHeader"},
        {"station chosen range", &station, "rangeTop"}, {"station pointer tile", &station, "dcPointerTile"},
        {"station agree button", &station, "agreeButton"},
        {"station over-voltage yes", &station, "overVoltageYesButton"},
        {"charge-port voltage badge", &charging, "volLabel"}, {"charge-port power badge", &charging, "powerLabel"},
        {"charge-port current badge", &charging, "curLabel"}, {"charge-port D+ badge", &charging, "DPlusLabel"},
        {"charge-port D- badge", &charging, "DMinusLabel"}, {"charge-port CC1 badge", &charging, "CC1Label"},
        {"charge-port CC2 badge", &charging, "CC2Label"}};
    for (const Named &fill : fills)
        pairs.push_back({fill.what, white, sheetGround(fill.window->findChild<QWidget *>(QLatin1String(fill.name)))});
    const auto find = [&pairs](const char *what) {
        return std::find_if(pairs.cbegin(), pairs.cend(), [what](const Pair &p) { return qstrcmp(p.what, what) == 0; });
    };
    for (const Pair &pair : pairs) {
        ASSERT_TRUE(pair.ink.isValid()) << pair.what;
        EXPECT_GE(contrastRatio(pair.ink, pair.ground), 4.5) << pair.what << " " << pair.ink.name().toStdString();
    }
    // Red stays red: the hue is kept, only the lightness moves.
    for (const char *red : {"resistance status 异常", "charge-port protocol NONE", "boot-up voltage ticks",
             "station digits' V", "station gauge's red marks"})
        EXPECT_EQ(find(red)->ink.hslHue(), 0) << red << " " << find(red)->ink.name().toStdString();
    // The other inks and fills keep their hues too: orange stays orange, the D+ tag red, the badges their curves'.
    const std::pair<const char *, int> hues[] = {{"station DC readout's W", 35}, {"station port card's power", 35},
        {"station D+ tag", 0}, {"station D- tag", 215}, {"charge-port power badge", 138},
        {"charge-port current badge", 39}, {"station curve's voltage line", QColor(255, 43, 6).hslHue()}};
    for (const auto &[what, hue] : hues) {
        const auto pair = find(what);
        ASSERT_NE(pair, pairs.cend()) << what;
        const QColor &coloured = pair->ink == white ? pair->ground : pair->ink;
        EXPECT_NEAR(coloured.hslHue(), hue, 2) << what << " " << coloured.name().toStdString();
    }
}

// The station's readouts and tiles as its live records restyle them: the green of a value being set on the grey
// cells, the orange power, and the boot tile whose caption turns black, red or white on an orange or blue tile.
TEST_P(Readability, TheStationsLiveInksReadOnTheirCellsAndTiles)
{
    g_darkTheme = GetParam();
    const auto record = [](int page, int focus, int boot) {
        ST_TARVOSK_TRANSFER_DATA data = SupplyFixture::record(page, focus);
        data.detail.bootOutputState = boot;
        return data;
    };
    const auto reads = [](QWidget *window, const char *name, QColor ground = {}) {
        auto *label = window->findChild<QLabel *>(QLatin1String(name));
        if (!label)
            return std::string(name) + " missing";
        const QColor ink = labelInk(window, name);
        if (!ground.isValid())
            ground = sheetGround(label);
        const double ratio = contrastRatio(ink, ground);
        return ratio >= 4.5 ? std::string()
                            : std::string(name) + " " + ink.name().toStdString() + " on " + ground.name().toStdString()
                + ": " + std::to_string(ratio);
    };

    TARVOSKSpecPages station;
    for (const int focus : {241, 242}) {
        station.Deal_transfer_TARVOSK_heat_data(5, record(2, focus, 1));
        const char *set = focus == 241 ? "pointerSetVolt" : "pointerSetCurrent";
        EXPECT_EQ(reads(&station, set), "");
        EXPECT_NEAR(labelInk(&station, set).hslHue(), 150, 2) << "green stays green";
        station.Deal_transfer_TARVOSK_heat_data(5, record(1, focus, 1));
        EXPECT_EQ(reads(&station, focus == 241 ? "dcVoltValue" : "dcCurrentValue", Qt::white), "");
        station.Deal_transfer_TARVOSK_heat_data(5, record(3, focus, 1));
        EXPECT_EQ(reads(&station, focus == 241 ? "digitalVoltValue" : "digitalCurrentValue", Qt::white), "");
    }
    station.Deal_transfer_TARVOSK_heat_data(5, record(2, 0, 1));
    EXPECT_EQ(reads(&station, "dcPowerValue", Qt::white), "");
    station.Deal_transfer_TARVOSK_heat_data(5, record(3, 0, 1));
    EXPECT_EQ(reads(&station, "digitalPowerValue", Qt::white), "");

    // Every caption state on the tile both focused and not.
    QSet<bool> focusedSeen;
    for (const int focus : {0, 1, 241}) {
        for (const int boot : {0, 1, 2}) {
            TARVOSKSpecPages fresh;
            fresh.Deal_transfer_TARVOSK_heat_data(5, record(5, focus, boot));
            auto *tile = fresh.findChild<QWidget *>(QStringLiteral("bootOnTile"));
            ASSERT_TRUE(tile);
            const QColor ground = sheetGround(tile);
            focusedSeen.insert(ground.hslHue() < 60);
            EXPECT_EQ(reads(&fresh, "bootCaption", ground), "") << "focus " << focus << " state " << boot;
            if (boot == 1) {
                EXPECT_EQ(labelInk(&fresh, "bootCaption").hslHue(), 0) << "the caption stays red";
            }
            for (const char *caption : {"bootDigitalTile", "bootRangeTile"}) {
                auto *other = fresh.findChild<QWidget *>(QLatin1String(caption));
                ASSERT_TRUE(other);
                EXPECT_GE(contrastRatio(Qt::white, sheetGround(other)), 4.5) << caption << " focus " << focus;
            }
        }
    }
    EXPECT_EQ(focusedSeen.size(), 2) << "the boot tile was seen both orange and blue";
}

// A picture of the stations' pages at its own size, on the ground where one is given, alone otherwise.
QImage stationPicture(const QString &name, const QColor &ground)
{
    const QImage drawn = QImage(QStringLiteral(":/imgs/OrVell/") + name).convertToFormat(QImage::Format_ARGB32);
    if (!ground.isValid() || drawn.isNull())
        return drawn;
    QImage image(drawn.size(), QImage::Format_ARGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.drawImage(0, 0, drawn);
    return image;
}

// A button's icon as the button shows it, at its icon size, on the ground given.
QImage shownIcon(const QAbstractButton *button, const QColor &ground)
{
    const QImage drawn = button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
    QImage shown(drawn.size(), QImage::Format_RGB32);
    shown.fill(ground);
    QPainter(&shown).drawImage(0, 0, drawn);
    return shown;
}

// How the mark in the rectangle reads on the one fill given.
MarkReading markOn(const QImage &shown, const QRect &mark, const QColor &fill)
{
    return markReading(shown, mark, [fill](int) { return fill; });
}

std::string told(const MarkReading &mark)
{
    return std::to_string(mark.reading) + " of " + std::to_string(mark.drawn) + " pixels at 4.5";
}

// The station's pictures as its window shows them as it opens, where they are smallest: the white marks of its
// keys on their tiles, the white letters of its CV and CC tags, the lit boot key's and the linked Bluetooth's white
// marks on their own discs, and the marks of its header (the lightning, the plug, Wi-Fi and Bluetooth in each of
// their states) on the header's grey. Most of what each mark draws reads, not only its core.
TEST_P(Readability, TheStationsPicturesReadOnWhatTheyStandOn)
{
    g_darkTheme = GetParam();
    TARVOSKSpecPages station;
    auto *headerBar = station.findChild<QWidget *>(QStringLiteral("statusBar"));
    const QColor header = sheetGround(headerBar);
    ASSERT_TRUE(header.isValid());
    // The keys on the tiles, each on its tile's fill; the keys that carry a fill of their own are measured below.
    int keys = 0;
    for (QPushButton *key : station.findChildren<QPushButton *>()) {
        QWidget *tile = key->parentWidget();
        if (key->icon().isNull() || !tile || tile == headerBar || tile->parentWidget() == headerBar
            || key->objectName() == QLatin1String("bootButton")
            || key->objectName().contains(QLatin1String("Regulation")))
            continue;
        const QColor fill = sheetGround(tile);
        const QImage shown = shownIcon(key, fill);
        const MarkReading mark = markOn(shown, shown.rect(), fill);
        EXPECT_TRUE(mark.reads()) << "a key's mark on " << fill.name().toStdString() << " at "
                                  << key->iconSize().width() << " x " << key->iconSize().height() << ": " << told(mark);
        ++keys;
    }
    EXPECT_GE(keys, 8);
    // The ports' marks on their cards' headers.
    for (const char *name : {"typeCHeader", "usbHeader"}) {
        auto *portHeader = station.findChild<QWidget *>(QLatin1String(name));
        ASSERT_TRUE(portHeader) << name;
        const QColor fill = sheetGround(portHeader);
        for (QLabel *mark : portHeader->findChildren<QLabel *>()) {
            if (mark->pixmap().isNull())
                continue;
            QImage shown(mark->size(), QImage::Format_RGB32);
            shown.fill(fill);
            mark->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
            const MarkReading reading = markOn(shown, shown.rect(), fill);
            EXPECT_TRUE(reading.reads()) << name << "'s mark on " << fill.name().toStdString() << ": " << told(reading);
        }
    }
    // The marks that carry their own fill, at the size their key shows them: each mark's box in the picture's
    // design and a point of the fill beside it.
    const QSize tagSize = station.findChild<QPushButton *>(QStringLiteral("dcRegulationButton"))->iconSize();
    const QSize bleSize = station.findChild<QPushButton *>(QStringLiteral("bleButton"))->iconSize();
    const struct
    {
        const char *picture;
        QSize design, shown;
        QRect mark;
        QPoint fill;
    } filled[] = {{"TARVOSK_CV.svg", {120, 60}, tagSize, {30, 16, 58, 28}, {20, 30}},
        {"TARVOSK_CV2.svg", {120, 60}, tagSize, {32, 16, 54, 28}, {22, 30}},
        {"TARVOSK_ble_link.svg", {40, 40}, bleSize, {11, 8, 18, 24}, {6, 20}}};
    for (const auto &tag : filled) {
        QPushButton key;
        key.setIcon(QIcon(QStringLiteral(":/imgs/OrVell/") + QLatin1String(tag.picture)));
        key.setIconSize(tag.shown);
        const QImage shown = shownIcon(&key, Qt::black);
        const double sx = double(shown.width()) / tag.design.width();
        const double sy = double(shown.height()) / tag.design.height();
        const QRect mark(int(tag.mark.x() * sx), int(tag.mark.y() * sy), int(std::ceil(tag.mark.width() * sx)),
            int(std::ceil(tag.mark.height() * sy)));
        const QColor fill = shown.pixelColor(int(tag.fill.x() * sx), int(tag.fill.y() * sy));
        const MarkReading reading = markOn(shown, mark, fill);
        EXPECT_TRUE(reading.reads()) << tag.picture << " on " << fill.name().toStdString() << " at " << shown.width()
                                     << " x " << shown.height() << ": " << told(reading);
    }
    // The header's marks as it shows them, in each state of Wi-Fi and Bluetooth.
    const auto headerMark = [&](const char *name, const std::string &what) {
        auto *mark = station.findChild<QWidget *>(QLatin1String(name));
        ASSERT_TRUE(mark) << name;
        QImage shown(mark->size(), QImage::Format_RGB32);
        shown.fill(header);
        if (auto *button = qobject_cast<QAbstractButton *>(mark))
            shown = shownIcon(button, header);
        else
            mark->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
        const MarkReading reading = markOn(shown, shown.rect(), header);
        EXPECT_TRUE(reading.reads()) << name << ", " << what << ": " << told(reading);
    };
    headerMark("statusLeftIcon", "lightning");
    headerMark("statusRightIcon", "plug");
    for (const bool wifiOn : {true, false}) {
        for (const int ble : {2, 3}) {
            ST_TARVOSK_TRANSFER_DATA data;
            data.wifiOn = wifiOn;
            data.bleLinkState = ble;
            station.Deal_transfer_TARVOSK_heat_data(TARVOSKSpecPages::Basic, data);
            const std::string what
                = std::string(wifiOn ? "Wi-Fi on" : "Wi-Fi off") + ", Bluetooth " + (ble == 2 ? "on" : "linked");
            headerMark("wifiButton", what);
            if (ble == 2)
                headerMark("bleButton", what);
        }
    }
    // The title bar's logo: its white car (drawn at 6, 6, 16 x 16 of 188 x 28) on the tile's blue gradient beside it.
    QLabel *logo = nullptr;
    for (QLabel *label : station.findChildren<QLabel *>()) {
        if (!label->pixmap().isNull() && label->pixmap().width() > 5 * label->pixmap().height())
            logo = label;
    }
    ASSERT_TRUE(logo);
    const QImage title = logo->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const double unit = title.width() / 188.0;
    const QRect car(int(5 * unit), int(5 * unit), int(std::ceil(18 * unit)), int(std::ceil(18 * unit)));
    const int besideCar = int(4 * unit);
    const MarkReading carMark = markReading(title, car, [&](int y) { return title.pixelColor(besideCar, y); });
    EXPECT_TRUE(carMark.reads()) << "the logo's car at " << title.width() << " px: " << told(carMark);
    // The CV tag stays red and the lightning yellow: only their lightness moves.
    const QColor cv = mostFrequent(
        stationPicture(QStringLiteral("TARVOSK_CV.svg"), {}), [](QRgb pixel) { return qAlpha(pixel) == 255; });
    EXPECT_NEAR(cv.hslHue(), QColor(0xFF, 0x3B, 0x30).hslHue(), 2) << cv.name().toStdString();
    const QColor lightning = mostFrequent(stationPicture(QStringLiteral("OSTRAVEL_Top_image1.png"), header),
        [&](QRgb pixel) { return QColor(pixel) != header; });
    EXPECT_NEAR(lightning.hslHue(), QColor(0xFF, 0xD0, 0x4A).hslHue(), 2) << lightning.name().toStdString();
}

// The hot-air page's status bar: its Wi-Fi, Bluetooth and voice marks read on its grey in every state, and a state
// that is off differs from the one that is on by its shape, not by its shade alone.
// The boot key's mark in each of its states as the key shows it, at the size the window opens at, which is also its
// least: half the size it is drawn at, where a thin stroke that reads on its own picture may fall short. Lit, the
// mark lies on a disc of its own; otherwise on the tile.
TEST_P(Readability, TheStationsBootKeyReadsInEveryStateAtTheSizeShown)
{
    g_darkTheme = GetParam();
    for (const int state : {0, 1, 2}) {
        TARVOSKSpecPages station;
        ST_TARVOSK_TRANSFER_DATA data = SupplyFixture::record(5);
        data.detail.bootOutputState = state;
        station.Deal_transfer_TARVOSK_heat_data(5, data);
        auto *key = station.findChild<QPushButton *>(QStringLiteral("bootButton"));
        ASSERT_TRUE(key);
        const QColor tile = sheetGround(station.findChild<QWidget *>(QStringLiteral("bootOnTile")));
        const QImage shown = shownIcon(key, tile);
        // Lit, the sign within the disc (drawn at 24, 14, 32 x 32 of 80 x 60) against the disc beside it.
        const QSize size = key->iconSize();
        const QRect sign(size.width() * 24 / 80, size.height() * 14 / 60, (size.width() * 32 + 79) / 80,
            (size.height() * 32 + 59) / 60);
        const MarkReading mark = state == 1 ? markOn(shown, sign, shown.pixelColor(size.width() / 4, size.height() / 2))
                                            : markOn(shown, shown.rect(), tile);
        EXPECT_TRUE(mark.reads()) << "state " << state << ": " << told(mark) << " at " << size.width() << " x "
                                  << size.height();
    }
}

TEST_P(Readability, TheHotAirMarksReadInEveryStateAtTheSizeShown)
{
    g_darkTheme = GetParam();
    BRISKELSpecHeatingPage1 page;
    QWidget *bar = page.findChild<QWidget *>(QStringLiteral("wifiIcon"));
    ASSERT_TRUE(bar && bar->parentWidget());
    const QColor header = sheetGround(bar->parentWidget());
    ASSERT_TRUE(header.isValid());
    // Each mark as the window shows it, scaled with the window: at the size it opens at, which is also its least,
    // and at a screen's; the status marks in each of their states, the page's marks beside the bars and set values.
    struct State
    {
        const char *what;
        bool wifiOn;
        int wifiLevel;
        int ble;
        bool voiceOn;
    };
    const State states[] = {{"all off", false, 0, 1, false}, {"Wi-Fi 0, Bluetooth on", true, 0, 2, true},
        {"Wi-Fi 1, Bluetooth linked", true, 1, 3, true}, {"Wi-Fi 2", true, 2, 2, false}, {"Wi-Fi 3", true, 3, 2, false},
        {"Wi-Fi 4", true, 4, 2, false}};
    const QColor pageGround = sheetGround(page.findChild<QWidget *>(QStringLiteral("heatIcon"))->parentWidget());
    const auto measure = [&page](
                             const std::string &what, std::initializer_list<const char *> names, const QColor &ground) {
        for (const char *name : names) {
            auto *mark = page.findChild<QWidget *>(QLatin1String(name));
            QImage shown(mark->size(), QImage::Format_RGB32);
            shown.fill(ground);
            mark->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
            const MarkReading reading = markOn(shown, shown.rect(), ground);
            EXPECT_TRUE(reading.reads()) << name << ", " << what << " (" << mark->width() << " px): " << told(reading);
        }
    };
    for (const QSize &size : {QSize(535, 361), QSize(1920, 1080)}) {
        const std::string at = " at " + std::to_string(size.width()) + " x " + std::to_string(size.height());
        page.resize(size);
        page.rescaleViews(size.width(), size.height());
        if (size.width() == 535)
            measure("as the window opens" + at, {"wifiIcon", "bleIcon", "voiceIcon"}, header);
        measure("on the page" + at, {"heatIcon", "fanSpinIcon", "tempIcon", "fanIcon"}, pageGround);
        // The centre key's white sign (drawn at 33, 24, 36 x 36 of 102 x 84) on the key's own gradient, against the
        // fill beside it in each row.
        auto *centre = page.findChild<QWidget *>(QStringLiteral("centreButton"));
        ASSERT_TRUE(centre);
        QImage key(centre->size(), QImage::Format_RGB32);
        key.fill(pageGround);
        centre->render(&key, QPoint(), QRegion(), QWidget::RenderFlags());
        const QRect sign(key.width() * 33 / 102, key.height() * 24 / 84, (key.width() * 36 + 101) / 102,
            (key.height() * 36 + 83) / 84);
        const int beside = key.width() * 20 / 102;
        const MarkReading centreSign = markReading(key, sign, [&](int y) { return key.pixelColor(beside, y); });
        EXPECT_TRUE(centreSign.reads()) << "the centre key" << at << " (" << key.width()
                                        << " px): " << told(centreSign);
        for (const State &state : states) {
            ST_BRISKEL_TRANSFER_DATA basic;
            basic.wifiOn = state.wifiOn;
            basic.wifiSingal = state.wifiLevel;
            basic.bleLinkSta = state.ble;
            basic.voiceOn = state.voiceOn;
            page.Deal_transfer_BRISKEL_heat_data(4, basic);
            measure(state.what + at, {"wifiIcon", "bleIcon", "voiceIcon"}, header);
        }
    }
    const auto shape = [](const char *name) {
        return stationPicture(QLatin1String(name), {}).convertToFormat(QImage::Format_Alpha8);
    };
    EXPECT_TRUE(shape("wifi_level_0_black.png") != shape("wifi_level_1_black.png"))
        << "wifi_level_0_black.png and wifi_level_1_black.png differ by their shade alone";
    EXPECT_TRUE(shape("ble_close_black.png") != shape("ble_open_black.png"))
        << "ble_close_black.png and ble_open_black.png differ by their shade alone";
    EXPECT_TRUE(shape("vol_close_black.png") != shape("vol_open_black.png"))
        << "vol_close_black.png and vol_open_black.png differ by their shade alone";
}

namespace {

// A detail record of the hot-air station at preset M1: heating while the air is still cool, holding once it is at
// the set value.
ST_BRISKEL_TRANSFER_DATA hotAirState(int heatMode, int workStatus, bool heating)
{
    ST_BRISKEL_TRANSFER_DATA data = hotAirRecord(heating ? 326 : 350, 350, heating, heating ? 83 : 20);
    data.heatMode = heatMode;
    data.workStatus = workStatus;
    return data;
}

// The lightest of the ground under a label's text, from the label's own picture without its text: on a gradient, a
// light ink reads least where its ground is lightest.
QColor lightestGroundUnderText(QLabel *label)
{
    const QString text = label->text();
    auto *fitted = qobject_cast<FittedLabel *>(label);
    const QFontMetrics metrics(fitted ? fitted->shownFont() : label->font());
    const QRect under
        = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), metrics.size(0, text), label->contentsRect())
              .intersected(label->rect());
    label->setText(QString());
    QImage picture(label->size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    label->render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
    label->setText(text);
    QColor lightest(Qt::black);
    for (int y = under.top(); y <= under.bottom(); ++y) {
        for (int x = under.left(); x <= under.right(); ++x) {
            const QColor pixel(picture.pixel(x, y));
            if (contrastRatio(pixel, Qt::black) > contrastRatio(lightest, Qt::black))
                lightest = pixel;
        }
    }
    return lightest;
}

// The colour of a widget's frame at the middle of its left or right edge, drawn on the ground it stands on.
QColor frameInk(QWidget *widget, const QColor &ground, bool right)
{
    widget->ensurePolished();
    if (widget->height() < 40)
        widget->resize(widget->width(), 120);
    QImage picture(widget->size(), QImage::Format_RGB32);
    picture.fill(ground);
    widget->render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
    return QColor(picture.pixel(right ? widget->width() - 1 : 0, widget->height() / 2));
}

} // namespace

// The hot-air page keeps its own dark look in both themes. Every text and mark on it reads on what it stands on, in
// each state its records give it: the mode banner in every heating mode and work state, the digits heating, holding
// and showing a new set value, the set values, the percentages and the bars, each preset button checked and not,
// the status bar, the curve, and the pictures.
TEST_P(Readability, TheHotAirPagesTextsAndMarksRead)
{
    g_darkTheme = GetParam();
    BRISKELSpecHeatingPage1 page;
    page.rescaleViews(535, 361);
    page.setDeviceName(QStringLiteral("BRISKEL"));
    struct Pair
    {
        std::string what;
        QColor ink;
        QColor ground;
    };
    std::vector<Pair> pairs;
    const auto child = [&page](const char *name) { return page.findChild<QWidget *>(QLatin1String(name)); };
    const auto onSheet = [&](const std::string &what, const char *name) {
        pairs.push_back({what + " (" + name + ")", labelInk(&page, name), sheetGround(child(name))});
    };
    auto *banner = page.findChild<QLabel *>(QStringLiteral("modeLabel"));
    ASSERT_TRUE(banner);

    // The banner: the heating modes in their colours, the work modes in white.
    for (const int mode : {0, 1, 2}) {
        page.Deal_transfer_BRISKEL_heat_data(5, hotAirState(mode, 1, true));
        pairs.push_back({"banner, heating mode " + std::to_string(mode), labelInk(&page, "modeLabel"),
            lightestGroundUnderText(banner)});
    }
    const QColor fastRed = pairs.front().ink;
    for (const int work : {3, 4, 5, 6}) {
        page.Deal_transfer_BRISKEL_heat_data(5, hotAirState(0, work, false));
        pairs.push_back({"banner, work state " + std::to_string(work), labelInk(&page, "modeLabel"),
            lightestGroundUnderText(banner)});
    }

    // The numbers page heating, then holding.
    page.Deal_transfer_BRISKEL_heat_data(5, hotAirState(0, 1, true));
    for (const char *name : {"bigTempLabel", "celsiusLabel", "bigFanLabel", "heatPercentLabel", "fanPercentLabel",
             "setTempCaption", "setTempValue", "setFanCaption", "setFanValue"})
        onSheet("heating", name);
    const QColor heatingDigits = labelInk(&page, "bigTempLabel");
    page.Deal_transfer_BRISKEL_heat_data(5, hotAirState(0, 1, false));
    onSheet("holding", "bigTempLabel");
    // A new set temperature and fan speed at the same preset: shown in the digits, the set values marked.
    ST_BRISKEL_TRANSFER_DATA changed = hotAirState(0, 1, false);
    changed.setTemp = 360;
    changed.setFanSpeed = 90;
    page.Deal_transfer_BRISKEL_heat_data(5, changed);
    for (const char *name : {"bigTempLabel", "setTempCaption", "setTempValue", "setFanCaption", "setFanValue"})
        onSheet("new set value", name);
    const QColor setDigits = labelInk(&page, "bigTempLabel");

    // The status bar.
    ST_BRISKEL_TRANSFER_DATA basic;
    basic.ver = QStringLiteral("V1.0.3");
    page.Deal_transfer_BRISKEL_heat_data(4, basic);
    for (const char *name : {"modelLabel", "workStateLabel", "timeLabel", "versionLabel"})
        onSheet("status bar", name);

    // The bars' frames on the page's ground.
    QWidget *area = child("heatIcon")->parentWidget();
    const QColor pageGround = sheetGround(area);
    for (const char *name : {"heatBar", "fanBar"})
        pairs.push_back({std::string(name) + "'s frame", frameInk(child(name), pageGround, false), pageGround});

    // Each preset checked in turn: the captions on the buttons, the frames on the bar.
    const QColor barGround = sheetGround(child("m1Button")->parentWidget());
    for (const int level : {0, 1, 2}) {
        ST_BRISKEL_TRANSFER_DATA preset = hotAirState(level, 1, false);
        preset.usedMLevel = level;
        page.Deal_transfer_BRISKEL_heat_data(5, preset);
        for (const char *name : {"m1Button", "m2Button", "m3Button"}) {
            auto *button = page.findChild<QPushButton *>(QLatin1String(name));
            button->ensurePolished();
            const std::string what = std::string(name) + (button->isChecked() ? " checked" : " plain") + " at M"
                + std::to_string(level + 1);
            pairs.push_back({what, button->palette().color(QPalette::ButtonText), sheetGround(button)});
            pairs.push_back({what + ", frame", frameInk(button, barGround, true), barGround});
        }
    }

    // The curve: the scales' numbers and names on the plot's ground, the lines on the axis rectangle's.
    auto *curve = page.curve();
    const QImage plot = curve->toPixmap(400, 300).toImage();
    const QColor plotGround(plot.pixel(1, 1));
    const QColor rectGround = mostFrequent(plot.copy(curve->axisRect()->rect()));
    for (QCPAxis *axis : {curve->xAxis, curve->yAxis, curve->yAxis2}) {
        const std::string what = axis == curve->xAxis ? "time" : axis == curve->yAxis ? "temperature" : "fan";
        pairs.push_back({"curve's " + what + " numbers", axis->tickLabelColor(), plotGround});
        if (axis != curve->xAxis)
            pairs.push_back({"curve's " + what + " name", axis->labelColor(), plotGround});
    }
    for (int graph = 0; graph < curve->graphCount(); ++graph)
        pairs.push_back({"curve line " + std::to_string(graph), curve->graph(graph)->pen().color(), rectGround});

    for (const Pair &pair : pairs) {
        ASSERT_TRUE(pair.ink.isValid() && pair.ground.isValid()) << pair.what;
        EXPECT_GE(contrastRatio(pair.ink, pair.ground), 4.5)
            << pair.what << ": " << pair.ink.name().toStdString() << " on " << pair.ground.name().toStdString();
    }

    // The pictures: the marks of the heater, fan, set values and centre key on the page's ground, the title bar's keys
    // on white and under the pointer.
    for (const char *mark : {"BRISKEL_page1_heat.png", "BRISKEL_page1_cool.png", "BRISKEL_page1_temp.png",
             "BRISKEL_page1_fan.png", "BRISKEL_page1_center_3x.png"}) {
        const QImage onPage = stationPicture(QLatin1String(mark), pageGround);
        ASSERT_FALSE(onPage.isNull()) << mark;
        EXPECT_GE(pictureContrast(onPage), 4.5) << mark << " on " << pageGround.name().toStdString();
    }
    for (const QColor &title : {QColor(Qt::white), QColor(211, 227, 253)}) {
        for (const char *key : {"statusNormal.png", "min.png", "max.png", "restore.png", "close.png"})
            EXPECT_GE(pictureContrast(stationPicture(QLatin1String(key), title)), 4.5)
                << key << " on " << title.name().toStdString();
    }

    // Each keeps its hue: the fast mode red, the heating digits' red-orange, the new set value's olive, the checked
    // preset's green.
    EXPECT_EQ(fastRed.hslHue(), QColor(244, 35, 35).hslHue()) << fastRed.name().toStdString();
    EXPECT_NEAR(heatingDigits.hslHue(), QColor(246, 66, 3).hslHue(), 2) << heatingDigits.name().toStdString();
    EXPECT_NEAR(setDigits.hslHue(), QColor(139, 152, 15).hslHue(), 2) << setDigits.name().toStdString();
    page.findChild<QPushButton *>(QStringLiteral("m1Button"))->setChecked(true);
    const QColor checked = sheetGround(child("m1Button"));
    EXPECT_NEAR(checked.hslHue(), QColor(44, 170, 52).hslHue(), 2) << checked.name().toStdString();
}

// The projection screen and its settings dialog: the title, the marks and the close crosses on the title bar, the
// reading on the body, the dialog's texts, each measured in the window's own picture.
TEST_P(Readability, TheProjectionScreenAndItsSettingsRead)
{
    g_darkTheme = GetParam();
    ProjectionScreen screen(nullptr, 1);
    screen.showValue(QStringLiteral("screen_v"), QStringLiteral("0.75"));
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    ScreenSetDlg dialog(nullptr, QStringLiteral("Bench"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    settle();

    struct Pair
    {
        std::string what;
        double contrast;
    };
    std::vector<Pair> pairs;
    const auto measure = [&](const std::string &what, QWidget *window, const char *name) {
        auto *widget = window->findChild<QWidget *>(QLatin1String(name));
        ASSERT_TRUE(widget) << what;
        ASSERT_TRUE(widget->isVisible()) << what;
        pairs.push_back({what, shownContrast(window, widget)});
    };
    measure("screen title", &screen, "titleLabel");
    measure("screen reading", &screen, "valueLabel");
    for (const char *name : {"setBtn", "switchoverBtn", "closeBtn"})
        measure(std::string("screen ") + name, &screen, name);
    for (const bool chosen : {false, true}) {
        screen.topButton()->setChecked(chosen);
        settle();
        measure(chosen ? "screen pin, chosen" : "screen pin", &screen, "topBtn");
    }
    // Both mode signs: the reading changes it.
    measure("screen voltage sign", &screen, "signLabel");
    screen.showValue(QStringLiteral("screen_r"), QStringLiteral("0.5"));
    settle();
    measure("screen resistance sign", &screen, "signLabel");

    measure("dialog title", &dialog, "titleLabel");
    measure("dialog close", &dialog, "closeBtn");
    measure("dialog name label", &dialog, "label");
    measure("dialog name field", &dialog, "titleLineEdit");
    auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("alwaysOnTopBox"));
    ASSERT_TRUE(box);
    for (const bool chosen : {false, true}) {
        box->setChecked(chosen);
        settle();
        measure(chosen ? "dialog on-top box, chosen" : "dialog on-top box", &dialog, "alwaysOnTopBox");
        // Its indicator alone: the frame and the tick on the body.
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        pairs.push_back({chosen ? "dialog tick" : "dialog empty box",
            shownContrastIn(&dialog, QRect(box->mapTo(&dialog, indicator.topLeft()), indicator.size()))});
    }
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(buttons);
    for (QAbstractButton *button : buttons->buttons())
        pairs.push_back({"dialog button " + button->text().toStdString(), shownContrast(&dialog, button)});

    for (const Pair &pair : pairs)
        EXPECT_GE(pair.contrast, 4.5) << pair.what;
    // The reading stays orange, only its lightness moves.
    const QColor reading = screen.valueLabel()->palette().color(screen.valueLabel()->foregroundRole());
    EXPECT_NEAR(reading.hslHue(), QColor(0xF4, 0x98, 0x42).hslHue(), 2) << reading.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothThemes, Readability, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "dark" : "light"; });
