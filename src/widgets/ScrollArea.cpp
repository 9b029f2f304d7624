#include "widgets/ScrollArea.h"

#include "widgets/Theme.h"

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
    styleOverlay();
    placeOverlay();
    bar->hide();

    connect(own, &QScrollBar::valueChanged, this, [this, bar, horizontal](int value) {
        bar->setValue(value);
        if (horizontal)
            emit hValueChanged(value);
    });
    connect(own, &QScrollBar::rangeChanged, bar, [this, bar](int minimum, int maximum) {
        bar->setRange(minimum, maximum);
        if (m_alwaysShown)
            showOverlay(false);
    });
    connect(bar, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
}

void ScrollArea::styleOverlay()
{
    ScrollBar *bar = overlay();
    if (!bar)
        return;
    const QString direction = m_type == Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical");
    // Shown for good, the handle reads 4.5 : 1 against either theme's background; under the pointer only, it
    // keeps out of the way.
    const QString handle = m_alwaysShown ? themed("#8c8c92", "#6e6e73") : QStringLiteral("rgba(103, 103, 108, 80)");
    const QString hovered = m_alwaysShown ? themed("#b4b4ba", "#4a4a4f") : QStringLiteral("rgba(103, 103, 108, 160)");
    // Behind the handle nothing is drawn: a bar whose sheet styles only its handle would draw the platform's
    // track and arrows around it.
    bar->setStyleSheet(QStringLiteral("ScrollBar::handle:%1 { background-color: %2; border-radius: 2px; }"
                                      "ScrollBar::handle:%1:hover { background-color: %3; }ScrollBar { background: "
                                      "transparent; border: none; margin: 0px; }ScrollBar::add-page, "
                                      "ScrollBar::sub-page { background: transparent; }ScrollBar::add-line, "
                                      "ScrollBar::sub-line { width: 0px; height: 0px; border: none; background: "
                                      "transparent; }")
                           .arg(direction, handle, hovered));
}

void ScrollArea::setOverlayAlwaysShown(bool always)
{
    m_alwaysShown = always;
    styleOverlay();
    showOverlay(underMouse());
}

void ScrollArea::showOverlay(bool underPointer)
{
    if (ScrollBar *bar = overlay()) {
        bar->setVisible((underPointer || m_alwaysShown) && bar->minimum() < bar->maximum());
        bar->raise();
    }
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

void ScrollArea::setRightReserve(int pixels)
{
    m_rightReserve = pixels;
    setViewportMargins(0, 0, m_rightReserve, m_bottomReserve);
}

void ScrollArea::setBottomReserve(int pixels)
{
    m_bottomReserve = pixels;
    setViewportMargins(0, 0, m_rightReserve, m_bottomReserve);
}

void ScrollArea::enterEvent(QEnterEvent *event)
{
    showOverlay(true);
    QScrollArea::enterEvent(event);
}

void ScrollArea::leaveEvent(QEvent *event)
{
    showOverlay(false);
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
