#include "boardview/view/ViewportWindow.h"

#include <QEvent>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <QtGui/qopenglcontext_platform.h>

#include <algorithm>
#include <memory>

namespace {

// Names of desktop OpenGL and of OpenGL ES 3, which an OpenGL ES 2 header lacks.
constexpr GLenum UnpackRowLength = 0x0CF2;
constexpr GLenum Bgra = 0x80E1;
constexpr GLenum ReadFramebuffer = 0x8CA8;
constexpr GLenum DrawFramebuffer = 0x8CA9;
// The pixels written at once where they are laid out anew first.
constexpr int StripPixels = 1 << 16;
// The pixels of the texture through which the back buffer is written where it keeps the picture: some rows of it.
constexpr int PassagePixels = 1 << 16;

const char *const WindowProperty = "boardViewportWindow";
bool showingInPart = true;
// Changed rectangles beyond this many are shown as the one rectangle around them.
constexpr size_t MaxShownRects = 16;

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

QSurfaceFormat windowFormat()
{
    // Only colour: the picture is copied in, without depth, stencil or samples.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    format.setSamples(0);
    format.setAlphaBufferSize(0);
    return format;
}

// The one context of every board view's window, made with the first of them and freed with the last: the driver
// keeps a context's state for it, and making one takes a noticeable time.
struct SharedContext
{
    QOpenGLContext *context = nullptr;
    int windows = 0;
};

SharedContext &shared()
{
    static SharedContext state;
    return state;
}

// The context for one more window; null where none that blits framebuffers can be had.
QOpenGLContext *takeContext()
{
    SharedContext &s = shared();
    if (!s.context) {
        auto context = std::make_unique<QOpenGLContext>();
        context->setFormat(windowFormat());
        // Framebuffer blits came with OpenGL 3.0 and OpenGL ES 3.0.
        if (!context->create() || context->format().version() < qMakePair(3, 0))
            return nullptr;
        s.context = context.release();
    }
    ++s.windows;
    return s.context;
}

void giveContextBack()
{
    SharedContext &s = shared();
    if (--s.windows == 0) {
        delete s.context;
        s.context = nullptr;
    }
}

} // namespace

ViewportWindow *ViewportWindow::over(QWidget *viewport)
{
    if (ViewportWindow *window = of(viewport))
        return window;
    auto *window = new ViewportWindow(viewport);
    if (!window->m_container) {
        delete window;
        return nullptr;
    }
    return window;
}

void ViewportWindow::setShowingInPart(bool allowed)
{
    showingInPart = allowed;
}

ViewportWindow *ViewportWindow::of(const QWidget *viewport)
{
    return viewport ? qobject_cast<ViewportWindow *>(viewport->property(WindowProperty).value<QObject *>()) : nullptr;
}

ViewportWindow::ViewportWindow(QWidget *viewport) : m_viewport(viewport)
{
    setSurfaceType(QSurface::OpenGLSurface);
    setFlag(Qt::WindowTransparentForInput);
    setFormat(windowFormat());
    m_context = takeContext();
    if (!m_context)
        return;
    m_bgra = !m_context->isOpenGLES();
    if (showingInPart)
        findCopySubBuffer();
    // The container owns the window from here on, and goes with the viewport.
    m_container = QWidget::createWindowContainer(this, viewport);
    m_container->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_container->setFocusPolicy(Qt::NoFocus);
    m_container->setGeometry(viewport->rect());
    // Shown with the viewport, or now where the viewport is shown.
    if (viewport->isVisible())
        m_container->show();
    viewport->setProperty(WindowProperty, QVariant::fromValue<QObject *>(this));
    viewport->installEventFilter(this);
}

ViewportWindow::~ViewportWindow()
{
    if (m_viewport)
        m_viewport->setProperty(WindowProperty, QVariant());
    if (!m_context)
        return;
    if (m_texture && m_context->makeCurrent(this)) {
        freeTexture();
        m_context->doneCurrent();
    }
    giveContextBack();
}

bool ViewportWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewport && event->type() == QEvent::Resize && m_container)
        m_container->setGeometry(m_viewport->rect());
    return false;
}

void ViewportWindow::findCopySubBuffer()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !m_context->nativeInterface<QNativeInterface::QGLXContext>())
        return;
    using QueryExtensions = const char *(*)(Display *, int);
    const auto query = reinterpret_cast<QueryExtensions>(m_context->getProcAddress("glXQueryExtensionsString"));
    const char *extensions = query ? query(x11->display(), 0) : nullptr;
    if (!extensions || !QByteArray(extensions).split(' ').contains("GLX_MESA_copy_sub_buffer"))
        return;
    m_copySubBuffer = reinterpret_cast<CopySubBuffer>(m_context->getProcAddress("glXCopySubBufferMESA"));
    m_display = x11->display();
