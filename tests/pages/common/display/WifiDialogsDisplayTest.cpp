#include "core/Preferences.h"
#include "pages/common/WifiDialogs.h"

#include "support/DisplayTest.h"

#include <QLineEdit>
#include <QTableWidget>

namespace {

WIFI_INFO network(const QString &name, int level)
{
    WIFI_INFO wifi;
    wifi.name = name;
    wifi.level = level;
    return wifi;
}

class WifiDialogsOnScreen : public DisplayTest
{ };

} // namespace

TEST_F(WifiDialogsOnScreen, ShowTheirListPasswordAndWaitInBothThemes)
{
    for (const bool dark : {true, false}) {
        g_darkTheme = dark;
        const QString theme = dark ? QStringLiteral("dark-") : QStringLiteral("light-");

        WIFIConnectDialog list;
        list.setWifiList({network("bench-lab", 5), network("bench-guest", 3), network("far-away", 1)});
        ASSERT_TRUE(showAndWait(&list));
        EXPECT_EQ(list.size(), QSize(500, 432));
        EXPECT_EQ(list.table()->rowCount(), 3);
        screenshot(theme + "list", &list);

        WIFIPasswordDialog password;
        password.setName("bench-lab");
        password.passwordEdit()->setText("solder-flux");
        ASSERT_TRUE(showAndWait(&password));
        EXPECT_EQ(password.size(), QSize(501, 282));
        screenshot(theme + "password", &password);

        WiFiWaitDialog wait;
        wait.setText("设备正在连接到 bench-lab...");
        ASSERT_TRUE(showAndWait(&wait));
        screenshot(theme + "wait", &wait);
    }
}
