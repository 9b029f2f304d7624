/*
 * Drives the main window through two signals its pages emit, a board view's request for a note and
 * a part search's located part, and checks the shell's response to each.
 */
#include "ShellFixture.h"
#include "support/ModalBoxAnswerer.h"

#include "boardview/pages/PcbPage.h"
#include "boardview/view/InteractiveView.h"
#include "datafiles/FaultRemark.h"
#include "knowledge/search/PartSearchPage.h"
#include "shell/FunAreaPage.h"
#include "shell/MainWidget.h"
#include "widgets/FunArea.h"

TEST_F(ShellFixture, TheBoardViewsNoteRequestOpensTheNoteDialogAndASearchResultItsBoard)
{
    makeWindow();
    window->doTreeItemDoubleClicked(drawingNumber(FirstBoard), QString());
    auto *board = qobject_cast<PcbPage *>(window->leftPage(1));
    ASSERT_TRUE(board);
    ModalBoxAnswerer boxes;
    // Set up before the emit below, because the dialog is opened and answered during it.
    boxes.reject();
    FaultRemark note;
    note.remarkType = FaultRemark::PartNote;
    note.remarkObj = {QStringLiteral("U1")};
    // Starts at -1 so that the 0 expected later shows the rejected dialog's outcome was written
    // back.
    int result = -1;
    emit board->graphicsView()->faultNoteDialogRequested(drawingNumber(FirstBoard), &note, &result);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().className, QStringLiteral("FaultNotesAddDialog"));
    EXPECT_EQ(result, 0);

    auto *parts = qobject_cast<PartSearchPage *>(window->funAreaPage(1)->madePage(FunPartSearch));
    ASSERT_TRUE(parts);
    emit parts->partLocateSignal(drawingNumber(SecondBoard), QStringLiteral("U1"));
    // The first board holds tab 1, so the second one must open its own tab at index 2.
    ASSERT_EQ(window->tabCount(), 3);
    EXPECT_EQ(window->funAreaPage(2)->drawingIndex(), drawingNumber(SecondBoard));
}
