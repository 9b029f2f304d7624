// klv_drive: makes the private home of the main program and works its windows as a user would; its commands are
// in Usage below.
#include "Driver.h"
#include "ProgramHome.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>

#include <cstdio>
#include <cstring>

namespace {

const char Usage[] = R"(Usage: klv_drive COMMAND [options]
Makes the private home of the main program and works its windows as a user would.

Commands:
  prepare --home DIR --bin DIR [--car] [--lang N | --locale NAME] [--account CONTACT --password PASSWORD]
          [--board FILE] [--schematic FILE.pdf]
                  makes the home: the programs and the sample data in its program folder, and settings that
                  remember the account; prints the program folder
  fixture [--config-package --folder DIR]
                  prints the stand-in's data for the sample, as JSON; with --config-package also the instruments'
                  picture package, written into the content folder DIR, for the program to unpack
  open-board [--car] --standin-log FILE --screenshot FILE
                  with the program shown: opens the first sample board beside its schematic as a user would
                  and saves a picture; fails when the board did not open
  close [--car]   clicks the main window's close button and waits until the window is gone
  firmware [--newer] --folder DIR...
                  writes the sample's firmware images into each data folder: at the version the simulated
                  instruments run, or with --newer a step newer, so that connecting one offers its upgrade
  newer-program --bin DIR --folder DIR
                  copies the updater and the program of the programs folder DIR (--bin) into the content folder,
                  as the files of a newer program (phone edition)
  newer-drawing [--car] --folder DIR
                  announces the first sample board in the server version index of that data folder with a
                  version no run has downloaded
)";

} // namespace

