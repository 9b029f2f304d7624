#include "platform/gui/CapsLock.h"

#include "support/DisplayTest.h"

#include <QTest>

class CapsLock : public DisplayTest
{
protected:
    void TearDown() override
    {
        if (Platform::isCapsLockOn())
            pressKeys("Caps_Lock");
    }
};

TEST_F(CapsLock, FollowsTheKeyboardOfTheDisplay)
{
    ASSERT_FALSE(Platform::isCapsLockOn());
    ASSERT_TRUE(pressKeys("Caps_Lock"));
    QTRY_VERIFY(Platform::isCapsLockOn());
    ASSERT_TRUE(pressKeys("Caps_Lock"));
    QTRY_VERIFY(!Platform::isCapsLockOn());
}
