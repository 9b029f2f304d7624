/*
 * Drives a PdfOrImgShowWindow through its open calls and its tab buttons' signals, then checks
 * that titles, buttons, stacked pages and the current index still agree. Help and log tabs hold a
 * plain text editor, while drawing and picture tabs hold a LayoutPage, so the checks reach the
 * content in two ways. Each test builds its own window, but the drawing list, the reference
 * picture list and the data folder are global. Drawings are therefore opened by the index
 * addDrawing returns, not by a fixed number.
 */
#include "schematic/window/PdfOrImgShowWindow.h"

#include "core/ReferenceTables.h"
#include "core/base/DataPath.h"
#include "datafiles/DrawingInfo.h"
#include "schematic/fixture/SchematicFixture.h"
#include "schematic/pages/LayoutPage.h"
#include "schematic/pdf/LayOutView.h"
#include "widgets/ScrollArea.h"
#include "widgets/buttons/TabButton.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Looks at direct children only, so an editor nested deeper in a page is not taken for the page's
// own. The result is null for a page without one, so pass only help or log pages.
QPlainTextEdit *editorOf(QWidget *page)
{
    return page->findChild<QPlainTextEdit *>(QString(), Qt::FindDirectChildrenOnly);
}

// Reads the captions from the buttons themselves, so comparing with tabTitles() shows when the two
// lists drift apart.
QStringList tabTexts(const PdfOrImgShowWindow &window)
{
    QStringList texts;
    for (const TabButton *tab : window.tabButtons())
        texts.append(tab->text());
    return texts;
}

} // namespace

TEST(DocumentWindow, HelpTabsOpenOnceAndUnknownTypesDoNothing)
{
    PdfOrImgShowWindow window;
    window.showHelp(3);
    window.showHelp(1);
    // Tabs stand in the order of opening, not of type: type 3 has index 0 and type 1 index 1, so
    // asking for 3 again must return to 0 without a third tab.
    window.showHelp(3);
    EXPECT_EQ(window.tabTitles(), (QStringList {"电流分析使用帮助", "UART使用帮助"}));
    EXPECT_EQ(tabTexts(window), window.tabTitles());
    EXPECT_EQ(window.currentTabIndex(), 0);
    EXPECT_EQ(window.stack()->currentIndex(), 0);
    EXPECT_EQ(editorOf(window.stack()->widget(1))->toPlainText(), "UART使用帮助\n1、连接uart设备\n2、开始检测\n");
    EXPECT_EQ(window.helpText(3).count('\n'), 20);
    for (const int type : {0, 6, -1}) {
        window.showHelp(type);
        EXPECT_EQ(window.tabTitles().size(), 2) << type;
    }
    for (const int type : {1, 3, 4, 5})
        EXPECT_FALSE(window.helpText(type).isEmpty()) << type;
    EXPECT_TRUE(window.helpText(2).isEmpty());
}

TEST(DocumentWindow, UartLogCollectsTextAsItComes)
{
    PdfOrImgShowWindow window;
    window.showHelp(3);
    window.uartDataSlots("abc", false);
    window.uartDataSlots("def", false);
    EXPECT_EQ(window.tabTitles().last(), "UART日志");
    EXPECT_EQ(editorOf(window.stack()->currentWidget())->toPlainText(), "abcdef");
    // Leaves the log tab, so that the next text has to bring index 1 back by itself.
    window.showHelp(3);
    window.uartDataSlots("ghi", true); // switches back to the log, emptied first
    EXPECT_EQ(window.stack()->currentIndex(), 1);
    EXPECT_EQ(editorOf(window.stack()->currentWidget())->toPlainText(), "ghi");
}

