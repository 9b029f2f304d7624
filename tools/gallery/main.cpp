// The widget kit in both themes, one picture per widget and one sheet per theme.

#include "Gallery.h"

#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "widgets/ComboBoxes.h"
#include "widgets/CustomContextMenu.h"
#include "widgets/FunArea.h"
#include "widgets/Lists.h"
#include "widgets/Panels.h"
#include "widgets/ScrollArea.h"
#include "widgets/SearchBox.h"
#include "widgets/SplashScreen.h"
#include "widgets/Theme.h"
#include "widgets/animated/Gauges.h"
#include "widgets/animated/RotatingWidgets.h"
#include "widgets/animated/SlidingWidget.h"
#include "widgets/animated/SwitchButton.h"
#include "widgets/buttons/MenuItem.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/buttons/TabButton.h"
#include "widgets/buttons/ToolButton.h"
#include "widgets/dialogs/GeneralProgressDlg.h"
#include "widgets/dialogs/ImagesPreviewDialog.h"
#include "widgets/dialogs/MicroscopySettingDialog.h"
#include "widgets/dialogs/MsgBox.h"
#include "widgets/labels/ColorLabel.h"
#include "widgets/labels/Label.h"
#include "widgets/labels/RollingLabel.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace {

// Reads g_darkTheme at each call, so the flag has to be set before a picture is added.
QColor surface()
{
    return g_darkTheme ? QColor(QStringLiteral("#23252c")) : QColor(QStringLiteral("#eef8ff"));
}

// Stands behind the windows that open on their own, the same in both themes.
const QColor desktop(72, 78, 88);

// The layout makes the widgets children of the box, so when Gallery::add() deletes the box they go
// with it.
QWidget *row(std::initializer_list<QWidget *> widgets, int spacing = 10)
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    return box;
}

// The button starts without a parent; the layout that the caller puts it in gives it one, and with
// it an owner.
PushButton *preset(int type, QSize size, const QString &text = {})
{
    auto *button = new PushButton;
    button->setFixedSize(size);
    button->setText(text);
    button->setType(type);
    return button;
}

// The loop index serves as the function's number for the entry, the icon and the button state
// alike, so this relies on the numbers running from 0 to FunCustomisation without a hole.
QWidget *funAreaColumn()
{
    auto *column = new QWidget;
    column->setFixedWidth(60);
    auto *layout = new QVBoxLayout(column);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i <= FunCustomisation; ++i) {
        const FunAreaEntry *entry = funAreaEntry(i);
        auto *button = new PushButton;
        button->setCheckable(true);
        button->setMinimumHeight(65);
        button->setFixedWidth(60);
        button->setStyleSheet(QStringLiteral("PushButton{border:none;background:transparent;}"));
        // The caption is looked up in the context of the page that normally shows it; with no
        // translation loaded, translate() hands back the source text.
        button->setType(
            PushButton::FunAreaButton, funAreaIcon(i, false), QApplication::translate("FunAreaPage", entry->caption));
        // One button is checked, so the column shows both looks.
        button->setChecked(i == FunFaultLocation);
        button->updateFunAreaBtnState(i);
        layout->addWidget(button);
    }
    return column;
}

QWidget *topBar()
{
    auto *bar = new QWidget;
    // As the top bar styles its items.
    bar->setStyleSheet(QStringLiteral("MenuItem{border:none;background-color:transparent;font-size:12px;}"));
    auto *layout = new QHBoxLayout(bar);
    layout->setSpacing(10);
    // The item's type is the index into this array, so the captions have to stay in the order of
    // MenuItem's types, with one for each type up to Setup. A new type without a caption would
    // shift the later ones or read past the end.
    const char *captions[] = {"目录", "案例", "投屏", "电压", "阻值", "NC", "GND", "全显", "镜像", "放大", "缩小",
        "双屏", "画笔", "飞线", "设置"};
    for (int type = 0; type <= MenuItem::Setup; ++type) {
        auto *item = new MenuItem;
        item->setFixedSize(38, 48);
        item->setCheckable(true);
        item->setChecked(type == MenuItem::Volt || type == MenuItem::FlyLine);
        item->setText(QString::fromUtf8(captions[type]));
        item->setType(type);
        if (type == MenuItem::Mirror)
            item->updateIcon(true); // as under the mouse
        layout->addWidget(item);
    }
    return bar;
}

