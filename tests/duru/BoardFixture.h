#pragma once

#include "duru/board/Screen.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

// Mouse input sent straight to a window, with the button state that a real drag carries.
inline void sendMouse(
    QWidget *window, QEvent::Type type, QPoint position, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF global = window->mapToGlobal(QPointF(position));
    QMouseEvent event(type, QPointF(position), global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

inline void dragOn(QWidget *window, std::initializer_list<QPoint> points, Qt::MouseButton button = Qt::LeftButton)
{
    auto it = points.begin();
    sendMouse(window, QEvent::MouseButtonPress, *it, button, button);
    QPoint last = *it;
    for (++it; it != points.end(); ++it) {
        sendMouse(window, QEvent::MouseMove, *it, Qt::NoButton, button);
        last = *it;
    }
    sendMouse(window, QEvent::MouseButtonRelease, last, button, Qt::NoButton);
}

inline void hoverOn(QWidget *window, QPoint position)
{
    sendMouse(window, QEvent::MouseMove, position, Qt::NoButton, Qt::NoButton);
}

// Answers a save-file dialog with a name, as the user types it.
inline auto chooseFile(const QString &name)
{
    return [name](QWidget *box) {
        auto *dialog = qobject_cast<QFileDialog *>(box);
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
        static_cast<QDialog *>(dialog)->accept(); // the dialog's own check of the name runs
    };
}

// A picture whose every pixel says where it is, so that a wrong area never matches.
inline QPixmap patternPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + (y / 256)));
    }
    return QPixmap::fromImage(image);
}

// A capture board of a known size showing the pattern.
struct Board
{
    explicit Board(int mode = Screen::PaintingMode, const QString &picture = QString())
        : screen(std::make_unique<Screen>(mode, 1, picture))
    {
        screen->setBoardGeometry(QRect(0, 0, 640, 480), 1.0);
        screen->hide();
        screen->beginCapture(patternPicture({640, 480}));
    }

    std::unique_ptr<Screen> screen;
};
