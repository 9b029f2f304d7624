/*
 * Drives the dialogs, picture views and resize strips of the widget kit as a user would, with
 * synthetic mouse, wheel and key events, and checks geometry, signals, focus and stored values
 * afterwards. Tests build their own widgets, mostly on the stack, and share nothing but
 * process-wide state: the folder global, the default QSettings and the widening of file dialogs,
 * which is switched on by a call. Mouse input goes through sendMouse and drag, which carry both
 * local and global positions; graphics items get theirs through a small scene fixture. Anything
 * that depends on exposure, activation or a delayed repaint is waited for before it is checked.
 */
#include "KitTest.h"

#include "support/Contrast.h"
#include "support/ModalBoxAnswerer.h"

#include "core/Preferences.h"
#include "widgets/ImageWidget.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/dialogs/FileDialogSize.h"
#include "widgets/dialogs/FramelessDialog.h"
#include "widgets/dialogs/GeneralProgressDlg.h"
#include "widgets/dialogs/ImagesPreviewDialog.h"
#include "widgets/dialogs/MicroscopySettingDialog.h"
#include "widgets/dialogs/MyBorderContainer.h"
#include "widgets/labels/Label.h"

#include <QBuffer>
#include <QFileDialog>
#include <QGraphicsEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Encodes a plain picture of the given size as PNG in memory, so that the size alone tells the
// previews apart and no picture file is needed.
QByteArray pngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(FramelessDialog, TitleBandDialogMovesOnlyWhenTheDragStartsInTheBand)
{
    // The band covers rows 0 to 37: a press at 37 moves the dialog and one at 38 does not. The
    // press at 200 is dragged up to row 0, which proves that entering the band later does not
    // start a move.
    const struct
    {
        int pressY;
        bool moves;
    } cases[] = {{37, true}, {0, true}, {38, false}, {200, false}};
    for (const auto &c : cases) {
        FramelessDialog dialog(":/imgs/dialog/form_bg_01_icon.png", FramelessDialog::Drag::TitleBand);
        dialog.move(50, 50);
        dialog.show();
        // The cursor may pass into the band on the way; what counts is where the press was.
        drag(&dialog, {200, c.pressY}, {30, -c.pressY});
        // A drag that moves the dialog adds its whole offset to (50, 50): pressed at 37 it ends at
        // (80, 13), pressed at 0 at (80, 50). The drag passes a midpoint first, so a move that
        // added up its steps wrongly would miss these values.
        EXPECT_EQ(dialog.pos(), c.moves ? QPoint(80, 50 - c.pressY) : QPoint(50, 50)) << c.pressY;
    }
}

// The dialogs' light text rules are made for their dark pictures; a file dialog opened over one keeps text that
// reads on its own body.
TEST(FramelessDialog, AFileDialogOpenedOverItReadsOnItsOwnBackground)
{
    FramelessDialog dialog(":/imgs/dialog/form_bg_01_icon.png", FramelessDialog::Drag::TitleBand);
    dialog.setStyleSheet(
        QStringLiteral("QLabel { color: white; } QLineEdit { color: white; background: transparent; }"));
    // Being the dialog's child is what exposes the file dialog to the sheet set above. It is
    // declared later, so it is destroyed first and has left its parent's child list by the time
    // the parent goes.
    QFileDialog files(&dialog);
    // A native dialog has no Qt labels or line edits for findChildren to return, so the loops
    // below would have nothing to measure.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.show();
    const QColor body = files.palette().color(QPalette::Window);
    // Counts the labels really measured; without it the test would pass even if none were visible
    // or had text. The 4.5 is the usual minimum contrast for normal text.
    int read = 0;
    for (const QLabel *label : files.findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        ++read;
        EXPECT_GE(contrastRatio(label->palette().color(label->foregroundRole()), body), 4.5)
            << label->text().toStdString();
    }
    EXPECT_GT(read, 0);
    for (const QLineEdit *line : files.findChildren<QLineEdit *>()) {
        if (!line->isVisible())
            continue;
        EXPECT_GE(contrastRatio(line->palette().color(QPalette::Text), body), 4.5) << line->objectName().toStdString();
    }
}

