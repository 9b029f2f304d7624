/*
 * Sets a hidden Screen to a generated 3840 x 2160 capture with a selection, then draws on it
 * through synthetic mouse events sent directly to the widget. Rendering the Screen in that state
 * is timed against drawing the bare capture, both into the same image, and the quotient is the
 * result.
 */
#include "bench/Bench.h"

#include "duru/board/Screen.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QSize Board(3840, 2160);

QPixmap screenImage()
{
    QImage image(Board, QImage::Format_RGB32);
    for (int y = 0; y < Board.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < Board.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x ^ y) % 256);
    }
    return QPixmap::fromImage(image);
}

void mouse(Screen &screen, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    // Qt expects a move to name no button of its own; the held ones are passed in buttons. A
    // release names the left button while buttons no longer holds it.
    QMouseEvent event(type, QPointF(at), QPointF(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
        buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&screen, &event);
}

// A capture with a selection and a dozen marks, and a rectangle being dragged out on it.
double dragRepaintAgainstCopy()
{
    const QPixmap capture = screenImage();
    Screen screen(Screen::ScreenshotMode, 1, QString());
    screen.hide();
    screen.setBoardGeometry(QRect(QPoint(0, 0), Board), 1.0);
    screen.fromVariant(QVariantMap {{"pixmap", capture}, {"mStartPoint", QPoint(600, 400)},
        {"mEndPoint", QPoint(2600, 1700)}, {"oldStartPoint", QPoint(600, 400)}, {"oldEndPoint", QPoint(2600, 1700)},
        {"oncePress", false}, {"onceRelease", false}});
    screen.updateHandleRects();
    screen.marks().setTool(MarkTool::Rectangle);
    // The marks step diagonally and stay inside the selection: the last, i = 11, starts at (2240,
    // 1380) and ends at (2360, 1470), short of (2600, 1700).
    for (int i = 0; i < 12; ++i) {
        const QPoint at(700 + i * 140, 500 + i * 80);
        mouse(screen, QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(screen, QEvent::MouseMove, at + QPoint(120, 90), Qt::LeftButton);
        mouse(screen, QEvent::MouseButtonRelease, at + QPoint(120, 90), Qt::NoButton);
    }
    // No release is sent after this press and move, so the drag is still open in each render timed
    // below.
    mouse(screen, QEvent::MouseButtonPress, {1000, 900}, Qt::LeftButton);
    mouse(screen, QEvent::MouseMove, {1800, 1500}, Qt::LeftButton);

    QImage target(Board, QImage::Format_ARGB32_Premultiplied);
    const qint64 repaint = bestOf(7, [&] { screen.render(&target); });
    const qint64 copy = bestOf(7, [&] {
        QPainter painter(&target);
        painter.drawPixmap(0, 0, capture);
    });
    return double(repaint) / double(copy);
}

} // namespace

KLV_BENCHMARK(
    "Duru board repaint during a drag at 3840 x 2160 against a copy of the screen image", 5.0, dragRepaintAgainstCopy);
