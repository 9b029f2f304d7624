#include "shell/TopForm.h"
#include "core/AppIdentity.h"
#include "core/Preferences.h"
#include "support/Contrast.h"
#include "widgets/buttons/MenuItem.h"

#include <QLabel>
#include <QPushButton>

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

// The arrow of the search field's list button stands out from the bar in either theme, as its magnifier does.
TEST(TopFormTest, TheSearchListArrowReadsInEitherTheme)
{
    for (const bool dark : {false, true}) {
        g_darkTheme = dark;
        TopForm bar;
        auto *button = bar.findChild<QPushButton *>(QStringLiteral("showOrHideSearchListBtn"));
        ASSERT_TRUE(button);
        const QImage arrow = button->icon().pixmap(button->iconSize()).toImage();
        QColor drawn(Qt::transparent);
        for (int y = 0; y < arrow.height(); ++y) {
            for (int x = 0; x < arrow.width(); ++x) {
                const QColor pixel = arrow.pixelColor(x, y);
                if (pixel.alpha() > drawn.alpha())
                    drawn = pixel;
            }
        }
        ASSERT_GT(drawn.alpha(), 128) << "dark " << dark;
        const QColor background = dark ? QColor(34, 40, 49) : QColor(204, 228, 255);
        EXPECT_GE(contrastRatio(drawn, background), 3.0) << "dark " << dark << " " << drawn.name().toStdString();
    }
    g_darkTheme = false;
}

// The items that start checked show the icon of their checked look from the start, as they do once clicked.
TEST(TopFormTest, TheItemsCheckedAtTheStartShowTheirCheckedIcon)
{
    for (const bool dark : {false, true}) {
        g_darkTheme = dark;
        TopForm bar;
        for (const auto &[name, icon] :
            {std::pair {"contentsMenuItem", "contents"}, std::pair {"labelMenultem", "label"}}) {
            MenuItem *item = bar.menuItem(QLatin1String(name));
            ASSERT_TRUE(item);
            ASSERT_TRUE(item->isChecked()) << name;
            const QImage expected
                = QPixmap(QStringLiteral(":/imgs/top_form/%1_icon_checked.png").arg(QLatin1String(icon))).toImage();
            ASSERT_FALSE(expected.isNull());
            EXPECT_EQ(item->iconLabel()->pixmap().toImage().convertToFormat(expected.format()), expected)
                << name << " dark " << dark;
        }
    }
    g_darkTheme = false;
}