TEST(FramelessDialog, ChromeClosesRejectsAndStaysAboveTheContent)
{
    FramelessDialog dialog(":/imgs/dialog/form_bg_06_icon.png", FramelessDialog::Drag::WholeWindow);
    EXPECT_EQ(dialog.size(), QSize(721, 425));
    // Added after the constructor has made the close button, this child would lie on top of it and
    // take its clicks. It spans the whole dialog, so childAt finds the button below only if the
    // dialog lifts its chrome again.
    auto *cover = new QWidget(&dialog);
    cover->setGeometry(dialog.rect());
    dialog.show();
    // The button starts at x 692 and is 24 wide, which leaves 5 pixels to the right edge of the
    // 721 wide dialog.
    EXPECT_EQ(dialog.closeButton()->geometry(), QRect(721 - 29, 9, 24, 24));
    EXPECT_EQ(dialog.childAt(dialog.closeButton()->geometry().center()), dialog.closeButton());
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.closeButton()->click();
    EXPECT_EQ(rejected.count(), 1);

    // Titled twice on purpose: the second call has to reuse the label of the first, or two titles
    // would be drawn over each other.
    dialog.setTitle("设置");
    dialog.setTitle("固件升级");
    EXPECT_EQ(dialog.findChildren<Label *>("titleLabel").size(), 1);
    EXPECT_EQ(dialog.titleLabel()->text(), "固件升级");
    EXPECT_EQ(dialog.windowTitle(), "固件升级");
}

// A dialog hidden while another stands in for it (the password recovery behind its reset step) comes back where
// it was; placed anew it would move (here the smaller size would centre it elsewhere).
TEST(FramelessDialog, ShownAgainItComesBackWhereItWas)
{
    FramelessDialog dialog(":/imgs/dialog/form_bg_01_icon.png", FramelessDialog::Drag::WholeWindow);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint placed = dialog.pos();
    dialog.hide();
    // Half the size makes a fresh centring give another position, so an unchanged pos() shows that
    // the old place was kept and not worked out again to the same result.
    dialog.resize(dialog.width() / 2, dialog.height() / 2);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.pos(), placed);

    // A caller that places it itself still does.
    dialog.hide();
    // Moved while hidden: the next show has to take this position and not put back the one
    // remembered from before.
    dialog.move(placed + QPoint(40, 30));
    dialog.show();
    EXPECT_EQ(dialog.pos(), placed + QPoint(40, 30));
}

// A parent that pads its buttons, as the main window does, leaves the close picture the whole of its button.
TEST(FramelessDialog, TheClosePictureFillsItsButtonUnderAParentThatPadsButtons)
{
    QWidget parent;
    parent.setStyleSheet("QPushButton{border:none;padding:3px 6px;}");
    FramelessDialog alone(":/imgs/dialog/form_bg_01_icon.png", FramelessDialog::Drag::TitleBand);
    // Declared after its parent, so it is destroyed before it and the parent does not try to
    // delete an object on the stack.
    FramelessDialog inside(":/imgs/dialog/form_bg_01_icon.png", FramelessDialog::Drag::TitleBand, &parent);
    for (FramelessDialog *dialog : {&alone, &inside})
        dialog->closeButton()->ensurePolished();
    // Style sheets cascade from a parent widget into its child dialog, and the padding would
    // shrink the area left for the picture. The dialog without a parent supplies the reference
    // image; both buttons are polished first so that the sheets are in force when they are
    // grabbed.
    EXPECT_EQ(inside.closeButton()->grab().toImage(), alone.closeButton()->grab().toImage());
}

