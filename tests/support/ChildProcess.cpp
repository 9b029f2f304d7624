#include "support/ChildProcess.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <cstdio>

namespace ChildProcess {

namespace {

const QLatin1StringView RoleOption("--klv-child-role=");

QMap<QString, Role> &roles()
{
    static QMap<QString, Role> map;
    return map;
}

} // namespace

RoleRegistration::RoleRegistration(const char *name, Role role)
{
    roles().insert(QString::fromUtf8(name), role);
}

std::unique_ptr<QProcess> startSelf(const QStringList &arguments, const QProcessEnvironment &environment)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment childEnvironment = environment;
    childEnvironment.insert(QLatin1String(ParentFolderVariable), QFileInfo(TestEnvironment::homeFolder()).path());
    process->setProcessEnvironment(childEnvironment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(), arguments);
    process->waitForStarted();
    return process;
}

std::unique_ptr<QProcess> start(const QString &role, const QStringList &arguments)
{
    return startSelf(QStringList {RoleOption + role} + arguments);
}

std::optional<QString> readLine(QProcess &process, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!process.canReadLine()) {
        if (process.state() == QProcess::NotRunning || deadline.hasExpired())
            return std::nullopt;
        process.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)));
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

void tell(const QString &line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void waitForTest()
{
    char buffer[256];
    [[maybe_unused]] const char *line = std::fgets(buffer, sizeof buffer, stdin);
}

std::optional<int> runRequestedRole(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (!argument.startsWith(RoleOption))
            continue;
        const QString name = argument.mid(RoleOption.size());
        const Role role = roles().value(name);
        if (!role) {
            std::fprintf(stderr, "no child role named %s\n", qPrintable(name));
            return 2;
        }
        QStringList rest;
        for (int j = i + 1; j < argc; ++j)
            rest << QString::fromLocal8Bit(argv[j]);
        return role(rest);
    }
    return std::nullopt;
}

} // namespace ChildProcess
