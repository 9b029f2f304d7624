/*
 * Gives one button class several looks, chosen by a type number, and settles how mouse events pass
 * to the parent. setType stores the type, removes the child labels of the previous look where the
 * new one needs room for its own, and hands over to a build method. Buttons of the function column
 * keep pointers to their icon and caption, which the state, hover and resize handlers restyle
 * later; the other looks leave those pointers null. The drag-tolerant type changes no look, only
 * the press, move and release handling.
 */
#include "widgets/buttons/PushButton.h"

#include "core/Edition.h"
#include "core/Preferences.h"
#include "core/TextUtils.h"
#include "widgets/FunArea.h"
#include "widgets/Theme.h"
#include "widgets/labels/RollingLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// One tile look. setType finds the row by its type, so the order of the rows does not matter.
struct Tile
{
    int type;
    const char *picture;
    const char *caption;
};

// QT_TRANSLATE_NOOP only marks the captions for translation; tr() looks them up when the tile is
// built. The context named here must stay the class name, or that lookup finds nothing.
const Tile tiles[] = {
    {PushButton::RegisterTile, ":/imgs/body_widget/register_btn_bg_icon%1.png",
        QT_TRANSLATE_NOOP("PushButton", "注册账号")},
    {PushButton::ChangeUserNameTile, ":/imgs/body_widget/modify_username_btn_bg_icon%1.png",
        QT_TRANSLATE_NOOP("PushButton", "修改用户名")},
    {PushButton::TechSupportTile, ":/imgs/body_widget/tech_support_btn_bg_icon%1.png",
        QT_TRANSLATE_NOOP("PushButton", "技术支持")},
    {PushButton::ChangePasswordTile, ":/imgs/body_widget/modify_password_btn_bg_icon%1.png",
        QT_TRANSLATE_NOOP("PushButton", "修改密码")},
    {PushButton::AuthenticityTile, ":/imgs/body_widget/anti_counterfeiting_btn_bg_icon%1.png",
        QT_TRANSLATE_NOOP("PushButton", "防伪查询")},
};

const char *const themedDark
    = "PushButton{border:1px solid #3df3f7;color: white;background: qlineargradient(x1:0, y1:0, x2:1, y2:0,stop:0 "
      "#1c4f56, stop:0.25 #1e454b, stop:0.5 #1f3f45, stop:0.75 #1f3e45, stop:1 #1e444a);border-radius:2px;font-size:"
      "14px;}PushButton:hover {color:#3df3f7;background:qlineargradient(x1:0, y1:0, x2:1, y2:0,stop:0 #16454c, "
      "stop:0.25 #183b41, stop:0.5 #19353b, stop:0.75 #19343b, stop:1 #183a40);}PushButton:pressed {padding-left: "
      "6px;padding-top: 6px;font-size:13px;}";
// %1 is the ink of border and caption, %2 the ground under the mouse; setType fills in both. The
// dark sheet has no placeholders and is used as it stands.
const char *const themedLight
    = "PushButton{border:1px solid %1;color:%1;background-color: transparent;border-radius:2px;font-size:"
      "14px;}PushButton:hover {color:white;background-color: %2;}PushButton:pressed {background-color: "
      "#0086E0;padding-left: 6px;padding-top: 6px;font-size:13px;}";

// The normal caption size. A plain caption of this size carries no style sheet of its own, see
// restyleCaption.
constexpr int CaptionPixels = 13;
// The smallest size a caption word is taken down to so that it stands whole on the column.
constexpr int LeastCaptionPixels = 9;

QString captionSheet(
    const QString &color, int pixels = CaptionPixels, const QString &selector = QStringLiteral("QLabel"))
{
    // Each arg() fills the lowest placeholder left, so the order is selector, size, colour: the
    // defaults with #454f63 give "QLabel{font-size: 13px; color:#454f63;}".
    return QStringLiteral("%1{font-size: %2px; color:%3;}").arg(selector).arg(pixels).arg(color);
}

QString plainCaptionColor()
{
    return themed("white", "#454f63");
}

// Ties the caption label to the rule from funAreaCaptionRules; both use this constant, so they
// cannot drift apart.
const QLatin1String CaptionName("funAreaCaption");

