#include "boardview/view/ViewportTexture.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include <algorithm>
#include <vector>

namespace {

// Desktop OpenGL's name, which an OpenGL ES 2 header lacks.
constexpr GLenum UnpackRowLength = 0x0CF2;
// The pixels written at once.
constexpr int StripPixels = 1 << 16;

// Pixels of the picture, 0xAARRGGBB, as words whose bytes are red, green, blue and an opaque alpha.
void toTextureWords(const quint32 *__restrict from, quint32 *__restrict to, int count)
{
    for (int x = 0; x < count; ++x) {
        const quint32 p = from[x];
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        to[x] = 0xff000000u | ((p << 16) & 0xff0000u) | (p & 0xff00u) | ((p >> 16) & 0xffu);
#else
        to[x] = (p << 8) | 0xffu;
#endif
    }
}

} // namespace

bool ViewportTexture::write(QOpenGLWidget &viewport, const QImage &picture, const BoardFrame::Changed &changed)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    const QSize size = picture.size();
    if (!context || context != viewport.context() || size != viewport.size() * viewport.devicePixelRatio()
        || picture.format() != QImage::Format_RGB32) {
        forget();
        return false;
    }
    QOpenGLFunctions *gl = context->functions();
    // Errors left by others, a few at most.
    for (int i = 0; i < 8 && gl->glGetError() != GL_NO_ERROR; ++i) { }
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
    gl->glBindTexture(GL_TEXTURE_2D, GLuint(texture));
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (!context->isOpenGLES() || context->format().majorVersion() >= 3)
        gl->glPixelStorei(UnpackRowLength, 0);
    // In strips of rows, each turned over and laid out in the bytes red, green, blue, alpha of the texture's own
    // format, which the driver then copies as they are.
    std::vector<quint32> strip;
    for (const QRect &r : rects) {
        const int rows = std::clamp(StripPixels / r.width(), 1, r.height());
        strip.resize(size_t(rows) * r.width());
        for (int top = r.top(); top <= r.bottom(); top += rows) {
            const int n = std::min(rows, r.bottom() + 1 - top);
            for (int j = 0; j < n; ++j) {
                toTextureWords(reinterpret_cast<const quint32 *>(picture.constScanLine(top + n - 1 - j)) + r.left(),
                    strip.data() + size_t(j) * r.width(), r.width());
            }
            gl->glTexSubImage2D(GL_TEXTURE_2D, 0, r.x(), size.height() - top - n, r.width(), n, GL_RGBA,
                GL_UNSIGNED_BYTE, strip.data());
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
