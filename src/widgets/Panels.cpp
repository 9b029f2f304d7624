#include "widgets/Panels.h"

#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "widgets/Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace {

// One band of the panels' inner glow, its gradient running from the outer edge (stop 0) inwards.
void paintGlowBand(QPainter &painter, const QRect &band, QPointF outer, QPointF inner)
{
    QLinearGradient gradient(outer, inner);
    gradient.setColorAt(0, QColor(26, 56, 100));
    gradient.setColorAt(0.25, QColor(29, 50, 79));
    gradient.setColorAt(0.5, QColor(32, 43, 61));
    gradient.setColorAt(0.75, QColor(34, 39, 50));
    gradient.setColorAt(1, QColor(35, 37, 44));
    painter.setBrush(gradient);
    painter.drawRect(band);
}

// The glow on the four sides of the area, 17 pixels deep. The top band's gradient starts topGlow pixels
// below the area's top edge: the catalogue pane's starts on the row below its frame line.
void paintInnerGlow(QPainter &painter, const QRect &area, int topGlow = 0)
{
    const int l = area.left(), t = area.top(), w = area.width(), h = area.height();
    const int r = l + w, b = t + h;
    painter.setCompositionMode(QPainter::CompositionMode_Lighten);
    painter.setPen(Qt::NoPen);
    paintGlowBand(painter, QRect(l, t, 17, h), QPointF(l, 0), QPointF(l + 16, 0));
    paintGlowBand(painter, QRect(l, t, w, 17), QPointF(0, t + topGlow), QPointF(0, t + topGlow + 16));
    paintGlowBand(painter, QRect(r - 17, t, 17, h), QPointF(r - 1, 0), QPointF(r - 17, 0));
    paintGlowBand(painter, QRect(l, b - 17, w, 17), QPointF(0, b - 1), QPointF(0, b - 17));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace

CustomProgressBar::CustomProgressBar(QWidget *parent) : QProgressBar(parent), m_font(font())
{ }

double CustomProgressBar::fraction() const
{
    // The file-update dialog passes a reply's total, which may be 0: an empty range shows nothing done.
    if (maximum() <= minimum())
        return 0;
    return std::clamp(double(value() - minimum()) / double(maximum() - minimum()), 0.0, 1.0);
}

int CustomProgressBar::filledWidth() const
{
    return int(fraction() * width());
}

int CustomProgressBar::percent() const
{
    return int(fraction() * 100);
}

void CustomProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    painter.drawRoundedRect(rect(), m_radius, m_radius);
    const int filled = filledWidth();
    if (filled > 0) {
        const double radius = std::min(double(m_radius), filled / 2.0);
        painter.setBrush(m_chunk);
        painter.drawRoundedRect(QRect(0, 0, filled, height()), radius, radius);
    }
    painter.setPen(m_textColor);
    painter.setFont(m_font);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("%1%").arg(percent()));
}

BodyRightWidget::BodyRightWidget(QWidget *parent) : QWidget(parent)
{ }

void BodyRightWidget::initStyleSheet()
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("BodyRightWidget#bodyRightWidget{border:1px solid %2;border-top:none;"
                                 "background-color:%1;}")
                      .arg(panelGround().name(), accentInk()));
}

void BodyRightWidget::paintEvent(QPaintEvent *)
{
    if (!g_darkTheme)
        return;
    QPainter painter(this);
    paintInnerGlow(painter, rect());
}

ContentsWidget::ContentsWidget(QWidget *parent) : QWidget(parent)
{ }

void ContentsWidget::paintEvent(QPaintEvent *)
{
    const int w = width(), h = height();
    QPainter painter(this);
    painter.fillRect(QRect(2, 1, w - 4, h - 2), g_darkTheme ? QColor(35, 37, 44) : QColor(244, 251, 255));
    if (g_darkTheme)
        paintInnerGlow(painter, QRect(2, 1, w - 4, h - 2), 1);

    painter.setPen(QPen(g_darkTheme ? QColor(82, 206, 255) : QColor(13, 100, 227), 2));
    const int a = int(h * 0.2), b = int(h * 0.4), c = int(h * 0.43);
    painter.drawLine(2, a, 2, a + b);
    painter.drawLine(w - 2, c, w - 2, c + b);

    const struct
    {
        const char *picture;
        QPoint at;
    } corners[] = {
        {":/imgs/contents_widget/left_top_border_icon%1.png", {0, 0}},
        {":/imgs/contents_widget/right_bottom_border_icon%1.png", {w - 53, h - 39}},
        {":/imgs/contents_widget/arror_border_icon%1.png", {-2, h - 112}},
        {":/imgs/contents_widget/dottedline_border_icon%1.png", {20, h - 5}},
    };
    const qreal ratio = devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto &corner : corners) {
        QPixmap pixmap(themedPicture(QString::fromLatin1(corner.picture)));
        if (pixmap.isNull())
            continue;
        pixmap
            = pixmap.scaled((QSizeF(pixmap.size()) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(ratio);
        painter.drawPixmap(corner.at, pixmap);
    }
}

NavigationButton::NavigationButton(QWidget *parent) : QPushButton(parent)
{ }

void NavigationButton::paintEvent(QPaintEvent *event)
{
    const int language = CKolFunction::loginInfo.language;
    if (language == 1 || language == 2) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString text = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QPointF centre = QRectF(contents).center();
    painter.save();
    painter.translate(centre);
    painter.rotate(-90);
    painter.translate(-centre);
    QColor pen = palette().color(isChecked() ? QPalette::BrightText : QPalette::ButtonText);
    if (!isEnabled())
        pen = palette().color(QPalette::Disabled, QPalette::ButtonText);
    painter.setPen(pen);
    QRectF turned(0, 0, contents.height(), contents.width());
    turned.moveCenter(centre);
    painter.drawText(turned, Qt::AlignCenter, text);
    painter.restore();
}
