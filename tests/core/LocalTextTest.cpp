/*
 * Checks that LocalText turns text into GBK bytes and back, with two bytes for each Chinese
 * character and one for an ASCII letter.
 */
#include "core/LocalText.h"

#include <gtest/gtest.h>

TEST(LocalText, IsGbk)
{
    // The literal is split because an A right after \xc4 would be read as a further hex digit.
    EXPECT_EQ(LocalText::encode(u"中文A"),
        QByteArray("\xd6\xd0\xce\xc4"
                   "A"));
    EXPECT_EQ(LocalText::decode(QByteArray("\xd6\xd0\xce\xc4"
                                           "A")),
        QString::fromUtf8("中文A"));
    LocalText::decode(QByteArray("\xd6"));
    EXPECT_EQ(LocalText::decode(QByteArray("B")), "B") << "a broken sequence does not reach the next text";
}
