/*
 * Presses the display's Caps Lock key and waits for the query to follow.
 */
#include "platform/gui/CapsLock.h"

#include "support/DisplayTest.h"
#include "support/Eventually.h"

class CapsLock : public DisplayTest
{
protected:
    void TearDown() override
    {
        // The lock outlasts a failed test, so it is released here for the next one.
        if (Platform::isCapsLockOn())
            pressKeys("Caps_Lock");
    }
};

TEST_F(CapsLock, FollowsTheKeyboardOfTheDisplay)
{
    ASSERT_FALSE(Platform::isCapsLockOn());
    ASSERT_TRUE(pressKeys("Caps_Lock"));
    ASSERT_EVENTUALLY(Platform::isCapsLockOn());
    ASSERT_TRUE(pressKeys("Caps_Lock"));
    EXPECT_EVENTUALLY(!Platform::isCapsLockOn());
}
