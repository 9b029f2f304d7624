/*
 * Checks the command line, fills the options from it and leaves the writing to the sample set.
 * Wrong arguments end with exit code 2 before anything is written, and a failed write ends with 1.
 */
#include "core/AppIdentity.h"
#include "sample/set/SampleSet.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

// Writes a sample data folder: klv_sample --out DIR [--edition phone|car] [--board-size N]
int main(int argc, char **argv)
{
    // Qt picks its platform plugin when the application object is created, so this has to come
    // first. The offscreen plugin needs no display; a platform already set in the environment is
    // kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes sample drawing data into DIR/kolf."));
    parser.addHelpOption();
    const QCommandLineOption out({QStringLiteral("o"), QStringLiteral("out")},
        QStringLiteral("The programs' folder; the data goes into its \"kolf\" folder."), QStringLiteral("DIR"));
    const QCommandLineOption edition(
        QStringLiteral("edition"), QStringLiteral("phone or car; both when left out."), QStringLiteral("EDITION"));
    const QCommandLineOption size(QStringLiteral("board-size"),
        QStringLiteral("Parts of the first phone board (default 320)."), QStringLiteral("N"));
    parser.addOptions({out, edition, size});
    parser.process(app);
    if (!parser.isSet(out)) {
        std::fprintf(stderr, "--out DIR is required\n");
        return 2;
    }
    SampleOptions options;
    options.applicationFolder = QDir(parser.value(out)).absolutePath();
    const QString chosen = parser.value(edition);
    if (!chosen.isEmpty() && chosen != QLatin1String("phone") && chosen != QLatin1String("car")) {
        std::fprintf(stderr, "--edition is phone or car\n");
        return 2;
    }
    // Each edition is switched off only by naming the other one, so an empty choice leaves both
    // on.
    options.phone = chosen != QLatin1String("car");
    options.vehicle = chosen != QLatin1String("phone");
    if (parser.isSet(size)) {
        bool ok = false;
        options.boardParts = parser.value(size).toInt(&ok);
        // Both limits are allowed. Text that is not a whole number fails through the flag.
        if (!ok || options.boardParts < 40 || options.boardParts > 20000) {
            std::fprintf(stderr, "--board-size is a number of parts from 40 to 20000\n");
            return 2;
        }
    }
    QString error;
    const QStringList written = writeSampleSet(options, &error);
    // An empty list is taken as failure, and the message is printed.
    if (written.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // The cast makes the count match the format's long long on every platform.
    std::printf("%lld files in %s/kolf\n", qlonglong(written.size()), qPrintable(options.applicationFolder));
    return 0;
}
