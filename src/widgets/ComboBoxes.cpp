#include "widgets/ComboBoxes.h"

#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "widgets/Theme.h"

#include <QLinearGradient>
#include <QListView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

QString selectorSheet(const char *picture)
{
    return QStringLiteral(
        "QComboBox { letter-spacing: 2px; border: none; background-color: transparent; border-image: url(%1); "
        "font-size: 16px; color: white; padding: 0; }QComboBox:hover { color: %5; "
        "}QComboBox::drop-down { width: 0; border: none; }QComboBox::down-arrow { image: none; "
        "}QComboBox::down-arrow:hover { image: none; }QComboBox QAbstractItemView { font-size: 16px; border: 1px "
        "solid %2; background-color: %4; }QComboBox QAbstractItemView::item { border: none; color: %3; padding: "
        "2px; }QComboBox QAbstractItemView::item:hover { color: %2; }QComboBox QAbstractItemView::item:selected { "
        "color: %2; }")
        .arg(themedPicture(QString::fromLatin1(picture)), accentInk("#00dffd"), themed("white", "#333333"),
            themed("#222831", "#c9e0fb"), hoverCaption(themedPicture(QString::fromLatin1(picture))).name());
}

// One edge strip of the glow: full colour at the outer edge, fading towards the inside.
void paintGlowStrip(QPainter &painter, const QRect &strip, QPointF outer, QPointF inner)
{
    QLinearGradient gradient(outer, inner);
    gradient.setColorAt(0, QColor(28, 79, 86));
    gradient.setColorAt(0.25, QColor(30, 69, 75));
    gradient.setColorAt(0.5, QColor(31, 63, 69));
    gradient.setColorAt(0.75, QColor(31, 62, 69));
    gradient.setColorAt(1, QColor(30, 68, 74));
    painter.setBrush(gradient);
    painter.drawRect(strip);
}

} // namespace

GradBgComboBox::GradBgComboBox(QWidget *parent) : QComboBox(parent)
{
    setView(new QListView(this));
}

void GradBgComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option); // the current text only, never a placeholder
    if (!g_darkTheme)
        return;

    const int w = width(), h = height();
    painter.setCompositionMode(QPainter::CompositionMode_Lighten);
    painter.setPen(Qt::NoPen);
    paintGlowStrip(painter, QRect(0, 0, 17, h), QPointF(0, 0), QPointF(16, 0));
    paintGlowStrip(painter, QRect(0, 0, w, 17), QPointF(0, 0), QPointF(0, 16));
    paintGlowStrip(painter, QRect(w - 17, 0, 17, h), QPointF(w - 1, 0), QPointF(w - 17, 0));
    paintGlowStrip(painter, QRect(0, h - 17, w, 17), QPointF(0, h - 1), QPointF(0, h - 17));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

LanCombox::LanCombox(QWidget *parent) : QComboBox(parent)
{
    setStyleSheet(selectorSheet(":/imgs/body_widget/Lan_select_bg_icon%1.png"));
    setView(new QListView(this));
}

void LanCombox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    field.setLeft(65);
    field.setRight(width() - 38);
    painter.save();
    painter.setPen(option.palette.color(QPalette::Text));
    painter.drawText(field, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, option.currentText);
    painter.restore();
}

ServerSelComboBox::ServerSelComboBox(QWidget *parent) : QComboBox(parent)
{
    setStyleSheet(selectorSheet(":/imgs/body_widget/server_select_bg_icon%1.png"));
    setView(new QListView(this));
}

void ServerSelComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    QStyleOptionButton label;
    label.initFrom(this);
    label.rect = style()
                     ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
                     .adjusted(30, 0, 0, -3);
    label.icon = option.currentIcon;
    label.iconSize = option.iconSize;
    label.text = CKolFunction::loginInfo.language == 1 ? tr("服务器:") + option.currentText : option.currentText;
    painter.drawControl(QStyle::CE_PushButtonLabel, label);
}
