/*
 * Checks how the reason of a failed update is carried in the program's arguments and how it is
 * shown to the user. argument() packs a reason into one argument, reason() finds it in a list, and
 * shownReason() puts a known text inside it into the interface language.
 */
#include "core/base/UpdateFailure.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

TEST(UpdateFailure, TheReasonTravelsAfterTheStartArgumentAndIsFoundThereAlone)
{
    const QString reason = QStringLiteral("lang2MM4.jar: HTTP status 404");
    const struct
    {
        QStringList arguments;
        // No reason and an empty reason stay apart: a list without the argument gives nullopt, a
        // packed empty text gives an empty QString.
        std::optional<QString> found;
    } cases[] = {
        {{"KLV Drawing", "V3version", UpdateFailure::argument(reason)}, reason},
        {{"KLV Drawing", "V3version"}, std::nullopt},
        {{"KLV Drawing"}, std::nullopt},
        // The first argument keeps its own meaning, whatever it holds.
        {{"KLV Drawing", UpdateFailure::argument(reason)}, std::nullopt},
        {{"KLV Drawing", "V3version", UpdateFailure::argument({})}, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UpdateFailure::reason(c.arguments), c.found) << qPrintable(c.arguments.join(' '));
}

TEST(UpdateFailure, TheUpdatersOwnReasonsAreShownInTheInterfaceLanguage)
{
    // The English texts as the program's translation gives them.
    class English : public QTranslator
    {
    public:
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            if (qstrcmp(context, "UpdateFailure") != 0)
                return {};
            if (qstrcmp(source, UpdateFailure::TooSmall) == 0)
                return QStringLiteral("the file is too small to be the main program");
            return {};
        }
    } english;
    QCoreApplication::installTranslator(&english);
    // The file name before the colon stays as it is; the translation is looked up for the text
    // after it.
    const QString tooSmall = QStringLiteral("KLV Drawing.exe: ") + QString::fromUtf8(UpdateFailure::TooSmall);
    EXPECT_EQ(UpdateFailure::shownReason(tooSmall), "KLV Drawing.exe: the file is too small to be the main program");
    // A network error's own text is left as it came.
    const QString network
        = QStringLiteral("KLV Drawing.exe: Error transferring https://127.0.0.1/x - server replied: Not Found");
    EXPECT_EQ(UpdateFailure::shownReason(network), network);
    // Without the translator the lookup falls back to the source text, so the reason comes back
    // unchanged.
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(UpdateFailure::shownReason(tooSmall), tooSmall);
}
