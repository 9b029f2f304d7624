#pragma once

#include "AccountFixture.h"
#include "support/DisplayTest.h"
#include "support/TestEnvironment.h"

// The account fixture on the X display: its tests are skipped without one.
class AccountDisplayTest : public AccountFixture
{
protected:
    void SetUp() override
    {
        if (!TestEnvironment::hasDisplay())
            GTEST_SKIP() << "no X display: DISPLAY is not set (scripts/test provides one)";
        AccountFixture::SetUp();
    }

    // The display helpers of the shared fixture, for a fixture that is another one.
    struct Display : DisplayTest
    {
        using DisplayTest::screenshot;
        using DisplayTest::showAndWait;
        using DisplayTest::xdotool;
    };
};
