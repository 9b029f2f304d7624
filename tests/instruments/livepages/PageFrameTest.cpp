#include "instruments/livepages/BRISKELSpecHeatingPage1.h"
#include "instruments/livepages/TARVOSKSpecPages.h"
#include "instruments/livepages/WindowHelpers.h"
#include "support/Eventually.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <qcustomplot.h>

namespace {

struct PageFrame : ::testing::Test
{
    void SetUp() override
    {
        page.resize(600, 400);
        page.move(200, 150);
        page.show();
        ASSERT_EVENTUALLY(page.isVisible());
    }

    void mouse(QEvent::Type type, QPoint global, Qt::MouseButtons buttons)
    {
        const QPoint local = page.mapFromGlobal(global);
        QMouseEvent event(type, QPointF(local), QPointF(global),
            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&page, &event);
    }
    QPoint origin() const { return page.mapToGlobal(QPoint(0, 0)); }

    BRISKELSpecHeatingPage1 page;
};

} // namespace

TEST_F(PageFrame, TheEdgesResizeAndTheTitleStripMoves)
{
    const QPoint leftEdge = origin() + QPoint(2, 100);
    mouse(QEvent::MouseMove, leftEdge, Qt::NoButton);
    EXPECT_EQ(page.mouseRegion(), TransferPageSlotDialog::LeftEdge);
    EXPECT_EQ(page.cursor().shape(), Qt::SizeHorCursor);
    const int right = origin().x() + page.width() - 1;
    mouse(QEvent::MouseButtonPress, leftEdge, Qt::LeftButton);
    mouse(QEvent::MouseMove, leftEdge - QPoint(50, 0), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, leftEdge - QPoint(50, 0), Qt::NoButton);
    EXPECT_EQ(page.geometry().left(), leftEdge.x() - 50);
    EXPECT_EQ(page.geometry().right(), right);

    // Pulled to the right until the window would be narrower than its minimum, the edge stops.
    page.setMinimumWidth(500);
    const QPoint edge = origin() + QPoint(1, 100);
    const QRect before = page.geometry();
    mouse(QEvent::MouseMove, edge, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, edge, Qt::LeftButton);
    mouse(QEvent::MouseMove, edge + QPoint(before.width() - 500, 0), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, edge, Qt::NoButton);
    EXPECT_EQ(page.geometry(), before);

    const struct
    {
        QPoint at;
        int region;
    } regions[] = {
        {{1, 1}, TransferPageSlotDialog::TopLeftCorner},
        {{page.width() - 2, page.height() - 2}, TransferPageSlotDialog::BottomRightCorner},
        {{100, 1}, TransferPageSlotDialog::TopEdge},
        {{100, 20}, TransferPageSlotDialog::TitleStrip},
        {{100, 40}, TransferPageSlotDialog::Elsewhere},
    };
    for (const auto &r : regions) {
        mouse(QEvent::MouseMove, origin() + r.at, Qt::NoButton);
        EXPECT_EQ(page.mouseRegion(), r.region) << r.at.x() << "," << r.at.y();
    }

    const QPoint title = origin() + QPoint(100, 20);
    const QPoint start = page.pos();
    mouse(QEvent::MouseMove, title, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, title, Qt::LeftButton);
    mouse(QEvent::MouseMove, title + QPoint(30, 40), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, title + QPoint(30, 40), Qt::NoButton);
    EXPECT_EQ(page.pos(), start + QPoint(30, 40));
}

TEST_F(PageFrame, ADoubleClickInTheTitleStripMaximisesAndRestores)
{
    const auto doubleClick = [this](QPoint at) {
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(at), QPointF(origin() + at), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&page, &event);
    };
    doubleClick({20, 40});
    EXPECT_FALSE(page.isMaximized()) << "below the title strip";
    doubleClick({20, 10});
    EXPECT_EVENTUALLY(page.isMaximized());
    doubleClick({20, 10});
    EXPECT_EVENTUALLY(!page.isMaximized());
}