TEST(FramelessDialog, BusyDialogDisablesItsContentButNotItsCloseButton)
{
    FramelessDialog dialog(":/imgs/dialog/form_bg_01_icon.png", FramelessDialog::Drag::TitleBand);
    auto *field = new QLineEdit(&dialog);
    // Disabled before the wait begins, this button has to stay so afterwards: ending the wait
    // gives back the earlier state of each child and does not simply enable them all.
    auto *alreadyOff = new QPushButton(&dialog);
    alreadyOff->setEnabled(false);
    dialog.setBusy(true);
    EXPECT_TRUE(dialog.isBusy());
    EXPECT_FALSE(field->isEnabled());
    EXPECT_TRUE(dialog.closeButton()->isEnabled());
    EXPECT_EQ(dialog.cursor().shape(), Qt::BusyCursor);
    EXPECT_NE(field->graphicsEffect(), nullptr); // faded, as the sheets give no disabled look
    dialog.setBusy(false);
    EXPECT_TRUE(field->isEnabled());
    EXPECT_EQ(field->graphicsEffect(), nullptr);
    EXPECT_FALSE(alreadyOff->isEnabled());
    EXPECT_NE(dialog.cursor().shape(), Qt::BusyCursor);
}

// After the wait the keyboard is where it was: not on the first button of the chain, where Return would cancel.
TEST(FramelessDialog, TheFocusComesBackAfterTheWait)
{
    FramelessDialog dialog(":/imgs/dialog/form_bg_01_icon.png", FramelessDialog::Drag::TitleBand);
    auto *cancel = new QPushButton(QStringLiteral("cancel"), &dialog);
    auto *send = new QPushButton(QStringLiteral("send"), &dialog);
    send->move(0, 40);
    QSignalSpy sent(send, &QPushButton::clicked);
    QSignalSpy cancelled(cancel, &QPushButton::clicked);
    dialog.show();
    dialog.activateWindow();
    // A widget reports focus only in an active window, so hasFocus() below would be false whatever
    // setBusy does if this wait were left out.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    send->setFocus();
    dialog.setBusy(true);
    // Qt takes the focus from a widget that is disabled, so the dialog has to remember which one
    // had it and hand it back when the wait ends.
    EXPECT_FALSE(send->hasFocus());
    dialog.setBusy(false);
    EXPECT_TRUE(send->hasFocus());
    // Sent to the dialog and not to a button: QDialog turns Return into a click on its current
    // default button, which follows the focus among auto-default buttons. Had the focus gone to
    // the first button, the cancelled spy would count the click.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(sent.size(), 1);
    EXPECT_EQ(cancelled.size(), 0);
}

// A dialog that records what it repaints.
class PaintRecordingDialog : public FramelessDialog
{
public:
    PaintRecordingDialog() : FramelessDialog(":/imgs/dialog/form_bg_01_icon.png", FramelessDialog::Drag::TitleBand) { }
    QRegion painted;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // Regions add up over several paint events, as one update may arrive in pieces. The test
        // empties the member when it wants to start counting.
        painted += event->region();
        FramelessDialog::paintEvent(event);
    }
};

// The pixels of two pictures of the same size that differ.
QRect differingPixels(const QImage &a, const QImage &b)
{
    // The result is one bounding box, which also takes in equal pixels between the differing ones:
    // differences at (3, 4) and (7, 5) give a box at (3, 4), 5 wide and 2 high. Equal pictures
    // give an empty one. Both must have the same size, as the loops run over the first and read
    // the second at the same places.
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The spinner's smoothed edge reaches past its rectangle: the repaint after a request takes all of it away, or
// a broken ring stays beside the close button.
TEST(FramelessDialog, TheSpinnerLeavesNothingBehind)
{
    PaintRecordingDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage idle = dialog.grab().toImage();
    dialog.setBusy(true);
    const QImage busy = dialog.grab().toImage();
    const QRect spinner = differingPixels(idle, busy);
    // Two equal pictures would leave an empty box, and the final check would then hold without
    // proving anything.
    ASSERT_FALSE(spinner.isEmpty());
    dialog.setBusy(false);
    // The grabs above painted the dialog too, so their regions are dropped here. The repaint asked
    // for by setBusy(false) comes later from the event loop, and the wait below runs that loop;
    // what is collected from here on belongs to that repaint.
    dialog.painted = QRegion();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.painted.isEmpty(); }));
    // Takes the repainted region away from the box of the spinner; a remainder is a strip where
    // old spinner pixels would stay on the screen.
    EXPECT_EQ(QRegion(spinner).subtracted(dialog.painted), QRegion());
}

