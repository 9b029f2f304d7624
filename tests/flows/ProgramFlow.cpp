#include "ProgramFlow.h"

#include "Driver.h"
#include "ProgramHome.h"
#include "support/Eventually.h"
#include "support/TestEnvironment.h"
#include "widgets/dialogs/MsgBox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QSettings>
#include <QVariantList>

#include <csignal>
#include <optional>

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
    if (server)
        server->stop();
}

void ProgramFlow::prepare(bool vehicleEdition, bool remember)
{
    vehicle = vehicleEdition;
    // The two editions' sample sets share files: a test of the other edition than the one before it in the same
    // run starts from a sample set written anew.
    static std::optional<bool> edition;
    if (edition && *edition != vehicle)
        QDir(programs + QStringLiteral("/kolf")).removeRecursively();
    edition = vehicle;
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
    startStandin();
}

void ProgramFlow::startStandin(const std::function<void(Standin::Config &)> &adjust)
{
    if (server)
        server->stop();
    Standin::Config config;
    config.contentFolder = programs + QStringLiteral("/kolf");
    if (separateContent) {
        const QString copy = home + QStringLiteral("/content");
        QDir(copy).removeRecursively();
        QDir().mkpath(copy);
        for (const QString &name : QDir(config.contentFolder).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(config.contentFolder + u'/' + name, copy + u'/' + name)) << name.toStdString();
        config.contentFolder = copy;
    }
    config.sampleAccount = {SampleAccount, SamplePassword, 2};
    config.fixture = ProgramHome::standinFixture();
    if (adjust)
        adjust(config);
    server = std::make_unique<Standin::Server>(config);
    QString error;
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
    // The program's temporary files and its single-instance key (in the runtime folder) are this home's own,
    // apart from any other copy on the machine.
    QDir().mkpath(home + QStringLiteral("/tmp"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/tmp"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(programs + u'/' + ProgramHome::programName(vehicle), arguments);
    process->waitForStarted(30000);
    processes.push_back(std::move(process));
    return processes.back().get();
}

void ProgramFlow::showEveryFunctionButton()
{
    QSettings(
        home + QStringLiteral("/.config/KOLV/%1.conf").arg(ProgramHome::programName(vehicle)), QSettings::IniFormat)
        .setValue(QStringLiteral("funAreaBtnGroupState"), QVariantList(18, true));
}

void ProgramFlow::startAndOpenFirstBoard()
{
    start();
    ASSERT_FALSE(Driver::waitForWindow(ProgramHome::programName(vehicle), 60000).isEmpty());
    ASSERT_EVENTUALLY(requestCount(QStringLiteral("/api/v1/auth/login")) > 0);
    ASSERT_TRUE(Driver::waitUntilStill(30000));
    // Only the phone edition asks for the board's fault notes: the drawing's tab tells that it has opened.
    QString error;
    ASSERT_TRUE(Driver::openFirstBoard(
        vehicle, [] { return Driver::Places::tabs(Driver::grabScreen()).size() == 2; }, &error))
        << error.toStdString();
}

void ProgramFlow::startInstruments()
{
    auto started = std::make_unique<QProcess>();
    started->setProcessChannelMode(QProcess::MergedChannels);
    started->start(TestEnvironment::binaryFolder() + QStringLiteral("/bin/klv_instruments"),
        {QStringLiteral("--folder"), home + QStringLiteral("/instruments"), QStringLiteral("--program-folder"),
            programs});
    instruments = started.get();
    processes.push_back(std::move(started));
    ASSERT_TRUE(instrumentsSay("Written into", 30000)) << instrumentsLog.toStdString();
}

bool ProgramFlow::instrumentsSay(const QByteArray &text, int timeoutMs)
{
    return Driver::waitUntil(
        [&] {
            instruments->waitForReadyRead(100);
            instrumentsLog += instruments->readAll();
            return instrumentsLog.contains(text);
        },
        timeoutMs);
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

// The commonest colour of the area, and whether the area shows more than that bare background: more pixels
// differ from it than a frame's line across the area would make (one line of text and an input box are plenty).
bool ProgramFlow::showsSomething(const QImage &screen, const QRect &area, QRgb *background)
{
    QHash<QRgb, int> colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++colours[screen.pixel(x, y)];
    }
    const auto commonest = std::max_element(colours.cbegin(), colours.cend());
    if (commonest == colours.cend())
        return false;
    if (background)
        *background = commonest.key();
    return area.width() * area.height() - commonest.value() > std::max(area.width(), area.height());
}

// The lines of text in an area of the screen: runs of pixel rows in which some pixels stand out from the
// area's background. A table's or a tree's lines are left out: the pixels of vertical strokes longer than any
// character's, and the rows that a horizontal line crosses, which end a line of text.
int ProgramFlow::textLines(const QImage &screen, const QRect &area)
{
    QRgb background = 0;
    if (!showsSomething(screen, area, &background))
        return 0;
    const int w = area.width();
    const int h = area.height();
    QList<bool> ink(w * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            ink[y * w + x] = std::abs(qGray(screen.pixel(area.left() + x, area.top() + y)) - qGray(background)) > 60;
    }
    constexpr int LongestStroke = 24;
    QList<bool> grid(w * h);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h;) {
            int end = y;
            while (end < h && ink[end * w + x])
                ++end;
            for (int k = y; end - y > LongestStroke && k < end; ++k)
                grid[k * w + x] = true;
            y = std::max(end, y + 1);
        }
    }
    int lines = 0;
    int run = 0;
    int gap = 0;
    for (int y = 0; y <= h; ++y) {
        int n = 0;
        int across = 0;
        int longest = 0;
        for (int x = 0; y < h && x < w; ++x) {
            const bool standsOut = ink[y * w + x];
            across = standsOut ? across + 1 : 0;
            longest = std::max(longest, across);
            n += standsOut && !grid[y * w + x];
        }
        const bool separator = longest > w / 2;
        if (y < h && !separator && n >= 2) {
            run += 1 + (run > 0 ? gap : 0);
            gap = 0;
            continue;
        }
        // A gap of one row still belongs to the line (the strokes of a character may leave one).
        if (run > 0 && !separator && ++gap <= 1 && y < h)
            continue;
        if (run >= 5 && run <= 40)
            ++lines;
        run = 0;
        gap = 0;
    }
    return lines;
}
