/*
 * Checks lookups that depend on global state: the edition follows g_appName, and texts follow
 * loginInfo.language, either directly or through the table lanInfos. The lookup tests set the
 * globals they read and do not put them back, so a new test has to set its own. The last test
 * expects the login record as it starts, so no test here may fill in the user id, the token or the
 * login flag.
 */
#include "core/Edition.h"
#include "core/AppIdentity.h"
#include "core/LoginInfo.h"

#include <gtest/gtest.h>

using namespace CKolFunction;

TEST(Edition, ComesFromTheExactApplicationName)
{
    const struct
    {
        const char *name;
        int edition;
    } cases[] = {
        {"KLV Drawing", 1},
        {"KLV CAR", 2},
        {"KLV Drawing ", 0},
        {"klv drawing", 0},
        {"KLV car", 0},
        {"", 0},
    };
    for (const auto &c : cases) {
        g_appName = QString::fromLatin1(c.name);
        EXPECT_EQ(getEdition(), c.edition) << c.name;
    }
}

TEST(Edition, PickByLanguagePrefersChineseOnlyInLanguageOne)
{
    // Language 1 prefers the Chinese text and the others tried prefer the English one, but an
    // empty preferred text gives way to the other.
    const struct
    {
        int language;
        const char *chinese;
        const char *english;
        const char *picked;
    } cases[] = {
        {1, "中文", "English", "中文"},
        {0, "中文", "English", "English"},
        {2, "中文", "English", "English"},
        {0, "中文", "", "中文"},
        {1, "", "English", "English"},
        {1, "", "", ""},
    };
    for (const auto &c : cases) {
        loginInfo.language = c.language;
        EXPECT_EQ(
            pickByLanguage(QString::fromUtf8(c.chinese), QString::fromUtf8(c.english)), QString::fromUtf8(c.picked))
            << c.language << " " << c.chinese << " " << c.english;
    }
}

TEST(Edition, LanNameTakesTheFirstEntryOfTheCode)
{
    lanInfos
        = {{"08000001", "苹果", "Apple", ""}, {"08000002", "主板", "Board", ""}, {"08000001", "重复", "Twice", ""}};
    loginInfo.language = 1;
    EXPECT_EQ(getLanName("08000001"), QString::fromUtf8("苹果"));
    loginInfo.language = 0;
    EXPECT_EQ(getLanName("08000001"), "Apple");
    EXPECT_EQ(getLanName("08000002"), "Board");
    // The code is one digit short of two known ones, so a match by prefix would be noticed.
    EXPECT_EQ(getLanName("0800000"), QString::fromUtf8("未知名称"));
}

TEST(Edition, LanNameFollowsATableFilledAgain)
{
    loginInfo.language = 0;
    lanInfos = {{"A", "", "first A", ""}, {"B", "", "first B", ""}};
    EXPECT_EQ(getLanName("A"), "first A");
    // Emptied and filled again: the same length, or shorter, with codes in new places.
    lanInfos = {{"C", "", "C", ""}, {"A", "", "second A", ""}};
    // A row remembered from the first table would give A for the first place, and comparing
    // lengths alone would not reveal the change.
    EXPECT_EQ(getLanName("C"), "C");
    EXPECT_EQ(getLanName("A"), "second A");
    EXPECT_EQ(getLanName("B"), QString::fromUtf8("未知名称"));
    // A stood in the second row before; that row no longer exists, so a remembered position would
    // lie past the end.
    lanInfos = {{"D", "", "D", ""}};
    EXPECT_EQ(getLanName("D"), "D");
    EXPECT_EQ(getLanName("A"), QString::fromUtf8("未知名称"));
}

TEST(Edition, UserRecordStartsLoggedOut)
{
    EXPECT_FALSE(loginInfo.isLogin);
    EXPECT_TRUE(loginInfo.userId.isEmpty());
    EXPECT_TRUE(loginInfo.token.isEmpty());
    EXPECT_EQ(g_languageNames.size(), 30);
    EXPECT_EQ(g_languageNames[15], QString::fromUtf8("俄语"));
}
