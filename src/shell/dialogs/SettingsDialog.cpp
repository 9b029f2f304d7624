/*
 * Builds the settings form in code, fills it from the preference globals and, on Apply, compares
 * the controls with those globals again. Buttons and lists find their slots through object names,
 * so buildForm names every child first and connects the slots last. The constructor then selects
 * the entries of the two lists, and the slots this runs set the language buttons and fill the
 * colour page. Apply gathers what changed into two flags, one for a repaint of the boards and one
 * for a restart, and acts on them after everything is stored.
 */
#include "shell/dialogs/SettingsDialog.h"

#include "boardview/view/InteractiveView.h"
#include "core/AppIdentity.h"
#include "core/ColorScheme.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/base/Log.h"
#include "widgets/ComboBoxes.h"
#include "widgets/dialogs/MsgBox.h"
#include "widgets/labels/ColorLabel.h"
#include "widgets/labels/Label.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The 48 colour slots stand in 16 rows of three name and swatch pairs.
constexpr int ColorRows = 16;

// Set on the dialog itself, so it reaches the tab bar, the pages and the button row, which each
// add a sheet of their own.
const QString DialogStyle = QStringLiteral(
    "QPushButton { border: none; }\n"
    "QComboBox { border: 1px solid #00dffd; border-radius: 2px; background: transparent; color: white; "
    "font-size: 14px; padding-left: 6px; }\n"
    "QComboBox:hover { color: #3df3f7; }\n"
    "QComboBox::drop-down { border: none; }\n"
    "QComboBox::down-arrow { image: url(:/imgs/top_form/searchbox_dropdown_icon_hover.png); }\n"
    "QComboBox QAbstractItemView { font-size: 14px; border: 1px solid #00dffd; background-color: #222831; "
    "outline: none; }\n"
    "QComboBox QAbstractItemView::item { color: white; border: none; padding: 2px; }\n"
    "QComboBox QAbstractItemView::item:hover, QComboBox QAbstractItemView::item:selected { color: #00dffd; }");

const QString TabStyle = QStringLiteral(
    "QPushButton { color: white; font-size: 15px; }\n"
    "QPushButton:hover, QPushButton:checked { background-image: url(:/imgs/dialog/setting_tab_bg_icon.png); "
    "background-repeat: no-repeat; }");

// Used twice: directly on the row of buttons at the bottom, which lies outside the pages, and as
// the first part of PageStyle.
const QString ButtonStyle = QStringLiteral(
    "QPushButton { border: none; font-size: 14px; color: rgb(124, 180, 203); "
    "background-image: url(:/imgs/dialog/button_bg_icon.png); background-repeat: no-repeat; }\n"
    "QPushButton:hover { color: white; }\n"
    "QPushButton:default { color: white; background-image: url(:/imgs/dialog/button_bg_default_icon.png); }\n");

// Has to stay below ButtonStyle: constants of one source file are initialised from top to bottom,
// and this one copies the other's text while it is built.
const QString PageStyle = ButtonStyle
    + QStringLiteral("QLabel { color: white; font-size: 15px; }\n"
                     "QRadioButton, QCheckBox { color: white; font-size: 14px; }\n"
                     "QRadioButton::indicator { image: url(:/imgs/dialog/radio_bg_icon.png); }\n"
                     "QRadioButton::indicator:checked { image: url(:/imgs/dialog/radio_bg_checked_icon.png); }\n"
                     "QCheckBox::indicator { image: url(:/imgs/dialog/checkbox_icon.png); }\n"
                     "QCheckBox::indicator:checked { image: url(:/imgs/dialog/checkbox_checked_icon.png); }");

// The position of a name is the scheme number that Apply stores and that the colour lookup
// receives, so a new order would give stored numbers another meaning. The macro only marks the
// texts for translation; buildColorPage translates them when it fills the list.
const char *const SchemeNames[]
    = {QT_TRANSLATE_NOOP("SettingsDialog", "标准配色1"), QT_TRANSLATE_NOOP("SettingsDialog", "标准配色2"),
        QT_TRANSLATE_NOOP("SettingsDialog", "标准配色3"), QT_TRANSLATE_NOOP("SettingsDialog", "自定义配色")};

