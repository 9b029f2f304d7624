/*
 * Turns what is written into a named pipe into line signals, using a notifier so that the event
 * loop never blocks. If the pipe can't be made or opened, m_fd stays -1 and isOpen() is false.
 */
#include "ControlLine.h"

#include <QFile>
#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ControlLine::ControlLine(const QString &path, QObject *parent) : QObject(parent), m_path(path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info
    { };
    // Anything at the path that is not a pipe is left alone, and the destructor then does not
    // remove it either.
    if (::stat(name.constData(), &info) == 0 && !S_ISFIFO(info.st_mode))
        return;
    if (::stat(name.constData(), &info) != 0 && ::mkfifo(name.constData(), 0600) != 0)
        return;
    // Opened for writing as well, so that the pipe never reads as ended between two writers.
    m_fd = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ControlLine::readAvailable);
}

ControlLine::~ControlLine()
{
    if (m_fd < 0)
        return;
    // The notifier must go before the descriptor it watches is closed.
    delete m_notifier;
    ::close(m_fd);
    QFile::remove(m_path);
}

void ControlLine::readAvailable()
{
    char bytes[512];
    for (;;) {
        const ssize_t count = ::read(m_fd, bytes, sizeof bytes);
        if (count <= 0)
            break;
        m_buffer.append(bytes, count);
    }
    // An unfinished line stays buffered until its end arrives.
    for (qsizetype end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
        const QString text = QString::fromUtf8(m_buffer.left(end)).simplified();
        m_buffer.remove(0, end + 1);
        if (!text.isEmpty())
            emit line(text);
    }
}
