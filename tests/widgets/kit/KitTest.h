#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>

// Helpers of the widget-kit tests.

// The theme and the edition that widgets read when they are built; each test process starts afresh.
void useDarkTheme(bool dark);
void useEdition(int edition); // 1 phone, 2 vehicle, anything else neither

// Whether a label or button shows exactly the resource picture.
bool showsPicture(const QPixmap &shown, const QString &resource);

// Sends a mouse event at a widget-local position, with the global position that goes with it now (or the one
// given).
void sendMouse(QWidget *widget, QEvent::Type type, QPoint position, Qt::MouseButton button = Qt::LeftButton,
    Qt::MouseButtons buttons = Qt::LeftButton, std::optional<QPoint> global = std::nullopt);

// A left-button drag that starts at a widget-local position and moves the cursor by offset on the screen.
void drag(QWidget *widget, QPoint from, QPoint offset);
