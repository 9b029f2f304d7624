/*
 * Free functions the live pages share: walks over a widget tree, a wait that keeps events running,
 * placing on a screen, and colours and style-sheet strings. The colour functions pass a wanted
 * colour through the theme's readable functions against a fixed ground.
 */
#include "instruments/livepages/WindowHelpers.h"

#include "instruments/livepages/FittedLabel.h"
#include "widgets/Theme.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

// Reaches only widgets that exist now. Children that are not widgets are skipped with all below
// them.
void installEventFilterRecursively(QObject *object, QObject *filter)
{
    object->installEventFilter(filter);
    for (QObject *child : object->children()) {
        if (child->isWidgetType())
            installEventFilterRecursively(child, filter);
    }
}

void setMouseTrackingRecursively(QWidget *widget, bool on)
{
    widget->setMouseTracking(on);
    for (QObject *child : widget->children()) {
        if (auto *childWidget = qobject_cast<QWidget *>(child))
            setMouseTrackingRecursively(childWidget, on);
    }
}

// The class name is compared exactly, so a subclass with its own meta-object, FittedLabel apart,
// matches neither branch and gets an empty palette, which falls back to inherited colours.
void setWidgetTextColor(QWidget *widget, const QColor &colour)
{
    QPalette palette;
    const QByteArray className = widget->metaObject()->className();
    if (className == "QPushButton")
        palette.setColor(QPalette::ButtonText, colour);
    else if (className == "QLabel" || qobject_cast<FittedLabel *>(widget))
        palette.setColor(QPalette::WindowText, colour);
    widget->setUpdatesEnabled(false);
    widget->setPalette(palette);
    widget->setUpdatesEnabled(true);
    widget->repaint();
}

// Slots and input handlers can run before this returns, so callers must expect state to have
// changed. A negative time counts as zero.
void waitProcessingEvents(int milliseconds)
{
    // A loop of its own rather than a spin: the thread sleeps until an event or the time comes.
    QEventLoop loop;
    QTimer::singleShot(std::max(milliseconds, 0), &loop, &QEventLoop::quit);
    loop.exec();
}

// Uses the widget's present size, so size it first. An 800 x 600 widget in a 1920 x 1040 area at
// the origin goes to (560, 220).
void centerWidgetOnScreen(QWidget *widget, const QWidget *window)
{
    const QScreen *screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    widget->move(area.x() + (area.width() - widget->width()) / 2, area.y() + (area.height() - widget->height()) / 2);
}

void setSheet(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

QColor stationRed()
{
    return stationInk(QColor(255, 0, 0));
}

QString stationRedSheet()
{
    return QStringLiteral("color:%1;").arg(stationRed().name());
}

QColor stationInk(const QColor &ink)
{
    // The darker of the grounds: an ink that reads on it reads on white.
    return readableInk(ink, QColor(0xEC, 0xED, 0xF3));
}

QString stationInkSheet(const QColor &ink)
{
    return QStringLiteral("color:%1;").arg(stationInk(ink).name());
}

QString stationFillSheet(const QColor &fill)
{
    return QStringLiteral("background:%1;").arg(readableFill(fill).name());
}

QColor stationTileRed()
{
    return readableRed(QColor(0xFF, 0x7F, 0x24));
}

QColor hotAirInk(const QColor &ink)
{
    return readableInk(ink, QColor(36, 47, 52));
}

QColor hotAirBannerInk(const QColor &ink)
{
    return readableInk(ink, QColor(25, 86, 120));
}

QString stationTileSheet(bool focused, bool darkCaption)
{
    const QColor fill = focused ? QColor(0xFF, 0x7F, 0x24) : QColor(0x01, 0x84, 0xFF);
    // With darkCaption the fill goes in as the ink and the tile red as its ground, so the fill is
    // fitted to the caption.
    const QColor shown = darkCaption ? readableInk(fill, stationTileRed()) : readableFill(fill);
    return QStringLiteral("background:%1;border-radius:7px;").arg(shown.name());
}
