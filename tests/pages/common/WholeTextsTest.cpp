#include "pages/common/WholeTexts.h"

#include "support/Eventually.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

TEST(WholeTexts, ALongEntryOpensTheListWideAndShowsWholeInItsToolTip)
{
    QWidget page;
    auto *box = new QComboBox(&page);
    box->setFixedWidth(80);
    box->addItem(QStringLiteral("PELLAN"));
    WholeTexts::keepWholeIn(&page);
    page.show();
    ASSERT_EVENTUALLY(page.isVisible());
    EXPECT_TRUE(box->toolTip().isEmpty()) << "a name that fits needs none";

    const QString name = QStringLiteral("KOLV_PELLAN(ttyPELLAN_SIM01)");
    box->addItem(name); // entries that come later, as a refresh adds them
    box->setCurrentIndex(1);
    EXPECT_EQ(box->toolTip(), name);
    EXPECT_EQ(box->itemData(1, Qt::ToolTipRole).toString(), name);
    EXPECT_GE(box->view()->minimumWidth(), box->view()->fontMetrics().horizontalAdvance(name));
    box->setCurrentIndex(0);
    EXPECT_TRUE(box->toolTip().isEmpty());

    // A tool tip of the page's own stays.
    box->setToolTip(QStringLiteral("设备"));
    box->setCurrentIndex(0);
    EXPECT_EQ(box->toolTip(), QStringLiteral("设备"));
}

TEST(WholeTexts, AButtonGrowsWithALongerTextInAFixedWidthOrALayout)
{
    QWidget page;
    auto *layout = new QHBoxLayout(&page);
    auto *fixed = new QPushButton(QStringLiteral("连接"), &page);
    fixed->setFixedWidth(40);
    auto *laidOut = new QPushButton(QStringLiteral("帮助"), &page);
    laidOut->setMaximumWidth(40);
    layout->addWidget(fixed);
    layout->addWidget(laidOut);
    layout->addStretch();
    WholeTexts::keepWholeIn(&page);
    page.resize(600, 60);
    page.show();
    ASSERT_EVENTUALLY(page.isVisible());
    const auto whole = [](QPushButton *button) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return room.width() >= button->fontMetrics().horizontalAdvance(button->text());
    };
    for (const char *text : {"Disconnect", "Install driver"}) {
        fixed->setText(QLatin1String(text));
        laidOut->setText(QLatin1String(text));
        EXPECT_EVENTUALLY(whole(fixed) && whole(laidOut)) << text;
    }
}
