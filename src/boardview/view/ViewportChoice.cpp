/*
 * Finds out which OpenGL renderer is in use by running a helper program, and decides from its name
 * whether the GPU is chosen. A name is looked for in memory, then in the settings, where it counts
 * only while a hash of the graphics setup still matches, and last through the helper.
 * learnRenderer() calls back when the name is known, while openGlRenderer() blocks for it; both
 * share one state and one running helper. An empty name means that no renderer was found and is
 * treated as software.
 */
#include "boardview/view/ViewportChoice.h"

#include "core/Preferences.h"
#include "platform/AppFolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QSettings>

#include <vector>

namespace BoardViewport {

namespace {

// The two values are written together and valid only as a pair: the name holds for the setup
// described by the stamp.
const QString RendererKey = QStringLiteral("boardViewport/renderer");
const QString StampKey = QStringLiteral("boardViewport/driverStamp");
// A driver that takes longer than this to make a context counts as none.
constexpr int ProbeMilliseconds = 20000;

// There is no lock around this state, so the functions here have to be called from one thread.
struct Learning
{
    // No value means not known yet, whereas an empty name is a result and stops further probing.
    std::optional<QByteArray> renderer;
    QProcess *probe = nullptr;
    // The guarded pointer turns null when its object is destroyed, and the callback is then
    // dropped.
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
};

Learning &learning()
{
    static Learning state;
    return state;
}

QString probePath()
{
    return QCoreApplication::applicationDirPath() + u'/' + Platform::programFileName(QStringLiteral("KLV Renderer"));
}

// Stores empty names as well, so a driver that failed is not probed at every start but only after
// the stamp has changed.
void keep(const QByteArray &renderer)
{
    Learning &l = learning();
    l.renderer = renderer;
    QSettings settings;
    settings.setValue(RendererKey, QString::fromUtf8(renderer));
    settings.setValue(StampKey, driverStamp());
}

void finishProbe()
{
    Learning &l = learning();
    QProcess *probe = l.probe;
    if (!probe)
        return;
    // Cleared at once, so that a second call for the same process returns early.
    l.probe = nullptr;
    // A crash, a kill or an exit code other than 0 counts as no renderer. A program that never
    // started has no output and gives an empty name too.
    const bool answered = probe->exitStatus() == QProcess::NormalExit && probe->exitCode() == 0;
    keep(answered ? probe->readAllStandardOutput().trimmed() : QByteArray());
    // This can run inside a signal of the process itself, which must not be deleted until that
    // signal has returned.
    probe->deleteLater();
    // Moved out first, because a callback may call learnRenderer() again. The name is already kept
    // by then, so such a call is answered immediately.
    auto waiting = std::move(l.waiting);
    l.waiting.clear();
    for (const auto &[context, known] : waiting) {
        if (context)
            known();
    }
}

// Joins a probe already running. Afterwards a null probe means that the result is already there,
// through the missing program or a start that failed at once.
void startProbe()
{
    Learning &l = learning();
    if (l.probe)
        return;
    const QString program = probePath();
    if (!QFileInfo(program).isExecutable()) {
        // Without the program nothing is learnt, and nothing is kept: it may be there at the next start.
        l.renderer = QByteArray();
        return;
    }
    l.probe = new QProcess;
    l.probe->setProcessChannelMode(QProcess::SeparateChannels);
    l.probe->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(l.probe, &QProcess::finished, l.probe, [] { finishProbe(); });
    QObject::connect(l.probe, &QProcess::errorOccurred, l.probe, [](QProcess::ProcessError error) {
        // QProcess emits no finished() when the start fails. After a crash it does, so the other
        // errors are left to that signal.
        if (error == QProcess::FailedToStart)
            finishProbe();
    });
    QStringList arguments;
    // The helper runs on the same platform plugin as the application, since another one could
    // reach a different driver.
    if (const QString platform = QGuiApplication::platformName(); !platform.isEmpty())
        arguments << QStringLiteral("-platform") << platform;
    l.probe->start(program, arguments, QIODevice::ReadOnly);
}

} // namespace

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
    // So short a name is accepted only alone or as the first word, as in "SWR (LLVM)", to avoid
    // finding it inside other names.
    return name == "swr" || name.startsWith("swr ");
}

