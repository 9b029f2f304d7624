// Prints the GL_RENDERER of an OpenGL context made on the display this program is started on, and ends: a board view
// learns from it which viewport to paint through without loading the driver into the program that shows the board.
// Prints nothing where no context can be made current.

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QOpenGLContext context;
    if (!context.create())
        return 1;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return 1;
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    std::printf("%s\n", name ? name : "");
    std::fflush(stdout);
    context.doneCurrent();
    return 0;
}