TEST_F(PageFrame, SeeThroughTakesTheSheetsOnceAndGivesThemBack)
{
    auto *mode = page.findChild<QLabel *>("modeLabel");
    auto *bar = page.findChild<QProgressBar *>("heatBar");
    auto *wifi = page.findChild<QLabel *>("wifiIcon");
    const QString modeSheet = mode->styleSheet(), barSheet = bar->styleSheet(), wifiSheet = wifi->styleSheet();
    const QString pageSheet = page.styleSheet();

    QTest::keyClick(&page, Qt::Key_R);
    EXPECT_FALSE(page.isTransparent()) << "R before C changes nothing";
    EXPECT_EQ(page.styleSheet(), pageSheet);

    QTest::keyClick(&page, Qt::Key_C);
    EXPECT_TRUE(page.isTransparent());
    EXPECT_EQ(page.styleSheet(), "QDialog{background-color:transparent;border:none;}");
    EXPECT_EQ(mode->styleSheet(), modeSheet + "background-color: transparent;");
    EXPECT_EQ(bar->styleSheet(), barSheet) << "progress bars keep their sheet";
    EXPECT_EQ(wifi->styleSheet(), wifiSheet) << "pictures keep theirs";

    ST_BRISKEL_TRANSFER_DATA data;
    data.workStatus = 5;
    page.Deal_transfer_BRISKEL_heat_data(5, data);
    EXPECT_TRUE(mode->styleSheet().endsWith("background-color:transparent;"));
    QTest::keyClick(&page, Qt::Key_R);
    EXPECT_FALSE(page.isTransparent());
    EXPECT_EQ(mode->styleSheet(), modeSheet) << "back to the sheet of the first C";
    EXPECT_EQ(page.styleSheet(), pageSheet);
}

TEST_F(PageFrame, TilesThatMustStayOpaqueKeepTheirLook)
{
    TARVOSKSpecPages supply;
    auto *tile = supply.findChild<QWidget *>("dcPointerTile");
    QWidget *caption = tile->findChild<QLabel *>();
    const QString tileSheet = tile->styleSheet(), captionSheet = caption->styleSheet();
    auto *value = supply.findChild<QLabel *>("dcVoltValue");
    const QString valueSheet = value->styleSheet();
    supply.setTransparent(true);
    EXPECT_EQ(supply.styleSheet(), "QWidget{background-color:transparent;border:none;}");
    EXPECT_EQ(tile->styleSheet(), tileSheet);
    EXPECT_EQ(caption->styleSheet(), captionSheet) << "nor anything inside it";
    EXPECT_EQ(value->styleSheet(), valueSheet + "background-color: transparent;");
    supply.setTransparent(false);
    EXPECT_EQ(value->styleSheet(), valueSheet);
}

TEST_F(PageFrame, SeeThroughOffGivesThePlotsTheirOwnColoursBack)
{
    // The supply's plot area has no brush of its own, the hot-air curve's a dark one; twice, as the
    // second switching on takes the saved looks again.
    TARVOSKSpecPages supply;
    for (TransferPageSlotDialog *live : std::initializer_list<TransferPageSlotDialog *> {&supply, &page}) {
        auto *plot = live->findChild<QCustomPlot *>();
        ASSERT_TRUE(plot);
        plot->resize(300, 200);
        const QPoint inside = plot->axisRect()->rect().center();
        const QColor before = plot->toPixmap().toImage().pixelColor(inside);
        const QBrush brush = plot->axisRect()->backgroundBrush();
        for (int round = 0; round < 2; ++round) {
            live->setTransparent(true);
            EXPECT_EQ(plot->axisRect()->backgroundBrush().color().alpha(), 0);
            live->setTransparent(false);
            EXPECT_EQ(plot->axisRect()->backgroundBrush(), brush) << round;
            EXPECT_EQ(plot->toPixmap().toImage().pixelColor(inside), before) << round;
        }
    }
}

TEST_F(PageFrame, EnterAndEscapeAreSwallowedOnTheHotAirPage)
{
    auto *button = page.findChild<QPushButton *>("m1Button");
    const std::pair<int, bool> keys[] = {{Qt::Key_Escape, true}, {Qt::Key_Return, true}, {Qt::Key_Enter, true},
        {Qt::Key_Tab, false}, {Qt::Key_A, false}};
    for (const auto &[key, swallowed] : keys) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        EXPECT_EQ(static_cast<QObject &>(page).eventFilter(button, &press), swallowed) << key;
    }
}

TEST(WindowHelpers, CentresOnTheAvailableAreaOfTheWindowsScreen)
{
    QWidget widget;
    widget.resize(535, 361);
    QWidget window;
    const QWidget *const windows[] = {nullptr, &window};
    for (const QWidget *near : windows) {
        widget.move(0, 0);
        centerWidgetOnScreen(&widget, near);
        const QRect area = (near ? near->screen() : QGuiApplication::primaryScreen())->availableGeometry();
        EXPECT_EQ(widget.pos(), area.topLeft() + QPoint((area.width() - 535) / 2, (area.height() - 361) / 2));
    }
}
