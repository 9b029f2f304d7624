#pragma once

#include "boardview/view/BoardFrame.h"

#include <QRect>
#include <QSize>

#include <vector>

class QImage;
class QOpenGLContext;
class QOpenGLWidget;

// Keeps the framebuffer of a board view's OpenGL viewport holding the board's picture. The framebuffer keeps its
// pixels from one frame to the next, so only the rectangles of the picture that changed are written into its
// texture, and a repaint of a board that has not changed writes nothing. The OpenGL paint engine would instead make
// a texture of each new picture, keep it among its cached textures, and draw it over the whole framebuffer.
class ViewportTexture
{
public:
    // Writes what changed of the picture into the viewport's framebuffer; its context is current, as in a paint
    // event's native painting. False where the framebuffer's pixels cannot be written so: the caller draws the
    // picture.
    bool write(QOpenGLWidget &viewport, const QImage &picture, const BoardFrame::Changed &changed);
    // Something else was painted over a rectangle of the viewport: it is written again at the next frame.
    void paintedOver(const QRect &rect) { m_over.push_back(rect); }
    // The framebuffer holds something else than the picture: it is written whole at the next frame.
    void forget() { m_texture = 0; }

private:
    QOpenGLContext *m_context = nullptr;
    unsigned m_texture = 0;
    QSize m_size;
    std::vector<QRect> m_over;
};