TEST(GeneralProgressDlg, LabelFollowsTheBar)
{
    GeneralProgressDlg dialog(nullptr, "固件升级");
    EXPECT_EQ(dialog.progressLabel()->text(), "0%");
    dialog.setValue(37);
    EXPECT_EQ(dialog.progressLabel()->text(), "37%");
    EXPECT_EQ(dialog.size(), QSize(501, 282));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.closeProgressBar();
    EXPECT_EQ(accepted.count(), 1);
}

TEST(ImagesPreviewDialog, ArrowsFollowThePosition)
{
    const QList<QByteArray> none;
    ImagesPreviewDialog empty(none);
    // An empty list has to leave a usable dialog: both arrows off and a scene without items, with
    // no first picture looked up.
    EXPECT_FALSE(empty.previousButton()->isEnabled());
    EXPECT_FALSE(empty.nextButton()->isEnabled());
    EXPECT_TRUE(empty.view()->scene()->items().isEmpty());

    const QList<QByteArray> one = {pngOf({40, 30})};
    ImagesPreviewDialog single(one);
    EXPECT_FALSE(single.previousButton()->isEnabled());
    EXPECT_FALSE(single.nextButton()->isEnabled());

    // Three different sizes let the pixmap size below tell which picture is on show. Two clicks
    // lead from index 0 to 2, the last, where the next arrow goes off and the previous one stays
    // on.
    const QList<QByteArray> three = {pngOf({40, 30}), pngOf({60, 20}), pngOf({10, 10})};
    ImagesPreviewDialog dialog(three);
    EXPECT_EQ(dialog.size(), QSize(501, 432));
    EXPECT_EQ(dialog.previousButton()->pos(), QPoint(10, 197));
    EXPECT_EQ(dialog.nextButton()->pos(), QPoint(459, 197));
    dialog.nextButton()->click();
    dialog.nextButton()->click();
    EXPECT_EQ(dialog.index(), 2);
    EXPECT_FALSE(dialog.nextButton()->isEnabled());
    EXPECT_TRUE(dialog.previousButton()->isEnabled());
    auto *item = static_cast<QGraphicsPixmapItem *>(dialog.view()->scene()->items().first());
    EXPECT_EQ(item->pixmap().size(), QSize(10, 10));
    // The picture is centred on the scene's origin: at 10 by 10 its top left corner lies at (-5,
    // -5).
    EXPECT_EQ(item->pos(), QPointF(-5, -5));
    dialog.previousButton()->click();
    dialog.previousButton()->click();
    EXPECT_EQ(dialog.index(), 0);
    EXPECT_FALSE(dialog.previousButton()->isEnabled());
    EXPECT_TRUE(dialog.nextButton()->isEnabled());
    // One item after four steps shows that a new picture replaces the one before it and is not
    // stacked over it.
    EXPECT_EQ(dialog.view()->scene()->items().size(), 1);
}

