#pragma once

#include "ShellFixture.h"
#include "support/DisplayTest.h"
#include "support/TestEnvironment.h"

// The main window on the X display, with the display's helpers; skipped without a display.
class ShellDisplay : public ShellFixture
{
protected:
    void SetUp() override
    {
        if (!TestEnvironment::hasDisplay())
            GTEST_SKIP() << "no X display: DISPLAY is not set (scripts/test provides one)";
        ShellFixture::SetUp();
    }

    struct Display : DisplayTest
    {
        using DisplayTest::activate;
        using DisplayTest::narrowToLeastWidth;
        using DisplayTest::pressKeys;
        using DisplayTest::screenshot;
        using DisplayTest::showAndWait;
        using DisplayTest::xdotool;
    };
};