QWidget *tabBar()
{
    auto *bar = new QWidget;
    auto *layout = new QHBoxLayout(bar);
    layout->setSpacing(2);
    const char *titles[] = {"个人中心", "iPhone 13 主板", "Galaxy S22"};
    for (int i = 0; i < 3; ++i) {
        auto *tab = new TabButton(i, bar);
        layout->addWidget(tab);
        tab->initHosted(QString::fromUtf8(titles[i]), i > 0, nullptr);
        tab->setChecked(i == 1);
    }
    layout->addStretch();
    // A size set before show() is kept. Without it the window would shrink to its size hint, and
    // the stretch that holds the tabs to the left would have no room to fill.
    bar->resize(420, 30);
    return bar;
}

QWidget *comboBoxes()
{
    auto *general = new GradBgComboBox;
    general->addItems({"全部", "元件", "网络"});
    general->setFixedSize(90, 26);
    // The .arg() belongs to the light rule alone and fills both of its %1 markers, so text and
    // border share the accent colour; the dark rule carries fixed colours.
    general->setStyleSheet(g_darkTheme
            ? QStringLiteral("QComboBox{color:white;background:#1e2228;border:1px solid #3df3f7;padding-left:6px;}")
            : QStringLiteral("QComboBox{color:%1;background:white;border:1px solid %1;padding-left:6px;}")
                  .arg(lightPageAccent().name()));
    auto *language = new LanCombox;
    language->addItems({"English", "简体中文", "繁體中文（台灣）"});
    language->setCurrentIndex(1);
    language->setFixedSize(184, 60);
    auto *server = new ServerSelComboBox;
    server->addItems({"大陆", "香港", "美国", "伊朗"});
    server->setFixedSize(186, 62);
    return row({general, language, server});
}

// No captions are passed to preset(), so whatever text a tile shows comes from its type.
QWidget *tiles()
{
    auto *grid = new QWidget;
    auto *layout = new QGridLayout(grid);
    layout->addWidget(preset(PushButton::LoginButton, {184, 60}), 0, 0);
    layout->addWidget(preset(PushButton::RegisterTile, {186, 62}), 0, 1);
    layout->addWidget(preset(PushButton::TechSupportTile, {186, 62}), 0, 2);
    layout->addWidget(preset(PushButton::ChangeUserNameTile, {186, 62}), 1, 0);
    layout->addWidget(preset(PushButton::ChangePasswordTile, {186, 62}), 1, 1);
    layout->addWidget(preset(PushButton::AuthenticityTile, {186, 62}), 1, 2);
    return grid;
}

QWidget *smallButtons()
{
    auto *themedButton = preset(PushButton::Themed, {90, 28}, QStringLiteral("导出数据"));
    // As the dialogs that use them style them.
    auto *back = preset(PushButton::BackLink, {60, 24});
    back->setStyleSheet(QStringLiteral("PushButton{border:none;background:#262a33;}"));
    auto *pictures = preset(PushButton::PictureLink, {90, 24});
    pictures->setStyleSheet(QStringLiteral("PushButton{border:none;background:transparent;}"));
    auto *tool = new ToolButton;
    // The marker becomes empty in the dark theme, giving boot-up_detect_icon.png, and "_light" in
    // the light one, giving boot-up_detect_icon_light.png. A new icon used this way needs both
    // files.
    tool->init(QStringLiteral(":/imgs/fun_area_page/boot-up_detect_icon%1.png").arg(g_darkTheme ? "" : "_light"));
    tool->setFixedSize(44, 30);
    auto *tool2 = new ToolButton;
    // The checked icon is one file for both themes, so its name has no marker.
    tool2->init(QStringLiteral(":/imgs/fun_area_page/boot-up_detect_icon_checked.png"));
    tool2->setChecked(true);
    tool2->setFixedSize(44, 30);
    return row({themedButton, back, pictures, tool, tool2});
}

