#include "platform/QtTranslations.h"

#include "platform/AppFolder.h"

#include <QLibraryInfo>

namespace Platform {

QString QtTranslator::translate(const char *context, const char *sourceText, const char *disambiguation, int n) const
{
    const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
    if (!text.isEmpty() || qstrcmp(context, "QAbstractFileIconProvider") != 0)
        return text;
    return QTranslator::translate("QFileDialog", sourceText, disambiguation, n);
}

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
