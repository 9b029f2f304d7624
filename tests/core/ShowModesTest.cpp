#include "core/ShowModes.h"
#include "core/InterfaceLanguages.h"
#include "core/WindowState.h"

#include <gtest/gtest.h>

TEST(FunAreaShowMode, EachRequestMovesTheModeAndTheRememberedFullMode)
{
    using R = ShowModeRequest;
    struct Case
    {
        R request;
        int mode, last;
        int nextMode, nextLast;
    };
    const Case cases[] = {
        {R::SpaceKey, 0, 0, 1, 0},
        {R::SpaceKey, 2, 2, 1, 2},
        {R::SpaceKey, 1, 0, 2, 2},
        {R::SpaceKey, 1, 2, 0, 0},
        {R::HideButton, 0, 2, 1, 2},
        {R::HideButton, 1, 2, 0, 0},
        {R::HideButton, 2, 2, 0, 0},
        {R::BoardFull, 2, 2, 0, 0},
        {R::FunctionChosen, 2, 2, 1, 2},
        {R::FunctionChosen, 0, 0, 1, 0},
        {R::FunctionDismissed, 1, 2, 0, 0},
        {R::FunctionFull, 0, 0, 2, 2},
        {R::FunctionFull, 1, 0, 2, 2},
        {R::FunctionFull, 2, 2, 1, 2},
        {R::SpaceKey, 5, 0, 5, 0},
        {R::HideButton, -1, 0, -1, 0},
    };
    for (const Case &c : cases) {
        int mode = c.mode;
        int last = c.last;
        CKolFunction::nextFunAreaShowMode(c.request, mode, last);
        EXPECT_EQ(mode, c.nextMode) << int(c.request) << " from " << c.mode;
        EXPECT_EQ(last, c.nextLast) << int(c.request) << " from " << c.mode;
    }
}

TEST(FunAreaShowMode, RepeatedSpaceFromSideBySideVisitsBothFullModes)
{
    int mode = 1;
    int last = 0;
    QList<int> visited;
    for (int i = 0; i < 5; ++i) {
        CKolFunction::nextFunAreaShowMode(ShowModeRequest::SpaceKey, mode, last);
        visited << mode;
    }
    EXPECT_EQ(visited, (QList<int> {2, 1, 0, 1, 2}));
}

TEST(InterfaceLanguages, LocaleAndTranslationByNumberWithTheFallbackOutsideTheTable)
{
    using namespace InterfaceLanguages;
    struct Case
    {
        int number;
        const char *locale;
        const char *translation;
    };
    for (const Case &c : {Case {0, "en_US", "en"}, Case {1, "zh_CN", ""}, Case {2, "zh_TW", "zh_TW"},
             Case {14, "pt_BR", "en"}, Case {29, "fa_IR", "en"}, Case {30, "zh_CN", ""}, Case {-1, "zh_CN", ""}}) {
        EXPECT_EQ(localeCode(c.number), QLatin1String(c.locale)) << c.number;
        EXPECT_EQ(translationName(c.number), QLatin1String(c.translation)) << c.number;
    }
    // Every language without texts of its own reads the English ones.
    for (int number = 3; number < Count; ++number)
        EXPECT_EQ(translationName(number), QLatin1String("en")) << number;
    EXPECT_EQ(checked(30), 1);
    EXPECT_EQ(checked(0), 0);
}
