/*
 * Sets the globals that widgets read when they are built, compares pictures and sends synthetic
 * mouse events straight to a widget, without the real cursor.
 */
#include "KitTest.h"

#include "core/AppIdentity.h"
#include "core/Preferences.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

void useDarkTheme(bool dark)
{
    g_darkTheme = dark;
}

void useEdition(int edition)
{
    g_appName = edition == 1 ? QStringLiteral("KLV Drawing")
        : edition == 2       ? QStringLiteral("KLV CAR")
                             : QStringLiteral("Other");
}

bool showsPicture(const QPixmap &shown, const QString &resource)
{
    const QImage expected(resource);
    // A missing resource fails at once; otherwise it would equal an empty pixmap, both being null
    // images.
    return !expected.isNull()
        && shown.toImage().convertToFormat(QImage::Format_ARGB32) == expected.convertToFormat(QImage::Format_ARGB32);
}

void sendMouse(QWidget *widget, QEvent::Type type, QPoint position, Qt::MouseButton button, Qt::MouseButtons buttons,
    std::optional<QPoint> global)
{
    QMouseEvent event(type, QPointF(position), QPointF(global.value_or(widget->mapToGlobal(position))), button, buttons,
        Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void drag(QWidget *widget, QPoint from, QPoint offset)
{
    // Taken once, before the press: the widget may move under the drag, and mapping again at each
    // step would count that movement twice.
    const QPoint start = widget->mapToGlobal(from);
    sendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, start);
    sendMouse(widget, QEvent::MouseMove, from + offset / 2, Qt::NoButton, Qt::LeftButton, start + offset / 2);
    sendMouse(widget, QEvent::MouseMove, from + offset, Qt::NoButton, Qt::LeftButton, start + offset);
    sendMouse(widget, QEvent::MouseButtonRelease, from + offset, Qt::LeftButton, Qt::NoButton, start + offset);
}
