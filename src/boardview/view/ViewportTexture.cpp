#include "boardview/view/ViewportTexture.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

namespace {

// Desktop OpenGL's names, which an OpenGL ES header may lack.
constexpr GLenum Bgra = 0x80E1;
constexpr GLenum UnsignedInt8888Rev = 0x8367;
constexpr GLenum UnpackRowLength = 0x0CF2;

} // namespace

bool ViewportTexture::write(QOpenGLWidget &viewport, const QImage &picture, const BoardFrame::Changed &changed)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    const QSize size = picture.size();
    if (!context || context != viewport.context() || size != viewport.size() * viewport.devicePixelRatio()
        || (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32_Premultiplied)) {
        forget();
        return false;
    }
    QOpenGLFunctions *gl = context->functions();
    while (gl->glGetError() != GL_NO_ERROR) { }
    gl->glBindFramebuffer(GL_FRAMEBUFFER, viewport.defaultFramebufferObject());
    GLint type = GL_NONE;
    GLint texture = 0;
    gl->glGetFramebufferAttachmentParameteriv(
        GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    if (type == GL_TEXTURE) {
        gl->glGetFramebufferAttachmentParameteriv(
            GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &texture);
    }
    if (gl->glGetError() != GL_NO_ERROR || type != GL_TEXTURE || texture == 0) {
        forget();
        return false;
    }
    // A framebuffer made anew, for a new size or in a new context, holds nothing yet.
    const bool whole = changed.whole || m_context != context || m_texture != unsigned(texture) || m_size != size;
    const QRect all(QPoint(), size);
    std::vector<QRect> rects;
    if (whole) {
        rects.push_back(all);
    } else {
        const qreal ratio = picture.devicePixelRatio();
        const auto add = [&](const QRect &rect) {
            const QRect pixels
                = QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toAlignedRect() & all;
            if (!pixels.isEmpty())
                rects.push_back(pixels);
        };
        for (const QRect &rect : changed.rects)
            add(rect);
        for (const QRect &rect : m_over)
            add(rect);
    }
    m_over.clear();
    const bool es = context->isOpenGLES();
    gl->glBindTexture(GL_TEXTURE_2D, GLuint(texture));
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (!es || context->format().majorVersion() >= 3)
        gl->glPixelStorei(UnpackRowLength, 0);
    for (const QRect &r : rects) {
        // The texture's first row is the framebuffer's bottom one.
        const QImage part(picture.constScanLine(r.top()) + r.left() * 4, r.width(), r.height(), picture.bytesPerLine(),
            picture.format());
        QImage rows = part.mirrored(false, true);
        if (es) {
            rows.convertTo(QImage::Format_RGBX8888);
            gl->glTexSubImage2D(GL_TEXTURE_2D, 0, r.x(), size.height() - r.bottom() - 1, r.width(), r.height(), GL_RGBA,
                GL_UNSIGNED_BYTE, rows.constBits());
        } else {
            // Each pixel as the one word 0xAARRGGBB that the picture holds, whatever the byte order.
            gl->glTexSubImage2D(GL_TEXTURE_2D, 0, r.x(), size.height() - r.bottom() - 1, r.width(), r.height(), Bgra,
                UnsignedInt8888Rev, rows.constBits());
        }
    }
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    if (gl->glGetError() != GL_NO_ERROR) {
        forget();
        return false;
    }
    m_context = context;
    m_texture = unsigned(texture);
    m_size = size;
    return true;
}
