#include "ProgramFlow.h"

#include "Driver.h"
#include "ProgramHome.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <csignal>

namespace {

const QString SampleAccount = QStringLiteral("13800138000");
const QByteArray SamplePassword = QByteArrayLiteral("standin");

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(15000);
    return process.readAllStandardOutput();
}

} // namespace

void ProgramFlow::SetUp()
{
    DisplayTest::SetUp();
    if (IsSkipped())
        return;
    home = TestEnvironment::homeFolder();
    programs = ProgramHome::programsFolder(home);
}

void ProgramFlow::TearDown()
{
    for (const auto &process : processes) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(10000);
        }
    }
    if (server)
        server->stop();
}

void ProgramFlow::prepare(bool vehicleEdition, bool remember)
{
    vehicle = vehicleEdition;
    ProgramHome::Options options;
    options.home = home;
    options.binFolder = TestEnvironment::binaryFolder() + QStringLiteral("/bin");
    options.vehicle = vehicle;
    options.language = 1;
    options.account = SampleAccount;
    options.password = remember ? QString::fromLatin1(SamplePassword) : QString();
    options.accountUserId = SampleAccount;
    QString error;
    ASSERT_TRUE(ProgramHome::prepare(options, &error)) << error.toStdString();
    if (remember) {
        ASSERT_TRUE(ProgramHome::writeSettings(options, &error)) << error.toStdString();
    }
    Standin::Config config;
    config.contentFolder = programs + QStringLiteral("/kolf");
    config.sampleAccount = {SampleAccount, SamplePassword, 2};
    config.fixture = ProgramHome::standinFixture();
    server = std::make_unique<Standin::Server>(config);
    ASSERT_TRUE(server->start(&error)) << error.toStdString();
    const QString settings = server->writeClientFiles(home, &error);
    ASSERT_FALSE(settings.isEmpty()) << error.toStdString();
    QFile::remove(programs + QStringLiteral("/deployment.ini"));
    ASSERT_TRUE(QFile::copy(settings, programs + QStringLiteral("/deployment.ini")));
}

QProcess *ProgramFlow::start(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setWorkingDirectory(programs);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The single-instance key lives in the temporary folder: this home's own, apart from any other copy.
    QDir().mkpath(home + QStringLiteral("/tmp"));
    environment.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/tmp"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(programs + u'/' + ProgramHome::programName(vehicle), arguments);
    process->waitForStarted(30000);
    processes.push_back(std::move(process));
    return processes.back().get();
}

qsizetype ProgramFlow::requestCount(const QString &path) const
{
    return server->requests(path).size();
}

QStringList ProgramFlow::windowsOf(qint64 pid)
{
    const QByteArray found = run(QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid)});
    return QString::fromLatin1(found).split(u'\n', Qt::SkipEmptyParts);
}
