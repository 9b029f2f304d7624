/*
 * Builds a form that scrolls as a whole: a bar with a device list and buttons, a grid of captioned
 * line edits, and a note at the foot. Captions, object names and buttons come from constant
 * tables, so a table's order is the order on screen. The constructor does all the work, and its
 * last steps depend on each other: the finished form goes into the scroll area, its background
 * fill is turned off, and the buttons are bound to the slots by object name.
 */
#include "account/TslBatteryPage.h"

#include "widgets/ComboBoxes.h"
#include "widgets/ScrollArea.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// One grid row of a column. The caption is source text that is only marked for translation here
// and looked up when the label is made; the other two strings become object names.
struct Field
{
    const char *label;
    const char *caption;
    const char *edit;
};

// Left and right column, row by row; the last row has no right-hand field.
const Field leftFields[] = {
    {"label_4", QT_TRANSLATE_NOOP("TslBatteryPage", "电池信息"), "batteryInfoEdit"},
    {"label_5", QT_TRANSLATE_NOOP("TslBatteryPage", "电池管理系统"), "batteryManagementEdit"},
    {"label_6", QT_TRANSLATE_NOOP("TslBatteryPage", "高压电池零件编号"), "HighVoltageBatteryIDEdit"},
    {"label_7", QT_TRANSLATE_NOOP("TslBatteryPage", "电池组电压"), "batteryVoltageEdit"},
    {"label_8", QT_TRANSLATE_NOOP("TslBatteryPage", "最大充电状态"), "MaxChargingStateEdit"},
    {"label_9", QT_TRANSLATE_NOOP("TslBatteryPage", "最小充电状态"), "MinChargingStateEdit"},
    {"label_10", QT_TRANSLATE_NOOP("TslBatteryPage", "模块温度最大值"), "MaxModuleTemperatureEdit"},
    {"label_11", QT_TRANSLATE_NOOP("TslBatteryPage", "模块温度最小值"), "MinModuleTemperatureEdit"},
    {"label_12", QT_TRANSLATE_NOOP("TslBatteryPage", "绝缘电阻"), "insulationResistanceEdit"},
    {"label_13", QT_TRANSLATE_NOOP("TslBatteryPage", "绝缘故障"), "insulationFaultEdit"},
};
// The position in the array decides the row, not the number in the label's name: entry 0 stands
// beside entry 0 of the left column. A new entry in the middle shifts the ones below it against
// the left side.
const Field rightFields[] = {
    {"label_22", QT_TRANSLATE_NOOP("TslBatteryPage", "CAC最大值"), "CACMaxValueEdit"},
    {"label_20", QT_TRANSLATE_NOOP("TslBatteryPage", "CAC最小值"), "CACMinValueEdit"},
    {"label_14", QT_TRANSLATE_NOOP("TslBatteryPage", "电池模组最大电压"), "batteryBrickMaxVoltageEdit"},
    {"label_18", QT_TRANSLATE_NOOP("TslBatteryPage", "电池模组最小电压"), "batteryBrickMinVoltageEdit"},
    {"label_17", QT_TRANSLATE_NOOP("TslBatteryPage", "接触器状态"), "contactorStatusEdit"},
    {"label_16", QT_TRANSLATE_NOOP("TslBatteryPage", "使用ID"), "useIDEdit"},
    {"label_23", QT_TRANSLATE_NOOP("TslBatteryPage", "子使用ID"), "childUseIDEdit"},
    {"label_15", QT_TRANSLATE_NOOP("TslBatteryPage", "硬件ID"), "hardwareIDEdit"},
    {"label_19", QT_TRANSLATE_NOOP("TslBatteryPage", "最后更新时间戳"), "LastUpdateTimestampEdit"},
};

// The name becomes the button's object name and must match a slot called on_<name>_clicked. If
// either is renamed alone, the button loses its slot, and the compiler does not notice.
struct Tool
{
    const char *name;
    const char *text;
};

const Tool tools[] = {
    {"refreshBtn", QT_TRANSLATE_NOOP("TslBatteryPage", "刷新")},
    {"connectBtn", QT_TRANSLATE_NOOP("TslBatteryPage", "连接")},
    {"readDataBtn", QT_TRANSLATE_NOOP("TslBatteryPage", "读取数据")},
    {"saveDataBtn", QT_TRANSLATE_NOOP("TslBatteryPage", "保存数据")},
};

// Each call fills two grid columns, captions in the given one and edits in the next, so the second
// table has to start at 2. The new widgets get the grid's parent widget as their parent, which
// requires the grid to be installed on a widget before the call.
template<std::size_t N> void addColumn(QGridLayout *grid, const Field (&fields)[N], int column)
{
    QWidget *parent = grid->parentWidget();
    for (std::size_t row = 0; row < N; ++row) {
        auto *label = new QLabel(TslBatteryPage::tr(fields[row].caption), parent);
        label->setObjectName(QLatin1String(fields[row].label));
        label->setMinimumWidth(120);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *edit = new QLineEdit(parent);
        edit->setObjectName(QLatin1String(fields[row].edit));
        grid->addWidget(label, int(row), column);
        grid->addWidget(edit, int(row), column + 1);
    }
}

} // namespace

