/*
 * Checks the dialog in which the user chooses the function buttons to show, for each edition's
 * name and for a name that is neither. The expected boxes stand in tables, and each test walks the
 * editions, sets the program's name and then has the dialog created, since that name decides which
 * class is made. The tests cover what is offered and ticked, what a click reports, and how the box
 * that cannot be clicked is drawn.
 */
#include "shell/dialogs/CustomisationDialogs.h"

#include "core/AppIdentity.h"
#include "core/Preferences.h"
#include "widgets/FunArea.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/labels/Label.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QImage>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// One expected box. The index is both the key for the dialog's box() and the position in
// g_funAreaBtnShown, while row and column give its cell in the grid.
struct Offered
{
    const char *name;
    const char *text;
    int index;
    int row, column;
};

// What each edition's dialog offers, where, in its own order.
const Offered PhoneOffer[] = {{"schematic", "原理图", 0, 0, 0}, {"resisPreview", "阻值分析", 1, 0, 1},
    {"crashAnaly", "崩溃分析", 3, 0, 2}, {"faultLocation", "故障定位", 4, 1, 0}, {"partSearch", "器件查询", 5, 1, 1},
    {"harddiskSearch", "硬盘查询", 6, 1, 2}, {"bootupDetect", "开机检测", 7, 2, 0},
    {"signalDetect", "信号检测", 8, 2, 1}, {"chipDetection", "码片检测", 9, 2, 2},
    {"electronMicro", "显微镜", 10, 3, 0}, {"fullwordBank", "全字库", 11, 3, 1}, {"chargeDetect", "充电检测", 12, 3, 2},
    {"deviceMirroring", "器件镜像", 13, 4, 0}, {"community", "维修社区", 14, 4, 1},
    {"functionAnnotation", "功能注释", 16, 4, 2}};
// An index means the same function in both tables, but place and text may differ: 4 sits at row 1,
// column 0 for the phone and at row 0, column 2 here, and 7 carries another text. Both grids fill
// three columns in table order, so the entry at position 11, counted from 0, lands at row 3,
// column 2.
const Offered VehicleOffer[] = {{"schematic", "原理图", 0, 0, 0}, {"resisPreview", "阻值分析", 1, 0, 1},
    {"faultLocation", "故障定位", 4, 0, 2}, {"partSearch", "器件查询", 5, 1, 0},
    {"harddiskSearch", "硬盘查询", 6, 1, 1}, {"fullwordBank", "全字库", 11, 1, 2},
    {"chargeDetect", "充电检测", 12, 2, 0}, {"deviceMirroring", "器件镜像", 13, 2, 1},
    {"community", "维修社区", 14, 2, 2}, {"functionAnnotation", "功能注释", 16, 3, 0},
    {"D3WiringHarness", "3D线束", 17, 3, 1}, {"bootupDetect", "电流分析", 7, 3, 2}};

struct Edition
{
    const char *appName;
    const char *className;
    // A view of one of the tables above, which live as long as the program, so nothing is copied.
    std::span<const Offered> offer;
};

// The third row fixes the fallback: a name that matches neither edition gets the vehicle dialog.
const Edition Editions[] = {{"KLV Drawing", "CustomisationBtnGroupDialog", PhoneOffer},
    {"KLV CAR", "CustomisationBtnGroupDlg", VehicleOffer}, {"Another name", "CustomisationBtnGroupDlg", VehicleOffer}};

} // namespace

TEST(CustomisationDialogs, EachEditionOffersItsButtonsAsTheStoredChoiceHasThem)
{
    for (const Edition &edition : Editions) {
        g_appName = QLatin1String(edition.appName);
        // The schematic switched off by a stored choice shows unticked, though it cannot be clicked.
        g_funAreaBtnShown = QList<bool>(FunAreaButtonCount, true);
        // Switching a few off gives a mix of states, so a dialog that ticked every box regardless
        // of the stored choice would fail.
        for (const int off : {FunSchematic, FunFaultLocation, FunWiringHarness3D})
            g_funAreaBtnShown[off] = false;
        std::unique_ptr<CustomisationDialog> dialog(CustomisationDialog::create());
        SCOPED_TRACE(edition.appName);
        EXPECT_STREQ(dialog->metaObject()->className(), edition.className);
        EXPECT_EQ(dialog->objectName(), QLatin1String(edition.className));
        EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("自定义功能"));

        const auto *grid = dialog->findChild<QGridLayout *>(QStringLiteral("gridLayout"));
        ASSERT_TRUE(grid);
        // The loop below finds missing boxes; this count finds surplus ones.
        EXPECT_EQ(dialog->findChildren<QCheckBox *>().size(), qsizetype(edition.offer.size()));
        for (const Offered &offered : edition.offer) {
            QCheckBox *box = dialog->box(offered.index);
            ASSERT_TRUE(box) << offered.name;
            EXPECT_EQ(box->objectName(), QLatin1String(offered.name));
            EXPECT_EQ(box->text(), QString::fromUtf8(offered.text));
            EXPECT_EQ(box->isChecked(), g_funAreaBtnShown[offered.index]) << offered.name;
            EXPECT_EQ(box->isEnabled(), offered.index != FunSchematic) << offered.name;
            EXPECT_EQ(grid->itemAtPosition(offered.row, offered.column)->widget(), box) << offered.name;
        }
        // box() gives null for a function that the dialog does not offer, and these two are
        // offered by neither edition.
        for (const int never : {FunDigitalDetection, FunAIQuestions})
            EXPECT_FALSE(dialog->box(never));
    }
}