// The row must already have a layout, as the rows from addRow do. The object name is also what
// ties a button to its on_..._clicked slot, where it has one.
template<typename Button> Button *addChoice(QWidget *row, const char *name, const QString &text)
{
    auto *button = new Button(text, row);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::NoFocus);
    row->layout()->addWidget(button);
    return button;
}

// Radio buttons exclude each other among the children of one parent. A row widget of its own for
// each setting therefore keeps the theme choice apart from the highlight choice. A negative
// spacing leaves the layout the style's own distance.
QWidget *addRow(QWidget *page, const char *name, int y, int spacing = -1)
{
    auto *row = new QWidget(page);
    row->setObjectName(QLatin1String(name));
    row->setGeometry(30, y, 481, 41);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0)
        layout->setSpacing(spacing);
    return row;
}

QLabel *addLabel(QWidget *page, const char *name, const QString &text, int x, int y)
{
    auto *label = new QLabel(text, page);
    label->setObjectName(QLatin1String(name));
    // Wide enough for the page's label font, which the page's style sheet gives only when it is shown.
    label->setGeometry(x, y, 300, 22);
    return label;
}

} // namespace

SettingsDialog::SettingsDialog(QWidget *parent)
    : FramelessDialog(QStringLiteral(":/imgs/dialog/settings_bg_img.png"), Drag::TitleBand, parent)
{
    const FunctionTrace trace(QStringLiteral("SettingsDialog::SettingsDialog"));
    buildForm();

    // The list moves here from no entry to the running language, and its slot sets the two
    // language buttons to match.
    m_language->setCurrentIndex(CKolFunction::loginInfo.language);
    (g_partBgHighLight ? m_backgroundHighlight : m_borderHighlight)->setChecked(true);
    // Only the value 2 means fixed; any other value leaves the box clear.
    m_fixFloatToolBar->setChecked(g_fixFloatToolBar == 2);
    (g_darkTheme ? m_dark : m_light)->setChecked(true);
    m_hideVias->setChecked(g_closeViaShow);
    m_hideCopper->setChecked(g_closeCopperPolygon);
    for (ColorLabel *swatch : std::as_const(m_colorSwatches))
        connect(swatch, &ColorLabel::updateColorSignal, this, &SettingsDialog::updateColorSlot);
    // Runs the slot that names the colour slots and colours the swatches, so the swatches must
    // exist by now.
    m_colorScheme->setCurrentIndex(g_colorScheme);
    // Replaces the text that buildCommonPage gave this box.
    m_noGpu->setText(tr("关闭显卡加速"));
    m_noGpu->setChecked(g_closeGPU);
}

// Creates all widgets and leaves the stored values to the constructor. The order inside matters at
// the end: the lists are reset before the slots are connected, so no slot ever runs for the reset
// to -1.
void SettingsDialog::buildForm()
{
    setObjectName(QStringLiteral("SettingsDialog"));
    resize(682, 484);
    setStyleSheet(DialogStyle);
    setTitle(tr("设置"));
    // Makes room for the icon, which ends at x = 39 (12 + 27).
    titleLabel()->move(40, 8);
    auto *icon = new Label(this);
    icon->setObjectName(QStringLiteral("settingsIconLabel"));
    icon->setGeometry(12, 4, 27, 27);
    icon->setPixmap(QPixmap(QStringLiteral(":/imgs/dialog/settings_icon.png")));

    buildTabBar();
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("settingsStackedWidget"));
    m_pages->setGeometry(134, 38, 548, 406);
    m_pages->setStyleSheet(PageStyle);
    // The pages are made without a parent and belong to the stack from here on. The order of these
    // calls gives the page numbers that the tab slots use: 0 general, 1 colours, 2 middle frame.
    m_pages->addWidget(buildCommonPage());
    m_pages->addWidget(buildColorPage());
    m_pages->addWidget(buildMiddleFramePage());
    m_pages->setCurrentIndex(0);
    buildButtons();

    // Both lists start on no entry, so that the constructor's choice of entry always runs their slots.
    m_language->setCurrentIndex(-1);
    m_colorScheme->setCurrentIndex(-1);
    // Connects each slot called on_<object name>_<signal> to the child of that name. It sees only
    // children that exist already, and changing an object name without its slot cuts the
    // connection while the code still compiles.
    QMetaObject::connectSlotsByName(this);
}