// The labels are children at fixed places without a layout, so the window's fixed size has to hold
// them: the rolling label, for example, ends at 420 by 120 inside 500 by 130.
QWidget *labels()
{
    auto *window = new QWidget;
    window->setFixedSize(500, 130);
    // A rule without a selector also reaches the child labels, so they get the same dark
    // background, in the light theme too.
    window->setStyleSheet(QStringLiteral("background:#23262d;"));
    auto *title = new Label(window);
    title->setGeometry(16, 8, 91, 20);
    title->setType(Label::DialogTitle, QStringLiteral("注册账号"));
    auto *registerPrompt = new Label(window);
    registerPrompt->setGeometry(0, 40, 100, 20);
    registerPrompt->setType(Label::RegisterPrompt);
    auto *login = new Label(window);
    login->setGeometry(16, 70, 100, 20);
    login->setType(Label::LoginPrompt);
    auto *code = new Label(window);
    code->setGeometry(16, 100, 100, 20);
    code->setType(Label::CodeDestination, QStringLiteral("138****8000"));
    auto *swatch = new ColorLabel(window);
    swatch->setGeometry(380, 70, 40, 20);
    swatch->setColorInfo(3, QColor(255, 0, 0), true);
    auto *rolling = new RollingLabel(window);
    rolling->setGeometry(300, 100, 120, 20);
    rolling->setStyleSheet(QStringLiteral("QLabel { font-size: 16px; color: white; }"));
    // The text has to be wider than the label to give it something to roll: 16 characters at 16
    // pixels take about 256 pixels, against a width of 120.
    rolling->setText(QStringLiteral("一段很长的滚动文字，宽过它的标签"), QColor(61, 243, 247));
    return window;
}

QWidget *lists()
{
    auto *search = new SearchBox;
    search->setType(0);
    search->setFixedSize(260, 30);
    auto *results = new PartsNetsSearchListWidget;
    results->addItems({"U2700", "C2701", "PP_VDD_MAIN", "R2712"});
    results->setCurrentRow(1);
    results->setFixedSize(150, 110);
    auto *tree = new QListWidget;
    // A view doesn't own its delegate, so the tree is made the delegate's parent and deletes it
    // along with itself.
    tree->setItemDelegate(new RichTextDelegate(tree));
    tree->setStyleSheet(g_darkTheme ? QStringLiteral("QListWidget{background:#23252c;color:white;border:none;}")
                                    : QStringLiteral("QListWidget{background:white;color:#333333;border:none;}"));
    // As search hits come: the text in the theme's colour, the hit in red.
    const QString text = g_darkTheme ? QStringLiteral("white") : QStringLiteral("black");
    // The entries give the delegate three kinds of markup: a hit at the start, a hit between two
    // plain runs, and bold text with no red in it. The second entry has %1 twice, and one .arg()
    // fills both.
    tree->addItems({QStringLiteral("<font color='red'>U27</font><font color='%1'>00 电源管理</font>").arg(text),
        QStringLiteral("<font color='%1'>C</font><font color='red'>27</font><font color='%1'>01</font>").arg(text),
        QStringLiteral("<font color='%1'><b>R12</b>5 上拉电阻</font>").arg(text)});
    // The bold entry is the current one, so the picture also shows rich text on a selected row.
    tree->setCurrentRow(2);
    tree->setFixedSize(180, 90);
    auto *area = new ScrollArea;
    auto *content = new QLabel(QStringLiteral("可横向滚动的内容 · 可横向滚动的内容 · 可横向滚动的内容"));
    content->setStyleSheet(g_darkTheme ? QStringLiteral("color:white;") : QStringLiteral("color:#333333;"));
    // The area takes ownership of the label, whose single line is wider than the 200 pixels given
    // below, so there is content to scroll to.
    area->setWidget(content);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::NoFrame);
    area->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget{background:transparent;}"));
    area->setFixedSize(200, 40);
    area->setType(ScrollArea::Horizontal);
    // Shown explicitly, so that the picture includes the overlay although nobody scrolls or points
    // at the area.
    area->overlay()->show();
    return row({search, results, tree, area});
}

