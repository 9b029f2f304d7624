#pragma once

#include <QTest>

#include <gtest/gtest.h>

// Waits, processing events, until the condition holds, and fails the test when it does not within the time.
// Use these rather than QTRY_VERIFY and QTRY_COMPARE: outside a Qt Test run those return from the test
// function on a time-out without failing it.
#define KLV_EVENTUALLY_TIMEOUT 10000
#define EXPECT_EVENTUALLY(condition)                                                                                   \
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, KLV_EVENTUALLY_TIMEOUT)) << "never true: " #condition
#define ASSERT_EVENTUALLY(condition)                                                                                   \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, KLV_EVENTUALLY_TIMEOUT)) << "never true: " #condition