// The tabs share one parent and are auto-exclusive, so exactly one stays checked. They stand at y
// = 3, 48 and 93; the test for 3 checks the first, which matches page 0 shown at the start.
QWidget *SettingsDialog::buildTabBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("tabBarWidget"));
    bar->setGeometry(0, 38, 134, 445);
    bar->setStyleSheet(TabStyle);
    const struct
    {
        const char *name;
        const char *text;
    } tabs[] = {{"commonSettingsBtn", QT_TR_NOOP("通用设置")}, {"themeSettingsBtn", QT_TR_NOOP("配色设置")},
        {"middleFrameSettingsBtn", QT_TR_NOOP("中框设置")}};
    int y = 3;
    for (const auto &tab : tabs) {
        auto *button = new QPushButton(tr(tab.text), bar);
        button->setObjectName(QLatin1String(tab.name));
        button->setGeometry(3, y, 127, 33);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setChecked(y == 3);
        y += 45;
    }
    return bar;
}

QWidget *SettingsDialog::buildCommonPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("commonSettingsPage"));

    addLabel(page, "langLabel", tr("语言设置"), 15, 15);
    QWidget *row = addRow(page, "languageRow", 40);
    m_chinese = addChoice<QRadioButton>(row, "zhRadioBtn", QStringLiteral("简体中文"));
    m_english = addChoice<QRadioButton>(row, "enRadioBtn", QStringLiteral("English"));
    // An auto-exclusive button that is checked cannot be cleared by setChecked(false). Without
    // this, the pair could not show a language that is neither of the two, when both must be
    // clear.
    m_chinese->setAutoExclusive(false);
    m_english->setAutoExclusive(false);
    m_language = new GradBgComboBox(row);
    m_language->setObjectName(QStringLiteral("lanComboBox"));
    m_language->setMaximumHeight(21);
    m_language->setMinimumWidth(180);
    // The row of a name is the language number stored as "lanNo"; the buttons count on English in
    // row 0 and Chinese in row 1.
    m_language->addItems(g_languageOwnNames);
    row->layout()->addWidget(m_language);
    static_cast<QHBoxLayout *>(row->layout())->addStretch();

    addLabel(page, "themeLabel", tr("主题设置"), 15, 100);
    row = addRow(page, "themeRow", 124, 12);
    m_dark = addChoice<QRadioButton>(row, "darkColorRadioBtn", tr("深色模式"));
    m_light = addChoice<QRadioButton>(row, "lightColorRadioBtn", tr("浅色模式"));
    m_dark->setChecked(true);
    static_cast<QHBoxLayout *>(row->layout())->addStretch();

    addLabel(page, "partHighLightLabel", tr("器件高亮"), 15, 183);
    row = addRow(page, "partHighLightRow", 208);
    m_backgroundHighlight = addChoice<QRadioButton>(row, "bgHighLight", tr("背景高亮"));
    m_borderHighlight = addChoice<QRadioButton>(row, "borderHighLight", tr("边框高亮"));

    row = addRow(page, "floatToolBarRow", 280);
    m_fixFloatToolBar = addChoice<QCheckBox>(row, "fixFloatToolBar", tr("固定浮动按钮位置"));
    addChoice<QCheckBox>(row, "closeMsgBox", tr("关闭信息提示框"));

    row = addRow(page, "boardDisplayRow", 330);
    m_hideVias = addChoice<QCheckBox>(row, "viasSetting", tr("不显示过孔"));
    m_hideCopper = addChoice<QCheckBox>(row, "closeCopperClad", tr("关闭覆铜"));
    m_noGpu = addChoice<QCheckBox>(row, "closeGPU", QStringLiteral("CheckBox"));
    // addChoice took the keyboard focus away; this box gets it back.
    m_noGpu->setFocusPolicy(Qt::StrongFocus);
    return page;
}

