#include "core/PageDevices.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

TEST(PageDevices, EachRowOnceAndEachRegistrationLogged)
{
    LogCapture log;
    CKolFunction::registerPageDevice("FunAreaCDPage", "CD", "FENNIK", "KOLV_FENNIK");
    CKolFunction::registerPageDevice("FunAreaBootUpDetectPage", "Current", "WESTRA", "KOLV_WESTRA");
    CKolFunction::registerPageDevice("FunAreaCDPage", "CD", "FENNIK", "KOLV_FENNIK");
    CKolFunction::registerPageDevice("FunAreaCDPage", "CD", "FENNIK", "KOLV_FENNIK2");

    ASSERT_EQ(g_pageDevices.size(), 3);
    EXPECT_EQ(g_pageDevices[1], (PageDevice {"FunAreaBootUpDetectPage", "Current", "WESTRA", "KOLV_WESTRA"}));
    EXPECT_EQ(log.next(), "FunAreaCDPage CD FENNIK KOLV_FENNIK");
    EXPECT_EQ(log.next(), "FunAreaBootUpDetectPage Current WESTRA KOLV_WESTRA");
    EXPECT_EQ(log.next(), "FunAreaCDPage CD FENNIK KOLV_FENNIK");
}
