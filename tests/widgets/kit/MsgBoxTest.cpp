/*
 * Opens message boxes, answers them by code and checks their results, contents, layout and
 * dragging. The static functions return only when their box is closed, so each answer is prepared
 * before the call and takes effect while the box is open. It comes from a ModalBoxAnswerer, which
 * also records what the box showed, or from pressEscapeInNextBox. The remaining tests build a
 * MsgBox themselves and read its labels, buttons and pixels without waiting for an answer.
 */
#include "KitTest.h"
#include "support/Contrast.h"

#include "support/ModalBoxAnswerer.h"

#include "widgets/buttons/PushButton.h"
#include "widgets/dialogs/MsgBox.h"
#include "widgets/labels/Label.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

using BoxFunction = int (*)(const QString &);

// Presses Escape in the box that opens next.
void pressEscapeInNextBox()
{
    // The zero timer fires when an event loop next runs, which is the one of the modal box. The
    // call therefore has to come before the box is opened; if no modal box is up by then, nothing
    // is pressed.
    QTimer::singleShot(0, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            QTest::keyClick(box, Qt::Key_Escape);
    });
}

} // namespace

TEST(MsgBox, QuestionReturnsOneOnlyOnConfirm)
{
    const struct
    {
        const char *name;
        // Tells the answerer of the current case what to do; it is called before question(), which
        // blocks until the answer has been given.
        std::function<void(ModalBoxAnswerer &)> answer;
        int result;
    } cases[] = {
        {"confirm", [](auto &a) { a.clickButton("确定"); }, 1},
        {"cancel", [](auto &a) { a.clickButton("取消"); }, 0},
        {"close button", [](auto &a) { a.closeBox(); }, 0},
        {"rejected", [](auto &a) { a.reject(); }, 0},
    };
    for (const auto &c : cases) {
        ModalBoxAnswerer answerer;
        c.answer(answerer);
        EXPECT_EQ(MsgBox::question("删除该分组？"), c.result) << c.name;
        // Exactly one box must have opened. The assertion also protects the access to element 0 in
        // the lines below.
        ASSERT_EQ(answerer.boxes().size(), 1) << c.name;
        EXPECT_EQ(answerer.boxes()[0].title, "询问");
        QStringList texts = answerer.boxes()[0].texts;
        // The order in which the labels are found is not part of the check, so the texts are
        // sorted and the expected list is written in sorted order. The order of the buttons
        // further down does count.
        texts.sort();
        EXPECT_EQ(texts, (QStringList {"删除该分组？", "询问"}));
        EXPECT_EQ(answerer.boxes()[0].buttons, (QStringList {"确定", "取消"}));
    }
    pressEscapeInNextBox();
    EXPECT_EQ(MsgBox::question("删除该分组？"), 0);
}

TEST(MsgBox, OtherTypesShowOneButtonAndConfirmWithIt)
{
    const struct
    {
        BoxFunction show;
        const char *title;
    } cases[] = {{&MsgBox::success, "成功"}, {&MsgBox::information, "提示"}, {&MsgBox::warning, "警告"}};
    for (const auto &c : cases) {
        {
            // The inner block ends this answerer before the next one is made for the closing case.
            ModalBoxAnswerer answerer;
            answerer.clickButton("好");
            EXPECT_EQ(c.show("已保存"), 1) << c.title;
            EXPECT_EQ(answerer.boxes()[0].title, c.title);
            EXPECT_EQ(answerer.boxes()[0].buttons, QStringList {"好"});
        }
        ModalBoxAnswerer answerer;
        answerer.closeBox();
        EXPECT_EQ(c.show("已保存"), 0) << c.title;
        pressEscapeInNextBox();
        EXPECT_EQ(c.show("已保存"), 0) << c.title;
    }
}

TEST(MsgBox, EachTypeShowsItsTitleIconAndButtons)
{
    const struct
    {
        int type;
        const char *title;
        const char *icon;
        const char *confirm;
        bool cancel;
    } cases[] = {
        {MsgBox::Success, "成功", ":/imgs/message_box/success_icon.png", "好", false},
        {MsgBox::Information, "提示", ":/imgs/message_box/info.png", "好", false},
        {MsgBox::Question, "询问", ":/imgs/message_box/question_icon.png", "确定", true},
        {MsgBox::Warning, "警告", ":/imgs/message_box/warning_icon.png", "好", false},
    };
    for (const auto &c : cases) {
        MsgBox box(c.type, QString());
        EXPECT_EQ(box.size(), QSize(501, 282));
        EXPECT_EQ(box.titleLabel()->text(), c.title);
        EXPECT_TRUE(showsPicture(box.iconLabel()->pixmap(), c.icon)) << c.title;
        EXPECT_EQ(box.confirmButton()->text(), c.confirm);
        // The box itself is not shown, so isVisible would be false for either button. isVisibleTo
        // tells whether the button would appear along with the box.
        EXPECT_EQ(box.cancelButton()->isVisibleTo(&box), c.cancel);
        EXPECT_TRUE(box.messageLabel()->text().isEmpty());
        EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(box.testAttribute(Qt::WA_TranslucentBackground));
    }
    // A type without a title, icon or captions of its own still gives a usable object: labels and
    // captions stay empty, and the cancel button is not hidden as it is for the three types with
    // one button.
    MsgBox unknown(7, "x");
    EXPECT_TRUE(unknown.titleLabel()->text().isEmpty());
    EXPECT_TRUE(unknown.iconLabel()->pixmap().isNull());
    EXPECT_TRUE(unknown.confirmButton()->text().isEmpty());
    EXPECT_TRUE(unknown.cancelButton()->isVisibleTo(&unknown));
    EXPECT_TRUE(unknown.cancelButton()->text().isEmpty());
}