// Both lists are filled in slot order, so that an index into them is the slot number. The scheme
// slot and Apply rely on this.
QWidget *SettingsDialog::buildColorPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("themeSettingsPage"));
    auto *column = new QVBoxLayout(page);
    column->setSpacing(6);
    column->setContentsMargins(9, 0, 9, 0);

    auto *schemeRow = new QHBoxLayout;
    auto *schemeLabel = new QLabel(tr("配色方案"), page);
    schemeLabel->setObjectName(QStringLiteral("colorSchemeLabel"));
    schemeRow->addWidget(schemeLabel);
    m_colorScheme = new GradBgComboBox(page);
    m_colorScheme->setObjectName(QStringLiteral("colorSchemeComboBox"));
    m_colorScheme->setFocusPolicy(Qt::NoFocus);
    m_colorScheme->setMinimumWidth(140);
    for (const char *name : SchemeNames)
        m_colorScheme->addItem(tr(name));
    schemeRow->addWidget(m_colorScheme);
    schemeRow->addStretch();
    column->addLayout(schemeRow);

    auto *colors = new QWidget(page);
    colors->setObjectName(QStringLiteral("colorWidget"));
    auto *grid = new QGridLayout(colors);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    for (int slot = 0; slot < CustomColorCount; ++slot) {
        // Slots run down a column before the next pair begins: slot 20 gives row 4, pair 1, so its
        // name stands in grid column 2 and its swatch in column 3.
        const int row = slot % ColorRows, pair = slot / ColorRows;
        auto *name = new QLabel(colors);
        // Object names count from 1, slots from 0.
        name->setObjectName(QStringLiteral("colorLabel%1").arg(slot + 1));
        auto *swatch = new ColorLabel(colors);
        swatch->setObjectName(QStringLiteral("colorVal%1").arg(slot + 1));
        swatch->setCursor(Qt::PointingHandCursor);
        swatch->setFixedSize(48, 16);
        grid->addWidget(name, row, 2 * pair);
        grid->addWidget(swatch, row, 2 * pair + 1);
        m_colorNameLabels.append(name);
        m_colorSwatches.append(swatch);
    }
    column->addWidget(colors, 1);
    return page;
}

QWidget *SettingsDialog::buildMiddleFramePage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("middleFrameSettingsPage"));
    auto *text = new QLabel(tr("双层主板中框分层情况下，有些中框网络实际上没有互通可以通过此设置，使中框网络互通，"
                               "如果要查看分层情况下实际网络连接情况，请选择中框分层模式"),
        page);
    text->setObjectName(QStringLiteral("label"));
    text->setGeometry(30, 30, 481, 101);
    // Overrides only the font size; the white colour still comes from the page's sheet.
    text->setStyleSheet(QStringLiteral("QLabel { font-size: 16px; }"));
    text->setFrameShadow(QFrame::Plain);
    text->setWordWrap(true);
    auto *bonded = new QRadioButton(tr("中框贴合模式"), page);
    bonded->setObjectName(QStringLiteral("adhesiveModeRadioBtn"));
    bonded->setGeometry(30, 170, 161, 20);
    bonded->setFocusPolicy(Qt::NoFocus);
    bonded->setChecked(true);
    auto *layered = new QRadioButton(tr("中框分层模式"), page);
    layered->setObjectName(QStringLiteral("stratificationRadioBtn"));
    layered->setGeometry(200, 170, 161, 20);
    layered->setFocusPolicy(Qt::NoFocus);
    auto *notice = new QLabel(
        tr("注意：有些机型主板，已从底层文件实现中框网络互通，无法查看分层情况下的实际网络连接情况"), page);
    notice->setObjectName(QStringLiteral("noticeLabel"));
    notice->setGeometry(10, 360, 521, 31);
    notice->setStyleSheet(QStringLiteral("QLabel { color: #8B8B8B; font-size: 12px; }"));
    notice->setWordWrap(true);
    return page;
}

