/*
 * Checks the kit's labels: the texts, links and sizes that a type number gives a Label, the colour
 * swatch with its modal chooser, the clickable eye and the rolling caption. Events are sent
 * directly to the widgets, and results are read from signals, style sheets and accessors. Two
 * things depend on time: the chooser is answered by a timer armed before it opens, and the rolling
 * text is polled until its offset has moved and wrapped.
 */
#include "KitTest.h"

#include "support/ModalBoxAnswerer.h"

#include "widgets/labels/ColorLabel.h"
#include "widgets/labels/Label.h"
#include "widgets/labels/RollingLabel.h"

#include <QApplication>
#include <QColorDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(Label, TitleFitsItsTextAndOtherNumbersAddNothing)
{
    Label title;
    title.resize(91, 20);
    // An empty text has no width of its own, so the 6 is what a title adds around its text. The
    // height set before is kept.
    title.setType(Label::DialogTitle, QString());
    EXPECT_EQ(title.width(), 6);
    EXPECT_EQ(title.height(), 20);
    // Numbers on either side of the known types are stored as given but build no child and show no
    // text.
    for (const int type : {4, -1}) {
        Label label;
        label.setType(type, "x");
        EXPECT_EQ(label.type(), type);
        EXPECT_TRUE(label.children().isEmpty()) << type;
        EXPECT_TRUE(label.text().isEmpty()) << type;
    }
}

TEST(Label, RegisterPromptCentresItselfAndAsksForRegistration)
{
    QWidget window;
    window.resize(500, 300);
    Label prompt(&window);
    prompt.setGeometry(10, 40, 100, 20);
    prompt.setType(Label::RegisterPrompt);
    // Worked out from the width the prompt has after setType, not the 100 set before; the y of 40
    // is left alone.
    EXPECT_EQ(prompt.x(), (500 - prompt.width()) / 2);
    EXPECT_EQ(prompt.y(), 40);
    QSignalSpy asked(&prompt, &Label::gotoRegister);
    auto *link = prompt.findChild<QPushButton *>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), "立即注册");
    link->click();
    EXPECT_EQ(asked.count(), 1);
}

TEST(Label, LoginPromptAndCodeDestinationShowTheirTexts)
{
    Label login;
    login.setType(Label::LoginPrompt);
    QSignalSpy toLogin(&login, &Label::gotoLogin);
    login.findChild<QPushButton *>()->click();
    EXPECT_EQ(toLogin.count(), 1);

    Label code;
    code.setType(Label::CodeDestination, "138****8000");
    QStringList texts;
    for (const QLabel *part : code.findChildren<QLabel *>())
        texts << part->text();
    // findChildren lists the parts in the order they were added, so this also checks that the
    // caption comes before the number.
    EXPECT_EQ(texts, (QStringList {"验证码将发送至:", "138****8000"}));
}

