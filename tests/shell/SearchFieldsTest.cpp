#include "knowledge/search/PartSearchPage.h"
#include "schematic/pages/FunAreaSchematicPage.h"
#include "schematic/pages/LayoutPage.h"
#include "shell/TopForm.h"
#include "widgets/ScrollArea.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Return in each search field of the main window that has a search button presses that button, as a click does,
// whether the button is in view or the field's row has scrolled it out of view. What the button then does is each
// page's own; here it does nothing, so that only the key's way to the button is seen.
TEST(SearchFields, ReturnPressesTheSearchButtonInViewOrNot)
{
    struct Row
    {
        const char *page;
        std::function<QWidget *()> make;
        int width;
        const char *field;
        const char *button;
        bool buttonOutOfView;
    };
    // The part search page for a part type that shows the field: resistors the first, capacitors the second,
    // chips the third.
    const auto partSearch = [](int type) {
        return [type] {
            auto *page = new PartSearchPage;
            page->findChild<QComboBox *>(QStringLiteral("partTypeComboBox"))->setCurrentIndex(type);
            return page;
        };
    };
    const Row rows[] = {
        {"schematic", [] { return new FunAreaSchematicPage; }, 700, "searchLineEdit", "searchBtn", false},
        {"schematic", [] { return new FunAreaSchematicPage; }, 300, "searchLineEdit", "searchBtn", true},
        {"layout", [] { return new LayoutPage(-1); }, 300, "searchLineEdit", "searchBtn", true},
        {"top bar", [] { return new TopForm; }, 1600, "searchLineEdit", "searchBtn", false},
        {"part search", partSearch(0), 420, "hasUnitCond1LineEdit", "queryBtn", false},
        {"part search", partSearch(1), 420, "hasUnitCond2LineEdit", "queryBtn", false},
        {"part search", partSearch(4), 420, "cond3LineEdit", "queryBtn", false},
    };
    for (const Row &row : rows) {
        const std::unique_ptr<QWidget> page(row.make());
        page->resize(row.width, 600);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get())) << row.page;
        auto *field = page->findChild<QLineEdit *>(QLatin1String(row.field));
        auto *button = page->findChild<QAbstractButton *>(QLatin1String(row.button));
        ASSERT_TRUE(field && button) << row.page << " " << row.field;
        ASSERT_TRUE(field->isVisible()) << row.page << " " << row.field;
        const QRect shown = button->visibleRegion().boundingRect();
        EXPECT_EQ(shown.isEmpty(), row.buttonOutOfView) << row.page << " at " << row.width;
        if (row.buttonOutOfView) {
            const auto *bar = page->findChild<ScrollArea *>(QStringLiteral("schematicToolBarScrollArea"));
            ASSERT_TRUE(bar);
            EXPECT_GT(bar->horizontalScrollBar()->maximum(), 0) << row.page << ": the row scrolls";
        }
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        QSignalSpy pressed(button, &QAbstractButton::clicked);
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("12"));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(pressed.wait(2000)) << row.page << " " << row.field << " at " << row.width;
        EXPECT_EQ(pressed.size(), 1) << row.page << " " << row.field;
        QTest::keyClick(field, Qt::Key_Enter);
        EXPECT_TRUE(pressed.wait(2000)) << row.page << " " << row.field << ": Enter";
        // A disabled button is not pressed.
        button->setEnabled(false);
        QTest::keyClick(field, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(pressed.size(), 2) << row.page << " " << row.field;
    }
}