// The x position doubles as the mark of a button: 170 is the one that cancels, 280 the one that
// applies. Whoever moves a button must change the matching test in the loop. Cancel is connected
// here by hand, the other two by their names.
QWidget *SettingsDialog::buildButtons()
{
    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("btnGroupWidget"));
    buttons->setGeometry(279, 450, 391, 26);
    buttons->setStyleSheet(ButtonStyle);
    const struct
    {
        const char *name;
        const char *text;
        int x;
    } entries[] = {{"restoreDefaultBtn", QT_TR_NOOP("恢复默认"), 60}, {"cancelBtn", QT_TR_NOOP("取消"), 170},
        {"saveBtn", QT_TR_NOOP("应用"), 280}};
    for (const auto &entry : entries) {
        auto *button = new QPushButton(tr(entry.text), buttons);
        button->setObjectName(QLatin1String(entry.name));
        button->setGeometry(entry.x, 0, 91, 26);
        button->setCursor(Qt::PointingHandCursor);
        if (entry.x == 170)
            connect(button, &QPushButton::clicked, this, &QDialog::reject);
        // Apply is the default button, also while another of them has the focus.
        button->setAutoDefault(false);
        if (entry.x == 280)
            button->setDefault(true);
    }
    return buttons;
}

// The numbers in this slot and the next two follow the order in which buildForm adds the pages.
void SettingsDialog::on_commonSettingsBtn_clicked()
{
    m_pages->setCurrentIndex(0);
}

void SettingsDialog::on_themeSettingsBtn_clicked()
{
    m_pages->setCurrentIndex(1);
}

void SettingsDialog::on_middleFrameSettingsBtn_clicked()
{
    m_pages->setCurrentIndex(2);
}

// For an index other than 0 and 1 both buttons end up clear. setChecked does not emit clicked, so
// the buttons' slots do not run in turn and set the list again.
void SettingsDialog::on_lanComboBox_currentIndexChanged(int index)
{
    qDebug() << "on_lanComboBox_currentIndexChanged" << index;
    m_chinese->setChecked(index == 1);
    m_english->setChecked(index == 0);
}

// As the button is not exclusive, a click can also turn it off. That changes nothing in the list,
// and the list alone is what Apply reads.
void SettingsDialog::on_zhRadioBtn_clicked(bool checked)
{
    if (!checked)
        return;
    m_english->setChecked(false);
    m_language->setCurrentIndex(1);
}

void SettingsDialog::on_enRadioBtn_clicked(bool checked)
{
    if (!checked)
        return;
    m_chinese->setChecked(false);
    m_language->setCurrentIndex(0);
}

// Shown, but without an effect of its own.
void SettingsDialog::on_restoreDefaultBtn_clicked()
{ }

// A chosen colour stays in its swatch until Apply reads it there.
void SettingsDialog::updateColorSlot(int, QColor)
{ }

// Runs for the first choice in the constructor and for each later change, and hands every swatch
// the colour of the scheme just chosen, whether or not it is applied afterwards.
void SettingsDialog::on_colorSchemeComboBox_currentIndexChanged(int index)
{
    for (int slot = 0; slot < CustomColorCount; ++slot) {
        m_colorNameLabels[slot]->setText(g_colorElementNames.value(slot));
        // Declared inside the loop so that each slot starts from an invalid colour, not from that
        // of the slot before.
        QColor color;
        CKolFunction::getDefaultElementColor(color, index, g_colorElementIndex.value(slot), slot);
        m_colorSwatches[slot]->setColorInfo(slot, color, index == CustomColorScheme);
    }
}

