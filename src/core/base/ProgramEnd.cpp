#include "core/base/ProgramEnd.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

namespace ProgramEnd {

namespace {

struct State
{
    QMutex mutex;
    QWaitCondition woken;
    bool begun = false;
    bool watching = false;
};

State &state()
{
    static State s;
    return s;
}

// The application object joins the thread pool once it no longer delivers events, on any thread: a transfer
// there could then never see the end. The join happens here first, while the waits still look.
void joinWhileEventsFlow()
{
    begin();
    QThreadPool::globalInstance()->waitForDone();
}

} // namespace

bool mayGoOn()
{
    State &s = state();
    const QMutexLocker lock(&s.mutex);
    QCoreApplication *application = QCoreApplication::instance();
    if (s.begun || !application)
        return false;
    if (!s.watching) {
        s.watching = true;
        QObject::connect(application, &QCoreApplication::aboutToQuit, application, begin, Qt::DirectConnection);
        qAddPostRoutine(joinWhileEventsFlow);
    }
    return true;
}

bool hasBegun()
{
    State &s = state();
    const QMutexLocker lock(&s.mutex);
    return s.begun;
}

bool pauseUnlessEnding(int ms)
{
    State &s = state();
    const QMutexLocker lock(&s.mutex);
    if (!s.begun)
        s.woken.wait(&s.mutex, QDeadlineTimer(ms));
    return s.begun;
}

void begin()
{
    State &s = state();
    const QMutexLocker lock(&s.mutex);
    s.begun = true;
    s.woken.wakeAll();
}

} // namespace ProgramEnd