#endif
}

void ViewportWindow::exposeEvent(QExposeEvent *)
{
    // What the display shows of the window is drawn again from the texture, or the texture written first.
    m_shown = false;
    if (isExposed() && m_viewport)
        m_viewport->update();
}

void ViewportWindow::resizeEvent(QResizeEvent *)
{
    m_shown = false;
    if (m_viewport)
        m_viewport->update();
}

void ViewportWindow::setCovering(bool covering)
{
    if (!m_container || m_container->isVisibleTo(m_viewport) == covering)
        return;
    m_container->setVisible(covering);
    forget();
}

void ViewportWindow::forget()
{
    m_shown = false;
    m_size = QSize();
    m_over.clear();
}

void ViewportWindow::release()
{
    forget();
    if (m_texture && m_context->makeCurrent(this))
        freeTexture();
}

bool ViewportWindow::makeTexture(const QSize &picture)
{
    const QSize wanted = m_copySubBuffer
        ? QSize(picture.width(), std::clamp(PassagePixels / picture.width(), 1, picture.height()))
        : picture;
    if (m_texture && m_textureSize == wanted)
        return true;
    freeTexture();
    QOpenGLFunctions *gl = m_context->functions();
    gl->glGenTextures(1, &m_texture);
    gl->glBindTexture(GL_TEXTURE_2D, m_texture);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Of the driver's choice for pixels laid out as they are written, so that it copies them as they are, and
    // copies them on into the back buffer as they are where that is of the same layout.
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, wanted.width(), wanted.height(), 0, m_bgra ? Bgra : GL_RGBA,
        GL_UNSIGNED_BYTE, nullptr);
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    gl->glGenFramebuffers(1, &m_framebuffer);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    const bool complete = gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl->glBindFramebuffer(GL_FRAMEBUFFER, m_context->defaultFramebufferObject());
    if (!complete) {
        freeTexture();
        return false;
    }
    m_textureSize = wanted;
    return true;
}

void ViewportWindow::freeTexture()
{
    QOpenGLFunctions *gl = m_context->functions();
    if (m_framebuffer)
        gl->glDeleteFramebuffers(1, &m_framebuffer);
    if (m_texture)
        gl->glDeleteTextures(1, &m_texture);
    m_framebuffer = 0;
    m_texture = 0;
    m_textureSize = QSize();
    m_size = QSize();
}

bool ViewportWindow::finish()
{
    if (!m_shown || !m_context->makeCurrent(this))
        return false;
    m_context->functions()->glFinish();
    return true;
}

