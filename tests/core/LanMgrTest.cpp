/*
 * Checks how interface language numbers lead to LanMgr's own numbers and their codes, and that all
 * threads share one manager.
 */
#include "core/config/LanMgr.h"
#include "core/LoginInfo.h"

#include <QtConcurrent>

#include <gtest/gtest.h>

TEST(LanMgr, FollowsTheInterfaceLanguage)
{
    // Both 1 and 2 lead to cn and 15 to ru; the other numbers tried, -1 included, fall back to en.
    const struct
    {
        int interfaceLanguage;
        int language;
        const char *code;
    } cases[] = {{1, 1, "cn"}, {2, 1, "cn"}, {15, 3, "ru"}, {0, 2, "en"}, {7, 2, "en"}, {29, 2, "en"}, {-1, 2, "en"}};
    for (const auto &c : cases) {
        EXPECT_EQ(LanMgr::languageForInterface(c.interfaceLanguage), c.language) << c.interfaceLanguage;
        EXPECT_EQ(LanMgr::codeOf(c.language), c.code);
    }
    for (const int number : {0, 4, -1})
        EXPECT_EQ(LanMgr::codeOf(number), "unknown") << number;
}

TEST(LanMgr, OneInstanceForAllThreads)
{
    // Set before the eight parallel calls, so that none of them can meet another language.
    CKolFunction::loginInfo.language = 15;
    const QList<LanMgr *> seen = QtConcurrent::blockingMapped(QList<int>(8), [](int) { return LanMgr::instance(); });
    for (LanMgr *manager : seen)
        EXPECT_EQ(manager, LanMgr::instance());
    EXPECT_EQ(LanMgr::instance()->languageCode(), "ru");
}