QWidget *panels()
{
    auto *contents = new ContentsWidget;
    contents->setFixedSize(220, 300);
    auto *right = new BodyRightWidget;
    // The name comes before the style sheet, because rules that select by object name are matched
    // when the sheet is applied.
    right->setObjectName(QStringLiteral("bodyRightWidget"));
    right->initStyleSheet();
    right->setFixedSize(220, 300);
    auto *progress = new CustomProgressBar;
    progress->setRange(0, 100);
    progress->setValue(64);
    progress->setFixedSize(200, 26);
    return row({contents, right, progress});
}

// The side bar's category buttons as they show in a language other than Chinese: captions read upwards.
QWidget *navigation()
{
    auto *bar = new QWidget;
    auto *layout = new QVBoxLayout(bar);
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);
    const char *captions[] = {"Phones", "New energy", "Tablets"};
    for (int i = 0; i < 3; ++i) {
        auto *button = new NavigationButton;
        // These captions are plain ASCII, so Latin-1 is enough; the Chinese ones elsewhere need
        // fromUtf8().
        button->setText(QString::fromLatin1(captions[i]));
        button->setFixedSize(36, 110);
        button->setCheckable(true);
        // The middle button is checked, which shows the checked look between two plain neighbours.
        button->setChecked(i == 1);
        // As the main window styles them.
        button->setStyleSheet(g_darkTheme
                ? QStringLiteral("NavigationButton{background:#2a2d35;color:white;border:none;}"
                                 "NavigationButton:checked{background:#0096fb;}")
                : QStringLiteral("NavigationButton{background:#d6e8fb;color:#333333;border:none;}"
                                 "NavigationButton:checked{background:#0096fb;color:white;}"));
        layout->addWidget(button);
    }
    return bar;
}

QWidget *animated()
{
    auto *on = new SwitchButton;
    on->setFixedSize(48, 20);
    auto *off = new SwitchButton;
    off->setFixedSize(48, 20);
    off->setChecked(false);
    // Stopping alone would leave the switch wherever its animation had got to. Moving to time 0 as
    // well pins it to one end of the run, so the picture doesn't depend on how fast the machine
    // is.
    off->animation()->stop();
    off->animation()->setCurrentTime(0);
    auto *refresh = new RotateButton;
    refresh->setStyleSheet(QStringLiteral("border:none;"));
    auto *half = new ProgressArc;
    half->setFixedSize(320, 320);
    // One arc is half way and the next one is full, so the sheet shows both a partial and a
    // completed state.
    half->setValue(50);
    auto *full = new ProgressArc;
    full->setFixedSize(320, 320);
    full->setValue(100);
    auto *hue = new ColorSliderWidget;
    hue->setFixedSize(200, 20);
    hue->setHue(200);
    auto *panel = new SlidingWidget;
    panel->setFixedSize(240, 160);
    panel->showOverlay();
    return row({on, off, refresh, half, full, hue, panel});
}

// Returns the picture as an encoded PNG in memory, the form in which addDialogs() hands pictures
// to the preview dialog, so no sample files are needed on disk.
QByteArray samplePicture(const QColor &color)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::white, 6));
    // The circle is centred: 90 + 120 + 90 makes the width of 300, and 40 + 120 + 40 the height of
    // 200.
    painter.drawEllipse(QRect(90, 40, 120, 120));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name from which the format could be told, so it has to be named here.
    image.save(&buffer, "PNG");
    return bytes;
}

