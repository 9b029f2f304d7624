#include "widgets/buttons/MenuItem.h"

#include "core/LoginInfo.h"
#include "core/Preferences.h"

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

// The highlighted look of the light theme is the plain look of the dark one, but on the dark ground of a checked
// item, which takes the dark theme's highlighted look.
QString stateWord(bool highlighted, bool checked)
{
    if (g_darkTheme)
        return highlighted ? QStringLiteral("checked") : QStringLiteral("normal");
    if (highlighted && checked)
        return QStringLiteral("checked");
    return highlighted ? QStringLiteral("normal") : QStringLiteral("light");
}

} // namespace

MenuItem::MenuItem(QWidget *parent) : QPushButton(parent)
{
    const bool dark = g_darkTheme;
    setStyleSheet(
        QStringLiteral("MenuItem{text-align:bottom;color:%1;outline:none;}MenuItem:pressed{color:rgb(%3, 255, "
                       "255);background-image:url(%2);background-position:left bottom;background-repeat:"
                       "no-repeat;}MenuItem:checked{color:rgb(%3, 255, 255);background-image:url(%2);"
                       "background-position:left bottom;background-repeat:no-repeat;}")
            .arg(dark ? QStringLiteral("white") : QStringLiteral("#333333"),
                dark ? QStringLiteral(":/imgs/top_form/menu_item_checked_bg_icon.png")
                     : QStringLiteral(":/imgs/top_form/menu_item_checked_bg_icon_light.png"),
                dark ? QStringLiteral("0") : QStringLiteral("255")));
}

void MenuItem::setType(int type)
{
    m_type = type;
    m_iconLabel = new QLabel(this);
    m_iconLabel->setGeometry(7, CKolFunction::loginInfo.language == 1 ? 8 : 16, 24, 24);
    updateIcon(isChecked());
}

void MenuItem::updateIcon(bool highlighted)
{
    if (!m_iconLabel || m_type < 0 || m_type >= int(std::size(icons)))
        return;
    m_iconLabel->setPixmap(QPixmap(QString::fromLatin1(icons[m_type]).arg(stateWord(highlighted, isChecked()))));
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