TEST(DocumentWindow, ClosingTabsKeepsTitlesTabsAndPagesTogether)
{
    PdfOrImgShowWindow window;
    for (const int type : {1, 3, 4, 5})
        window.showHelp(type);
    // Types 1, 3, 4 and 5 stand at 0 to 3, so this shows type 4.
    window.tabButtons()[2]->click();
    QWidget *third = window.stack()->currentWidget();
    ASSERT_EQ(window.currentTabIndex(), 2);

    emit window.tabButtons()[0]->signal_CloseBtn();
    // No event loop runs here, so objects handed to deleteLater would otherwise outlive the
    // checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.tabTitles(),
        (QStringList {"UART使用帮助", "电流分析使用帮助", "阻值分析使用帮助", "信号检测使用帮助"}).mid(1));
    EXPECT_EQ(tabTexts(window), window.tabTitles());
    EXPECT_EQ(window.stack()->currentWidget(), third);
    // A tab left of the shown one went, so the same page moves from index 2 to 1.
    EXPECT_EQ(window.currentTabIndex(), 1);

    window.tabButtons()[2]->click();
    EXPECT_EQ(window.currentTabIndex(), 2);
    EXPECT_EQ(editorOf(window.stack()->currentWidget())->toPlainText(), window.helpText(5));
    // A lone checkable button would uncheck on a second click.
    window.tabButtons()[2]->click(); // the shown tab stays chosen
    EXPECT_TRUE(window.tabButtons()[2]->isChecked());

    // Closing the tab shown shows its neighbour; closing the last hides the window, which opens again.
    window.present();
    // The button list is read afresh each round because closing changes it. Index 2 is shown at
    // first; after the last close the empty stack reports -1, which the tab index must match.
    while (!window.tabButtons().isEmpty()) {
        emit window.tabButtons().last()->signal_CloseBtn();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window.currentTabIndex(), window.stack()->currentIndex());
        EXPECT_EQ(window.stack()->count(), window.tabTitles().size());
    }
    EXPECT_TRUE(window.isHidden());
    EXPECT_EQ(window.currentTabIndex(), -1);
    window.showHelp(4);
    window.present();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.tabTitles(), QStringList {"阻值分析使用帮助"});
}

TEST(DocumentWindow, DrawingsAndPicturesGetATabEach)
{
    TestSchematic sheets;
    const int first = addDrawing(makePdf(sheets), {}, {}, {}, "first");
    const int second = addDrawing(makePdf(sheets), {}, {}, {}, "second");
    QDir().mkpath(dataFolder());
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.save(dataFolder() + "/CurrentReference01.png");
    // Replaces the whole global list, so position 0 is this picture and 7 lies past the end.
    g_currentReferenceImages = {{"高通CPU参考波形", "CurrentReference01.png", false}};

    PdfOrImgShowWindow window;
    // Neither name is in the language table: both tabs are "未知名称", and each drawing keeps its own.
    window.openDrawingTab(first);
    window.openDrawingTab(second);
    // The titles are equal, so only a lookup by drawing can return to index 0 here.
    window.openDrawingTab(first);
    EXPECT_EQ(window.tabTitles(), (QStringList {"未知名称", "未知名称"}));
    EXPECT_EQ(window.currentTabIndex(), 0);
    auto *page = qobject_cast<LayoutPage *>(window.stack()->widget(1));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(CKolFunction::nodeInfos[size_t(second)].documentView, page->layOutView());

    window.openReferenceTab(0);
    window.openReferenceTab(0);
    window.openReferenceTab(7); // not in the list
    window.openDrawingTab(-1); // no general tab is open
    EXPECT_EQ(window.tabTitles(), (QStringList {"未知名称", "未知名称", "高通CPU参考波形"}));
    auto *reference = qobject_cast<LayoutPage *>(window.stack()->currentWidget());
    ASSERT_NE(reference, nullptr);
    EXPECT_TRUE(reference->layOutView()->isPicture());
}

TEST(DocumentWindow, TheNewestTabIsScrolledIntoView)
{
    PdfOrImgShowWindow window;
    window.resize(300, 200);
    window.show();
    window.showHelp(1);
    TestSchematic sheets;
    sheets.pages = 1;
    const QByteArray pdf = makePdf(sheets);
    for (int i = 0; i < 12; ++i)
        window.openDrawingTab(addDrawing(pdf, {}, {}, {}, QStringLiteral("d%1").arg(i)));
    QCoreApplication::processEvents();
    QScrollBar *bar = window.findChild<ScrollArea *>("scrollArea")->horizontalScrollBar();
    // Without an overflow, value and maximum would both be 0 and the next check would prove
    // nothing.
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    // This tab was opened first and stands leftmost, hence the scroll value 0.
    window.showHelp(1); // an open help tab, asked for again, comes into view as a click brings it
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(window.currentTabIndex(), 0);
}
