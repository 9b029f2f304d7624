#include "shell/TopForm.h"
#include "core/AppIdentity.h"
#include "core/Preferences.h"

#include <QLabel>

#include <gtest/gtest.h>

// The version stands whole beside the logo in either theme, at its place in the bar.
TEST(TopFormTest, TheVersionLabelHoldsTheWholeVersion)
{
    for (const bool dark : {false, true}) {
        g_darkTheme = dark;
        TopForm bar;
        auto *label = bar.findChild<QLabel *>(QStringLiteral("versionLabel"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), g_appVer);
        EXPECT_EQ(label->pos(), QPoint(330, dark ? 49 : 46));
        const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        EXPECT_GE(label->width(), needed.width()) << "dark " << dark;
        EXPECT_GE(label->height(), needed.height()) << "dark " << dark;
        EXPECT_GE(label->width(), 70);
    }
    g_darkTheme = false;
}