// The pieces a caption may be broken into on the column: its words, and the parts of a word after each soft hyphen,
// where a line may end too and then shows a hyphen.
QStringList captionPieces(const QString &caption)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QStringList pieces;
    for (const QString &word : caption.split(spaces, Qt::SkipEmptyParts)) {
        qsizetype start = 0;
        for (qsizetype at = word.indexOf(QChar::SoftHyphen); at >= 0; at = word.indexOf(QChar::SoftHyphen, start)) {
            // The hyphen is added because it takes up width when a line ends there. A word with
            // soft hyphens after "in" and "for" gives "in-", "for-" and the rest as the last
            // piece.
            pieces.append(word.mid(start, at - start) + u'-');
            start = at + 1;
        }
        pieces.append(word.mid(start));
    }
    return pieces;
}

// The lit cyan of a chosen function, taken lighter in its own hue until it reads on the foot of the chosen button's
// blue in the dark theme, where a second caption line stands, and darker until it reads on the light theme's pale
// column.
QColor highlightInk()
{
    const QColor cyan(QStringLiteral("#00E7FB"));
    return readableInk(cyan, g_darkTheme ? QColor(50, 105, 157) : QColor(QStringLiteral("#eef8ff")));
}

// A line picture in the given colour, its shape kept.
QPixmap inked(const QPixmap &picture, const QColor &ink)
{
    // A painter cannot work on a null pixmap, so it is handed back as it is.
    if (picture.isNull())
        return picture;
    QPixmap result = picture;
    QPainter painter(&result);
    // SourceIn takes the colour from the fill and the transparency from the picture, so clear
    // pixels stay clear and soft edges stay soft. Painting detaches the copy, and the caller's
    // picture keeps its colours.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), ink);
    return result;
}

} // namespace

// The caption's form of the ink that also colours a checked icon in the light theme, so that the
// two match.
QString PushButton::highlightCaptionColor()
{
    return highlightInk().name(QColor::HexRgb).toUpper();
}

PushButton::PushButton(QWidget *parent) : QPushButton(parent)
{ }

// Removes the children and the layout of the current look so that another can be built; a widget
// that still has a layout does not take a second one. The two label pointers must become null
// here, because the state, hover and resize code tests them before use. Style sheet, text and
// cursor are left as they were.
void PushButton::clearLook()
{
    qDeleteAll(m_lookChildren);
    m_lookChildren.clear();
    delete layout();
    m_iconLabel = nullptr;
    m_captionLabel = nullptr;
}

// Can be called again to rebuild a look, for instance with another picture or text. The path and
// the text are used by the function column's button only. A type without a look of its own is just
// stored.
void PushButton::setType(int type, const QString &iconPath, const QString &text)
{
    m_type = type;
    if (type == DragTolerant)
        return;
    for (const Tile &tile : tiles) {
        if (tile.type == type) {
            clearLook();
            buildTile(tile.picture, tile.caption);
            return;
        }
    }
    switch (type) {
    case LoginButton:
        buildLoginButton();
        break;
    case BackLink:
        clearLook();
        buildBackLink();
        break;
    case Themed:
        setStyleSheet((g_darkTheme ? QString::fromLatin1(themedDark)
                                   : QString::fromLatin1(themedLight).arg(accentInk(), captionBlue()))
            + disabledButtonRule(QStringLiteral("PushButton")));
        break;
    case FunAreaButton:
        clearLook();
        buildFunAreaButton(iconPath, text);
        break;
    case PictureLink:
        clearLook();
        buildPictureLink();
        break;
    default:
        break;
    }
}

void PushButton::buildLoginButton()
{
    // Editions other than these two get the text and the cursor but keep the style sheet they
    // have.
    const int edition = CKolFunction::getEdition();
    if (edition == CKolFunction::PhoneEdition || edition == CKolFunction::VehicleEdition) {
        const QString picture = themedPicture(edition == CKolFunction::PhoneEdition
                ? QStringLiteral(":/imgs/body_widget/login_btn_icon%1.png")
                : QStringLiteral(":/imgs/body_widget/login_car_btn_icon%1.png"));
        setStyleSheet(
            QStringLiteral("PushButton{letter-spacing:2px;background-image:url(%1);border:none;font-size:"
                           "18px;font-weight: bold;color:white;}PushButton:hover,PushButton:pressed{color:%2;}")
                .arg(picture, hoverCaption(picture).name()));
    }
    setCursor(Qt::PointingHandCursor);
    setText(tr("登录账号"));
}

