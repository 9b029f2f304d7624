/*
 * Holds the preference globals with their start values and fills them from the settings store.
 * readSettings walks a table that ties each key to a default and a target global, and assign
 * converts the stored value to the target's type. Program versions, function-area buttons and
 * board rotations have readers of their own, because they write back, depend on the edition or
 * leave the globals alone when the key is absent.
 */
#include "core/Preferences.h"

#include "core/AppIdentity.h"
#include "core/ColorScheme.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"

#include <QDir>
#include <QSettings>

#include <variant>

bool g_darkTheme = false;
int g_serverNo = 0;
bool g_closeViaShow = false;
bool g_closeCopperPolygon = false;
bool g_closeGPU = false;
bool g_hideFaultRemarkItems = false;
bool g_hideFaultRemarkItemsCar = false;
bool g_copperLineShow = false;
bool g_showFlyLine = false;
bool g_partBgHighLight = true;
QPoint g_floatToolBarPos(-1, -1);
// Not a stored value: start-up replaces it by the store's value or 0.
int g_fixFloatToolBar = 2;
QList<int> g_recentlyUsed;
QVariantMap g_pcbRotates;

bool g_sameNetworkAutoFill = false;
bool g_skipEmptySolder = false;
bool g_skipGroundSolder = false;
int g_errorRange = 25;
QString g_folderPath;
QString g_customTitle;
bool g_windowOnTop = true;

namespace {

// The hidden indexes must lie within 0..17, as they are used unchecked.
QList<bool> allButtonsBut(std::initializer_list<int> hidden)
{
    QList<bool> shown(FunAreaButtonCount, true);
    for (const int index : hidden)
        shown[index] = false;
    return shown;
}

} // namespace

QList<bool> g_funAreaBtnShown = allButtonsBut({2, 17});
const QList<bool> g_funAreaBtnAllowedCar = allButtonsBut({2, 3, 8, 9, 10});

