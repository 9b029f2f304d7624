#include "ProgramFlow.h"

#include "Driver.h"
#include "ProgramHome.h"
#include "platform/SingleInstance.h"
#include "support/TestEnvironment.h"
#include "widgets/dialogs/MsgBox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>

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
    // The tests of a run share the home: each starts from empty settings, so that no test finds the log-in that
    // an earlier one remembered.
    QDir(home + QStringLiteral("/.config/KOLV")).removeRecursively();
}

void ProgramFlow::TearDown()
{
    for (const qint64 pid : restartedCopies())
        ::kill(pid_t(pid), SIGKILL);
    for (const auto &process : processes) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(10000);
        }
    }
    // A killed copy leaves its one-copy key behind, and the home goes with the run: taking the key and letting
    // it go again removes it, so that no block outlives the test.
    if (!processes.empty()) {
        const QByteArray temporary = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(home + QStringLiteral("/tmp")));
        Platform::SingleInstance(ProgramHome::programName(vehicle)).tryAcquire();
        if (temporary.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", temporary);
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

QString ProgramFlow::waitForNewWindow(qint64 pid, const QStringList &known, const QString &name, int timeoutMs)
{
    QString found;
    Driver::waitUntil(
        [&] {
            for (const QString &window : windowsOf(pid)) {
                if (!known.contains(window) && Driver::windowName(window) == name)
                    found = window;
            }
            return !found.isEmpty();
        },
        timeoutMs);
    return found;
}

bool ProgramFlow::showsMessageBox(qint64 pid, int type, const QString &text)
{
    MsgBox reference(type, text);
    reference.setAttribute(Qt::WA_DontShowOnScreen);
    reference.show();
    reference.layout()->activate();
    const QImage expected = reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QLabel *message = reference.messageLabel();
    const QRect area(message->mapTo(&reference, QPoint()), message->size());
    const QImage screen = Driver::grabScreen().convertToFormat(QImage::Format_RGB32);
    for (const QString &window : windowsOf(pid)) {
        const QRect shown = Driver::windowGeometry(window);
        if (Driver::windowName(window) != reference.windowTitle() || shown.size() != reference.size())
            continue;
        int differing = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                differing += screen.pixel(shown.topLeft() + QPoint(x, y)) != expected.pixel(x, y);
        }
        if (differing <= area.width() * area.height() / 100)
            return true;
    }
    return false;
}

QList<qint64> ProgramFlow::restartedCopies() const
{
    // A restarted copy runs the program of this home with the single argument "R".
    const QString program = QFileInfo(programs + u'/' + ProgramHome::programName(vehicle)).canonicalFilePath();
    QList<qint64> copies;
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        const QString folder = processes.next();
        bool numbered = false;
        const qint64 pid = QFileInfo(folder).fileName().toLongLong(&numbered);
        QFile commandLine(folder + QStringLiteral("/cmdline"));
        if (!numbered || !commandLine.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> arguments = commandLine.readAll().split('\0');
        if (arguments.size() >= 2 && arguments.at(1) == "R"
            && QFileInfo(QString::fromLocal8Bit(arguments.at(0))).canonicalFilePath() == program)
            copies.append(pid);
    }
    return copies;
}
