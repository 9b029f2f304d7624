/*
 * Checks which file names are turned into a path in the data folder, and where that folder lies.
 */
#include "core/base/DataPath.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(DataPath, RefusesNamesThatLeaveTheFolder)
{
    // Separators, colons and line breaks give no path, nor do "." and "..". Dots inside a longer
    // name are accepted.
    for (const char *name : {"../a.jmff", "a/b.jmff", "a\\b.jmff", "C:a.jmff", "", ".", "..", "a\nb"})
        EXPECT_FALSE(dataFilePath(QString::fromUtf8(name))) << name;
    for (const char *name : {"主板(AB)@2.jmff", "..hidden", "a..b.pdf", "iPhone 11 Pro Max.jmpf"})
        EXPECT_TRUE(dataFilePath(QString::fromUtf8(name))) << name;
}

TEST(DataPath, DataFolderIsKolfBesideThePrograms)
{
    EXPECT_EQ(dataFolder(), TestEnvironment::applicationFolder() + "/kolf");
    EXPECT_EQ(*dataFilePath(u"x.jmff"), TestEnvironment::applicationFolder() + "/kolf/x.jmff");
}
