/*
 * Puts the sample catalogue in a real window under a dark and a light style sheet, opens its first
 * folder row with a mouse click sent through the desktop, and takes a picture of each theme. The
 * fixture writes the sample file into the data folder before the test body runs. Each pass then
 * builds its own window and tree, and both go away with the window at the end of the pass.
 */
#include "../CatalogueFiles.h"
#include "support/DisplayTest.h"
#include "support/Eventually.h"

#include "sample/set/SampleContent.h"

#include <QHBoxLayout>

namespace {

// The look that the main window's style sheet gives its catalogue, in the theme given.
QString windowSheet(bool dark)
{
    // The background rule matches the object name "window", so the widget must carry exactly that
    // name to be coloured.
    return QStringLiteral("QWidget#window{background-color:%1;}"
                          "QTreeWidget{outline:none;border:none;background:transparent;font-size:14px;color:%2;}"
                          "QTreeWidget::item{height:23px;}"
                          "QTreeWidget::item:hover,QTreeWidget::item:selected{background:transparent;"
                          "color:rgb(0,149,251);}")
        .arg(dark ? QStringLiteral("rgb(27,27,32)") : QStringLiteral("rgb(186,213,254)"),
            dark ? QStringLiteral("white") : QStringLiteral("#333333"));
}

class CatalogueDisplay : public DisplayTest
{
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        g_appName = QStringLiteral("KLV Drawing");
        g_contentsMode = 0;
        resetCatalogueLists();
        const SampleContent::Catalogue sample = SampleContent::phoneCatalogue();
        QDir().mkpath(dataFolder());
        // A fatal failure here in SetUp keeps the test body from running without its catalogue.
        ASSERT_TRUE(SampleWriters::writeCatalogue(
            *dataFilePath(QStringLiteral("lang2MM4.jar")), sample.categories, sample.nodes, false));
    }
};

} // namespace

TEST_F(CatalogueDisplay, TheSampleCatalogueInBothThemesOpensByAPressOnAFolderRow)
{
    for (const bool dark : {true, false}) {
        QWidget window;
        window.setObjectName(QStringLiteral("window"));
        window.setStyleSheet(windowSheet(dark));
        window.resize(320, 520);
        auto *row = new QHBoxLayout(&window);
        auto *tree = new TreeWidget(&window);
        tree->setHeaderHidden(true);
        row->addWidget(tree);
        resetCatalogueLists();
        tree->loadData(1);
        tree->createTree();
        ASSERT_GT(tree->topLevelItemCount(), 0);
        // The window must be on screen before the row's place is read: layout and global position
        // are settled by then.
        ASSERT_TRUE(showAndWait(&window));

        // A real press on the brand's text opens it; the first model is opened for the picture.
        QTreeWidgetItem *brand = tree->topLevelItem(0);
        const QRect rect = tree->visualItemRect(brand);
        // visualItemRect counts from the viewport, not from the tree widget, so the viewport does
        // the mapping. For a row 23 pixels high the press lands 24 pixels in and 11 down.
        const QPoint at = tree->viewport()->mapToGlobal(rect.topLeft() + QPoint(24, rect.height() / 2));
        ASSERT_TRUE(xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}));
        // The click comes back through the desktop and the event loop, so the row opens some time
        // after xdotool returns.
        EXPECT_EVENTUALLY(brand->isExpanded());
        brand->child(0)->setExpanded(true);
        screenshot(dark ? QStringLiteral("dark") : QStringLiteral("light"), &window);
    }
}