void PushButton::buildTile(const char *picture, const char *caption)
{
    const QString fill = themedPicture(QString::fromLatin1(picture));
    // A border-image is stretched to the button's size, whereas a background-image would keep its
    // own.
    setStyleSheet(QStringLiteral("PushButton{ border-image: url(%1); border: none; }").arg(fill));
    auto *layout = new QHBoxLayout(this);
    // The caption is centred in what the margins leave: on a button 200 wide, the 139 pixels from
    // 60 on.
    layout->setContentsMargins(60, 0, 1, 0);
    auto *label = new RollingLabel(this);
    label->setStyleSheet(QStringLiteral("QLabel { font-size: 16px; color: white; }"));
    label->setAlignment(Qt::AlignCenter);
    label->setText(tr(caption), hoverCaption(fill));
    layout->addWidget(label);
    m_lookChildren << label;
}

void PushButton::buildBackLink()
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel(this);
    icon->setFixedSize(11, 20);
    icon->setPixmap(QPixmap(QStringLiteral(":/imgs/register_dialog/goback_icon.png")));
    auto *label = new QLabel(this);
    label->setStyleSheet(QStringLiteral("QLabel {font-size:14px;color:white;padding-top:1px;}"));
    const QString text = tr("返回");
    label->setText(text);
    layout->addWidget(icon);
    layout->addWidget(label);
    m_lookChildren << icon << label;

    // The label's 14 pixels come from its style sheet, not from the button's font, so the text is
    // measured with a font set to that size. The 18 cover the icon's 11, the spacing of 2 and 5 to
    // spare: a text 28 wide makes the link 46 wide.
    QFont measure = font();
    measure.setPixelSize(14);
    resize(QFontMetrics(measure).boundingRect(text).width() + 18, height());
}

void PushButton::buildFunAreaButton(const QString &iconPath, const QString &caption)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(30, 30);
    m_iconLabel->setPixmap(funAreaPicture(iconPath));
    layout->addWidget(m_iconLabel, 0, Qt::AlignHCenter);

    m_captionLabel = new QLabel(this);
    m_captionLabel->setObjectName(CaptionName);
    m_captionLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The new label has no style sheet yet, so the remembered size and highlight go back to the
    // plain state. A smaller size is chosen only in resizeEvent.
    m_captionPixels = CaptionPixels;
    m_captionHighlighted = false;
    m_captionLabel->setWordWrap(true);
    m_captionLabel->setAlignment(Qt::AlignCenter);
    // The wrapped text is what the label holds, and fittingCaptionPixels later reads it back from
    // there.
    m_captionLabel->setText(CKolFunction::wrapTextToWidth(m_captionLabel, caption));
    layout->addWidget(m_captionLabel, 0, Qt::AlignHCenter);
    m_lookChildren << m_iconLabel << m_captionLabel;
}

void PushButton::buildPictureLink()
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(3, 0, 3, 0);
    auto *icon = new QLabel(this);
    icon->setFixedSize(15, 14);
    icon->setPixmap(QPixmap(themedPicture(QStringLiteral(":/imgs/body_widget/fb_imgs_icon%1.png"))));
    auto *label = new QLabel(this);
    // Disabling the button disables its child labels too, which is what makes the :disabled rule
    // grey the link.
    label->setStyleSheet(QStringLiteral("QLabel{font-size:14px;color:%1;}QLabel:disabled{color:rgb(173,173,173)}")
                             .arg(g_darkTheme ? QStringLiteral("#0CDEFF") : accentInk()));
    label->setText(tr("查看图片"));
    layout->addWidget(icon);
    layout->addWidget(label);
    m_lookChildren << icon << label;
}

// Brings icon and caption in line with the checked state; it does nothing for looks without an
// icon label. In the light theme the checked icon is recoloured, in the dark theme it is shown as
// loaded.
void PushButton::updateFunAreaBtnState(int funAreaIndex)
{
    if (!m_iconLabel)
        return;
    const bool checked = isChecked();
    const QPixmap icon = funAreaPicture(funAreaIcon(funAreaIndex, checked));
    m_iconLabel->setPixmap(checked && !g_darkTheme ? inked(icon, highlightInk()) : icon);
    restyleCaption(checked);
}

// The rule for a plain caption, meant for a style sheet set outside the label. The object name in
// the selector keeps it off other labels under the same sheet.
QString PushButton::funAreaCaptionRules()
{
    return captionSheet(plainCaptionColor(), CaptionPixels, QStringLiteral("QLabel#") + CaptionName);
}