TEST(ImgsShowGraphicsView, PansOnRealDragsAndZoomsByTheWheel)
{
    ImgsShowGraphicsView view;
    view.resize(300, 200);
    view.show();
    view.showImage(pngOf({100, 100}));
    QWidget *viewport = view.viewport();
    const QTransform start = view.transform();
    sendMouse(viewport, QEvent::MouseButtonPress, {100, 100});
    // One pixel from the press counts as a shaky click and leaves the view alone; ten pixels count
    // as a drag. Panning shows in the view's transform, so that is what is compared.
    sendMouse(viewport, QEvent::MouseMove, {101, 100}, Qt::NoButton);
    EXPECT_EQ(view.transform(), start);
    sendMouse(viewport, QEvent::MouseMove, {110, 100}, Qt::NoButton);
    EXPECT_NE(view.transform(), start);
    sendMouse(viewport, QEvent::MouseButtonRelease, {110, 100}, Qt::LeftButton, Qt::NoButton);

    // Sends one notch to the viewport, where a scroll area receives its wheel events, and returns
    // the horizontal scale after it.
    const auto wheel = [&](QPoint delta) {
        QWheelEvent event(QPointF(50, 50), QPointF(viewport->mapToGlobal(QPoint(50, 50))), QPoint(), delta,
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
        return view.transform().m11();
    };
    // Read after the pan, as the start of a chain in which each notch builds on the last: doubled,
    // halved back to the start, then halved again. The last delta has no vertical part, and it
    // zooms out like a downward one.
    const double scale = view.transform().m11();
    EXPECT_DOUBLE_EQ(wheel({0, 120}), scale * 2);
    EXPECT_DOUBLE_EQ(wheel({0, -120}), scale);
    EXPECT_DOUBLE_EQ(wheel({120, 0}), scale / 2);
}

TEST(MicroscopySettingDialog, StoresTheFolderOnlyOnOk)
{
    // Set before the dialog is built, as its constructor fills the line edit from this global.
    g_folderPath = "/captures";
    {
        MicroscopySettingDialog dialog;
        EXPECT_EQ(dialog.lineEdit()->text(), "/captures");
        dialog.lineEdit()->setText("/elsewhere");
        ModalBoxAnswerer answerer;
        // The answer has to be arranged before the click, because the chooser is modal and click()
        // does not return until it is closed. Cancelling it puts the stored folder back in the
        // line edit in place of the text typed there.
        answerer.reject();
        dialog.findChild<QPushButton *>("openFilesDiaBtn")->click();
        EXPECT_EQ(dialog.lineEdit()->text(), "/captures");
    }
    // Both ways out have to leave the global and the settings untouched. The second check relies
    // on no FolderPath being stored beforehand, which is also why the case that stores one comes
    // last.
    for (const char *close : {"cancelBtn", "closeButton"}) {
        MicroscopySettingDialog dialog;
        dialog.lineEdit()->setText("/not stored");
        dialog.findChild<QPushButton *>(close)->click();
        EXPECT_EQ(g_folderPath, "/captures") << close;
        EXPECT_FALSE(QSettings().contains("FolderPath")) << close;
    }
    MicroscopySettingDialog dialog;
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // Not the path of a real folder, which shows that the typed text is stored as it stands, in
    // the global for this run and in the settings for later ones.
    dialog.lineEdit()->setText("typed by hand");
    dialog.findChild<QPushButton *>("okBtn")->click();
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(g_folderPath, "typed by hand");
    EXPECT_EQ(QSettings().value("FolderPath").toString(), "typed by hand");
}

namespace {

// A 400 by 300 picture in a scene of the same size centred on the origin, which makes its fitted
// scale exactly 1.0. The scene owns the item once it is added, so the raw pointer is not deleted
// here. Events go straight to the item through sendEvent, so no view is needed.
struct PictureItem
{
    QGraphicsScene scene {-200, -150, 400, 300};
    ImageWidget *item = new ImageWidget(QPixmap(400, 300));

    PictureItem()
    {
        scene.addItem(item);
        item->fitToView(400, 300);
    }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        QGraphicsSceneMouseEvent event(type);
        // In the item's own coordinates, which travel with the item. The same position sent twice
        // therefore means that the cursor went on by the same distance again.
        event.setPos(at);
        event.setButton(button);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : button);
        scene.sendEvent(item, &event);
    }

    void wheel(int delta)
    {
        QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
        event.setDelta(delta);
        event.setPos(QPointF(10, 10));
        scene.sendEvent(item, &event);
    }
};

} // namespace

