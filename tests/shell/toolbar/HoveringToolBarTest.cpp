#include "ToolBarBoard.h"
#include "support/ModalBoxAnswerer.h"

#include "account/CommunityPages.h"
#include "core/WindowState.h"
#include "shell/toolbar/HoveringToolBarNew.h"

#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

class HoveringToolBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_pcbRotates.clear();
        g_currentBoardView = nullptr;
        g_fixFloatToolBar = 0;
        g_darkTheme = false;
    }

    QPushButton *button(const char *name) const { return bar.findChild<QPushButton *>(QLatin1String(name)); }

    HoveringToolBarNew bar;
};

TEST_F(HoveringToolBarTest, RotationsWalkTheStoredAngleAndTurnTheView)
{
    const struct
    {
        int stored; // 0: no entry
        const char *clicks; // l left, r right
        int expected;
    } cases[] = {
        {0, "l", 270},
        {0, "ll", 180},
        {0, "lll", 90},
        {0, "llll", 0},
        {0, "r", 90},
        {0, "rrrr", 0},
        {0, "lr", 0},
        {90, "l", 0},
        {270, "r", 0},
        {180, "r", 270},
    };
    for (const auto &c : cases) {
        const QString code = QStringLiteral("08990%1").arg(CKolFunction::nodeInfos.size());
        const int index = addSampleDrawing(code);
        if (c.stored != 0)
            g_pcbRotates.insert(code, c.stored);
        const auto view = openBoard(index);
        for (const char *click = c.clicks; *click; ++click)
            button(*click == 'l' ? "leftRotateBtn" : "rightRotateBtn")->click();
        EXPECT_EQ(g_pcbRotates.contains(code), c.expected != 0) << c.stored << c.clicks;
        EXPECT_EQ(g_pcbRotates.value(code).toInt(), c.expected) << c.stored << c.clicks;
        // The view opened at the stored angle and turned with every click.
        EXPECT_EQ(viewAngle(*view), c.expected) << c.stored << c.clicks;
    }
    g_currentBoardView = nullptr;
    const QVariantMap before = g_pcbRotates;
    button("leftRotateBtn")->click();
    button("rightRotateBtn")->click();
    EXPECT_EQ(g_pcbRotates, before);
}

TEST_F(HoveringToolBarTest, ShowModeToggles)
{
    const struct
    {
        const char *button;
        int mode, last;
        int expectedMode, expectedLast;
    } cases[] = {
        {"rightFullBtn", 1, 0, 2, 2},
        {"rightFullBtn", 2, 2, 1, 2},
        {"rightFullBtn", 0, 0, 2, 2},
        {"leftFullBtn", 0, 2, 1, 2},
        {"leftFullBtn", 1, 2, 0, 0},
        {"leftFullBtn", 2, 2, 0, 0},
    };
    QSignalSpy changed(&bar, &HoveringToolBarNew::funAreaShowModeChanged);
    for (const auto &c : cases) {
        g_funAreaShowMode = c.mode;
        g_funAreaLastShowMode = c.last;
        changed.clear();
        button(c.button)->click();
        EXPECT_EQ(g_funAreaShowMode, c.expectedMode) << c.button << c.mode;
        EXPECT_EQ(g_funAreaLastShowMode, c.expectedLast) << c.button << c.mode;
        EXPECT_EQ(changed.size(), 1);
    }
    QSignalSpy ai(&bar, &HoveringToolBarNew::aiQuestionsRequested);
    button("AIBtn")->click();
    EXPECT_EQ(ai.size(), 1);
}

// English captions of buttons that hold an ampersand show it as it stands: the floating bar's AI button and the
// community page's questions.
TEST(EnglishCaptions, AnAmpersandIsShownAndUnderlinesNothing)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/translation/KLV_Drawing_en.qm")));
    QCoreApplication::installTranslator(&english);
    HoveringToolBarNew bar;
    FunAreaCommunityPage community;
    QCoreApplication::removeTranslator(&english);
    const struct
    {
        QWidget *window;
        const char *button;
        const char *caption;
    } cases[] = {{&bar, "AIBtn", "AI Q&A"}, {&community, "askBtn", "Q&A"}};
    for (const auto &c : cases) {
        auto *button = c.window->findChild<QPushButton *>(QLatin1String(c.button));
        ASSERT_TRUE(button) << c.button;
        EXPECT_TRUE(QKeySequence::mnemonic(button->text()).isEmpty()) << button->text().toStdString();
        EXPECT_EQ(button->text().replace(QLatin1String("&&"), QLatin1String("&")), c.caption);
    }
}

TEST_F(HoveringToolBarTest, ThePhotoSwitchesOrItsAbsenceIsShown)
{
    const auto view = openBoard(addSampleDrawing(QStringLiteral("08990100")));
    DrawingInfo &drawing = *view->drawing();
    ModalBoxAnswerer boxes;
    boxes.accept();
    button("realBtn")->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.boxes().first().texts.contains(QStringLiteral("浅色背景模式实物图暂无")));
    EXPECT_FALSE(drawing.photoOverlay);

    drawing.photo = QImage(4, 4, QImage::Format_RGB32);
    button("realBtn")->click();
    EXPECT_TRUE(drawing.photoOverlay);
    g_currentBoardView = nullptr;
}