namespace {

// Answers the colour chooser that a swatch opens: picks the colour, or cancels when it is invalid.
void answerColorDialog(const QColor &pick, bool *opened)
{
    // Has to be armed before the release is sent, because the chooser runs its own event loop and
    // sendMouse does not return until it closes; the timer fires inside that loop. The colour is
    // copied into the closure, while opened is a pointer whose target must still exist when the
    // timer fires.
    QTimer::singleShot(0, [=] {
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        *opened = dialog != nullptr;
        if (!dialog)
            return;
        if (pick.isValid()) {
            dialog->setCurrentColor(pick);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

} // namespace

TEST(ColorLabel, EditableSwatchChoosesAColourOnAnyRelease)
{
    ColorLabel swatch;
    swatch.resize(40, 20);
    swatch.setColorInfo(7, QColor(10, 20, 30), true);
    EXPECT_EQ(swatch.styleSheet(), "QLabel { background-color: rgb(10, 20, 30); }");
    QSignalSpy updated(&swatch, &ColorLabel::updateColorSignal);

    bool opened = false;
    answerColorDialog(QColor(200, 100, 50), &opened);
    sendMouse(&swatch, QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton, Qt::NoButton);
    EXPECT_TRUE(opened);
    ASSERT_EQ(updated.count(), 1);
    // The number passed to setColorInfo comes back with the signal, which lets one slot serve
    // several swatches.
    EXPECT_EQ(updated[0][0].toInt(), 7);
    EXPECT_EQ(updated[0][1].value<QColor>(), QColor(200, 100, 50));
    EXPECT_EQ(swatch.styleSheet(), "QLabel { background-color: rgb(200, 100, 50); }");

    // An invalid colour makes the helper cancel: the chooser opens again, but the signal count
    // stays at one and the earlier choice remains.
    answerColorDialog(QColor(), &opened);
    sendMouse(&swatch, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(opened);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(swatch.color(), QColor(200, 100, 50));
}

TEST(ColorLabel, SwatchThatIsNotEditableOpensNothing)
{
    ColorLabel swatch;
    swatch.setColorInfo(1, Qt::red, false);
    ModalBoxAnswerer answerer; // fails the test if a chooser opens
    sendMouse(&swatch, QEvent::MouseButtonRelease, {1, 1}, Qt::LeftButton, Qt::NoButton);
    ColorLabel fresh;
    sendMouse(&fresh, QEvent::MouseButtonRelease, {1, 1}, Qt::LeftButton, Qt::NoButton);
}

TEST(PassWordLabel, OnlyALeftPressClicks)
{
    PassWordLabel eye;
    QSignalSpy clicked(&eye, &PassWordLabel::clicked);
    sendMouse(&eye, QEvent::MouseButtonPress, {1, 1}, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(clicked.count(), 0);
    sendMouse(&eye, QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(RollingLabel, PlainTextWiderThanTheLabelRunsAndStartsOver)
{
    RollingLabel label;
    label.show();
    const QString text = QStringLiteral("ABCDEFGH");
    // Half the width of the text in the label's own font, so that it overflows whatever font the
    // machine has.
    label.resize(label.fontMetrics().horizontalAdvance(text) / 2, 20);
    label.setText(text, Qt::cyan);
    ASSERT_TRUE(label.isRolling());
    QTRY_VERIFY(label.offset() > 3);
    const int restart = label.textWidth() + label.separatorWidth() - 2;
    int previous = label.offset();
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
        // Each poll compares with the one before; the offset grows while the text runs, so a
        // smaller value means that it has started over.
        const int now = label.offset();
        const bool wrapped = now < previous;
        previous = now;
        return wrapped;
    }()),
        10000);
    EXPECT_LE(label.offset(), restart);
}

TEST(RollingLabel, RollsOnlyPlainTextThatDoesNotFit)
{
    RollingLabel label;
    label.resize(400, 20);
    label.show(); // resize events reach only a shown label
    label.setText(QStringLiteral("short"), Qt::cyan);
    EXPECT_FALSE(label.isRolling());
    // Made narrower later, the same text starts to roll.
    label.resize(5, 20);
    EXPECT_TRUE(label.isRolling());
    label.resize(400, 20);
    EXPECT_FALSE(label.isRolling());

    // Rich text stays still even at a width of 5. The plain text after it rolls at that same
    // width, so it is the kind of text that decides here; a pixmap then replaces the text and
    // stops the rolling.
    label.setText(QStringLiteral("<b>a rich caption that is much wider than the label</b>"), Qt::cyan);
    label.resize(5, 20);
    EXPECT_FALSE(label.isRolling());
    label.setText(QStringLiteral("plain again and far too wide"), Qt::cyan);
    EXPECT_TRUE(label.isRolling());
    label.setPixmap(QPixmap(4, 4));
    EXPECT_FALSE(label.isRolling());
}

TEST(RollingLabel, TakesTheHoverColourWhileTheMouseIsOverIt)
{
    RollingLabel label;
    label.setText(QStringLiteral("x"), QColor(61, 243, 247));
    // Built by hand, so the test does not depend on where the real cursor is. The colour given to
    // setText appears during the hover, and leaving brings back white.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&label, &enter);
    EXPECT_EQ(label.styleSheet(), "QLabel { font-size: 16px; color: rgb(61, 243, 247); }");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    EXPECT_EQ(label.styleSheet(), "QLabel { font-size: 16px; color: white; }");
}