TEST(ImageWidget, DragStopsAtAQuarterOfThePicture)
{
    PictureItem picture;
    EXPECT_DOUBLE_EQ(picture.item->currentScale(), 1.0);
    picture.mouse(QEvent::GraphicsSceneMousePress, {0, 0});
    picture.mouse(QEvent::GraphicsSceneMouseMove, {60, 0});
    picture.mouse(QEvent::GraphicsSceneMouseMove, {60, 0});
    // Two moves of 60 from the press add up to 120, already past a quarter of the 400 wide
    // picture. The limit takes hold on the next move, which sets the item back to 99, one inside
    // 100, and ends the drag; the fourth move then changes nothing.
    EXPECT_EQ(picture.item->pos(), QPointF(120, 0));
    picture.mouse(QEvent::GraphicsSceneMouseMove, {60, 0});
    EXPECT_EQ(picture.item->pos().x(), 99);
    EXPECT_FALSE(picture.item->isDragging());
    picture.mouse(QEvent::GraphicsSceneMouseMove, {60, 0});
    EXPECT_EQ(picture.item->pos().x(), 99);
}

TEST(ImageWidget, WheelZoomsWithinItsLimitsAndRightClickResets)
{
    PictureItem picture;
    for (int i = 0; i < 40; ++i)
        picture.wheel(120);
    // Far more notches than needed, to show that the scale stops. The last step may overshoot by
    // less than one factor of 1.25 going in, and of 0.8 going out, so after zooming out it lies
    // between 0.4 and 0.5.
    EXPECT_GE(picture.item->currentScale(), ImageWidget::MaximumScale);
    EXPECT_LT(picture.item->currentScale(), ImageWidget::MaximumScale * 1.25);
    for (int i = 0; i < 60; ++i)
        picture.wheel(-120);
    EXPECT_LE(picture.item->currentScale(), 0.5);
    EXPECT_GE(picture.item->currentScale(), 0.5 * 0.8);
    // A press of the right button is enough to bring back both the fitted scale and the position;
    // no release is sent.
    picture.mouse(QEvent::GraphicsSceneMousePress, {5, 5}, Qt::RightButton);
    EXPECT_DOUBLE_EQ(picture.item->currentScale(), 1.0);
    EXPECT_EQ(picture.item->pos(), QPointF(0, 0));
}

namespace {

struct Frameless
{
    QWidget window {nullptr, Qt::FramelessWindowHint};
    MyBorderContainer *borders;

    Frameless()
    {
        window.setGeometry(100, 100, 400, 300);
        // The minimum height comes before the minimum width: 200 high and 300 wide, as the refused
        // cases below show. Both are plain numbers, so swapping them would still compile.
        borders = new MyBorderContainer(&window, 200, 300, 5);
    }

    MyBorderContainer::MyBorder *strip(int kind) const
    {
        for (auto *border : borders->borders()) {
            if (border->kind() == kind)
                return border;
        }
        return nullptr;
    }
};

} // namespace

TEST(MyBorderContainer, StripsResizeByTheirRulesAndKeepTheMinimum)
{
    const struct
    {
        int kind;
        QPoint delta;
        // Expected geometry, starting from (100, 100) at 400 by 300. A left or top strip moves the
        // origin and changes the size the other way: Left by 30 gives x 130 and width 370. The
        // minimum itself is allowed, so Right by -100 reaches 300, while Left by 101 would give
        // 299 and is refused whole, not cut to fit. Kind 0 names no strip and changes nothing.
        QRect after;
    } cases[] = {
        {MyBorderContainer::Left, {30, 0}, {130, 100, 370, 300}},
        {MyBorderContainer::Left, {101, 0}, {100, 100, 400, 300}}, // would fall below 300 wide
        {MyBorderContainer::Right, {-100, 0}, {100, 100, 300, 300}},
        {MyBorderContainer::Top, {0, -20}, {100, 80, 400, 320}},
        {MyBorderContainer::Bottom, {0, -101}, {100, 100, 400, 300}},
        {MyBorderContainer::TopLeft, {-10, -10}, {90, 90, 410, 310}},
        {MyBorderContainer::BottomRight, {10, -101}, {100, 100, 400, 300}}, // one axis refused: neither moves
        {MyBorderContainer::TopRight, {10, 10}, {100, 110, 410, 290}},
        {MyBorderContainer::BottomLeft, {10, 10}, {110, 100, 390, 310}},
        {0, {10, 10}, {100, 100, 400, 300}},
    };
    for (const auto &c : cases) {
        // A new window for each case, as the resizes would otherwise add up.
        Frameless frameless;
        frameless.borders->resizeBy(c.kind, c.delta);
        EXPECT_EQ(frameless.window.geometry(), c.after) << c.kind << " " << c.delta.x() << "," << c.delta.y();
    }
}