TslBatteryPage::TslBatteryPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TslBatteryPage"));
    resize(993, 595);
    setAttribute(Qt::WA_StyledBackground); // the personal centre gives its pages the theme's background
    // The note's orange, taken darker in its own hue where it would not read on the light theme's pale page.
    const QColor memoInk = readableInk(QColor(0xFF, 0x92, 0x00), QColor(themed("#1b1b20", "#eef8ff")));
    // The two transparent rules let the page's own background show through the scroll area and the
    // form.
    setStyleSheet(QStringLiteral("QLabel#MemoLabel { color: %1; font-size: 18px; }"
                                 "#batteryFormScrollArea, #batteryForm { background: transparent; }")
                      .arg(memoInk.name()));
    // Where the personal centre leaves the form less room than it needs, the form scrolls: its controls keep
    // their sizes and places, none lies over another, and the window's least size does not grow for it.
    auto *area = new ScrollArea(this);
    area->setObjectName(QStringLiteral("batteryFormScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    // The form follows the size of the visible area but does not shrink below its minimum, and
    // from there on the scroll bars take over.
    area->setWidgetResizable(true);
    // It has no parent yet; the scroll area takes ownership when the form is set on it below.
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("batteryForm"));
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(area);

    auto *column = new QVBoxLayout(form);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *top = new QWidget(form);
    top->setObjectName(QStringLiteral("topWidget"));
    top->setAttribute(Qt::WA_StyledBackground);
    top->setMinimumHeight(60);
    // The border is tied to the object name because a bare QWidget rule would also match the
    // labels, the list and the buttons inside the bar.
    top->setStyleSheet(QStringLiteral("QLabel{color: %1}QWidget#topWidget{border-bottom: 1px solid %2;}")
                           .arg(themed("white", "#333333"), accentInk()));
    auto *topRow = new QHBoxLayout(top);
    topRow->setObjectName(QStringLiteral("horizontalLayout"));
    topRow->setSpacing(15);
    topRow->setContentsMargins(15, 0, 15, 0);
    auto *deviceLabel = new QLabel(tr("检测设备"), top);
    deviceLabel->setObjectName(QStringLiteral("label"));
    auto *devices = new GradBgComboBox(top);
    devices->setObjectName(QStringLiteral("deviceComboBox"));
    devices->setMinimumSize(200, 25);
    topRow->addWidget(deviceLabel);
    topRow->addWidget(devices);
    for (const Tool &tool : tools) {
        auto *button = new PushButton(top);
        button->setObjectName(QLatin1String(tool.name));
        // The lookup uses this class's translation context, the same one the table's entries are
        // marked with; under another context the text would stay untranslated.
        button->setText(tr(tool.text));
        button->setType(PushButton::Themed);
        button->setMinimumSize(90, 28);
        button->setCursor(Qt::PointingHandCursor);
        topRow->addWidget(button);
    }
    // The expanding spacer takes the spare width, which keeps the controls at the left and pushes
    // the title to the right edge.
    topRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *title = new QLabel(tr("特斯拉- 高压电池通讯工具"), top);
    title->setObjectName(QStringLiteral("label_2"));
    topRow->addWidget(title);

    auto *middle = new QWidget(form);
    middle->setObjectName(QStringLiteral("middleWidget"));
    // %1 occurs twice, and one argument fills both places: the text colour of edits and captions.
    // %2 is the edits' border and %3 their background.
    middle->setStyleSheet(
        QStringLiteral("QLineEdit{color: %1; font-size: 14px; border: 1px solid %2;background: %3;height: "
                       "25px;border-radius:2px}QLabel{color: %1}")
            .arg(themed("white", "#333333"), accentInk("#00dffd"),
                themed("qlineargradient(x1:0, y1:0, x2:1, y2:0,stop:0 #1c4f56, stop:0.25 #1e454b, stop:0.5 "
                       "#1f3f45, stop:0.75 #1f3e45, stop:1 #1e444a)",
                    "transparent")));
    auto *grid = new QGridLayout(middle);
    grid->setObjectName(QStringLiteral("gridLayout"));
    // Read before they are overwritten: only the side margins change, while the default top and
    // bottom ones stay and are used again for the note's row.
    const QMargins margins = grid->contentsMargins();
    grid->setContentsMargins(30, margins.top(), 50, margins.bottom());
    // Captions and edits of the left table take columns 0 and 1, those of the right table 2 and 3.
    addColumn(grid, leftFields, 0);
    addColumn(grid, rightFields, 2);

    auto *down = new QWidget(form);
    down->setObjectName(QStringLiteral("downWidget"));
    auto *downRow = new QHBoxLayout(down);
    downRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    downRow->setContentsMargins(15, margins.top(), 15, margins.bottom());
    auto *picture = new QLabel(down);
    picture->setObjectName(QStringLiteral("pictureLabel"));
    picture->setFixedSize(40, 40);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QPixmap(QStringLiteral(":/imgs/message_box/warning_icon.png")));
    auto *memo = new QLabel(tr("备注：确保已安装火灾断开装置和传感引线."), down);
    memo->setObjectName(QStringLiteral("MemoLabel"));
    downRow->addWidget(picture);
    downRow->addWidget(memo, 1);

    column->addWidget(top);
    // The stretch of 1 gives spare height to the grid, so the bar and the note keep their own
    // heights.
    column->addWidget(middle, 1);
    column->addWidget(down);
    area->setWidget(form);
    // Has to come after setWidget, which switches the fill on; in the other order the form would
    // cover the page's background.
    form->setAutoFillBackground(false);
    // Searches the page's descendants by object name, so it must run after the buttons exist and
    // after setWidget has made the form part of the page. Earlier, the form would still be
    // parentless and none of its buttons would be found.
    QMetaObject::connectSlotsByName(this);
}

// The tool behind the form is not part of this system.
void TslBatteryPage::on_refreshBtn_clicked()
{ }

void TslBatteryPage::on_connectBtn_clicked()
{ }

void TslBatteryPage::on_readDataBtn_clicked()
{ }

void TslBatteryPage::on_saveDataBtn_clicked()
{ }
