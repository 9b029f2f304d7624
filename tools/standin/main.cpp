// klv_standin: runs the stand-in services until it is interrupted, and writes what the program
// needs to reach them.
#include "Standin.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <csignal>
#include <cstdio>
#include <mutex>

namespace {

std::mutex g_outputMutex;

void say(const QString &line)
{
    std::lock_guard lock(g_outputMutex);
    std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

bool readFixture(const QString &path, QJsonObject *fixture, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!document.isObject()) {
        *error = QStringLiteral("%1 is no JSON object: %2").arg(path, parseError.errorString());
        return false;
    }
    *fixture = document.object();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Blocked before any thread starts, so that only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("klv_standin"));
    QCommandLineParser parser;
    QStringList roles;
    for (const Standin::Role role : Standin::allRoles())
        roles.append(Standin::roleName(role));
    parser.setApplicationDescription(QStringLiteral(
        "Stand-in for the maker's services, on 127.0.0.1 only.\n\n"
        "The TARGET of --delay, --empty, --cut, --refuse and --oversize is a role (%1), alone for every path of "
        "it, or followed at once by one path (storage/help/manual.pdf). Each may be given more than "
        "once; a fault of one path goes before one of the whole role. SIGUSR1 lifts them all (held replies go on at "
        "once); SIGINT or SIGTERM ends the stand-in.")
                                         .arg(roles.join(QLatin1String(", "))));
    parser.addHelpOption();
    const QCommandLineOption content({"c", "content"}, "Files offered for download.", "folder");
    const QCommandLineOption fixture({"f", "fixture"}, "The maker's catalogue data (JSON).", "file");
    const QCommandLineOption out(
        {"o", "out"}, "Where to write standin-ca.pem and standin-deployment.ini.", "folder", QStringLiteral("."));
    const QCommandLineOption user("user", "Sample account.", "contact", Standin::Config().sampleAccount.user);
    const QCommandLineOption password("password", "Password of the sample account.", "password",
        QString::fromLatin1(Standin::Config().sampleAccount.password));
    const QCommandLineOption administrator("administrator", "The sample account is an administrator.");
    const QCommandLineOption version(
        "program-version", "Newest version of the phone edition.", "version", Standin::Config().programVersion);
    const QCommandLineOption versionCar("program-version-car", "Newest version of the vehicle edition.", "version",
        Standin::Config().programVersionCar);
    const QCommandLineOption cdn(
        "cdn", "Whether downloads use the CDN (true or false).", "flag", Standin::Config().useCdn);
    const QCommandLineOption delay("delay",
        "Holds every reply of TARGET for TIME (milliseconds, or seconds with \"s\": storage=45s), then answers.",
        "TARGET=TIME");
    const QCommandLineOption empty("empty", "Answers TARGET with status 200 and an empty body.", "TARGET");
    const QCommandLineOption cut(
        "cut", "Drops the connection after BYTES of each reply body of TARGET (cdn=150).", "TARGET=BYTES");
    const QCommandLineOption refuse("refuse",
        "Refuses TARGET: a role's port is closed, so connections are refused; for one path the connection "
        "closes after the status line and headers, before any body.",
        "TARGET");
    const QCommandLineOption oversize("oversize",
        "Makes each reply body of TARGET SIZE bytes (or with K, M or G: ai=9M). A data file that the program checks "
        "(the catalogue lang2MM4.jar or car2MM4.jar, the other packages, the drawing-update history) comes as one "
        "that descrambles and inflates to SIZE, and its announced version follows it; any other body is its own "
        "bytes over and over (an AI answer without its closing [DONE]).",
        "TARGET=SIZE");
    const QCommandLineOption newerProgram("newer-program",
        "Announces a program newer than the versions above until the edition's program file (\"KLV Drawing.exe\", "
        "\"KLV CAR.exe\") has been downloaded, and those versions then, as the newer program is installed.");
    parser.addOptions({content, fixture, out, user, password, administrator, version, versionCar, cdn, delay, empty,
        cut, refuse, oversize, newerProgram});
    parser.process(app);

    Standin::Config config;
    config.contentFolder = parser.value(content);
    config.sampleAccount = {parser.value(user), parser.value(password).toLatin1(), parser.isSet(administrator) ? 0 : 2};
    config.programVersion = parser.value(version);
    config.programVersionCar = parser.value(versionCar);
    if (parser.isSet(newerProgram)) {
        config.installedVersion = config.programVersion;
        config.installedVersionCar = config.programVersionCar;
        config.programVersion = QStringLiteral("V9.991231");
        config.programVersionCar = QStringLiteral("V9.991231");
    }
    config.useCdn = parser.value(cdn);
    QString error;
    if (parser.isSet(fixture) && !readFixture(parser.value(fixture), &config.fixture, &error)) {
        std::fprintf(stderr, "klv_standin: %s\n", error.toLocal8Bit().constData());
        return 1;
    }

    QList<Standin::FaultSwitch> faults;
    for (const auto *option : {&delay, &empty, &cut, &refuse, &oversize}) {
        for (const QString &value : parser.values(*option)) {
            const auto parsed = Standin::parseFaultSwitch(option->names().constFirst(), value, &error);
            if (!parsed) {
                std::fprintf(stderr, "klv_standin: %s\n", error.toLocal8Bit().constData());
                return 2;
            }
            faults.append(*parsed);
        }
    }

    Standin::Server server(config);
    for (const Standin::FaultSwitch &fault : faults)
        server.setFault(fault.role, fault.path, fault.fault);
    server.setRequestListener([](const Standin::RecordedRequest &request) {
        say(QStringLiteral("%1 %2 %3")
                .arg(Standin::roleName(request.role), QString::fromLatin1(request.method), request.path));
    });
    server.setVerificationCodeListener([](const QString &contact, const QString &code) {
        say(QStringLiteral("verification code for %1: %2").arg(contact, code));
    });
    if (!server.start(&error)) {
        std::fprintf(stderr, "klv_standin: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    const QString settings = server.writeClientFiles(parser.value(out), &error);
    if (settings.isEmpty()) {
        std::fprintf(stderr, "klv_standin: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    for (const Standin::Role role : Standin::allRoles())
        say(QStringLiteral("%1 %2").arg(Standin::roleName(role), server.baseUrl(role).toString()));
    say(QStringLiteral("deployment %1").arg(settings));
    say(QStringLiteral("ca %1").arg(QDir(parser.value(out)).absoluteFilePath(QStringLiteral("standin-ca.pem"))));
    say(QStringLiteral("account %1").arg(config.sampleAccount.user));
    say(QStringLiteral("ready"));

    // SIGUSR1 lifts the faults of the command line, as the servers come back to their pace.
    int received = 0;
    while (sigwait(&stopSignals, &received) == 0 && received == SIGUSR1) {
        server.clearFaults();
        say(QStringLiteral("faults cleared"));
    }
    server.stop();
    return 0;
}
