#include "PtyPort.h"

#include <QFile>
#include <QSocketNotifier>

#include <sys/ioctl.h>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PtyPort::PtyPort(const QString &linkPath, QObject *parent) : QObject(parent), m_linkPath(linkPath)
{
    plug();
}

PtyPort::~PtyPort()
{
    unplug();
}

bool PtyPort::plug()
{
    if (isPlugged())
        return true;
    char name[256] = {};
    termios raw {};
    cfmakeraw(&raw);
    if (::openpty(&m_master, &m_slave, name, &raw, nullptr) != 0)
        return false;
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    QFile::remove(m_linkPath);
    if (!QFile::link(QString::fromLocal8Bit(name), m_linkPath)) {
        unplug();
        return false;
    }
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PtyPort::readAvailable);
    emit plugged();
    return true;
}

void PtyPort::unplug()
{
    if (!isPlugged())
        return;
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_slave);
    ::close(m_master);
    m_slave = m_master = -1;
    QFile::remove(m_linkPath);
    emit unplugged();
}

void PtyPort::write(const QByteArray &bytes)
{
    qsizetype done = 0;
    // A line that nobody reads for this long loses what does not fit, as a cable into a closed port does.
    // Once it has, what does not fit is lost at once until the program reads again: every instrument
    // writes from this one thread, and an unread line must not hold up the others at each write.
    m_gaveUp = m_gaveUp && unread() > 0;
    int waitsLeft = m_gaveUp ? 0 : 2000;
    while (isPlugged() && done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return;
        } else if (n < 0 && errno == EAGAIN) {
            if (--waitsLeft < 0) {
                m_gaveUp = true;
                return;
            }
            ::usleep(1000); // the program reads slower than the instrument writes
        }
    }
}

qsizetype PtyPort::unread() const
{
    int count = 0;
    if (m_slave < 0 || ::ioctl(m_slave, FIONREAD, &count) != 0)
        return 0;
    return count;
}

bool PtyPort::isRead() const
{
    return isPlugged() && !(m_gaveUp && unread() > 0);
}

void PtyPort::readAvailable()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            emit received(QByteArray(buffer, n));
            continue;
        }
        return;
    }
}
