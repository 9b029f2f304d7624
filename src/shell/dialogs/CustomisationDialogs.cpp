/*
 * Builds the dialog in which the user picks the function buttons to show, from one of two constant
 * tables of check boxes. create() chooses the subclass by edition, and the subclass hands its
 * class name, spacing and table to the shared constructor, which lays out the boxes and ticks them
 * from g_funAreaBtnShown. That stored choice is only read here: a click leaves as
 * showOrHideBtnSignal with the button's index, and box() finds a check box again by the same
 * index.
 */
#include "shell/dialogs/CustomisationDialogs.h"

#include "core/Edition.h"
#include "core/Preferences.h"
#include "widgets/FunArea.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>

namespace {

// The digital-detection and AI buttons are offered in neither edition, the 3D harness only outside the phone
// edition. The schematic stays on: its box is shown, checked by the stored choice, but cannot be clicked.
constexpr CustomisationDialog::Box PhoneBoxes[] = {
    {"schematic", QT_TRANSLATE_NOOP("CustomisationBtnGroupDialog", "原理图"), FunSchematic, 0, 0},
    {"resisPreview", QT_TRANSLATE_NOOP("CustomisationBtnGroupDialog", "阻值分析"), FunResistanceAnalysis, 0, 1},
    {"crashAnaly", QT_TRANSLATE_NOOP("CustomisationBtnGroupDialog", "崩溃分析"), FunCrashAnalysis, 0, 2},
    {"faultLocation", QT_TRANSLATE_NOOP("CustomisationBtnGroupDialog", "故障定位"), FunFaultLocation, 1, 0},
    {"partSearch", QT_TRANSLATE_NOOP("CustomisationBtnGroupDialog", "器件查询"), FunPartSearch, 1, 1},
    {"harddiskSearch", QT_TRANSLATE_NOOP("CustomisationBtnGroupDialog", "硬盘查询"), FunHardDiskSearch, 1, 2},
    {"bootupDetect", QT_TRANSLATE_NOOP("CustomisationBtnGroupDialog", "开机检测"), FunBootUpDetection, 2, 0},
    {"signalDetect", QT_TRANSLATE_NOOP("CustomisationBtnGroupDialog", "信号检测"), FunSignalDetection, 2, 1},
    {"chipDetection", QT_TRANSLATE_NOOP("CustomisationBtnGroupDialog", "码片检测"), FunChipDetection, 2, 2},
    {"electronMicro", QT_TRANSLATE_NOOP("CustomisationBtnGroupDialog", "显微镜"), FunMicroscope, 3, 0},
    {"fullwordBank", QT_TRANSLATE_NOOP("CustomisationBtnGroupDialog", "全字库"), FunFullWordBank, 3, 1},
    {"chargeDetect", QT_TRANSLATE_NOOP("CustomisationBtnGroupDialog", "充电检测"), FunChargeDetection, 3, 2},
    {"deviceMirroring", QT_TRANSLATE_NOOP("CustomisationBtnGroupDialog", "器件镜像"), FunPartMirroring, 4, 0},
    {"community", QT_TRANSLATE_NOOP("CustomisationBtnGroupDialog", "维修社区"), FunRepairCommunity, 4, 1},
    {"functionAnnotation", QT_TRANSLATE_NOOP("CustomisationBtnGroupDialog", "功能注释"), FunFunctionAnnotations, 4, 2},
};

// The cells are written out, not computed, in rows of three, so an entry added in the middle means
// renumbering those after it, or two boxes share a cell. Fault location, for example, sits at row
// 0, column 2 here but at row 1, column 0 in the phone table, where crash analysis comes before
// it.
constexpr CustomisationDialog::Box OtherBoxes[] = {
    {"schematic", QT_TRANSLATE_NOOP("CustomisationBtnGroupDlg", "原理图"), FunSchematic, 0, 0},
    {"resisPreview", QT_TRANSLATE_NOOP("CustomisationBtnGroupDlg", "阻值分析"), FunResistanceAnalysis, 0, 1},
    {"faultLocation", QT_TRANSLATE_NOOP("CustomisationBtnGroupDlg", "故障定位"), FunFaultLocation, 0, 2},
    {"partSearch", QT_TRANSLATE_NOOP("CustomisationBtnGroupDlg", "器件查询"), FunPartSearch, 1, 0},
    {"harddiskSearch", QT_TRANSLATE_NOOP("CustomisationBtnGroupDlg", "硬盘查询"), FunHardDiskSearch, 1, 1},
    {"fullwordBank", QT_TRANSLATE_NOOP("CustomisationBtnGroupDlg", "全字库"), FunFullWordBank, 1, 2},
    {"chargeDetect", QT_TRANSLATE_NOOP("CustomisationBtnGroupDlg", "充电检测"), FunChargeDetection, 2, 0},
    {"deviceMirroring", QT_TRANSLATE_NOOP("CustomisationBtnGroupDlg", "器件镜像"), FunPartMirroring, 2, 1},
    {"community", QT_TRANSLATE_NOOP("CustomisationBtnGroupDlg", "维修社区"), FunRepairCommunity, 2, 2},
    {"functionAnnotation", QT_TRANSLATE_NOOP("CustomisationBtnGroupDlg", "功能注释"), FunFunctionAnnotations, 3, 0},
    {"D3WiringHarness", QT_TRANSLATE_NOOP("CustomisationBtnGroupDlg", "3D线束"), FunWiringHarness3D, 3, 1},
    {"bootupDetect", QT_TRANSLATE_NOOP("CustomisationBtnGroupDlg", "电流分析"), FunBootUpDetection, 3, 2},
};

// Set on the panel, not on the dialog, so these rules reach the check boxes inside it and leave
// the dialog's other widgets alone.
const QString BoxPanelStyle = QStringLiteral(
    "QCheckBox { color: white; font-size: 13px; }\n"
    "QCheckBox::indicator { width: 10px; height: 10px; border: 1px solid white; border-radius: 2px; }\n"
    "QCheckBox::indicator:checked { image: url(:/imgs/login_dialog/checkbox_icon.png); "
    "image-position: center; background-repeat: no-repeat; }\n"
    // The schematic's box, which cannot be clicked, does not look as if it could; its text still reads.
    "QCheckBox:disabled { color: #9aa3ad; }\n"
    "QCheckBox::indicator:disabled { border-color: #9aa3ad; }");

} // namespace

