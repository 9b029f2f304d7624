#include "core/Preferences.h"
#include "core/AppIdentity.h"
#include "core/ColorScheme.h"
#include "core/LoginInfo.h"

#include <QDir>
#include <QSettings>

#include <gtest/gtest.h>

using namespace CKolFunction;

namespace {

void readAll(QSettings &store)
{
    for (const auto group : {SettingsGroup::Display, SettingsGroup::Window, SettingsGroup::Packages,
             SettingsGroup::Pages, SettingsGroup::Board})
        readSettings(store, group);
}

} // namespace

TEST(Preferences, EmptyStoreGivesTheDefaults)
{
    QSettings store;
    readAll(store);
    recordProgramVersions(store);
    readFunAreaButtons(store);
    readPcbRotates(store);

    EXPECT_EQ(loginInfo.language, 1);
    EXPECT_FALSE(g_darkTheme);
    EXPECT_TRUE(g_partBgHighLight);
    EXPECT_EQ(g_floatToolBarPos, QPoint(-1, -1));
    EXPECT_EQ(g_fixFloatToolBar, 0);
    EXPECT_EQ(g_colorScheme, 0);
    EXPECT_EQ(g_errorRange, 25);
    EXPECT_TRUE(g_windowOnTop);
    EXPECT_EQ(g_folderPath, QDir::currentPath());
    EXPECT_TRUE(g_recentlyUsed.isEmpty());
    EXPECT_TRUE(g_pcbRotates.isEmpty());
    EXPECT_TRUE(g_machineKey.isEmpty());
    for (int i = 0; i < FunAreaButtonCount; ++i)
        EXPECT_EQ(g_funAreaBtnShown[i], i != 2 && i != 17) << i;

    EXPECT_EQ(store.value("darkColor").toBool(), false);
    EXPECT_TRUE(store.contains("darkColor"));
    EXPECT_EQ(store.value("klvdrawingVer").toString(), g_appVer);
    EXPECT_EQ(store.value("klvdrawingVerCar").toString(), g_appVerCar);
}

TEST(Preferences, StoredValuesReachTheirGlobals)
{
    {
        QSettings store;
        store.setValue("lanNo", 15);
        store.setValue("darkColor", true);
        store.setValue("recentlyUsed", QVariantList {7, 3, 12});
        store.setValue("floatToolBarPos", QPoint(40, 50));
        store.setValue("colorScheme", 3);
        store.setValue("car2MM4Url", "https://files.invalid/car.jar");
        store.setValue("ErrorRange", "abc");
        store.setValue("FolderPath", "/photos");
        store.setValue("isShowFlyLine", true);
        store.setValue("klvdrawingVer", g_appVer);
        store.setValue("pcbRotates", QVariantMap {{"08000438", 90}});
    }
    QSettings store;
    readAll(store);
    recordProgramVersions(store);
    readPcbRotates(store);

    EXPECT_EQ(loginInfo.language, 15);
    EXPECT_TRUE(g_darkTheme) << "a stored phone-edition version is no first start";
    EXPECT_EQ(g_recentlyUsed, (QList<int> {7, 3, 12}));
    readAll(store);
    EXPECT_EQ(g_recentlyUsed, (QList<int> {7, 3, 12})) << "read again, the list is the stored one, not twice it";
    EXPECT_EQ(g_floatToolBarPos, QPoint(40, 50));
    EXPECT_EQ(g_colorScheme, 3);
    EXPECT_EQ(loginInfo.car2MM4Url, "https://files.invalid/car.jar");
    EXPECT_EQ(g_errorRange, 0) << "the default holds only for an absent key";
    EXPECT_EQ(g_folderPath, "/photos");
    EXPECT_TRUE(g_showFlyLine);
    EXPECT_EQ(g_pcbRotates.value("08000438").toInt(), 90);
    EXPECT_TRUE(store.value("darkColor").toBool());
}

TEST(Preferences, FunctionButtonsTakeTheStoredPositionsOnly)
{
    const QVariantList stored {false, true, true, true};
    for (const auto &[name, expected] : {std::pair {"KLV Drawing", QList<bool> {false, true, true, true, true}},
             std::pair {"KLV CAR", QList<bool> {false, true, false, false, true}}}) {
        g_appName = name;
        g_funAreaBtnShown = QList<bool>(FunAreaButtonCount, true);
        QSettings store;
        store.setValue("funAreaBtnGroupState", stored);
        readFunAreaButtons(store);
        EXPECT_EQ(g_funAreaBtnShown.mid(0, 5), expected) << name;
    }
}

TEST(Preferences, AFreshVehicleStoreHidesThePhoneOnlyButtons)
{
    const QString edition = g_appName;
    g_appName = "KLV CAR";
    g_funAreaBtnShown = QList<bool>(FunAreaButtonCount, true);
    QSettings store;
    store.remove("funAreaBtnGroupState");
    readFunAreaButtons(store);
    g_appName = edition;
    for (int i = 0; i < FunAreaButtonCount; ++i)
        EXPECT_EQ(g_funAreaBtnShown[i], g_funAreaBtnAllowedCar[i]) << i;
    EXPECT_FALSE(store.contains("funAreaBtnGroupState"));
}

TEST(Preferences, SurplusFunctionButtonStatesAreIgnored)
{
    QSettings store;
    store.setValue("funAreaBtnGroupState", QVariantList(40, false));
    readFunAreaButtons(store);
    EXPECT_EQ(g_funAreaBtnShown, QList<bool>(FunAreaButtonCount, false));
}
