#pragma once

#include <QJsonObject>
#include <QString>

// A private home in which the main program runs as a user's installation would: its programs with the sample
// data folder beside them, a settings store that remembers the sample account, and the stand-in's deployment
// settings. Nothing outside the home is touched.
namespace ProgramHome {

struct Options
{
    QString home;
    QString binFolder; // where the build put the programs
    bool vehicle = false;
    int language = 1;
    QString account; // remembered with its password and the automatic log-in
    QString password;
    QString accountUserId; // what the services report as the account's id, stamped into the sample data
    QString boardFile; // in place of the first sample board, when given
    QString schematicPdf; // in place of its schematic, when given
};

QString programsFolder(const QString &home);
QString programName(bool vehicle);

// Copies the programs and writes the sample data of the edition once, and again after this tool was built anew
// (it holds the sample's writers); the board and schematic given replace the first sample board's. False with
// the reason in error.
bool prepare(const Options &options, QString *error);

// The settings of the edition, in the store that the program finds under the home (HOME and XDG_CONFIG_HOME
// of this process point there): the remembered account and the interface language.
bool writeSettings(const Options &options, QString *error);

// The sample's firmware images in each data folder: at the version the simulated instruments run, or a step newer,
// so that connecting an instrument offers its upgrade.
bool writeFirmware(const QStringList &dataFolders, bool newer, QString *error);
// The first sample board of the edition, announced in the server version index of that data folder with a version
// that no download has brought yet: opening it asks whether to bring the newer drawing.
bool offerNewerDrawing(const QString &dataFolder, bool vehicle, QString *error);

// The files of a newer program as the server holds them, in the stand-in's content folder: the edition's updater
// ("KLV Drawing Update.exe") and its program ("KLV Drawing.exe"), copies of those in the programs folder. The
// stand-in announces the newer version with Config::installedVersion set (klv_standin --newer-program).
bool offerNewerProgram(const QString &programsFolder, const QString &contentFolder, QString *error);

// The instruments' picture package as the instrument services offer it: "ORVELL_Dev_Pic.zip" in the content folder
// and its record, with a version of this moment, among the fixture's "configFiles"; the program unpacks it at its
// start.
bool offerConfigPackage(const QString &contentFolder, QJsonObject &fixture, QString *error);

// The stand-in's data about the sample manuals: the documents that each manual folder lists.
QJsonObject standinFixture();

// The interface language of a locale name such as "de_DE.UTF-8": the one with that code, else the first of
// that language, else English.
int languageOfLocale(const QString &locale);

// The first sample board of the edition: its name key, its board code and its name in the catalogue in a
// language.
struct SampleBoard
{
    QString nameKey;
    QString boardCode;
    QString modelNameKey;
};
SampleBoard firstBoard(bool vehicle);

} // namespace ProgramHome