CustomisationDialog *CustomisationDialog::create(QWidget *parent)
{
    if (CKolFunction::getEdition() == CKolFunction::PhoneEdition)
        return new CustomisationBtnGroupDialog(parent);
    return new CustomisationBtnGroupDlg(parent);
}

// className is both the object name and the translation context. It is passed in because
// metaObject() still describes the base class while this constructor runs, and it must equal the
// context in the table's QT_TRANSLATE_NOOP entries, or the texts stay untranslated.
CustomisationDialog::CustomisationDialog(const char *className, const Form &form, QWidget *parent)
    : FramelessDialog(QStringLiteral(":/imgs/dialog/form_bg_01_icon.png"), Drag::TitleBand, parent)
{
    // Closing deletes the dialog, so it has to be made with new, as create() does, and its pointer
    // must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QLatin1String(className));
    // The title under the context of each of the two dialogs.
    static const char *const Titles[] = {QT_TRANSLATE_NOOP("CustomisationBtnGroupDialog", "自定义功能"),
        QT_TRANSLATE_NOOP("CustomisationBtnGroupDlg", "自定义功能")};
    // Both entries hold the same source text, so the first one serves either class; className
    // decides which translation is found.
    setTitle(QCoreApplication::translate(className, Titles[0]));

    auto *row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(0, 60, 0, 50);
    // Zero is a valid spacing, so only a negative value leaves the style's own.
    if (form.rowSpacing >= 0)
        row->setSpacing(form.rowSpacing);
    // Maximum lets a spacer shrink below 70 pixels but not grow, so extra width goes to the panel.
    row->addItem(new QSpacerItem(70, 20, QSizePolicy::Maximum, QSizePolicy::Minimum));
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("bgWidget"));
    panel->setStyleSheet(BoxPanelStyle);
    row->addWidget(panel);
    row->addItem(new QSpacerItem(70, 20, QSizePolicy::Maximum, QSizePolicy::Minimum));

    auto *grid = new QGridLayout(panel);
    grid->setObjectName(QStringLiteral("gridLayout"));
    if (form.gridHorizontalSpacing >= 0)
        grid->setHorizontalSpacing(form.gridHorizontalSpacing);
    for (const Box &entry : form.boxes) {
        auto *box = new QCheckBox(QCoreApplication::translate(className, entry.text), panel);
        box->setObjectName(QLatin1String(entry.objectName));
        box->setMaximumSize(form.boxMaximumWidth, 29);
        box->setChecked(g_funAreaBtnShown.value(entry.index));
        if (entry.index == FunSchematic)
            box->setEnabled(false);
        // Only a click reports: setting the boxes from the stored choice above emits nothing.
        connect(box, &QCheckBox::clicked, this,
            [this, index = entry.index](bool checked) { emit showOrHideBtnSignal(index, checked); });
        grid->addWidget(box, entry.row, entry.column);
        // The panel owns the box; the list only keeps its pointer for box().
        m_boxes.append({entry.index, box});
    }
}

// Null when the dialog's table has no such button, as for FunWiringHarness3D in the phone edition
// or FunCrashAnalysis in the others, so callers must check the result. The box is destroyed with
// the dialog.
QCheckBox *CustomisationDialog::box(int funAreaIndex) const
{
    for (const auto &[index, box] : m_boxes) {
        if (index == funAreaIndex)
            return box;
    }
    return nullptr;
}

// The braces fill Form in member order. The span refers to the table without copying it, which is
// sound because the table has static storage.
CustomisationBtnGroupDialog::CustomisationBtnGroupDialog(QWidget *parent)
    : CustomisationDialog("CustomisationBtnGroupDialog", {10, 6, 123123, PhoneBoxes}, parent)
{
    setStyleSheet(QStringLiteral("QPushButton { border: none; outline: none; }\nQCheckBox { font-size: 11pt; }"));
}

// The two -1 values skip both spacing calls, and QWIDGETSIZE_MAX is Qt's value for no limit, so
// the boxes are capped in height only.
CustomisationBtnGroupDlg::CustomisationBtnGroupDlg(QWidget *parent)
    : CustomisationDialog("CustomisationBtnGroupDlg", {-1, -1, QWIDGETSIZE_MAX, OtherBoxes}, parent)
{
    setWindowTitle(QStringLiteral("Form"));
}
