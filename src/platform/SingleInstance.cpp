#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#ifdef Q_OS_WIN
#include <QSharedMemory>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace Platform {

namespace {

// The desktop session a process belongs to: its display, or none on a console.
QString desktopSession()
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QStringLiteral("console");
}

QString fileNamePart(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArray(), QByteArrayLiteral("/\\:*?\"<>|% ")));
}

} // namespace

#ifdef Q_OS_WIN

// A named block lives in the session's own namespace, which belongs to one user, and goes with its last holder.
struct SingleInstance::Hold
{
    explicit Hold(const QString &key) : block(key) { }
    QSharedMemory block;
};

bool SingleInstance::tryAcquire()
{
    if (isHeld())
        return true;
    auto hold = std::make_unique<Hold>(m_key);
    if (!hold->block.create(1, QSharedMemory::ReadWrite))
        return false;
    m_hold = std::move(hold);
    return true;
}

#else

// An exclusive lock on an open file: the system lets go of it when the holder ends in whatever way, and each
// opening of the file is a holder of its own, within one process too. The file is kept; only the lock counts.
struct SingleInstance::Hold
{
    explicit Hold(int fd) : fd(fd) { }
    ~Hold() { ::close(fd); }
    int fd;
};

bool SingleInstance::tryAcquire()
{
    if (isHeld())
        return true;
    const QString path = lockPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Not passed on to the programs this one starts, which would hold the key after it ended.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    int locked = -1;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(fd);
        return false;
    }
    m_hold = std::make_unique<Hold>(fd);
    return true;
}

#endif

SingleInstance::SingleInstance(const QString &key) : m_key(key)
{ }

SingleInstance::~SingleInstance() = default;

bool SingleInstance::isHeld() const
{
    return m_hold != nullptr;
}

QString SingleInstance::lockPath() const
{
    // The runtime folder is the user's own (made private when the system has none to offer).
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QLatin1Char('/') + fileNamePart(m_key)
        + QLatin1Char('@') + fileNamePart(desktopSession()) + QStringLiteral(".lock");
}

} // namespace Platform
