/*
 * Defines the shared login record and the upgrade hand-over globals.
 */
#include "core/LoginInfo.h"

namespace CKolFunction {

LoginInfo loginInfo;

} // namespace CKolFunction

bool g_loggedInElsewhere = false;
bool g_upgradePending = false;
QString g_updaterPath;
QString g_upgradeParameter;