TEST(MyBorderContainer, CornersLieAboveTheEdgesWithTheirCursors)
{
    Frameless frameless;
    // childAt passes over hidden children, so the strips have to be shown before the stacking can
    // be asked about.
    frameless.window.show();
    auto *corner = frameless.strip(MyBorderContainer::TopLeft);
    EXPECT_EQ(corner->geometry(), QRect(0, 0, 6, 6));
    // The point (2, 2) lies in the corner strip and in the reach of the edges beside it; the
    // corner has to win, or diagonal resizing could not be started there.
    EXPECT_EQ(frameless.window.childAt(2, 2), corner);
    EXPECT_EQ(frameless.window.childAt(399, 299), frameless.strip(MyBorderContainer::BottomRight));
    EXPECT_EQ(frameless.window.childAt(200, 2), frameless.strip(MyBorderContainer::Top));
    EXPECT_EQ(corner->cursor().shape(), Qt::SizeFDiagCursor);
    EXPECT_EQ(frameless.strip(MyBorderContainer::TopRight)->cursor().shape(), Qt::SizeBDiagCursor);
    EXPECT_EQ(frameless.strip(MyBorderContainer::Left)->cursor().shape(), Qt::SizeHorCursor);
}

TEST(MyBorderContainer, LeftPressResizesUntilAnyRelease)
{
    Frameless frameless;
    frameless.window.show();
    auto *right = frameless.strip(MyBorderContainer::Right);
    // The local position stays at (2, 100) throughout and the global one changes, so it is the
    // movement on the screen that sets the size.
    const QPoint start = right->mapToGlobal(QPoint(2, 100));
    sendMouse(right, QEvent::MouseButtonPress, {2, 100}, Qt::RightButton, Qt::RightButton, start);
    sendMouse(right, QEvent::MouseMove, {2, 100}, Qt::NoButton, Qt::RightButton, start + QPoint(50, 0));
    EXPECT_EQ(frameless.window.width(), 400);

    sendMouse(right, QEvent::MouseButtonPress, {2, 100}, Qt::LeftButton, Qt::LeftButton, start);
    sendMouse(right, QEvent::MouseMove, {2, 100}, Qt::NoButton, Qt::LeftButton, start + QPoint(50, 0));
    sendMouse(right, QEvent::MouseMove, {2, 100}, Qt::NoButton, Qt::LeftButton, start + QPoint(-250, 0));
    EXPECT_EQ(frameless.window.width(), 450); // the second step would leave it 200 wide
    // Back the other way it widens at once, although the cursor is no longer at the edge.
    sendMouse(right, QEvent::MouseMove, {2, 100}, Qt::NoButton, Qt::LeftButton, start + QPoint(-240, 0));
    // Each step is measured from the last cursor position, even if that step was refused: from
    // -250 to -240 is +10, and 450 becomes 460. Measured from the press, the window would stay
    // stuck until the cursor had come all the way back.
    EXPECT_EQ(frameless.window.width(), 460);
    // Releasing the middle button ends the resize although the left one began it, so the move
    // after it has no effect.
    sendMouse(right, QEvent::MouseButtonRelease, {2, 100}, Qt::MiddleButton, Qt::NoButton, start);
    sendMouse(right, QEvent::MouseMove, {2, 100}, Qt::NoButton, Qt::NoButton, start + QPoint(100, 0));
    EXPECT_EQ(frameless.window.width(), 460);
}

