/*
 * Builds the folder in which the main program runs, and the files that make a simulated server
 * offer it something newer. prepare copies the programs, writes the sample data when it is missing
 * or stale and then puts in the caller's own board and schematic; writeSettings stores account and
 * language separately. The offer functions work on folders that exist already and stamp their
 * versions from the current time. Failures come back as false with a reason, and files written
 * before the failure stay. firstBoard is the common source of the board that these steps replace
 * or announce.
 */
#include "ProgramHome.h"

#include "account/LoginSettings.h"
#include "core/AppIdentity.h"
#include "core/InterfaceLanguages.h"
#include "datafiles/Documents.h"
#include "datafiles/VersionIndexes.h"
#include "sample/set/SampleContent.h"
#include "sample/set/SampleSet.h"
#include "sample/writers/FileWriters.h"
#include "sample/writers/PackageWriters.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>

#include <JlCompress.h>
#include <QSettings>

namespace ProgramHome {

namespace {

// Returns false in every case, so that a caller can set the reason and leave in one statement;
// error may be null.
bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

bool copyProgram(const QString &from, const QString &to)
{
    // Checked before the removal, so that a missing source leaves the earlier copy in place. The
    // removal itself is needed because QFile::copy does not overwrite.
    if (!QFile::exists(from))
        return false;
    QFile::remove(to);
    return QFile::copy(from, to);
}

// The checksum of this tool's executable, which holds the sample set's writers.
QByteArray buildStamp()
{
    QFile self(QCoreApplication::applicationFilePath());
    if (!self.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(&self);
    return hash.result().toHex();
}

// Must run after the sample set is written, which would otherwise put its own files back. The
// board file is named by the board's nameKey, the schematic by its modelNameKey. An option left
// empty leaves that file in the home as it is.
bool replaceFirstBoard(const Options &options, QString *error)
{
    const SampleBoard board = firstBoard(options.vehicle);
    const QString data = programsFolder(options.home) + QStringLiteral("/kolf");
    if (!options.boardFile.isEmpty()
        && !copyProgram(options.boardFile, QStringLiteral("%1/%2.jmff").arg(data, board.nameKey)))
        return fail(error, QStringLiteral("cannot copy the board %1").arg(options.boardFile));
    if (options.schematicPdf.isEmpty())
        return true;
    QFile pdf(options.schematicPdf);
    if (!pdf.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("cannot read %1").arg(options.schematicPdf));
    if (!SampleWriters::writeDocument(
            data, board.modelNameKey, QStringLiteral("jmpf"), pdf.readAll(), DocumentContainer::PdfOrPng))
        return fail(error, QStringLiteral("cannot write the schematic of %1").arg(board.modelNameKey));
    return true;
}

} // namespace

QString programsFolder(const QString &home)
{
    return home + QStringLiteral("/programs");
}

QString programName(bool vehicle)
{
    return vehicle ? QStringLiteral("KLV CAR") : QStringLiteral("KLV Drawing");
}

bool prepare(const Options &options, QString *error)
{
    const QString programs = programsFolder(options.home);
    if (!QDir().mkpath(programs))
        return fail(error, QStringLiteral("cannot make %1").arg(programs));
    // Only the program of the chosen edition has to be there; the others are copied when they were
    // built and passed over when not.
    for (const char *name : {"KLV Drawing", "KLV CAR", "Duru", "KLV Drawing Update", "KLV Renderer"}) {
        const QString file = QString::fromLatin1(name);
        if (!copyProgram(options.binFolder + u'/' + file, programs + u'/' + file)
            && file == programName(options.vehicle))
            return fail(error, QStringLiteral("%1 is not built in %2").arg(file, options.binFolder));
    }
    // The catalogue of each edition marks a sample set of that edition; the stamp beside it names the build of
    // this tool that wrote it, so that a home made before the sample changed gets the new sample.
    const QString catalogue = options.vehicle ? QStringLiteral("car2MM4.jar") : QStringLiteral("lang2MM4.jar");
    const QString stampFile = programs + QStringLiteral("/kolf/sample-build") + (options.vehicle ? "-car" : "");
    const QByteArray stamp = buildStamp();
    QFile written(stampFile);
    // On a first run the open fails and current is false. The sample is written when either the
    // stamp differs or the catalogue is missing, so deleting the catalogue alone is enough to
    // renew it.
    const bool current = written.open(QIODevice::ReadOnly) && written.readAll() == stamp;
    written.close();
    if (!current || !QFile::exists(programs + QStringLiteral("/kolf/") + catalogue)) {
        SampleOptions sample;
        sample.applicationFolder = programs;
        sample.phone = !options.vehicle;
        sample.vehicle = options.vehicle;
        // Without an account id the default of SampleOptions stays in force.
        if (!options.accountUserId.isEmpty())
            sample.userId = options.accountUserId;
        QString reason;
        if (writeSampleSet(sample, &reason).isEmpty())
            return fail(error, reason);
        // The stamp is written last: if the sample set fails halfway, the old stamp or none
        // remains and the next run writes the set again. A short write counts as a failure too.
        if (!written.open(QIODevice::WriteOnly | QIODevice::Truncate) || written.write(stamp) != stamp.size())
            return fail(error, QStringLiteral("cannot write %1").arg(stampFile));
    }
    return replaceFirstBoard(options, error);
}

bool writeSettings(const Options &options, QString *error)
{
    // The stores and keys are the edition's, as the program names them.
    const QString organisation = QCoreApplication::organizationName();
    // The names are global to the process and QSettings without arguments picks its store by them.
    // They are therefore set to the edition's for the writes and put back afterwards, with no
    // return in between that could leave this tool under the program's identity.
    const QString application = QCoreApplication::applicationName();
    const QString appName = g_appName;
    QCoreApplication::setOrganizationName(QStringLiteral("KOLV"));
    QCoreApplication::setApplicationName(programName(options.vehicle));
    g_appName = programName(options.vehicle);
    LoginSettings::write(options.account, options.password, true, true);
    QSettings store;
    store.setValue(QStringLiteral("lanNo"), options.language);
    // Forces the write now, so that status can report its failure; setValue alone may only keep
    // the value in memory.
    store.sync();
    const bool ok = store.status() == QSettings::NoError;
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);
    g_appName = appName;
    return ok || fail(error, QStringLiteral("cannot write the settings"));
}

bool writeFirmware(const QStringList &dataFolders, bool newer, QString *error)
{
    for (const QString &folder : dataFolders) {
        // Every folder gets the full set of images. The first failure ends the work, with the
        // earlier images already written.
        for (const auto &[name, version] : SampleContent::firmwareFiles(newer)) {
            if (!SampleWriters::writeFirmwareImage(QDir(folder).filePath(name), version))
                return fail(error, QStringLiteral("cannot write %1 in %2").arg(name, folder));
        }
    }
    return true;
}

// Reads the whole index, changes the version of the entries with the board's file name and writes
// the whole list back, so the other entries keep their versions.
bool offerNewerDrawing(const QString &dataFolder, bool vehicle, QString *error)
{
    const QString index = QDir(dataFolder).filePath(QStringLiteral("serverFile2MM4.kolvf"));
    QList<FileVersionEntry> entries;
    if (!CKolFileRW::readServerFileVersion(index, entries))
        return fail(error, QStringLiteral("cannot read %1").arg(index));
    // A version of this moment: never one that an earlier run has downloaded.
    const QString board = firstBoard(vehicle).nameKey + QStringLiteral(".jmff");
    // Twelve digits with the year first, so that within a century a later moment also compares as
    // the greater text or number.
    const QString version = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyMMddHHmmss"));
    bool found = false;
    for (FileVersionEntry &entry : entries) {
        if (entry.name == board) {
            entry.version = version;
            found = true;
        }
    }
    // Checked before the write, so an index that does not list the board stays untouched.
    if (!found)
        return fail(error, QStringLiteral("%1 does not list %2").arg(index, board));
    if (!SampleWriters::writeServerVersionIndex(index, entries))
        return fail(error, QStringLiteral("cannot write %1").arg(index));
    return true;
}

bool offerNewerProgram(const QString &programsFolder, const QString &contentFolder, QString *error)
{
    // Only the phone edition has an updater.
    for (const char *name : {"KLV Drawing Update", "KLV Drawing"}) {
        const QString from = QDir(programsFolder).filePath(QLatin1String(name));
        // The copy gains an ending that the source lacks: "KLV Drawing" becomes "KLV Drawing.exe".
        const QString to = QDir(contentFolder).filePath(QLatin1String(name) + QStringLiteral(".exe"));
        QFile::remove(to);
        if (!QFile::copy(from, to))
            return fail(error, QStringLiteral("cannot copy %1 to %2").arg(from, to));
    }
    return true;
}

bool offerConfigPackage(const QString &contentFolder, QJsonObject &fixture, QString *error)
{
    // The folder is deleted when the function returns, so the pictures must be packed before then.
    QTemporaryDir pictures;
    if (!pictures.isValid())
        return fail(error, QStringLiteral("cannot make a temporary folder"));
    // One picture per model the instrument pages show; the program looks for the first to tell the package is there.
    int hue = 0;
    for (const char *model : {"HASKOR", "PELLAN", "NUVELL", "FENNIK", "TARVOSK", "BRISKEL"}) {
        QImage picture(160, 120, QImage::Format_RGB32);
        // The hue grows by 50 per model, from 0 to 250 for the six, which gives each picture its
        // own colour and stays below the limit of 360.
        picture.fill(QColor::fromHsv(hue, 80, 230));
        hue += 50;
        if (!picture.save(pictures.filePath(QStringLiteral("Dev_%1.png").arg(QLatin1String(model)))))
            return fail(error, QStringLiteral("cannot write the instrument pictures"));
    }
    const QString package = QStringLiteral("ORVELL_Dev_Pic.zip");
    // The fixture is changed only after the package is written, so a failure never announces a
    // package that could not be made.
    if (!JlCompress::compressDir(QDir(contentFolder).filePath(package), pictures.path()))
        return fail(error, QStringLiteral("cannot write %1").arg(package));
    const QString version = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyMMddHHmmss"));
    const QString time = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QJsonObject entry {{QStringLiteral("fileName"), package}, {QStringLiteral("version"), version},
        {QStringLiteral("url"), package}, {QStringLiteral("updateTime"), time}};
    // toArray gives a copy, empty when the key is missing. The record is appended to what was
    // listed before, and the array has to be inserted again to take effect.
    QJsonArray files = fixture.value(QLatin1String("configFiles")).toArray();
    files.append(QJsonObject {{QStringLiteral("fileName"), QStringLiteral("ORVELL_Dev_Pic")},
        {QStringLiteral("url"), package}, {QStringLiteral("version"), version}, {QStringLiteral("updateTime"), time},
        {QStringLiteral("list"), QJsonArray {entry}}});
    fixture.insert(QStringLiteral("configFiles"), files);
    return true;
}

QJsonObject standinFixture()
{
    return SampleContent::standinFixture();
}

int languageOfLocale(const QString &locale)
{
    // Cuts off encoding and modifier: "de_DE.UTF-8" and "de_DE@euro" both become "de_DE", and the
    // language is then "de".
    const QString code = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    const QString language = code.section(u'_', 0, 0);
    int sameLanguage = -1;
    for (int number = 0; number < InterfaceLanguages::Count; ++number) {
        const QString candidate = InterfaceLanguages::localeCode(number);
        // An exact code wins at once, even when an earlier number already matched the language;
        // that earlier one is only remembered as the fallback.
        if (candidate == code)
            return number;
        if (sameLanguage < 0 && candidate.section(u'_', 0, 0) == language)
            sameLanguage = number;
    }
    // Without any match, number 0 is used.
    return sameLanguage >= 0 ? sameLanguage : 0;
}

SampleBoard firstBoard(bool vehicle)
{
    // The catalogue is held in a local because model refers into it; the returned board has
    // strings of its own. The catalogue must list at least one model, since first() needs an
    // element.
    const SampleContent::Catalogue catalogue
        = vehicle ? SampleContent::vehicleCatalogue() : SampleContent::phoneCatalogue();
    const SampleContent::Model &model = catalogue.models.first();
    return {model.boardKey, model.boardCode, model.nameKey};
}

} // namespace ProgramHome