// Describes the graphics setup as text and hashes it; a difference in any part makes a stored name
// stale. Paths that do not exist add nothing, so the stamp can be made where they are missing.
QString driverStamp()
{
    QByteArray text = QGuiApplication::platformName().toUtf8() + '\n' + qVersion() + '\n';
    static const char *const environment[] = {"DISPLAY", "WAYLAND_DISPLAY", "LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER",
        "MESA_LOADER_DRIVER_OVERRIDE", "LIBGL_DRIVERS_PATH", "__GLX_VENDOR_LIBRARY_NAME",
        "__EGL_VENDOR_LIBRARY_FILENAMES", "QT_XCB_GL_INTEGRATION", "QT_OPENGL", "LD_LIBRARY_PATH"};
    for (const char *name : environment)
        text += QByteArray(name) + '=' + qgetenv(name) + '\n';
    // The graphics devices and their kernel drivers, with a driver module's version where it gives one.
    const QDir drm(QStringLiteral("/sys/class/drm"));
    for (const QString &card : drm.entryList({QStringLiteral("card*")}, QDir::Dirs | QDir::System, QDir::Name)) {
        const QString device = drm.filePath(card) + QStringLiteral("/device");
        for (const char *field : {"vendor", "device"}) {
            QFile file(device + u'/' + QLatin1StringView(field));
            if (file.open(QIODevice::ReadOnly))
                text += card.toUtf8() + ' ' + file.readAll().trimmed() + '\n';
        }
        // The link's target ends in the driver's name: one ending in "drivers/amdgpu" gives
        // "amdgpu".
        const QString driver = QFileInfo(QFileInfo(device + QStringLiteral("/driver")).symLinkTarget()).fileName();
        if (!driver.isEmpty()) {
            QFile version(QStringLiteral("/sys/module/%1/version").arg(driver));
            text += driver.toUtf8() + ' ' + (version.open(QIODevice::ReadOnly) ? version.readAll().trimmed() : "")
                + '\n';
        }
    }
    // The list of installed libraries changes whenever libraries, drivers among them, are installed or updated.
    for (const char *file : {"/etc/ld.so.cache", "/etc/OpenCL/vendors", "/usr/share/glvnd/egl_vendor.d"}) {
        const QFileInfo info(QString::fromLatin1(file));
        if (info.exists())
            text += QByteArray(file) + ' ' + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n';
    }
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

// Starts no probe. Once the name is in memory the stamp is not compared again until
// forgetRenderer() is called.
std::optional<QByteArray> knownRenderer()
{
    Learning &l = learning();
    if (l.renderer)
        return l.renderer;
    const QSettings settings;
    if (settings.contains(RendererKey) && settings.value(StampKey).toString() == driverStamp())
        l.renderer = settings.value(RendererKey).toString().toUtf8();
    return l.renderer;
}

// The callback may run before this function returns, so the caller has to be ready for it by then.
// In the other case it runs when the probe ends, provided the context still exists.
void learnRenderer(QObject *context, std::function<void()> known)
{
    if (knownRenderer()) {
        known();
        return;
    }
    startProbe();
    Learning &l = learning();
    if (!l.probe) {
        known();
        return;
    }
    l.waiting.emplace_back(context, std::move(known));
}

// May block for the length of the probe. Callbacks waiting from learnRenderer() are run during
// this call as well.
QByteArray openGlRenderer()
{
    if (const std::optional<QByteArray> renderer = knownRenderer())
        return *renderer;
    startProbe();
    Learning &l = learning();
    if (l.probe && !l.probe->waitForFinished(ProbeMilliseconds)) {
        l.probe->kill();
        l.probe->waitForFinished();
    }
    // A probe that failed to start or ended has said so through its signals by now; one that was killed has not.
    if (l.probe)
        finishProbe();
    return l.renderer.value_or(QByteArray());
}

// An unknown renderer counts as no GPU, so one of the learning functions has to have finished
// before the answer can be yes.
bool gpuChosen()
{
    if (g_closeGPU)
        return false;
    const std::optional<QByteArray> renderer = knownRenderer();
    return renderer && !isSoftwareRenderer(*renderer);
}

// Forgets the copy in memory only. The settings remain, and the next lookup takes the name from
// there if the stamp still matches.
void forgetRenderer()
{
    learning().renderer.reset();
}

} // namespace BoardViewport
