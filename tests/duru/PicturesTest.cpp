// The marks of Duru's bars read as the bars show them: at rest, dark or coloured on the light-blue bar, and pressed or
// chosen, white on the accent's square; most of what each mark draws, not only the core of its strokes. The bars are
// see-through, so their ground is the bar's blue laid over whatever screen lies beneath: the marks read over a black
// screen and over a white one.
#include "duru/bar/FlowBar.h"
#include "duru/marks/MarkToolbar.h"
#include "duru/marks/StylePanel.h"
#include "support/Contrast.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>

namespace {

class Panel : public StylePanel
{
public:
    using StylePanel::StylePanel;

protected:
    QColor pickColor(const QColor &initial) override { return initial; }
};

// The bars as they stand over a screen of the given colour, the bar's own see-through ground under each mark.
struct Bars
{
    Bars()
    {
        host.resize(900, 240);
        new MarkToolbar(&host);
        (new Panel(&host))->move(0, 60);
        (new FlowBar(&host))->move(0, 140);
        host.ensurePolished();
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    QImage shown(const QColor &beneath)
    {
        QImage picture(host.size(), QImage::Format_RGB32);
        picture.fill(beneath);
        host.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        return picture;
    }
    // The mark of the named control, its rim (the chosen square's rounded corners) left out, against its most
    // frequent colour: the bar, or the chosen square's fill.
    MarkReading reading(const QImage &picture, const char *name)
    {
        auto *control = host.findChild<QWidget *>(QLatin1String(name));
        if (!control)
            return {};
        const QRect at(control->mapTo(&host, QPoint(1, 1)), control->size() - QSize(2, 2));
        return markReading(picture.copy(at), QRect(QPoint(), at.size()));
    }
    MarkReading logoReading(const QImage &picture)
    {
        auto *logo = host.findChild<QWidget *>(QStringLiteral("logoLabel"));
        if (!logo)
            return {};
        const QRect at(logo->mapTo(&host, QPoint(3, 3)), logo->size() - QSize(6, 6));
        const QImage tile = picture.copy(at);
        return markReading(tile, tile.rect(), [&tile](int y) { return tile.pixelColor(0, y); });
    }
    QWidget host;
};

std::string told(const MarkReading &mark)
{
    return std::to_string(mark.reading) + " of " + std::to_string(mark.drawn) + " pixels at 4.5";
}

} // namespace

TEST(DuruPictures, TheBarsMarksReadAtRestAndPressedOrChosen)
{
    const char *const buttons[] = {"rectangleBtn", "drawRoundBtn", "arrowBtn", "drawStraightLineBtn", "drawLineBtn",
        "textEditBtn", "eraserBtn", "needle", "saveBtn", "cancelBtn", "markOk", "pushButtonFill", "pushButtonBold",
        "pushButtonItalic", "screenShotToolBtn", "quickDrawToolBtn", "needleToolBtn", "needleShowOrHideToolBtn",
        "needleGroupToolBtn", "cleanCurLabelGroupToolBtn", "helpToolBtn", "quitToolBtn"};
    for (const QColor &beneath : {QColor(Qt::black), QColor(Qt::white)}) {
        const std::string over = " over " + beneath.name().toStdString();
        Bars bars;
        const QImage atRest = bars.shown(beneath);
        for (const char *name : buttons) {
            const MarkReading mark = bars.reading(atRest, name);
            EXPECT_TRUE(mark.reads()) << name << " at rest" << over << ": " << told(mark);
        }
        for (const char *name : buttons) {
            auto *button = bars.host.findChild<QAbstractButton *>(QLatin1String(name));
            ASSERT_TRUE(button) << name;
            if (button->isCheckable())
                button->setChecked(true);
            else
                button->setDown(true);
        }
        const QImage chosen = bars.shown(beneath);
        for (const char *name : buttons) {
            const MarkReading mark = bars.reading(chosen, name);
            EXPECT_TRUE(mark.reads()) << name << " pressed or chosen" << over << ": " << told(mark);
        }
        // The floating bar's logo, the white crop mark on its blue tile, at the bar's size: against the tile's colour
        // in each row (the tile is a gradient), its rounded corners left out.
        const MarkReading logo = bars.logoReading(atRest);
        EXPECT_TRUE(logo.reads()) << "the logo" << over << ": " << told(logo);
    }
}
