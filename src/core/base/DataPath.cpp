#include "core/base/DataPath.h"

#include "platform/AppFolder.h"

bool isPlainFileName(QStringView name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

std::optional<QString> safeChildPath(const QString &folder, QStringView name)
{
    if (!isPlainFileName(name))
        return std::nullopt;
    return folder + QLatin1Char('/') + name.toString();
}

QString dataFolder()
{
    return Platform::applicationFolder() + QStringLiteral("/kolf");
}

std::optional<QString> dataFilePath(QStringView name)
{
    return safeChildPath(dataFolder(), name);
}
