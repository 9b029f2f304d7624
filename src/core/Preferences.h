#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QVariantMap>

class QSettings;

// The user's preferences as copied from the settings store at start. Whoever changes a
// preference later writes both the global and the store.

extern bool g_darkTheme;
extern int g_serverNo;
extern bool g_closeViaShow;
extern bool g_closeCopperPolygon;
extern bool g_closeGPU;
extern bool g_hideFaultRemarkItems;
extern bool g_hideFaultRemarkItemsCar;
extern bool g_copperLineShow;
extern bool g_showFlyLine;
extern bool g_partBgHighLight;
extern QPoint g_floatToolBarPos;
extern int g_fixFloatToolBar;
extern QList<int> g_recentlyUsed;
// Catalogue node code of a drawing to its rotation in degrees (90, 180 or 270).
extern QVariantMap g_pcbRotates;

// Resistance preview options.
extern bool g_sameNetworkAutoFill;
extern bool g_skipEmptySolder;
extern bool g_skipGroundSolder;
extern int g_errorRange;
// Where the microscope keeps its photos and recordings, as the user typed it.
extern QString g_folderPath;
// Projection screen.
extern QString g_customTitle;
extern bool g_windowOnTop;

// The function-area buttons by function-area index 0..17: which are shown, and which the
// vehicle edition allows at all.
inline constexpr int FunAreaButtonCount = 18;
extern QList<bool> g_funAreaBtnShown;
extern const QList<bool> g_funAreaBtnAllowedCar;

namespace CKolFunction {

// The settings read at start, in the groups in which start-up reads them.
enum class SettingsGroup {
    Display, // language, board display flags, recently used drawings, part highlight
    Window, // floating tool bar, server choice, colour scheme, stored machine key
    Packages, // the catalogue package addresses of the user record
    Pages, // resistance preview, microscope folder, projection screen
    Board, // copper lines and fly lines
};

// Copies the keys of one group into their globals; an absent key gives its default, a stored
// value of another type converts as the store converts it.
void readSettings(QSettings &store, SettingsGroup group);

// Stores the program versions when they differ from the stored ones; on the first start with
// this store (no stored phone-edition version) the light theme is stored and taken.
void recordProgramVersions(QSettings &store);

// The stored function-area button states, when there are any; the vehicle edition keeps only
// the buttons it allows.
void readFunAreaButtons(QSettings &store);

// The stored board rotations, when there are any.
void readPcbRotates(QSettings &store);

// The folder g_folderPath names, or the default folder (the process's current directory) while it is empty.
QString chosenFolderPath();

} // namespace CKolFunction
