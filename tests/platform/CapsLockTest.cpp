/*
 * Expects the Caps Lock query to answer off without a keyboard.
 */
#include "platform/gui/CapsLock.h"

#include <gtest/gtest.h>

TEST(CapsLock, IsOffWhereThereIsNoKeyboard)
{
    EXPECT_FALSE(Platform::isCapsLockOn());
}
