#include "shell/StartUp.h"

#include "core/AppIdentity.h"
#include "core/ColorScheme.h"
#include "core/Edition.h"
#include "core/InterfaceLanguages.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/ReferenceTables.h"
#include "core/WindowState.h"
#include "core/base/DataPath.h"
#include "core/base/Deployment.h"
#include "core/machine/MachineKey.h"
#include "datafiles/SignalChain.h"
#include "shell/toolbar/HoveringToolBarNew.h"
#include "widgets/LineEdits.h"
#include "widgets/SplashScreen.h"

#include <QDir>
#include <QSettings>

#include <algorithm>

namespace CKolFunction {

namespace {

void setEditionValues()
{
    const bool vehicle = getEdition() == VehicleEdition;
    g_contentsMode = vehicle ? 1 : 0;
    g_viaDiameter = vehicle ? 100 : 20;
    g_forumHost = Deployment::text(vehicle ? Deployment::Hosts::ForumVehicle : Deployment::Hosts::ForumPhone);
}

// A stored key that differs from the computed one stays the address the sign-up sends; nothing is stored here.
void settleMachineKey()
{
    if (g_machineKey.isEmpty()) {
        computeMachineKey();
        return;
    }
    const QString stored = g_machineKey;
    computeMachineKey();
    if (g_machineKey != stored)
        g_macAddress = stored;
}

} // namespace

void initGlobalData(QWidget *mainWindow)
{
    buildBoardFonts();
    g_dataFolder = QStringLiteral("kolf");
    setEditionValues();
    // A folder that cannot be made is left missing: the readers of the data files fail later.
    QDir().mkpath(dataFolder());

    g_splashScreen = new SplashScreen;
    g_splashScreen->show();
    g_splashScreen->setRange(0, 100);
    g_splashScreen->setValue(0);

    {
        QSettings store;
        g_justifyLabelStyle = new MyJustifyLabelStyle;
        loginInfo.isCdn = QStringLiteral("false");
        loginInfo.isLogin = false;
        readSettings(store, SettingsGroup::Display);
        // The interface runs in language 1 when the stored number names no language.
        loginInfo.language = InterfaceLanguages::checked(loginInfo.language);
        g_hoveringToolBar = new HoveringToolBarNew(mainWindow);
        readSettings(store, SettingsGroup::Window);
        // A number beyond the schemes is read as the nearest one, as the board colours already take it.
        g_colorScheme = std::clamp(g_colorScheme, 0, int(CustomColorScheme));
        settleMachineKey();
        readSettings(store, SettingsGroup::Packages);
        recordProgramVersions(store);
        readSettings(store, SettingsGroup::Pages);
        fillReferenceImages(loginInfo.language);
        buildColorElements();
        readCustomColors(store);
        SetAllLayersColor();
        readFunAreaButtons(store);
        readPcbRotates(store);
        readSettings(store, SettingsGroup::Board);
        fillReferenceTables();
        fillCircuitCategoryNodes();
        loginInfo.agreementStatus = 0;
    }
}

} // namespace CKolFunction
