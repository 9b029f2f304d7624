/*
 * Checks which catalogue Qt's own texts come from, by installing a translator for one locale,
 * looking a text up and removing the translator again. Installed translators serve the whole
 * application, so one left behind could answer for the next locale.
 */
#include "platform/QtTranslations.h"
#include "platform/AppFolder.h"

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Gives an empty string if no catalogue could be loaded. A catalogue that loads but lacks the text
// gives the English "&Yes" instead, so the two failures can be told apart.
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
    // The German catalogue is stored under a French name, so "&Ja" for a French locale can come
    // from this folder alone. The copy fails if the file is already there, since QFile::copy
    // doesn't overwrite.
    ASSERT_TRUE(QFile::copy(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm"),
        folder + QStringLiteral("/qt_fr.qm")));
    EXPECT_EQ(yesIn(QLocale(QStringLiteral("fr_FR"))), QStringLiteral("&Ja"));
    // The folder would otherwise be found by later lookups of French texts in this application
    // folder.
    QDir(folder).removeRecursively();
}

TEST(QtTranslations, TheFileDialogNamesAFolderInTheChosenLanguage)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct
    {
        const char *locale;
        const char *kind; // the file dialog's type column for a folder
    } cases[] = {
        {"zh_CN", "文件夹"},
        {"zh_TW", "資料夾"},
        {"de_DE", "Verzeichnis"}, // its own context
        {"en_US", "Folder"},
    };
    for (const auto &c : cases) {
        Platform::QtTranslator translator;
        // Qt's texts are English: there is no catalogue to load for it.
        const bool english = QLatin1String(c.locale) == QLatin1String("en_US");
        // For English the condition is met before the load is tried, and the lookup then falls
        // back to the source text "Folder".
        ASSERT_TRUE(english || Platform::loadQtTranslation(translator, QLocale(QLatin1String(c.locale)))) << c.locale;
        QCoreApplication::installTranslator(&translator);
        EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(folder.path())), QString::fromUtf8(c.kind)) << c.locale;
        QCoreApplication::removeTranslator(&translator);
    }
}