// Every command is a branch that returns its own exit code: 0 for success, 1 when the work failed,
// 2 for a missing or unknown command. What falls through all the branches is prepare.
int main(int argc, char **argv)
{
    // Help is looked for in the raw arguments, before the application object exists, so it works
    // without a display and wherever the option stands.
    bool helpAsked = false;
    for (int i = 1; i < argc; ++i)
        helpAsked = helpAsked || std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0;
    if (argc < 2 || helpAsked) {
        // Asked for, the text is the result and goes to standard output with code 0; after a call
        // without arguments it is an error message with code 2.
        std::fputs(Usage, helpAsked ? stdout : stderr);
        return helpAsked ? 0 : 2;
    }
    // Only the driver works on the display.
    const bool driving = argc > 1 && (qstrcmp(argv[1], "open-board") == 0 || qstrcmp(argv[1], "close") == 0);
    if (!driving && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("command"),
        QStringLiteral("prepare, fixture, open-board, close, firmware, newer-program or newer-drawing"));
    const QCommandLineOption home(QStringLiteral("home"), QStringLiteral("The private home."), QStringLiteral("DIR"));
    const QCommandLineOption bin(
        QStringLiteral("bin"), QStringLiteral("Where the programs are built."), QStringLiteral("DIR"));
    const QCommandLineOption car(QStringLiteral("car"), QStringLiteral("The vehicle edition."));
    const QCommandLineOption lang(
        QStringLiteral("lang"), QStringLiteral("Interface language number."), QStringLiteral("N"));
    const QCommandLineOption locale(
        QStringLiteral("locale"), QStringLiteral("The language of this locale."), QStringLiteral("NAME"));
    const QCommandLineOption board(QStringLiteral("board"), QStringLiteral("A board file."), QStringLiteral("FILE"));
    const QCommandLineOption schematic(
        QStringLiteral("schematic"), QStringLiteral("A schematic PDF."), QStringLiteral("FILE"));
    const QCommandLineOption account(
        QStringLiteral("account"), QStringLiteral("Sample account."), QStringLiteral("CONTACT"));
    const QCommandLineOption password(
        QStringLiteral("password"), QStringLiteral("Its password."), QStringLiteral("PASSWORD"));
    const QCommandLineOption standinLog(
        QStringLiteral("standin-log"), QStringLiteral("The stand-in's output."), QStringLiteral("FILE"));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"), QStringLiteral("Where the picture goes."), QStringLiteral("FILE"));
    const QCommandLineOption folder(
        QStringLiteral("folder"), QStringLiteral("A data folder; may be given more than once."), QStringLiteral("DIR"));
    const QCommandLineOption newer(QStringLiteral("newer"), QStringLiteral("Firmware a step newer."));
    const QCommandLineOption configPackage(
        QStringLiteral("config-package"), QStringLiteral("The instruments' picture package too."));
    // One list of options serves all commands, so an option that a command does not read is
    // accepted and has no effect.
    parser.addOptions({home, bin, car, lang, locale, board, schematic, account, password, standinLog, screenshot,
        folder, newer, configPackage});
    // Ends the process itself with a message when an option is unknown or lacks its value.
    parser.process(app);
    // Empty when only options were given, which ends in the unknown command message below.
    const QString command = parser.positionalArguments().value(0);

    if (command == QLatin1String("fixture")) {
        QJsonObject fixture = ProgramHome::standinFixture();
        QString error;
        // offerConfigPackage gives a reason with every failure, so an empty error can only mean
        // that no folder was given. The picture package must be made before the print, because it
        // adds its record to the fixture.
        if (parser.isSet(configPackage)
            && !(parser.isSet(folder) && ProgramHome::offerConfigPackage(parser.value(folder), fixture, &error))) {
            std::fprintf(stderr, "klv_drive: %s\n",
                qPrintable(error.isEmpty() ? QStringLiteral("--folder DIR is needed") : error));
            return 1;
        }
        // Standard output carries nothing but the JSON, on one line, so a script can redirect it
        // into a file; messages go to standard error.
        std::printf("%s\n", QJsonDocument(fixture).toJson(QJsonDocument::Compact).constData());
        return 0;
    }
    if (command == QLatin1String("newer-program")) {
        QString error;
        // The checks come first, so offerNewerProgram never runs with an empty folder name, and
        // error stays empty when an option is missing.
        const bool ok = parser.isSet(bin) && parser.isSet(folder)
            && ProgramHome::offerNewerProgram(parser.value(bin), parser.value(folder), &error);
        if (!ok)
            std::fprintf(stderr, "klv_drive: %s\n",
                qPrintable(error.isEmpty() ? QStringLiteral("--bin DIR and --folder DIR are needed") : error));
        return ok ? 0 : 1;
    }
    if (command == QLatin1String("firmware") || command == QLatin1String("newer-drawing")) {
        QString error;
        const QStringList folders = parser.values(folder);
        // firmware works on every folder given, newer-drawing on the first alone. With no folder
        // neither is called and the message names the missing option.
        const bool ok = !folders.isEmpty()
            && (command == QLatin1String("firmware")
                    ? ProgramHome::writeFirmware(folders, parser.isSet(newer), &error)
                    : ProgramHome::offerNewerDrawing(folders.constFirst(), parser.isSet(car), &error));
        if (!ok)
            std::fprintf(stderr, "klv_drive: %s\n",
                qPrintable(error.isEmpty() ? QStringLiteral("--folder DIR is needed") : error));
        return ok ? 0 : 1;
    }
    if (command == QLatin1String("close")) {
        const QString title = ProgramHome::programName(parser.isSet(car));
        // A program with no window counts as closed, so the command can be repeated without
        // failing.
        if (!Driver::windowExists(title))
            return 0;
        Driver::click(Driver::Places::WindowClose);
        // The click's own result is not looked at: what decides is whether the window goes away
        // within 30 seconds.
        return Driver::waitUntil([&] { return !Driver::windowExists(title); }, 30000) ? 0 : 1;
    }
    if (command == QLatin1String("open-board")) {
        // The board has opened when its view asks the services for the drawing's fault notes (phone edition).
        const auto requests = [path = parser.value(standinLog)](const char *request) {
            QFile log(path);
            return log.open(QIODevice::ReadOnly) ? log.readAll().count(request) : 0;
        };
        const auto noteQueries = [&] { return requests("drawing_fault_remark_controller/query_list"); };
        // The log may already hold such queries from boards opened earlier, so only a rise counts:
        // with 2 here, the board is open once 3 are found. It must be read before the board is
        // asked for.
        const qsizetype before = noteQueries();
        QString error;
        if (Driver::waitForWindow(ProgramHome::programName(parser.isSet(car)), 60000).isEmpty()) {
            std::fprintf(stderr, "klv_drive: the program shows no window\n");
            return 1;
        }
        // The remembered account logs in at start; drawings open only after that.
        if (!Driver::waitUntil([&] { return requests("/api/v1/auth/login") > 0; }, 60000)) {
            std::fprintf(stderr, "klv_drive: the program did not log in\n");
            return 1;
        }
        // Lets the main window finish drawing before the first click. The result is not used: a
        // screen that never comes to rest only costs the 30 seconds.
        Driver::waitUntilStill(30000);
        // The vehicle edition asks for no fault notes: there the drawing's own tab tells.
        const auto boardOpened = [&] {
            // Two tabs are the personal centre's and the drawing's. The count must be exactly 2,
            // so the vehicle edition has to start with no drawing open.
            return parser.isSet(car) ? Driver::Places::tabs(Driver::grabScreen()).size() == 2 : noteQueries() > before;
        };
        const bool opened = Driver::openFirstBoard(parser.isSet(car), boardOpened, &error);
        // Saved before opened is judged, so that a failed opening also leaves a picture of what
        // the screen showed. A picture that cannot be saved fails the command even when the board
        // is open.
        if (!Driver::saveScreen(parser.value(screenshot))) {
            std::fprintf(stderr, "klv_drive: cannot save %s\n", qPrintable(parser.value(screenshot)));
            return 1;
        }
        if (!opened) {
            std::fprintf(stderr, "klv_drive: %s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    if (command != QLatin1String("prepare")) {
        std::fprintf(stderr, "klv_drive: unknown command %s\n\n%s", qPrintable(command), Usage);
        return 2;
    }
    ProgramHome::Options options;
    options.home = parser.value(home);
    options.binFolder = parser.value(bin);
    options.vehicle = parser.isSet(car);
    bool numbered = false;
    // The flag tells a real number from a failed conversion, which also yields 0: "--lang 0"
    // selects language 0, while a missing or unreadable number falls back to the locale.
    const int number = parser.value(lang).toInt(&numbered);
    options.language = numbered ? number : ProgramHome::languageOfLocale(parser.value(locale));
    options.account = parser.value(account);
    options.password = parser.value(password);
    // The account's contact also serves as the user id that is stamped into the sample data.
    options.accountUserId = options.account;
    options.boardFile = parser.value(board);
    options.schematicPdf = parser.value(schematic);
    QString error;
    // The order matters: settings are written only once programs and sample data are in place, and
    // a failure in either step leaves its reason in error.
    if (!ProgramHome::prepare(options, &error) || !ProgramHome::writeSettings(options, &error)) {
        std::fprintf(stderr, "klv_drive: %s\n", qPrintable(error));
        return 1;
    }
    // The only line on standard output, so a script can take the program folder from it.
    std::printf("%s\n", qPrintable(ProgramHome::programsFolder(options.home)));
    return 0;
}