TEST(CheckBox, DragOnTheBoxNeverMovesTheDialog)
{
    FramelessDialog dialog(":/imgs/dialog/form_bg_01_icon.png", FramelessDialog::Drag::WholeWindow);
    auto *box = new CheckBox(&dialog);
    box->setGeometry(20, 100, 100, 20);
    dialog.move(60, 60);
    dialog.show();
    // The release falls at x 205, outside the 100 wide box, so it does not toggle. The whole
    // window is a drag area here, so the box has to keep the press from reaching the dialog.
    drag(box, {5, 5}, {200, 0});
    EXPECT_EQ(dialog.pos(), QPoint(60, 60));
    EXPECT_FALSE(box->isChecked());
    // A drag by nothing is a press, two moves on the spot and a release inside the box, which
    // counts as a click.
    drag(box, {5, 5}, {0, 0});
    EXPECT_TRUE(box->isChecked());
}

TEST(FileDialogs, OpenWideEnoughForTheirPathAndColumnsAndOnTheScreen)
{
    // Bounded by a small screen, never larger than most of it.
    EXPECT_EQ(fileDialogOpeningSize(QRect(0, 0, 1920, 1040)), QSize(960, 600));
    // Nine tenths of each side. On the larger screen that bound is 1728 by 936, so 960 by 600 fits
    // under it unchanged.
    EXPECT_EQ(fileDialogOpeningSize(QRect(0, 0, 1000, 600)), QSize(900, 540));

    openFileDialogsWide();
    openFileDialogsWide(); // once is enough; a second call changes nothing
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget parent;
    // Put in the bottom right corner and smaller than the dialog, so that a dialog centred on it
    // would run off the screen.
    parent.setGeometry(available.right() - 300, available.bottom() - 200, 300, 200);
    parent.show();
    QFileDialog dialog(&parent, QStringLiteral("Open"), QDir::tempPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_GE(dialog.width(), fileDialogOpeningSize(available).width());
    EXPECT_GE(dialog.height(), fileDialogOpeningSize(available).height());
    EXPECT_TRUE(available.contains(dialog.geometry())) << "kept on the screen beside a parent in its corner";
    EXPECT_GT(dialog.geometry().right(), parent.geometry().left()) << "over its parent's side of the screen";
    EXPECT_GT(dialog.geometry().bottom(), parent.geometry().top());
    // A size the user gave it stays when it is shown again.
    dialog.hide();
    // The opening size may be applied on the first show only; applied again here it would undo the
    // user's own size.
    dialog.resize(1200, 700);
    dialog.show();
    EXPECT_EQ(dialog.size(), QSize(1200, 700));
}

TEST(FileDialogs, TheSideBarShowsItsPlacesWhole)
{
    openFileDialogsWide();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QStringLiteral("维修资料 board photos"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFileDialog dialog(nullptr, QStringLiteral("Open"), root.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Qt makes the side bar as wide as its first place; the long name comes after it.
    dialog.setSidebarUrls({QUrl::fromLocalFile(QDir::rootPath()), QUrl::fromLocalFile(folder)});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto *places = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
    ASSERT_TRUE(places);
    ASSERT_EQ(places->model()->rowCount(), 2);
    // Polled, as the bar may get its width only after the dialog has been shown and events have
    // run. The column's size hint is the room its contents ask for, so the viewport has to be at
    // least that wide.
    EXPECT_TRUE(QTest::qWaitFor([&] { return places->viewport()->width() >= places->sizeHintForColumn(0); }))
        << places->viewport()->width() << " for " << places->sizeHintForColumn(0);
    EXPECT_LE(places->width(), dialog.width() / 3) << "the files keep most of the dialog";
}
