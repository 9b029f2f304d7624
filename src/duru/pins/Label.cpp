/*
 * Builds a pinned image window with its menu and mark-up bars, and keeps picture, zoom, window
 * size and saved state in step. The picture is held twice: baseImage at full size, and
 * displayImage, which is scaled afresh from it at zoomValue so that repeated zooming loses no
 * quality. A new pin takes setImage(). A restored one needs fromVariant() and setOriginalImage(),
 * then updateScaledImage(), then fitToImage(), because the scaled image depends on the stored zoom
 * and the window on the scaled image. The event handlers in LabelEvents.cpp drive the methods
 * here.
 */
#include "duru/pins/Label.h"

#include "duru/SaveDialog.h"
#include "duru/board/Screen.h"
#include "duru/marks/MarkState.h"
#include "duru/pins/GroupDialogs.h"
#include "duru/pins/LabelGroup.h"
#include "duru/pins/MarkControls.h"
#include "duru/pins/ShadowWidget.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTextEdit>

#include <cmath>

namespace {

constexpr double LeastZoom = 0.1;
constexpr double MostZoom = 10.0;
constexpr double ZoomStep = 0.1;
// LabelEvents.cpp has a constant of the same name; with different values the shadow would jump
// when the pin first moves.
constexpr int ShadowWidth = 6;
constexpr int ToolbarWidth = 428;
// The steps of 40 in placeToolbars() are this height plus a gap of 2, so they have to change with
// it.
constexpr int BarHeight = 38;

const QString EditorStyleSheet = QStringLiteral(
    "QTextEdit{border: 1px solid #dadada;}QTextEdit{border-color:#ff1e10;background-color: rgb(255,255,255);}");

MarkEditor::Rules pinRules()
{
    return {.selectsEraserStroke = false, .fitGivesFocus = false, .redoKeepsMark = true, .redoActivatesWindow = false};
}

QString percent(double zoom)
{
    // Six significant digits hide the rounding error that steps of 0.1 leave behind:
    // 0.30000000000000004 gives "30".
    return QString::number(zoom * 100, 'g', 6);
}

// A stored place and size as a window can take them: no larger than the screens together and on them.
QRect withinScreens(int x, int y, int width, int height)
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect area = primary ? primary->virtualGeometry() : QRect();
    if (area.isEmpty())
        return QRect(x, y, width, height);
    // The size is cut first, since std::clamp needs an upper bound that is not below the lower
    // one. On a 1920 by 1080 desktop at 0,0 a window 400 wide stored at x = 3000 comes back at
    // 1520.
    width = std::clamp(width, 1, area.width());
    height = std::clamp(height, 1, area.height());
    x = std::clamp(x, area.left(), area.left() + area.width() - width);
    y = std::clamp(y, area.top(), area.top() + area.height() - height);
    return QRect(x, y, width, height);
}

} // namespace

