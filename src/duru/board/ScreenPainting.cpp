#include "duru/board/Screen.h"

#include "duru/Questions.h"
#include "duru/bar/FlowBar.h"
#include "duru/bar/HelpWidget.h"
#include "duru/board/Controls.h"
#include "duru/hotkeys/GlobalHotkey.h"
#include "duru/pins/Label.h"
#include "duru/pins/LabelGroup.h"

#include "ui_ControlWidget.h"
#include "ui_FlowBar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

void Screen::registerHotkeys()
{
    const auto hotkey = [this](const char *keys) {
        return new GlobalHotkey(QKeySequence(QString::fromLatin1(keys), QKeySequence::NativeText), true, this);
    };
    captureHotkey = hotkey("F1");
    quickDrawHotkey = hotkey("Ctrl+F1");
    pinHotkey = hotkey("F3");
    showHidePinsHotkey = hotkey("Shift+F3");
    groupMenuHotkey = hotkey("Ctrl+F3");
    connect(captureHotkey, &GlobalHotkey::activated, this, &Screen::doScreenShot);
    connect(quickDrawHotkey, &GlobalHotkey::activated, this, [this] { quickDrawMenu->exec(QCursor::pos()); });
    connect(pinHotkey, &GlobalHotkey::activated, this, &Screen::doLabelShort);
    connect(showHidePinsHotkey, &GlobalHotkey::activated, this, &Screen::toggleActiveGroupPins);
    connect(groupMenuHotkey, &GlobalHotkey::activated, this, [this] { groupMenu->exec(QCursor::pos()); });
}

void Screen::setupFlowBar()
{
    flowBar = new FlowBar(this);
    flowBar->setWindowFlags(barFlags(false));
    flowBar->setAttribute(Qt::WA_TranslucentBackground);
    flowBar->move(screenGeometry.x() + (screenGeometry.width() - flowBar->width()) / 2, screenGeometry.y());
    Ui::FlowBar *bar = flowBar->getUi();
    bar->needleShowOrHideToolBtn->setChecked(!isShowActivatedLabels);
    buildGroupMenu();
    bar->needleGroupToolBtn->setMenu(groupMenu);
    buildQuickDrawMenu();
    bar->quickDrawToolBtn->setMenu(quickDrawMenu);
    connect(bar->screenShotToolBtn, &QToolButton::clicked, this, &Screen::doScreenShot);
    connect(bar->needleToolBtn, &QToolButton::clicked, this, &Screen::doLabelShort);
    connect(bar->needleShowOrHideToolBtn, &QToolButton::clicked, this, &Screen::toggleActiveGroupPins);
    connect(bar->cleanCurLabelGroupToolBtn, &QToolButton::clicked, this, &Screen::clearActiveLabelGroup);
    connect(bar->helpToolBtn, &QToolButton::clicked, this, &Screen::doShowHelpWidget);
    connect(bar->quitToolBtn, &QToolButton::clicked, this, &Screen::doQuit);
    flowBar->show();
}

Qt::WindowFlags Screen::barFlags(bool abovePins)
{
    // Above pins the bar keeps out of the window manager's stacking: it lifts a focused window that fills the
    // screen over whatever stays on top.
    const Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint;
    return abovePins ? flags | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint : flags;
}

void Screen::keepBarInFront()
{
    // After the pin's own window has gone to the window manager: one shown is mapped only after its show event.
    QMetaObject::invokeMethod(this, &Screen::placeBarAbovePins, Qt::QueuedConnection);
}

void Screen::placeBarAbovePins()
{
    if (!flowBar)
        return;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool pinsShown = std::any_of(windows.begin(), windows.end(),
        [](const QWidget *window) { return window->isVisible() && qobject_cast<const Duru::Label *>(window); });
    if (pinsShown != flowBar->windowFlags().testFlag(Qt::X11BypassWindowManagerHint)) {
        const bool shown = flowBar->isVisible();
        const QPoint at = flowBar->pos();
        flowBar->setWindowFlags(barFlags(pinsShown));
        flowBar->move(at);
        if (shown)
            flowBar->show();
    }
    if (pinsShown && flowBar->isVisible())
        flowBar->raise();
}