TEST(CustomisationDialogs, EveryClickReportsAtOnceAndNothingIsStored)
{
    for (const Edition &edition : Editions) {
        g_appName = QLatin1String(edition.appName);
        // The dialog deletes itself once closed, so it is watched through a QPointer, which turns
        // null at that moment, and not owned here.
        QPointer<CustomisationDialog> dialog = CustomisationDialog::create();
        QSignalSpy reported(dialog.data(), &CustomisationDialog::showOrHideBtnSignal);
        QSignalSpy rejected(dialog.data(), &QDialog::rejected);
        dialog->show();

        // Setting a box as the program does reports nothing; only clicks do, one signal each.
        dialog->box(FunPartSearch)->setChecked(false);
        EXPECT_TRUE(reported.isEmpty());
        for (const Offered &offered : edition.offer) {
            QCheckBox *box = dialog->box(offered.index);
            if (!box->isEnabled())
                continue;
            // Two clicks report both directions and leave the box as it was. A box with index 5
            // that starts unticked reports {5, true} and then {5, false}.
            const bool before = box->isChecked();
            box->click();
            box->click();
            ASSERT_EQ(reported.size(), 2) << offered.name;
            EXPECT_EQ(reported[0], (QVariantList {offered.index, !before})) << offered.name;
            EXPECT_EQ(reported[1], (QVariantList {offered.index, before})) << offered.name;
            reported.clear();
        }

        // The close button is the only end: it rejects, and the dialog goes; storing is its opener's task.
        dialog->closeButton()->click();
        EXPECT_EQ(rejected.size(), 1);
        // Deferred deletion waits for an event loop, and none runs here, so the pending deletions
        // are carried out by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull()) << edition.appName;
        EXPECT_TRUE(QSettings().allKeys().isEmpty());
    }
}

// The schematic's box, which cannot be clicked, looks unlike the others in both editions, and its text still reads.
TEST(CustomisationDialogs, TheBoxThatCannotBeClickedLooksSoAndReads)
{
    for (const Edition &edition : Editions) {
        g_appName = QLatin1String(edition.appName);
        // With everything switched on, both boxes compared below are ticked, so a difference in
        // ink comes from one being disabled.
        g_funAreaBtnShown = QList<bool>(FunAreaButtonCount, true);
        QPointer<CustomisationDialog> dialog = CustomisationDialog::create();
        dialog->show();
        QCoreApplication::processEvents();
        // The ink of a box is what stands out most from the dialog's ground in its picture.
        const auto ink = [&](const QCheckBox *box) {
            // The dialog is grabbed, not the box, so that the picture includes the ground painted
            // behind it; the box's rectangle is therefore mapped to the dialog's coordinates.
            const QRect rect(box->mapTo(dialog.data(), QPoint(0, 0)), box->size());
            const QImage picture = dialog->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
            QColor farthest;
            // The pixel at the top left corner counts as the ground. Equal colours have a ratio of
            // 1, which already exceeds 0, so a colour is found even in a blank picture.
            double best = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor colour(picture.pixel(x, y));
                    if (contrastRatio(colour, QColor(picture.pixel(0, 0))) > best) {
                        best = contrastRatio(colour, QColor(picture.pixel(0, 0)));
                        farthest = colour;
                    }
                }
            }
            return std::pair {farthest, best};
        };
        const auto [disabledInk, disabledContrast] = ink(dialog->box(FunSchematic));
        const auto [enabledInk, enabledContrast] = ink(dialog->box(FunPartSearch));
        EXPECT_NE(disabledInk, enabledInk) << edition.appName;
        EXPECT_GE(disabledContrast, 4.5) << edition.appName;
        // The gap is measured from the disabled box: if that one has a ratio of 4.5, the enabled
        // one must exceed 7.5.
        EXPECT_GT(enabledContrast, disabledContrast + 3) << edition.appName;
        dialog->close();
    }
}