TEST_F(HoveringToolBarTest, ClicksGoToTheButtonWhosePictureIsUnderTheMouse)
{
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // Where two rectangles overlap, the slanted edge between the pictures decides.
    const struct
    {
        QPoint at;
        const char *button;
    } cases[] = {
        {{67, 3}, "leftRotateBtn"},
        {{70, 22}, "rightRotateBtn"},
        {{132, 3}, "rightRotateBtn"},
        {{135, 22}, "realBtn"},
        {{210, 3}, "realBtn"},
        {{360, 14}, "AIBtn"},
    };
    for (const auto &c : cases) {
        std::map<QString, int> clicked;
        QList<QMetaObject::Connection> connections;
        for (QPushButton *b : bar.findChildren<QPushButton *>())
            connections.append(
                QObject::connect(b, &QPushButton::clicked, [&clicked, b] { ++clicked[b->objectName()]; }));
        QTest::mouseClick(bar.windowHandle(), Qt::LeftButton, {}, c.at);
        for (const auto &connection : connections)
            QObject::disconnect(connection);
        EXPECT_EQ(clicked, (std::map<QString, int> {{QLatin1String(c.button), 1}})) << c.at.x() << "," << c.at.y();
    }
}

// Each form shows its buttons whole inside the bar, and a click in the middle of one reaches that one alone.
TEST_F(HoveringToolBarTest, EachFormShowsItsButtonsWholeAndEachTakesItsClick)
{
    using Form = HoveringToolBarNew::Form;
    const struct
    {
        Form form;
        const char *shown;
        int rows;
    } cases[] = {
        {Form::OneRow, "leftRotateBtn rightRotateBtn realBtn leftFullBtn rightFullBtn AIBtn", 1},
        {Form::TwoRows, "leftRotateBtn rightRotateBtn realBtn leftFullBtn rightFullBtn AIBtn", 2},
        {Form::ShowModesOnly, "leftFullBtn rightFullBtn AIBtn", 1},
    };
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    const int rowHeight = bar.formSize(Form::OneRow).height();
    for (const auto &c : cases) {
        bar.setForm(c.form);
        EXPECT_EQ(bar.size(), bar.formSize(c.form));
        EXPECT_GT(bar.height(), (c.rows - 1) * rowHeight);
        EXPECT_LE(bar.height(), c.rows * rowHeight + 3);
        QStringList shown;
        for (QPushButton *b : bar.findChildren<QPushButton *>()) {
            if (b->isHidden())
                continue;
            shown << b->objectName();
            EXPECT_TRUE(bar.rect().contains(b->geometry())) << b->objectName().toStdString();
        }
        for (const QString &name : QString::fromLatin1(c.shown).split(u' ')) {
            EXPECT_TRUE(shown.removeOne(name)) << name.toStdString() << " in form " << int(c.form);
            QPushButton *b = button(name.toLatin1().constData());
            std::map<QString, int> clicked;
            QList<QMetaObject::Connection> connections;
            for (QPushButton *other : bar.findChildren<QPushButton *>())
                connections.append(QObject::connect(
                    other, &QPushButton::clicked, [&clicked, other] { ++clicked[other->objectName()]; }));
            QTest::mouseClick(bar.windowHandle(), Qt::LeftButton, {}, b->geometry().center());
            for (const auto &connection : connections)
                QObject::disconnect(connection);
            EXPECT_EQ(clicked, (std::map<QString, int> {{name, 1}})) << "form " << int(c.form);
        }
        EXPECT_EQ(shown, QStringList()) << "form " << int(c.form);
    }
}

TEST_F(HoveringToolBarTest, ADragByAButtonMovesTheBarUnlessPinnedAndTheReleaseStoresWhereItIs)
{
    const auto view = openBoard(addSampleDrawing(QStringLiteral("08990200")));
    view->drawing()->photo = QImage(4, 4, QImage::Format_RGB32);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    for (const int pinned : {0, 2}) {
        g_fixFloatToolBar = pinned;
        bar.move(100, 100);
        const QPoint onPhoto(150, 12);
        QTest::mousePress(bar.windowHandle(), Qt::LeftButton, {}, onPhoto);
        QTest::mouseMove(bar.windowHandle(), onPhoto + QPoint(40, 30));
        // The bar has moved under the mouse: the release lands on the same spot of the button.
        const QPoint release = pinned ? onPhoto + QPoint(40, 30) : onPhoto;
        QTest::mouseRelease(bar.windowHandle(), Qt::LeftButton, {}, release);
        EXPECT_EQ(bar.pos(), pinned ? QPoint(100, 100) : QPoint(140, 130)) << pinned;
        EXPECT_EQ(g_floatToolBarPos, bar.pos()) << pinned;
        EXPECT_EQ(QSettings().value(QStringLiteral("floatToolBarPos")).toPoint(), bar.pos()) << pinned;
        EXPECT_FALSE(view->drawing()->photoOverlay) << "a drag does not click";
    }
    g_currentBoardView = nullptr;
}

} // namespace
