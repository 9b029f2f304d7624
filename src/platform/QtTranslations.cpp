#include "platform/QtTranslations.h"

#include "platform/AppFolder.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace Platform {

bool loadQtTranslation(QTranslator &translator, const QLocale &locale)
{
    for (const QString &folder :
        {applicationFolder() + QStringLiteral("/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (translator.load(locale, QStringLiteral("qt"), QStringLiteral("_"), folder))
            return true;
    }
    return false;
}

} // namespace Platform