// Settings that can change at once go to their global and to the store. Language and theme go to
// the store alone, so the running program keeps its present ones until it starts again.
void SettingsDialog::on_saveBtn_clicked()
{
    const FunctionTrace trace(QStringLiteral("SettingsDialog::on_saveBtn_clicked"));
    QSettings settings;
    bool restart = false, refresh = false;

    if (m_language->currentIndex() != CKolFunction::loginInfo.language) {
        settings.setValue(QStringLiteral("lanNo"), m_language->currentIndex());
        restart = true;
    }

    if (m_backgroundHighlight->isChecked() != g_partBgHighLight) {
        // The global changes before the repaint at the end, so that the boards are drawn with the
        // new value.
        g_partBgHighLight = m_backgroundHighlight->isChecked();
        refresh = true;
    }
    settings.setValue(QStringLiteral("partBgHighLight"), g_partBgHighLight);

    g_fixFloatToolBar = m_fixFloatToolBar->isChecked() ? 2 : 1;
    settings.setValue(QStringLiteral("fixFloatToolBar"), g_fixFloatToolBar);
    // Emitted on every Apply, changed or not, and after the global is set, because receivers go by
    // that value.
    emit floatToolBarPlacementChanged();

    if (m_dark->isChecked() != g_darkTheme) {
        settings.setValue(QStringLiteral("darkColor"), m_dark->isChecked());
        restart = true;
    }

    const int scheme = m_colorScheme->currentIndex();
    if (scheme != g_colorScheme) {
        g_colorScheme = scheme;
        settings.setValue(QStringLiteral("colorScheme"), scheme);
        refresh = true;
    }
    // The colours are not compared with the old ones: applying the custom scheme always stores
    // them and asks for a repaint.
    if (scheme == CustomColorScheme) {
        QList<QColor> colors;
        for (const ColorLabel *swatch : std::as_const(m_colorSwatches))
            colors.append(swatch->color());
        g_customColors = colors;
        settings.setValue(QStringLiteral("selfColors"), CKolFunction::encodeCustomColors(colors));
        refresh = true;
    }
    // Takes no arguments, so the scheme and the custom colours have to be in their globals before
    // this call, and the call has to come before the repaint.
    CKolFunction::applyCustomColors();

    if (m_hideVias->isChecked() != g_closeViaShow) {
        g_closeViaShow = m_hideVias->isChecked();
        settings.setValue(QStringLiteral("closeViaShowFlag"), g_closeViaShow);
        refresh = true;
    }

    // Kept because the next line overwrites the global that the comparison needs.
    const bool gpuWasOff = g_closeGPU;
    g_closeGPU = m_noGpu->isChecked();
    settings.setValue(QStringLiteral("closeGPUFlag"), g_closeGPU);
    if (g_closeGPU != gpuWasOff)
        restart = true;

    if (m_hideCopper->isChecked() != g_closeCopperPolygon) {
        g_closeCopperPolygon = m_hideCopper->isChecked();
        settings.setValue(QStringLiteral("closeCopperPolygon"), g_closeCopperPolygon);
        refresh = true;
    }

    // From here on the flag means that the user agreed. With theme and vias both changed, a yes
    // skips the repaint, since the program ends anyway; a no repaints the boards with the new via
    // setting, and the theme waits for the next start.
    if (restart)
        restart = MsgBox::question(tr("是否立即重启")) == 1;
    // Every open board, not only the one shown: the other tabs would keep the old look until a restart.
    if (!restart && refresh)
        refreshAllBoardViews();

    // Comes before the exit, which ends the dialog's own event loop too: the dialog is then
    // already hidden with its result set to accepted.
    accept();
    if (restart)
        QCoreApplication::exit(RestartExitCode);
}