// Sets the caption's colour at its current size. The highlight is remembered so that resizeEvent
// can repeat it with another size.
void PushButton::restyleCaption(bool highlighted)
{
    m_captionHighlighted = highlighted;
    if (!m_captionLabel)
        return;
    // In the plain state the label's own sheet is emptied and the outer rule applies. A
    // highlighted caption, or a plain one shrunk to 11 pixels, needs its own sheet, which wins
    // over the outer one.
    const bool plain = !highlighted && m_captionPixels == CaptionPixels;
    const QString sheet = plain
        ? QString()
        : captionSheet(highlighted ? highlightCaptionColor() : plainCaptionColor(), m_captionPixels);
    // Setting a sheet makes Qt style the label anew, so an unchanged one is not set again.
    if (m_captionLabel->styleSheet() != sheet)
        m_captionLabel->setStyleSheet(sheet);
}

int PushButton::fittingCaptionPixels() const
{
    // The caption wraps between words and at soft hyphens; a piece wider than the button would be broken inside
    // it, so the caption is set smaller until its widest piece stands whole.
    QFont font = m_captionLabel->font();
    const QStringList words = captionPieces(m_captionLabel->text());
    int pixels = CaptionPixels;
    // Sizes 13 down to 10 are tried; 9 is the result when none of them fits, without being
    // measured. On a button 60 wide, a widest piece of 66 at size 13, 61.5 at 12 and 56 at 11
    // gives 11. An empty caption keeps 13.
    for (; pixels > LeastCaptionPixels; --pixels) {
        font.setPixelSize(pixels);
        // Measured to the fraction, as the label lays the text out: a rounded width may hide a cut pixel.
        const QFontMetricsF metrics(font);
        if (std::all_of(words.begin(), words.end(),
                [&](const QString &word) { return metrics.horizontalAdvance(word) <= width(); }))
            break;
    }
    return pixels;
}

void PushButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    if (!m_captionLabel)
        return;
    const int pixels = fittingCaptionPixels();
    if (pixels != m_captionPixels) {
        // restyleCaption reads the member, so the new size has to be stored before the call.
        m_captionPixels = pixels;
        restyleCaption(m_captionHighlighted);
    }
}

// The base class handles the press first, then its accept state is overruled. Ordinary types keep
// every press from the parent. The drag-tolerant type lets a left press through and leaves other
// buttons as the base class decided.
void PushButton::mousePressEvent(QMouseEvent *event)
{
    QPushButton::mousePressEvent(event);
    if (m_type != DragTolerant) {
        event->accept();
    } else if (event->button() == Qt::LeftButton) {
        // The parent sees the press too, so that it can start dragging (the floating tool bar).
        m_pressed = true;
        // Kept in screen coordinates: if the parent moves along with the drag, the position inside
        // the button hardly changes.
        m_pressPosition = event->globalPosition().toPoint();
        event->ignore();
    }
}

void PushButton::mouseMoveEvent(QMouseEvent *event)
{
    QPushButton::mouseMoveEvent(event);
    // An ignored move goes on to the parent, which can follow the drag with it.
    event->setAccepted(m_type != DragTolerant);
}

void PushButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_type == DragTolerant && m_pressed) {
        m_pressed = false;
        const QPoint moved = event->globalPosition().toPoint() - m_pressPosition;
        // Either axis alone is enough to make a drag, and a distance of exactly DragTolerance
        // still counts as a click.
        if (qAbs(moved.x()) > DragTolerance || qAbs(moved.y()) > DragTolerance) {
            // A drag, not a click: the button must not stay down either.
            setDown(false);
            // The base class does not see this release, so no click is emitted; the parent gets it
            // and can end its drag.
            event->ignore();
            return;
        }
    }
    QPushButton::mouseReleaseEvent(event);
}

// Hovering lights up the caption only, not the icon. leaveEvent goes back to the checked state, so
// the caption of a chosen button stays lit.
void PushButton::enterEvent(QEnterEvent *event)
{
    if (m_type == FunAreaButton)
        restyleCaption(true);
    QPushButton::enterEvent(event);
}

void PushButton::leaveEvent(QEvent *event)
{
    if (m_type == FunAreaButton)
        restyleCaption(isChecked());
    QPushButton::leaveEvent(event);
}
