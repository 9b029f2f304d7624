#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Who this program is and the environment it found at start.

// "KLV Drawing" in the phone edition, "KLV CAR" in the vehicle edition: the entry point of each
// edition sets it before the application object exists, and nothing changes it afterwards.
extern QString g_appName;
extern const QString g_appVer;
extern QString g_platformName;
// The machine key as stored under "KOLVKEY" or as computed at start, and the network address
// that the sign-up form sends beside it.
extern QString g_machineKey;
extern QString g_macAddress;
// The program's start, then the time of each successful login with the login form: the board
// view refreshes the profile an hour after it.
extern QDateTime g_startTime;
// The name of the drawing data folder beside the programs.
extern QString g_dataFolder;
extern QString g_forumHost;

// The 30 interface languages by language number: the AI service is told the answer language by
// these names.
extern const QStringList g_languageNames;
// The same languages, each named in its own language, as the language selectors list them.
extern const QStringList g_languageOwnNames;

namespace CKolFunction {

extern const QString g_appVerCar;
// The first command-line argument: "V3version" after an update, "R" after a restart.
extern QString ManualStartFlag;

} // namespace CKolFunction
