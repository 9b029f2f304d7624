#include "platform/QtTranslations.h"
#include "platform/AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

QString yesIn(const QLocale &locale)
{
    QTranslator translator;
    if (!Platform::loadQtTranslation(translator, locale))
        return {};
    QCoreApplication::installTranslator(&translator);
    const QString yes = QCoreApplication::translate("QPlatformTheme", "&Yes");
    QCoreApplication::removeTranslator(&translator);
    return yes;
}

} // namespace

TEST(QtTranslations, QtsDialogsSpeakTheChosenLanguage)
{
    EXPECT_EQ(yesIn(QLocale(QStringLiteral("zh_CN"))), QStringLiteral("是(&Y)"));
    EXPECT_EQ(yesIn(QLocale(QStringLiteral("zh_TW"))), QStringLiteral("是(&Y)"));
    EXPECT_EQ(yesIn(QLocale(QStringLiteral("de_DE"))), QStringLiteral("&Ja"));
}

TEST(QtTranslations, AnInstallationsOwnTranslationsComeFirst)
{
    const QString folder = Platform::applicationFolder() + QStringLiteral("/translations");
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm"),
        folder + QStringLiteral("/qt_fr.qm")));
    EXPECT_EQ(yesIn(QLocale(QStringLiteral("fr_FR"))), QStringLiteral("&Ja"));
    QDir(folder).removeRecursively();
}