namespace CKolFunction {

namespace {

using Group = SettingsGroup;
// A list target appends the stored elements as ints.
using Target = std::variant<bool *, int *, QString *, QPoint *, QList<int> *>;

// One stored preference: the pointer type in target decides the conversion, so a new row needs a
// global of one of the Target types or a new branch in assign.
struct SettingRow
{
    Group group;
    const char *key;
    QVariant fallback;
    Target target;
};

// The fallback has already been applied by the store when the key is absent. A value that is
// present but does not convert gives the type's zero value instead: the text "abc" under
// ErrorRange yields 0, not 25.
void assign(const QVariant &value, const Target &target)
{
    std::visit(
        [&value](auto *global) {
            using T = std::remove_pointer_t<decltype(global)>;
            if constexpr (std::is_same_v<T, bool>)
                *global = value.toBool();
            else if constexpr (std::is_same_v<T, int>)
                *global = value.toInt();
            else if constexpr (std::is_same_v<T, QString>)
                *global = value.toString();
            else if constexpr (std::is_same_v<T, QPoint>)
                *global = value.toPoint();
            else {
                const QVariantList elements = value.toList();
                // Emptying the list first makes a repeated read replace the entries instead of
                // doubling them. An invalid fallback, as for recentlyUsed, leaves the list empty.
                global->clear();
                for (const QVariant &element : elements)
                    global->append(element.toInt());
            }
        },
        target);
}

} // namespace

void readSettings(QSettings &store, SettingsGroup group)
{
    LoginInfo &user = loginInfo;
    // Built anew at each call, so the FolderPath default is the current directory at that moment.
    // Keys must be plain Latin-1 literals, since they are looked up through QLatin1String.
    const SettingRow rows[] = {
        {Group::Display, "lanNo", 1, &user.language},
        {Group::Display, "closeViaShowFlag", false, &g_closeViaShow},
        {Group::Display, "closeCopperPolygon", false, &g_closeCopperPolygon},
        {Group::Display, "darkColor", false, &g_darkTheme},
        {Group::Display, "hideFaultRemarkItemsFlag", false, &g_hideFaultRemarkItems},
        {Group::Display, "hideFaultRemarkItemsFlagCar", false, &g_hideFaultRemarkItemsCar},
        {Group::Display, "closeGPUFlag", false, &g_closeGPU},
        {Group::Display, "recentlyUsed", QVariant(), &g_recentlyUsed},
        {Group::Display, "partBgHighLight", true, &g_partBgHighLight},
        {Group::Window, "floatToolBarPos", QPoint(-1, -1), &g_floatToolBarPos},
        {Group::Window, "fixFloatToolBar", 0, &g_fixFloatToolBar},
        {Group::Window, "serverNo", 0, &g_serverNo},
        {Group::Window, "colorScheme", 0, &g_colorScheme},
        {Group::Window, "KOLVKEY", QString(), &g_machineKey},
        {Group::Packages, "lang2MM4Url", QString(), &user.lang2MM4Url},
        {Group::Packages, "langCar2MM4Url", QString(), &user.langCar2MM4Url},
        {Group::Packages, "car2MM4Url", QString(), &user.car2MM4Url},
        {Group::Pages, "SameNetworkAutoFill", false, &g_sameNetworkAutoFill},
        {Group::Pages, "SkipEmptySolder", false, &g_skipEmptySolder},
        {Group::Pages, "SkipGroundSolder", false, &g_skipGroundSolder},
        {Group::Pages, "ErrorRange", 25, &g_errorRange},
        {Group::Pages, "FolderPath", QDir::currentPath(), &g_folderPath},
        {Group::Pages, "CustomTitle", QString(), &g_customTitle},
        {Group::Pages, "IsWindowOnTop", true, &g_windowOnTop},
        {Group::Board, "copperLineShowFlag", false, &g_copperLineShow},
        {Group::Board, "isShowFlyLine", false, &g_showFlyLine},
    };
    for (const SettingRow &row : rows) {
        if (row.group == group)
            assign(store.value(QLatin1String(row.key), row.fallback), row.target);
    }
}

// Trimming serves only the test: a path of blanks counts as empty, while any other path is
// returned with its blanks as typed.
QString chosenFolderPath()
{
    return g_folderPath.trimmed().isEmpty() ? QDir::currentPath() : g_folderPath;
}

void recordProgramVersions(QSettings &store)
{
    const QString storedVer = store.value(QStringLiteral("klvdrawingVer"), QString()).toString();
    const QString storedVerCar = store.value(QStringLiteral("klvdrawingVerCar"), QString()).toString();
    // This test must use the value read before the version is stored below, which ends the
    // first-start state. Both the global and the store are set, so the light theme holds whether
    // the display group is read before or after this call.
    if (storedVer.isEmpty()) {
        g_darkTheme = false;
        store.setValue(QStringLiteral("darkColor"), false);
    }
    if (storedVer != g_appVer)
        store.setValue(QStringLiteral("klvdrawingVer"), g_appVer);
    if (storedVerCar != g_appVerCar)
        store.setValue(QStringLiteral("klvdrawingVerCar"), g_appVerCar);
}

void readFunAreaButtons(QSettings &store)
{
    const QString key = QStringLiteral("funAreaBtnGroupState");
    const bool vehicle = getEdition() == VehicleEdition;
    if (!store.contains(key)) {
        // A fresh store in the vehicle edition still hides the pages that edition does not have.
        if (vehicle) {
            // Combines both lists: from the start values, buttons 2, 3, 8, 9, 10 and 17 end up
            // hidden.
            for (int i = 0; i < FunAreaButtonCount; ++i)
                g_funAreaBtnShown[i] = g_funAreaBtnShown[i] && g_funAreaBtnAllowedCar[i];
        }
        return;
    }
    // Only a damaged store holds more entries than there are buttons; the surplus is ignored.
    const QVariantList stored = store.value(key).toList().mid(0, FunAreaButtonCount);
    // Only the positions present in the stored list change: with 5 entries, buttons 5 to 17 keep
    // their values. In the vehicle edition a stored true for button 3 still gives false, while
    // button 17 follows the store.
    for (int i = 0; i < stored.size(); ++i)
        g_funAreaBtnShown[i] = stored[i].toBool() && (!vehicle || g_funAreaBtnAllowedCar[i]);
}

// A stored map replaces the whole global map; without the key the map stays as it is.
void readPcbRotates(QSettings &store)
{
    const QString key = QStringLiteral("pcbRotates");
    if (store.contains(key))
        g_pcbRotates = store.value(key).toMap();
}

} // namespace CKolFunction