void ViewportWindow::writeRect(const QImage &image, const QRect &pixels, const QPoint &at)
{
    QOpenGLFunctions *gl = m_context->functions();
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (m_bgra) {
        // The picture's own bytes are blue, green, red and alpha: written as they lie, rows of the image apart.
        gl->glPixelStorei(UnpackRowLength, GLint(image.bytesPerLine() / 4));
        gl->glTexSubImage2D(GL_TEXTURE_2D, 0, at.x(), at.y(), pixels.width(), pixels.height(), Bgra, GL_UNSIGNED_BYTE,
            image.constScanLine(pixels.top()) + size_t(pixels.left()) * 4);
        gl->glPixelStorei(UnpackRowLength, 0);
        return;
    }
    // In strips of rows laid out in the bytes red, green, blue, alpha.
    const int rows = std::clamp(StripPixels / pixels.width(), 1, pixels.height());
    std::vector<quint32> strip(size_t(rows) * pixels.width());
    for (int top = 0; top < pixels.height(); top += rows) {
        const int n = std::min(rows, pixels.height() - top);
        for (int j = 0; j < n; ++j) {
            toTextureWords(
                reinterpret_cast<const quint32 *>(image.constScanLine(pixels.top() + top + j)) + pixels.left(),
                strip.data() + size_t(j) * pixels.width(), pixels.width());
        }
        gl->glTexSubImage2D(
            GL_TEXTURE_2D, 0, at.x(), at.y() + top, pixels.width(), n, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    }
}

void ViewportWindow::copyToBuffer(const QRect &fromTexture, const QPoint &at, int height)
{
    // The texture's first row is the top one of what it holds; the back buffer's first row is its bottom one.
    m_context->extraFunctions()->glBlitFramebuffer(fromTexture.left(), fromTexture.top(), fromTexture.right() + 1,
        fromTexture.bottom() + 1, at.x(), height - at.y(), at.x() + fromTexture.width(),
        height - at.y() - fromTexture.height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void ViewportWindow::drawRect(const QImage &image, const QRect &pixels, const QPoint &at, int height)
{
    const int rows = m_textureSize.height();
    for (int top = 0; top < pixels.height(); top += rows) {
        const int n = std::min(rows, pixels.height() - top);
        writeRect(image, QRect(pixels.left(), pixels.top() + top, pixels.width(), n), QPoint());
        copyToBuffer(QRect(0, 0, pixels.width(), n), at + QPoint(0, top), height);
    }
}

bool ViewportWindow::present(
    const QImage &picture, const BoardFrame::Changed &changed, const QImage *piece, const QPoint &pieceAt)
{
    const QSize size = picture.size();
    if (!m_container || !isExposed() || picture.format() != QImage::Format_RGB32
        || size != this->size() * devicePixelRatio() || !m_context->makeCurrent(this) || !makeTexture(size)) {
        forget();
        return false;
    }
    QOpenGLFunctions *gl = m_context->functions();
    // Errors left by others, a few at most.
    for (int i = 0; i < 8 && gl->glGetError() != GL_NO_ERROR; ++i) { }
    // Where the back buffer's rectangles can be shown by themselves it keeps the picture, never swapped: only the
    // rectangles that changed are written and shown. Else the texture keeps the picture, only the rectangles that
    // changed are written into it, and it is copied whole before the buffers are swapped.
    const bool inPart = m_copySubBuffer != nullptr;
    const QRect all(QPoint(), size);
    const bool holds = inPart ? m_shown && m_bufferSize == size : m_size == size;
    std::vector<QRect> rects;
    if (!holds || changed.whole) {
        rects.push_back(all);
    } else {
        const qreal ratio = picture.devicePixelRatio();
        const auto add = [&](const QRect &rect, qreal scale) {
            const QRect pixels
                = QRectF(QPointF(rect.topLeft()) * scale, QSizeF(rect.size()) * scale).toAlignedRect() & all;
            if (!pixels.isEmpty())
                rects.push_back(pixels);
        };
        for (const QRect &rect : changed.rects)
            add(rect, ratio);
        for (const QRect &rect : m_over)
            add(rect, 1);
    }
    m_over.clear();
    // The display still shows the window as it was drawn last, which nothing has covered since.
    if (rects.empty() && !piece && m_shown)
        return true;
    // The driver makes the back buffer anew for another size of the window only at a swap, after which it holds
    // nothing: the buffers are swapped once first and the whole picture drawn.
    if (inPart && m_bufferSize.isValid() && m_bufferSize != size)
        m_context->swapBuffers(this);
    m_bufferSize = size;
    const QRect pieceRect = piece ? QRect(pieceAt, piece->size()) & all : QRect();
    gl->glBindTexture(GL_TEXTURE_2D, m_texture);
    gl->glBindFramebuffer(ReadFramebuffer, m_framebuffer);
    gl->glBindFramebuffer(DrawFramebuffer, m_context->defaultFramebufferObject());
    if (inPart) {
        for (const QRect &r : rects)
            drawRect(picture, r, r.topLeft(), size.height());
        if (!pieceRect.isEmpty()) {
            drawRect(*piece, pieceRect.translated(-pieceAt), pieceRect.topLeft(), size.height());
            rects.push_back(pieceRect);
        }
    } else {
        for (const QRect &r : rects)
            writeRect(picture, r, r.topLeft());
        m_size = size;
        if (!pieceRect.isEmpty())
            writeRect(*piece, pieceRect.translated(-pieceAt), pieceRect.topLeft());
        copyToBuffer(all, QPoint(), size.height());
    }
    if (!pieceRect.isEmpty())
        m_over.push_back(pieceRect);
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, m_context->defaultFramebufferObject());
    const bool drawn = gl->glGetError() == GL_NO_ERROR;
    if (!drawn) {
        forget();
    } else if (inPart) {
        if (rects.size() > MaxShownRects) {
            QRect bounds;
            for (const QRect &r : rects)
                bounds |= r;
            rects.assign(1, bounds);
        }
        for (const QRect &r : rects)
            m_copySubBuffer(m_display, winId(), r.x(), size.height() - r.bottom() - 1, r.width(), r.height());
    } else {
        m_context->swapBuffers(this);
    }
    m_shown = drawn;
    return drawn;
}
