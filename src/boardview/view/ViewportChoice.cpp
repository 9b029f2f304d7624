#include "boardview/view/ViewportChoice.h"

#include "core/Preferences.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <optional>

namespace BoardViewport {

bool isSoftwareRenderer(const QByteArray &renderer)
{
    const QByteArray name = renderer.trimmed().toLower();
    if (name.isEmpty())
        return true;
    // Mesa's llvmpipe, softpipe and swrast (also behind zink as lavapipe), Intel's SWR, SwiftShader, and the
    // software renderers of the other systems.
    static const char *const software[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe",
        "swiftshader", "gdi generic", "basic render driver", "software renderer"};
    for (const char *part : software) {
        if (name.contains(part))
            return true;
    }
    return name == "swr" || name.startsWith("swr ");
}

QByteArray openGlRenderer()
{
    static const QByteArray renderer = [] {
        QOpenGLContext context;
        if (!context.create())
            return QByteArray();
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        if (!context.makeCurrent(&surface))
            return QByteArray();
        const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
        QByteArray answer(name ? name : "");
        context.doneCurrent();
        return answer;
    }();
    return renderer;
}

bool gpuChosen()
{
    return !g_closeGPU && !isSoftwareRenderer(openGlRenderer());
}

} // namespace BoardViewport