// The dialogs are handed to Gallery::add(), which shows them without waiting for an answer and
// deletes them after the grab, so none may be used after its add() call.
void addDialogs(Gallery &gallery)
{
    const char *texts[] = {"数据已保存。", "当前图纸已是最新版本。", "确定要删除该故障备注吗？",
        "未找到匹配的设备，请检查数据线是否连接良好，然后重新插拔设备。如果问题仍然存在，请联系技术支持。"};
    // The type also picks the text and the file name: type 2 asks whether to delete a note and is
    // saved as msgbox-2.png. A fifth type would need a fifth text.
    for (int type = 0; type < 4; ++type)
        gallery.add(QStringLiteral("msgbox-%1").arg(type), new MsgBox(type, QString::fromUtf8(texts[type])), desktop);

    auto *progress = new GeneralProgressDlg(nullptr, QStringLiteral("固件升级"));
    progress->setValue(37);
    gallery.add(QStringLiteral("progress-dialog"), progress, desktop);

    // Static, so the second theme reuses the pictures encoded for the first, and they outlive the
    // dialog whether or not it copies the list.
    static const QList<QByteArray> pictures = {samplePicture(QColor(40, 90, 140)), samplePicture(QColor(120, 60, 40))};
    gallery.add(QStringLiteral("images-preview"), new ImagesPreviewDialog(pictures), desktop);

    // Set before the dialog is built, so that a path it reads from this global is the same on
    // whatever machine the gallery runs. It stays set afterwards.
    g_folderPath = QStringLiteral("/home/repair/Pictures");
    gallery.add(QStringLiteral("microscopy-setting"), new MicroscopySettingDialog, desktop);

    auto *busy = new MsgBox(MsgBox::Information, QStringLiteral("正在连接服务器..."));
    busy->setBusy(true);
    gallery.add(QStringLiteral("busy-dialog"), busy, desktop);

    auto *menu = new CustomContextMenu({"查看器件资料", "添加故障备注", "复制器件名", "问题反馈"});
    menu->setFixedSize(242, 277);
    // Unlike the windows around it, the menu stands on the page's own colour.
    gallery.add(QStringLiteral("context-menu"), menu, surface());

    auto *splash = new SplashScreen;
    splash->setRange(0, 100);
    splash->setValue(25);
    gallery.add(QStringLiteral("splash"), splash, desktop);
}

// The flag is set first because the builders choose colours, style sheets and icons while they
// build. Each widget is grabbed and deleted before the next is built. File names are the same for
// both themes, so each theme needs its own folder.
void renderTheme(const QString &folder, bool dark)
{
    g_darkTheme = dark;
    Gallery gallery(folder);
    gallery.add(QStringLiteral("top-bar"), topBar(), surface());
    gallery.add(QStringLiteral("tabs"), tabBar(), surface());
    gallery.add(QStringLiteral("function-buttons"), funAreaColumn(), surface());
    gallery.add(QStringLiteral("tiles"), tiles(), surface());
    gallery.add(QStringLiteral("buttons"), smallButtons(), surface());
    gallery.add(QStringLiteral("combo-boxes"), comboBoxes(), surface());
    gallery.add(QStringLiteral("labels"), labels(), surface());
    gallery.add(QStringLiteral("lists"), lists(), surface());
    gallery.add(QStringLiteral("panels"), panels(), surface());
    CKolFunction::loginInfo.language = 0; // read when the buttons paint
    gallery.add(QStringLiteral("navigation"), navigation(), surface());
    // Set back only after add() has returned, since the grab inside it is what paints the buttons.
    // The pictures that follow count on the value 1 again.
    CKolFunction::loginInfo.language = 1;
    gallery.add(QStringLiteral("animated"), animated(), surface());
    addDialogs(gallery);
    // The sheet lands beside the single pictures, so none of them may be called "sheet", or it
    // would be overwritten.
    gallery.writeSheet(QStringLiteral("sheet"));
}

} // namespace

int main(int argc, char **argv)
{
    // Has to exist before the first widget. It also takes Qt's own options out of argc and argv,
    // so with "-platform offscreen out" the count drops from 4 to 2 and argv[1] is the folder.
    QApplication app(argc, argv);
    // Qt draws Fusion itself, so parts without a style sheet don't take on the look of the desktop
    // they run on.
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: klv_gallery <output folder>\n");
        return 2;
    }
    g_appName = QStringLiteral("KLV Drawing");
    // The value for everything but the navigation buttons, for which renderTheme() changes it
    // briefly.
    CKolFunction::loginInfo.language = 1;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The theme folders needn't exist: Gallery creates them, with missing parents, before the
    // first picture is saved.
    renderTheme(out.filePath(QStringLiteral("dark")), true);
    renderTheme(out.filePath(QStringLiteral("light")), false);
    return 0;
}