namespace Duru {

Label::Label(QWidget *parent)
    : QWidget(parent)
    , screen(qobject_cast<Screen *>(parent))
    , editor(this, pinRules(), EditorStyleSheet)
    , moveGroupActions(new QActionGroup(this))
    , toolbar(new MarkControlWidget(this))
    , panel(new MarkSelectWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFocusPolicy(Qt::StrongFocus);
    buildContextMenu();
    makeToolWindow(toolbar);
    makeToolWindow(panel);
    editor.setControls(toolbar, panel);
    toolbar->setOwner(this);
    panel->setOwner(this);
    connect(this, &Label::customSizeChanged, panel, &MarkSelectWidget::doCustomSizeChanged);
    // The editor calls this to bring up the toolbar. setChecked() does not emit triggered(), so
    // doMark() does not run and the toolbar has to be placed and shown here.
    editor.shapeSynced = [this] {
        markEntry->setChecked(true);
        placeToolbars();
        toolbar->show();
    };
    editor.textEdit()->clear();
    editor.textEdit()->hide();
    toolbar->hide();
    toolbar->uncheckToolButtons();
    panel->hide();
    const auto shortcut = [this](const char *keys, auto action) {
        connect(new QShortcut(QKeySequence(QString::fromLatin1(keys)), this), &QShortcut::activated, this, action);
    };
    editor.addUndoShortcuts();
    // These make the keys work; the key names in the context menu are only text after a tab.
    shortcut("Ctrl+C", [this] { doCopy(); });
    shortcut("Ctrl+S", [this] { doSaveAs(); });
    shortcut("Ctrl+M", [this] { showControl(); });
}

Label::~Label()
{
    delete shadowWidget;
}

void Label::buildContextMenu()
{
    contextMenu = new QMenu(this);
    connect(contextMenu->addAction(tr("复制图像\tCtrl/Command+C")), &QAction::triggered, this, &Label::doCopy);
    connect(contextMenu->addAction(tr("图像另存为...\tCtrl/Command+S")), &QAction::triggered, this, &Label::doSaveAs);
    markEntry = contextMenu->addAction(tr("标注\tCtrl/Command+M"));
    markEntry->setCheckable(true);
    connect(markEntry, &QAction::triggered, this, &Label::doMark);
    shadowEntry = contextMenu->addAction(tr("窗口阴影"));
    shadowEntry->setCheckable(true);
    shadowEntry->setChecked(true);
    connect(shadowEntry, &QAction::triggered, this, &Label::doShadow);
    buildZoomMenu();
    buildGroupMenu();
    contextMenu->addSeparator();
    connect(contextMenu->addAction(tr("关闭")), &QAction::triggered, this, &Label::doClose);
}

void Label::buildZoomMenu()
{
    zoomMenu = contextMenu->addMenu(tr("缩放"));
    for (const double preset : {0.5, 1.0, 2.0}) {
        connect(zoomMenu->addAction(percent(preset) + QLatin1Char('%')), &QAction::triggered, this,
            [this, preset] { applyZoom(preset); });
    }
    zoomMenu->addSeparator();
    currentZoomEntry = zoomMenu->addAction(QString());
    currentZoomEntry->setEnabled(false);
    refreshCurrentZoomEntry();
    smoothEntry = zoomMenu->addAction(tr("平滑处理"));
    smoothEntry->setCheckable(true);
    smoothEntry->setChecked(isSmooth);
    connect(smoothEntry, &QAction::triggered, this, [this](bool checked) {
        isSmooth = checked;
        displayImage = scaledImage(baseImage, zoomValue);
        update();
    });
    connect(zoomMenu, &QMenu::aboutToShow, this, &Label::refreshCurrentZoomEntry);
}

void Label::refreshCurrentZoomEntry()
{
    currentZoomEntry->setText(tr("%1%\t当前").arg(percent(zoomValue)));
}

void Label::buildGroupMenu()
{
    moveGroupMenu = contextMenu->addMenu(tr("移动到分组"));
    connect(moveGroupMenu->addAction(tr("新分组...")), &QAction::triggered, this, &Label::showNewGroupDialog);
    moveGroupMenu->addSeparator();
    rebuildGroupEntries();
    connect(moveGroupMenu, &QMenu::aboutToShow, this, &Label::rebuildGroupEntries);
}

void Label::rebuildGroupEntries()
{
    // Deleting an action also takes it out of the menu. The entry for a new group and the
    // separator are not in moveGroupActions, so they stay.
    qDeleteAll(moveGroupActions->actions());
    if (!screen)
        return;
    const QList<LabelGroup *> groups = screen->labelGroups();
    for (qsizetype i = 0; i < groups.size(); ++i) {
        QAction *entry = moveGroupMenu->addAction(groups.at(i)->shownName());
        moveGroupActions->addAction(entry);
        if (i == screen->activatedGroupIndex()) {
            entry->setCheckable(true);
            entry->setChecked(true);
            entry->setEnabled(false);
        }
        connect(entry, &QAction::triggered, this, [this, entry] {
            // Entries are added in the order of labelGroups(), one for each group, so an entry's
            // place here is its group's index. Rebuilding the list whenever the menu opens keeps
            // the two matched.
            const int index = int(moveGroupActions->actions().indexOf(entry));
            screen->removeLabelFromActiveGroup(this);
            screen->moveLabelToGroup(this, index);
        });
    }
}

void Label::showNewGroupDialog()
{
    if (!newGroupDialog) {
        newGroupDialog = new CreateNewLabelGroupDialog(this);
        connect(newGroupDialog, &CreateNewLabelGroupDialog::toCreateLabelGroup, this,
            [this](const QString &name, bool activate) {
                // Removal goes first, while the active group is still the old one; with activate
                // set, the new group takes over that role.
                screen->removeLabelFromActiveGroup(this);
                screen->createLabelGroup(name, activate);
                screen->moveLabelToNewGroup(this);
            });
        newGroupDialog->move(
            x() + (width() - newGroupDialog->width()) / 2, y() + (height() - newGroupDialog->height()) / 2);
    }
    newGroupDialog->resetInput();
    showInFront(newGroupDialog);
}

void Label::setImage(const QImage &image)
{
    baseImage = displayImage = image;
    zoomValue = 1.0;
    editor.setZoom(zoomValue);
    editor.setEraserTexture(QPixmap::fromImage(baseImage));
}

// Keeps the zoom, so displayImage still shows the old picture until updateScaledImage() runs.
void Label::setOriginalImage(const QImage &image)
{
    baseImage = image;
    editor.setEraserTexture(QPixmap::fromImage(baseImage));
}

void Label::updateScaledImage()
{
    displayImage = scaledImage(baseImage, zoomValue);
}

void Label::fitToImage()
{
    setGeometry(withinScreens(x(), y(), displayImage.width(), displayImage.height()));
}

QImage Label::scaledImage(const QImage &image, double factor) const
{
    if (factor == 1.0)
        return image;
    // Cutting to whole pixels could give 0: an image 5 wide at zoom 0.1 gives 0.5, then 0, and the
    // bound makes it 1. The height follows in proportion.
    const int width = std::max(1, int(image.width() * factor));
    return image.scaledToWidth(width, isSmooth ? Qt::SmoothTransformation : Qt::FastTransformation);
}

void Label::createShadow()
{
    shadowWidget = new ShadowWidget(this);
    shadowWidget->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    shadowWidget->setAttribute(Qt::WA_TranslucentBackground);
    shadowWidget->setGeometry(geometry().adjusted(-ShadowWidth, -ShadowWidth, ShadowWidth, ShadowWidth));
}

// Takes the zoom as given; zoomStep() and fromVariant() apply the limits themselves. The resize
// comes before placeToolbars(), which reads the new width and height.
void Label::applyZoom(double zoom)
{
    zoomValue = zoom;
    editor.setZoom(zoom);
    displayImage = scaledImage(baseImage, zoom);
    resize(displayImage.size());
    placeToolbars();
    update();
}

void Label::setZoom(double zoom)
{
    applyZoom(zoom);
}

void Label::zoomStep(int angleDelta)
{
    double zoom = zoomValue;
    // Only the sign of the delta counts, not its size. A step up from 9.95 stops at 10.
    if (angleDelta > 0) {
        zoom += ZoomStep;
        if (zoom > MostZoom)
            zoom = MostZoom;
    } else {
        zoom -= ZoomStep;
        if (zoom < LeastZoom)
            zoom = LeastZoom;
    }
    applyZoom(zoom);
    const QString text = tr("大小：%1%").arg(percent(zoomValue));
    if (!tips) {
        tips = new MessageTips(text, this);
        tips->move(8, 8);
    } else {
        tips->setText(text);
    }
    tips->showTip();
}

void Label::placeToolbars()
{
    // The bars stay on the primary screen, in the desktop's coordinates.
    const QRect area = screen ? screen->boardGeometry() : QRect();
    // The right edges of bar and pin line up where the screen allows it: a pin at x = 100 and 600
    // wide puts the bar at 272, while one 200 wide would give -128 and gets 0 on a screen that
    // starts there.
    int tx = std::max(area.left(), x() + width() - ToolbarWidth);
    tx = std::min(tx, area.left() + area.width() - ToolbarWidth);
    const int below = y() + height() + 2;
    const int bottom = area.top() + area.height();
    int ty = 0;
    int panelY = 0;
    // The toolbar goes below the pin if it fits, else above it, else over its top. The panel takes
    // the toolbar's far side, or the near one if there is no room. On a screen 1080 high, a pin at
    // y = 200 and 820 high puts the toolbar at 1022 and the panel at 982, since 1062 + 38 passes
    // 1080. A pin that fills the screen gets them at 0 and 40.
    if (below + BarHeight > bottom) {
        ty = y() - 40;
        if (ty < area.top())
            ty = std::max(y(), area.top());
        panelY = ty - 40 < area.top() ? ty + 40 : ty - 40;
    } else {
        ty = below;
        panelY = ty + 40 + BarHeight > bottom ? ty - 40 : ty + 40;
    }
    toolbar->setGeometry(tx, ty, ToolbarWidth, BarHeight);
    panel->move(tx, panelY);
}

// Corners are 0 to 3, edges 4 to 7, and 8 is the inside, which LabelEvents.cpp calls InsideWindow.
// Corners are tested first because a corner point also passes the tests of its two edges. In a pin
// 200 wide, x = 0 is the left edge and 199 still counts as inside.
int Label::regionAt(QPoint p) const
{
    const int w = width(), h = height(), x = p.x(), y = p.y();
    const bool left = x <= 0, right = x >= w, top = y <= 0, bottom = y >= h;
    if (right && top)
        return 0;
    if (left && top)
        return 1;
    if (left && bottom)
        return 2;
    if (right && bottom)
        return 3;
    if (left)
        return 4;
    if (top)
        return 5;
    if (right)
        return 6;
    if (bottom)
        return 7;
    return 8;
}

QPixmap Label::renderWindow()
{
    // Dropping the selection keeps it out of the picture. grab() draws through paintEvent(), so
    // the result has the marks and the zoomed size.
    editor.setSelectedIndex(-1);
    update();
    return grab(rect());
}

void Label::doCopy()
{
    QGuiApplication::clipboard()->setImage(renderWindow().toImage());
}

void Label::doSaveAs()
{
    // Rendered before the dialog opens, so the file shows the pin as it was when the command was
    // given.
    const QPixmap picture = renderWindow();
    const QString path = askImageFileName(this, tr("保存截图"));
    if (!path.isEmpty() && !picture.toImage().save(path))
        QMessageBox::warning(this, tr("保存截图"), tr("无法保存图片“%1”。").arg(path));
}

void Label::doMark(bool checked)
{
    if (checked) {
        placeToolbars();
        toolbar->show();
    } else {
        toolbar->hide();
    }
}

// Only opens the toolbar; unlike the menu entry, a second use does not close it.
void Label::showControl()
{
    if (toolbar->isVisible())
        return;
    markEntry->setChecked(true);
    placeToolbars();
    toolbar->show();
}

void Label::doShadow(bool checked)
{
    shadowEnabled = checked;
    if (shadowWidget)
        shadowWidget->setVisible(checked);
}

void Label::doClose()
{
    // The close() below leads to closeEvent(), which deletes the image file unless the program is
    // quitting.
    if (screen)
        screen->removeLabelFromActiveGroup(this);
    close();
}

void Label::undo()
{
    editor.undo();
}

void Label::redo()
{
    editor.redo();
}

void Label::onTextChanged()
{
    editor.onTextChanged();
}

void Label::finishMarkAndHide()
{
    // Mark mode ends before the pin hides, so that its toolbar and panel do not come back with it.
    if (toolbar->isVisible())
        toolbar->doMarkOk();
    else
        editor.hideTextEditor();
    hide();
}

// The map holds the path of the picture, not its pixels. The keys have to match those that
// fromVariant() reads.
QVariant Label::toVariant() const
{
    QVariantMap map;
    map.insert(QStringLiteral("labelX"), x());
    map.insert(QStringLiteral("labelY"), y());
    map.insert(QStringLiteral("labelWidth"), width());
    map.insert(QStringLiteral("labelHeight"), height());
    map.insert(QStringLiteral("bgImgPath"), imagePath);
    map.insert(QStringLiteral("zoomValue"), zoomValue);
    map.insert(QStringLiteral("isSmooth"), isSmooth);
    writeMarks(&map, editor.savedRecords(), editor.undoList, editor.redoList);
    return map;
}

void Label::fromVariant(const QVariant &value)
{
    const QVariantMap map = value.toMap();
    // A damaged file may hold any place and size; no window is made for them as they stand.
    setGeometry(withinScreens(map.value(QStringLiteral("labelX")).toInt(), map.value(QStringLiteral("labelY")).toInt(),
        map.value(QStringLiteral("labelWidth")).toInt(), map.value(QStringLiteral("labelHeight")).toInt()));
    imagePath = map.value(QStringLiteral("bgImgPath")).toString();
    // A zoom that the wheel cannot reach is no zoom that the pin can show; one that is no number counts as none.
    const double storedZoom = map.value(QStringLiteral("zoomValue")).toReal();
    // NaN needs its own test because std::clamp would let it through. A missing entry reads as 0
    // and becomes 0.1; a stored 25 becomes 10.
    zoomValue = std::isnan(storedZoom) ? LeastZoom : std::clamp(storedZoom, LeastZoom, MostZoom);
    editor.setZoom(zoomValue);
    isSmooth = map.value(QStringLiteral("isSmooth")).toBool();
    // setChecked() does not emit triggered(), so this only updates the tick and does not rescale
    // the image.
    smoothEntry->setChecked(isSmooth);
    readMarks(map, &editor.drawRecords, &editor.undoList, &editor.redoList);
    editor.syncUndoButtons();
}

} // namespace Duru
