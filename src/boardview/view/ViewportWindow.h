#pragma once

#include "boardview/view/BoardFrame.h"

#include <QOpenGLContext>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWindow>

#include <memory>
#include <vector>

class QImage;
class QOpenGLTextureBlitter;
class QWidget;

// The OpenGL surface of a board view: a native window of its own, laid over the view's viewport and following its
// size, that shows the viewport's picture. It keeps the picture in a texture into which only the rectangles that
// changed are written, and draws that texture whole at each frame. The rest of the program's window stays on the
// raster backing store, which an OpenGL widget would instead make the window compose through OpenGL at each of its
// frames. It takes no input: the mouse, the wheel and the keys reach the viewport beneath, as on a raster view,
// and so do its cursor and what it leaves to a paint of the viewport itself.
class ViewportWindow : public QWindow
{
    Q_OBJECT

public:
    // Lays a window over the viewport; none where no OpenGL context can be had.
    static ViewportWindow *over(QWidget *viewport);
    // The window laid over a viewport, if any.
    static ViewportWindow *of(const QWidget *viewport);
    ~ViewportWindow() override;

    // Writes what changed of the picture into the texture and shows it; a piece painted over the picture (the
    // rubber band) is shown at its place and written again from the picture at the next frame. False where the
    // window cannot show it now (not on the display, another size, another format): the viewport then paints
    // itself.
    bool present(const QImage &picture, const BoardFrame::Changed &changed, const QImage *piece = nullptr,
        const QPoint &pieceAt = {});
    // The texture holds nothing of the picture any more: it is written whole at the next frame.
    void forget();
    // Frees the texture, as a view does that is not shown.
    void release();
    // Shows the viewport's own painting instead, as while the picture cannot stand for what the view paints.
    void setCovering(bool covering);
    // Returns when what the window showed last is drawn; false where it shows nothing of its own (the viewport's
    // painting shows instead).
    bool finish();

protected:
    void exposeEvent(QExposeEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ViewportWindow(QWidget *viewport);
    void writeRect(const QImage &image, const QRect &pixels, const QPoint &at);
    // The X11 way of showing rectangles of the back buffer without swapping it, where the driver has it.
    void findCopySubBuffer();

    QPointer<QWidget> m_viewport;
    QWidget *m_container = nullptr;
    QOpenGLContext m_context;
    std::unique_ptr<QOpenGLTextureBlitter> m_blitter;
    unsigned m_texture = 0;
    QSize m_size;
    // The size the back buffer was drawn at last.
    QSize m_bufferSize;
    bool m_bgra = false;
    // Whether the display shows what was drawn last.
    bool m_shown = false;
    std::vector<QRect> m_over;
    using CopySubBuffer = void (*)(struct _XDisplay *, unsigned long, int, int, int, int);
    CopySubBuffer m_copySubBuffer = nullptr;
    struct _XDisplay *m_display = nullptr;
};
