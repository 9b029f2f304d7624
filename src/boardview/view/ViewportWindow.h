#pragma once

#include "boardview/view/BoardFrame.h"

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWindow>

#include <vector>

class QImage;
class QOpenGLContext;
class QWidget;

// The OpenGL surface of a board view: a native window of its own, laid over the view's viewport and following its
// size, that shows the viewport's picture. Where the X11 driver shows rectangles of the back buffer by themselves,
// the back buffer keeps the picture and is never swapped: only the rectangles that changed are written into it,
// through a texture of a few rows, and shown. Elsewhere a texture of the picture's size keeps it, only the
// rectangles that changed are written into that, and it is copied whole at each frame before the buffers are
// swapped. Either way the pixels are copied as they are (a framebuffer blit of the same size), with no shader to
// build and run. The rest of the program's window stays on the raster backing store, which an OpenGL widget would
// instead make the window compose through OpenGL at each of its frames. It takes no input: the mouse, the wheel
// and the keys reach the viewport beneath, as on a raster view, and so do its cursor and what it leaves to a paint
// of the viewport itself.
class ViewportWindow : public QWindow
{
    Q_OBJECT

public:
    // Lays a window over the viewport; none where no OpenGL context that can blit framebuffers can be had.
    static ViewportWindow *over(QWidget *viewport);
    // The window laid over a viewport, if any.
    static ViewportWindow *of(const QWidget *viewport);
    ~ViewportWindow() override;
    // Whether windows made from now on show rectangles of the back buffer by themselves where the driver can (as
    // they do unless told otherwise), or swap whole frames as they do where it cannot.
    static void setShowingInPart(bool allowed);

    // Writes what changed of the picture into the texture and shows it; a piece painted over the picture (the
    // rubber band) is shown at its place and written again from the picture at the next frame. False where the
    // window cannot show it now (not on the display, another size, another format): the viewport then paints
    // itself.
    bool present(const QImage &picture, const BoardFrame::Changed &changed, const QImage *piece = nullptr,
        const QPoint &pieceAt = {});
    // The texture holds nothing of the picture any more: it is written whole at the next frame.
    void forget();
    // Frees the texture and the framebuffer, as a view does that is not shown.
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
    // The texture and its framebuffer, for a picture of that size; false where they cannot be had.
    bool makeTexture(const QSize &picture);
    void freeTexture();
    // Writes pixels of an image into the texture at a place.
    void writeRect(const QImage &image, const QRect &pixels, const QPoint &at);
    // Copies a rectangle of the texture into the back buffer at a place of the picture, of the given height.
    void copyToBuffer(const QRect &fromTexture, const QPoint &at, int height);
    // Writes pixels of an image into the back buffer at a place, through the texture in pieces of its rows.
    void drawRect(const QImage &image, const QRect &pixels, const QPoint &at, int height);
    // The X11 way of showing rectangles of the back buffer without swapping it, where the driver has it.
    void findCopySubBuffer();

    QPointer<QWidget> m_viewport;
    QWidget *m_container = nullptr;
    // Shared by the windows of every board view.
    QOpenGLContext *m_context = nullptr;
    unsigned m_texture = 0;
    unsigned m_framebuffer = 0;
    QSize m_textureSize;
    // The size of the picture that the texture holds, where it keeps one.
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
