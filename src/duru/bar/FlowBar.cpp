#include "duru/bar/FlowBar.h"

#include "duru/bar/FlowIcon.h"

#include "platform/gui/DisplaySync.h"

#include "ui_FlowBar.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>

#include <algorithm>

void FlowIcon::mousePressEvent(QMouseEvent *event)
{
    if (auto *bar = qobject_cast<FlowBar *>(window()))
        bar->followDisplay();
    QToolButton::mousePressEvent(event);
}

void FlowIcon::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(Qt::PointingHandCursor);
    QToolButton::mouseMoveEvent(event);
    event->accept();
}

FlowBar::FlowBar(QWidget *parent) : QWidget(parent), m_ui(new Ui::FlowBar)
{
    m_ui->setupUi(this);
    const QPixmap logo(QStringLiteral(":/image/LOGO.png"));
    m_ui->logoLabel->setPixmap(
        logo.scaledToHeight(m_ui->logoLabel->height() * devicePixelRatio(), Qt::SmoothTransformation));
}

FlowBar::~FlowBar()
{
    delete m_ui;
}

void FlowBar::followDisplay()
{
    if (const std::optional<QPoint> place = Platform::placeOnDisplay(windowHandle()); place && *place != pos())
        move(*place);
}

void FlowBar::mousePressEvent(QMouseEvent *event)
{
    followDisplay();
    if (event->button() == Qt::LeftButton)
        dragOffset = event->globalPosition().toPoint() - geometry().topLeft();
}

void FlowBar::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - dragOffset);
}

void FlowBar::enterEvent(QEnterEvent *)
{
    // A dialog of the program keeps the keyboard: the pointer comes back over the bar as the menu that asked for
    // the dialog closes, and the window manager may hand the bar the focus only after the dialog has taken it.
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (std::any_of(windows.cbegin(), windows.cend(),
            [](const QWidget *window) { return qobject_cast<const QDialog *>(window) && window->isVisible(); }))
        return;
    activateWindow();
    setFocus();
}