TEST(MsgBox, BothButtonsCaptionsReadOnTheirPictures)
{
    MsgBox box(MsgBox::Question, QStringLiteral("删除这条备注?"));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // The buttons are found by object name, so renaming one in the box makes findChild return null
    // and stops the test at the assertion below.
    auto *confirm = box.findChild<QPushButton *>(QStringLiteral("btn_confirm"));
    auto *cancel = box.findChild<QPushButton *>(QStringLiteral("btn_cancel"));
    ASSERT_TRUE(confirm && cancel);
    ASSERT_TRUE(confirm->isDefault()); // white on the default button's picture
    // The pictures are lighter at the top: the upper half of each caption is measured against it.
    for (QPushButton *button : {confirm, cancel}) {
        // Leaves out a rim of 2 pixels and ends at the middle: for a button 40 high it covers rows
        // 2 to 19.
        const QRect upper(button->mapTo(&box, QPoint(2, 2)), QSize(button->width() - 4, button->height() / 2 - 2));
        EXPECT_GE(shownContrastIn(&box, upper), 4.5) << button->objectName().toStdString();
    }
}

TEST(MsgBox, LongTextWrapsInsideTheBox)
{
    MsgBox box(MsgBox::Warning, QString(400, QChar(u'错')));
    // Lines may break between any two of these characters, so ordinary word wrap is enough here.
    // The next test uses a long run of Latin text instead.
    box.show();
    EXPECT_EQ(box.width(), 501);
    EXPECT_TRUE(box.messageLabel()->wordWrap());
    EXPECT_LE(box.messageLabel()->geometry().right(), 501);
}

TEST(MsgBox, AWordLongerThanTheBoxBreaksInsideItAndTheBoxGrowsDownDrawnWhole)
{
    const QString reply = QStringLiteral(R"(KOLV_PELLAN_Version_V1.0.3{"type":"screen_r","value":"0.750"})");
    MsgBox box(MsgBox::Question, QStringLiteral("PELLAN有新版本可升级：") + reply.repeated(6) + " --> V1.0.3");
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_EQ(box.width(), 501);
    EXPECT_GT(box.height(), 282);
    // The label must stop 30 pixels before the right edge, at 471 or less, and be as high as its
    // wrapped text needs at that width, with at most one pixel to spare.
    const QRect message = box.messageLabel()->geometry();
    EXPECT_LE(message.right(), 501 - 30);
    EXPECT_LE(message.height(), box.messageLabel()->heightForWidth(message.width()) + 1);
    EXPECT_GE(message.height(), box.messageLabel()->heightForWidth(message.width()));
    // Maps the first row below the label; it may touch the confirm button's top but not reach past
    // it.
    EXPECT_LT(box.messageLabel()->mapTo(&box, QPoint(0, message.height())).y(), box.confirmButton()->y() + 1);
    // The frame reaches the box's edges: nothing of it is left unpainted below or beside the picture's size.
    const QImage shown = box.grab().toImage();
    // The box has a translucent background, so a spot the frame does not cover would show an alpha
    // below 255.
    for (const QPoint at : {QPoint(box.width() - 2, box.height() / 2), QPoint(box.width() / 2, box.height() - 2),
             QPoint(box.width() - 2, box.height() - 12)})
        EXPECT_EQ(qAlpha(shown.pixel(at)), 255) << at.x() << "," << at.y();
}

TEST(MsgBox, DraggingTheTextMovesTheBoxAndAButtonDoesNot)
{
    MsgBox box(MsgBox::Question, "删除该分组？");
    box.move(100, 100);
    box.show();
    const QPoint onText = box.messageLabel()->rect().center();
    // The drag starts on a child label, yet the whole box moves by its distance: 100 + 40 and 100
    // + 25.
    drag(box.messageLabel(), onText, {40, 25});
    EXPECT_EQ(box.pos(), QPoint(140, 125));

    // The same distance from the button leaves the box where the first drag put it.
    drag(box.confirmButton(), {10, 10}, {40, 25});
    EXPECT_EQ(box.pos(), QPoint(140, 125));
}
