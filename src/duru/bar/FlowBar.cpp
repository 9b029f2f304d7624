#include "duru/bar/FlowBar.h"

#include "duru/bar/FlowIcon.h"

#include "platform/gui/DisplaySync.h"

#include "ui_FlowBar.h"

#include <QMouseEvent>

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
    activateWindow();
    setFocus();
}