void Screen::buildQuickDrawMenu()
{
    quickDrawMenu = new QMenu(this);
    const struct
    {
        QAction *&action;
        const char *name;
        const char *text;
        const char *icon;
    } rows[] = {
        {drawRectAct, "drawRectAct", QT_TR_NOOP("矩形"), ":/image/pc_screenshot_rectangle_click.png"},
        {drawRoundAct, "drawRoundAct", QT_TR_NOOP("圆形"), ":/image/pc_screenshot_circle_click.png"},
        {drawArrowleAct, "drawArrowleAct", QT_TR_NOOP("箭头"), ":/image/pc_screenshot_arrow_click.png"},
        {drawStraightLineAct, "drawStraightLineAct", QT_TR_NOOP("直线"), ":/image/pc_screenshot_straight_click.png"},
        {drawLineAct, "drawLineAct", QT_TR_NOOP("轨迹"), ":/image/pc_screenshot_pen_click.png"},
        {drawTextAct, "drawTextAct", QT_TR_NOOP("文本"), ":/image/pc_screenshot_text_click.png"},
    };
    for (const auto &row : rows) {
        row.action = new QAction(QIcon(QString::fromLatin1(row.icon)), tr(row.text), this);
        row.action->setObjectName(QString::fromLatin1(row.name));
        connect(row.action, &QAction::triggered, this, &Screen::quickDraw);
        quickDrawMenu->addAction(row.action);
    }
}

void Screen::quickDraw()
{
    doScreenShot();
    selectWholeScreen();
    const QObject *action = sender();
    Ui::ControlWidget *ui = toolbar->getUi();
    const struct
    {
        QAction *action;
        QPushButton *button;
        void (MarkToolbar::*choose)();
    } rows[] = {
        {drawRectAct, ui->rectangleBtn, &MarkToolbar::on_rectangleBtn_clicked},
        {drawRoundAct, ui->drawRoundBtn, &MarkToolbar::on_drawRoundBtn_clicked},
        {drawArrowleAct, ui->arrowBtn, &MarkToolbar::on_arrowBtn_clicked},
        {drawStraightLineAct, ui->drawStraightLineBtn, &MarkToolbar::on_drawStraightLineBtn_clicked},
        {drawLineAct, ui->drawLineBtn, &MarkToolbar::on_drawLineBtn_clicked},
        {drawTextAct, ui->textEditBtn, &MarkToolbar::on_textEditBtn_clicked},
    };
    for (const auto &row : rows) {
        if (action && row.action->objectName() == action->objectName()) {
            row.button->setChecked(true);
            (toolbar->*row.choose)();
            break;
        }
    }
    activateWindow();
}

void Screen::showActivePins(bool shown)
{
    LabelGroup *group = activeGroup();
    if (!group)
        return;
    for (Duru::Label *pin : std::as_const(group->labels)) {
        if (shown)
            pin->show();
        else
            pin->hide();
    }
}

void Screen::uncheckShowHideButton()
{
    if (flowBar)
        flowBar->getUi()->needleShowOrHideToolBtn->setChecked(false);
}

void Screen::toggleActiveGroupPins()
{
    if (isVisible())
        return;
    flowBar->getUi()->needleShowOrHideToolBtn->setChecked(isShowActivatedLabels);
    isShowActivatedLabels = !isShowActivatedLabels;
    saveGroupSettings();
    LabelGroup *group = activeGroup();
    if (!group)
        return;
    for (Duru::Label *pin : std::as_const(group->labels)) {
        if (isShowActivatedLabels)
            pin->show();
        else
            pin->finishMarkAndHide();
    }
}

void Screen::doQuit()
{
    if (!confirmIrreversible(this, tr("确认"), tr("是否确定关闭？")))
        return;
    prepareQuit();
    close();
    QCoreApplication::exit(0);
}

void Screen::prepareQuit()
{
    if (quitting)
        return;
    quitting = true;
    saveGroupSettings();
    saveLabelGroups();
}

bool Screen::eventFilter(QObject *watched, QEvent *event)
{
    // However the application is asked to quit, the groups are saved first and the windows that it then closes
    // keep their images.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit && mode == PaintingMode)
        prepareQuit();
    return QWidget::eventFilter(watched, event);
}

void Screen::doShowHelpWidget()
{
    if (!helpWidget) {
        helpWidget = new HelpWidget(this);
        helpWidget->setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint);
        helpWidget->setFixedSize(helpWidget->size());
        helpWidget->loadPage(curLan);
    }
    helpWidget->show();
}
