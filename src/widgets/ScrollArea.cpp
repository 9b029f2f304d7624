#include "widgets/ScrollArea.h"

#include <QCoreApplication>
#include <QWheelEvent>

ScrollBar::ScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{ }

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
{ }

ScrollArea::ScrollArea(QWidget *parent) : QScrollArea(parent)
{ }

ScrollBar *ScrollArea::overlay() const
{
    return m_type == Horizontal ? m_horizontalBar : m_type == Vertical ? m_verticalBar : nullptr;
}

QScrollBar *ScrollArea::ownBar() const
{
    return m_type == Horizontal ? horizontalScrollBar() : verticalScrollBar();
}

void ScrollArea::setType(int type)
{
    m_type = type;
    if (type != Horizontal && type != Vertical)
        return;
    const bool horizontal = type == Horizontal;
    auto *bar = new ScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, this);
    (horizontal ? m_horizontalBar : m_verticalBar) = bar;
    QScrollBar *own = ownBar();
    bar->setSingleStep(own->singleStep());
    // The own bar's range now, so that the overlay knows whether there is anything to scroll before the area
    // next changes its range.
    bar->setRange(own->minimum(), own->maximum());
    bar->setValue(own->value());
    const QString direction = horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical");
    // Behind the handle nothing is drawn: a bar whose sheet styles only its handle would draw the platform's
    // track and arrows around it.
    bar->setStyleSheet(QStringLiteral("ScrollBar::handle:%1 { background-color: rgba(103, 103, 108, 80); "
                                      "border-radius: 2px; }ScrollBar::handle:%1:hover { background-color: "
                                      "rgba(103, 103, 108, 160); }ScrollBar { background: transparent; border: "
                                      "none; margin: 0px; }ScrollBar::add-page, ScrollBar::sub-page { background: "
                                      "transparent; }ScrollBar::add-line, ScrollBar::sub-line { width: 0px; height: "
                                      "0px; border: none; background: transparent; }")
                           .arg(direction));
    placeOverlay();
    bar->hide();

    connect(own, &QScrollBar::valueChanged, this, [this, bar, horizontal](int value) {
        bar->setValue(value);
        if (horizontal)
            emit hValueChanged(value);
    });
    connect(own, &QScrollBar::rangeChanged, bar, &QScrollBar::setRange);
    connect(bar, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
}

void ScrollArea::placeOverlay()
{
    if (ScrollBar *bar = overlay()) {
        if (m_type == Horizontal)
            bar->setGeometry(0, height() - 5, width(), 4);
        else
            bar->setGeometry(width() - 5, 0, 4, height());
        bar->setPageStep(ownBar()->pageStep());
    }
}

void ScrollArea::enterEvent(QEnterEvent *event)
{
    if (ScrollBar *bar = overlay()) {
        bar->setVisible(bar->minimum() < bar->maximum());
        bar->raise();
    }
    QScrollArea::enterEvent(event);
}

void ScrollArea::leaveEvent(QEvent *event)
{
    if (ScrollBar *bar = overlay())
        bar->hide();
    QScrollArea::leaveEvent(event);
}

void ScrollArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    placeOverlay();
}

void ScrollArea::wheelEvent(QWheelEvent *event)
{
    // A vertical wheel over a horizontal area scrolls it sideways. An area that was never given a type
    // scrolls as any scroll area does; one given a number without an overlay does not scroll by wheel.
    if (overlay())
        QCoreApplication::sendEvent(ownBar(), event);
    else if (m_type == NoOverlay)
        QScrollArea::wheelEvent(event);
}
