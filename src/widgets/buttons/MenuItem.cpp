#include "widgets/buttons/MenuItem.h"

#include "core/LoginInfo.h"
#include "core/Preferences.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <iterator>

namespace {

// By type; %1 is the state word.
const char *const icons[] = {
    ":/imgs/top_form/contents_icon_%1.png",
    ":/imgs/top_form/label_icon_%1.png",
    ":/imgs/top_form/disclaimer_icon_%1.png",
    ":/imgs/top_form/volt_icon_%1.png",
    ":/imgs/top_form/resis_icon_%1.png",
    ":/imgs/top_form/nc_icon_%1.png",
    ":/imgs/top_form/gnd_icon_%1.png",
    ":/imgs/top_form/fullview_icon_%1.png",
    ":/imgs/top_form/mirror_icon_%1.png",
    ":/imgs/top_form/zoomplus_icon_%1.png",
    ":/imgs/top_form/zoomminus_icon_%1.png",
    ":/imgs/top_form/dscreen_icon_%1.png",
    ":/imgs/top_form/paint_icon_%1.png",
    ":/imgs/top_form/flyLine_icon_%1.png",
    ":/imgs/top_form/setup_icon_%1.png",
};

// The light theme highlights in a blue of its own, dark enough for its light bar and menu, but on the dark ground of
// a checked item it takes the dark theme's highlighted look.
QString stateWord(bool highlighted, bool checked)
{
    if (g_darkTheme)
        return highlighted ? QStringLiteral("checked") : QStringLiteral("normal");
    if (highlighted && checked)
        return QStringLiteral("checked");
    return highlighted ? QStringLiteral("hover") : QStringLiteral("light");
}

} // namespace

MenuItem::MenuItem(QWidget *parent) : QPushButton(parent)
{
    const bool dark = g_darkTheme;
    setStyleSheet(
        QStringLiteral("MenuItem{text-align:bottom;color:%1;outline:none;}MenuItem:pressed{color:rgb(%3, 255, "
                       "255);background-image:url(%2);background-position:left bottom;background-repeat:"
                       "no-repeat;}MenuItem:checked{color:rgb(%3, 255, 255);background-image:url(%2);"
                       "background-position:left bottom;background-repeat:no-repeat;}"
                       "MenuItem:focus{border:1px solid %4;border-radius:3px;}")
            .arg(dark ? QStringLiteral("white") : QStringLiteral("#333333"),
                dark ? QStringLiteral(":/imgs/top_form/menu_item_checked_bg_icon.png")
                     : QStringLiteral(":/imgs/top_form/menu_item_checked_bg_icon_light.png"),
                dark ? QStringLiteral("0") : QStringLiteral("255"),
                dark ? QStringLiteral("#00e5ff") : QStringLiteral("#0b4f9c")));
    // Reached by Tab only, where its frame shows which item Return presses; a click leaves the focus where it was,
    // so that no frame stays behind on a clicked item.
    setFocusPolicy(Qt::TabFocus);
}

void MenuItem::makeIconLabel()
{
    m_iconLabel = new QLabel(this);
    m_iconLabel->setGeometry(7, CKolFunction::loginInfo.language == 1 ? 8 : 16, 24, 24);
}

void MenuItem::setType(int type)
{
    m_type = type;
    m_iconPattern = type >= 0 && type < int(std::size(icons)) ? QString::fromLatin1(icons[type]) : QString();
    makeIconLabel();
    updateIcon(isChecked());
}

void MenuItem::setIconPattern(const QString &pattern)
{
    m_iconPattern = pattern;
    if (!m_iconLabel)
        makeIconLabel();
    updateIcon(isChecked());
}

QPixmap MenuItem::iconPicture(bool highlighted) const
{
    if (m_iconPattern.isEmpty())
        return {};
    return QPixmap(m_iconPattern.arg(stateWord(highlighted, false)));
}

void MenuItem::updateIcon(bool highlighted)
{
    if (!m_iconLabel || m_iconPattern.isEmpty())
        return;
    m_iconLabel->setPixmap(QPixmap(m_iconPattern.arg(stateWord(highlighted, isChecked()))));
}

void MenuItem::mousePressEvent(QMouseEvent *event)
{
    QPushButton::mousePressEvent(event);
    event->accept();
}

void MenuItem::mouseMoveEvent(QMouseEvent *event)
{
    QPushButton::mouseMoveEvent(event);
    event->accept();
}

// Return and Enter press a focused item: in the main window Space switches the show mode of the drawing tab.
void MenuItem::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void MenuItem::enterEvent(QEnterEvent *event)
{
    updateIcon(true);
    QPushButton::enterEvent(event);
}

void MenuItem::leaveEvent(QEvent *event)
{
    updateIcon(isChecked());
    QPushButton::leaveEvent(event);
}
