#include "widgets/Theme.h"

#include "core/Preferences.h"

QString themeSuffix()
{
    return g_darkTheme ? QString() : QStringLiteral("_light");
}

QString themedPicture(const QString &pattern)
{
    return pattern.arg(themeSuffix());
}

QString themed(const char *dark, const char *light)
{
    return QString::fromUtf8(g_darkTheme ? dark : light);
}
