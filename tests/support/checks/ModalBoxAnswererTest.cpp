/*
 * Runs real dialogs against the answerer and checks their results and the record of what they
 * showed. Answers are queued before a dialog opens, because exec() returns only once the box has
 * been ended. The last test turns the answerer's own failures into expected ones.
 */
#include "support/ModalBoxAnswerer.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A plain dialog as a window would build one: a title, two labels (one hidden) and a button box.
struct NoteDialog : QDialog
{
    NoteDialog()
    {
        setWindowTitle(QStringLiteral("保存笔记"));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("笔记已修改")));
        auto *hidden = new QLabel(QStringLiteral("hidden"));
        layout->addWidget(hidden);
        // Hidden explicitly, so its text must be missing from the recorded texts.
        hidden->hide();
        auto *buttons = new QDialogButtonBox;
        buttons->addButton(QStringLiteral("保存(&S)"), QDialogButtonBox::AcceptRole);
        buttons->addButton(QStringLiteral("丢弃"), QDialogButtonBox::RejectRole);
        // The button box only emits signals; these connections are what let a click end the
        // dialog.
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
    }
};

} // namespace

TEST(ModalBoxAnswerer, AnswersDialogsInTurnAndRecordsWhatTheyShowed)
{
    struct Case
    {
        const char *name;
        std::function<void(ModalBoxAnswerer &)> queue;
        int result;
        const char *answer;
    };
    // The first case queues "保存(S)" while the button reads "保存(&S)": both are compared without the
    // mark. The last ends the dialog with 7, neither Accepted (1) nor Rejected (0), so the result
    // can only come from the function.
    const Case cases[] = {
        {"button with a mnemonic", [](auto &a) { a.clickButton("保存(S)"); }, QDialog::Accepted, "保存(S)"},
        {"other button", [](auto &a) { a.clickButton("丢弃"); }, QDialog::Rejected, "丢弃"},
        {"accept", [](auto &a) { a.accept(); }, QDialog::Accepted, "accept"},
        {"reject", [](auto &a) { a.reject(); }, QDialog::Rejected, "reject"},
        {"act", [](auto &a) { a.act([](QWidget *box) { static_cast<QDialog *>(box)->done(7); }); }, 7, "act"},
    };
    for (const Case &c : cases) {
        // A fresh answerer for each case: its record starts empty, and its destructor, running at
        // the end of the pass, would report an answer left over.
        ModalBoxAnswerer answerer;
        c.queue(answerer);
        NoteDialog dialog;
        EXPECT_EQ(dialog.exec(), c.result) << c.name;
        ASSERT_EQ(answerer.boxes().size(), 1) << c.name;
        const auto &box = answerer.boxes().first();
        EXPECT_EQ(box.title, "保存笔记");
        EXPECT_EQ(box.texts, QStringList {"笔记已修改"});
        EXPECT_EQ(box.buttons, (QStringList {"保存(S)", "丢弃"}));
        EXPECT_EQ(box.answer, c.answer) << c.name;
    }
}

// Covers two ways to be modal: question() blocks in its own event loop, while open() returns at
// once and leaves the dialog window-modal, so its end must be waited for.
TEST(ModalBoxAnswerer, AnswersMessageBoxesAndWindowModalDialogs)
{
    ModalBoxAnswerer answerer;
    answerer.clickButton("No").accept();

    EXPECT_EQ(QMessageBox::question(nullptr, "确认", "删除该分组？"), QMessageBox::No);

    QWidget window;
    NoteDialog dialog;
    // The flags are passed on to keep the dialog a window. Parented without them it would become a
    // plain child widget, which the answerer's isWindow() test passes over.
    dialog.setParent(&window, dialog.windowFlags());
    // Listens before open(), so that the finished signal cannot be missed.
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.open();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(finished.first().first().toInt(), QDialog::Accepted);

    ASSERT_EQ(answerer.boxes().size(), 2);
    EXPECT_EQ(answerer.boxes()[0].className, "QMessageBox");
    EXPECT_EQ(answerer.boxes()[0].title, "确认");
    // Checks for the question among the texts rather than for an exact list, leaving room for
    // other labels in the message box.
    EXPECT_TRUE(answerer.boxes()[0].texts.contains("删除该分组？"));
    EXPECT_EQ(answerer.boxes()[1].title, "保存笔记");
    EXPECT_EQ(answerer.pendingAnswers(), 0);
}

// The macro wants exactly one non-fatal failure with the given text. The answerer therefore lives
// inside the block, where its destructor reports, and the check of exec() inside must hold, or
// there would be a second failure.
TEST(ModalBoxAnswerer, FailsTheTestOnBoxesItWasNotToldAbout)
{
    // Each of these fails the test and still ends the box, so exec() returns.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalBoxAnswerer answerer;
            NoteDialog dialog;
            EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        },
        "unexpected modal box QDialog \"保存笔记\": 笔记已修改 [保存(S), 丢弃]");
    // The unmatched answer is taken from the queue all the same, so the destructor adds no failure
    // to the one about the button.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalBoxAnswerer answerer;
            answerer.clickButton("取消");
            NoteDialog dialog;
            EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        },
        "no button \"取消\"");
    // No box opens here, so the failure comes from the destructor at the end of the block.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalBoxAnswerer answerer;
            answerer.accept();
        },
        "1 queued answer(s) found no modal box");
}
