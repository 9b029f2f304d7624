#include "widgets/Theme.h"

#include "core/Preferences.h"

#include <QTextDocument>
#include <QTextEdit>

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

void themeLinks(QTextEdit *view)
{
    view->document()->setDefaultStyleSheet(QStringLiteral("a { color: %1; }").arg(themed("#3df3f7", "#0096FB")));
}
