#include "widgets/buttons/ToolButton.h"

#include "core/Edition.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

ToolButton::ToolButton(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_mainButton(new QPushButton(this))
    , m_menuButton(new QPushButton(this))
    , m_menu(new QMenu(this))
{ }

void ToolButton::init(const QString &iconPath)
{
    setStyleSheet(QStringLiteral("ToolButton:hover { border-radius: 3px; }"));
    const QString hover = themed("#3e3d45", "#eeeeee");

    updateToolTip(false);
    m_mainButton->setCheckable(true);
    m_mainButton->setStyleSheet(
        QStringLiteral("QPushButton { padding: 0px; background-color: transparent; border: none; image: url(%1); "
                       "border-top-left-radius: 3px; border-bottom-left-radius: 3px; }QPushButton:hover { "
                       "background-color: %2; }QPushButton:checked { background-color: %3; }")
            .arg(iconPath, hover, themed("#514f59", "#aaaaaa")));
    m_mainButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    m_menuButton->setMinimumWidth(12);
    m_menuButton->setMaximumWidth(12);
    m_menuButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_menuButton->setStyleSheet(
        QStringLiteral("QPushButton { padding: 0px; background-color: transparent; border: none; image: "
                       "url(%1); border-top-right-radius: 3px; border-bottom-right-radius: 3px; }QPushButton:hover "
                       "{ background-color: %2; }")
            .arg(themedPicture(QStringLiteral(":/imgs/fun_area_page/toolbtn_menubtn_icon%1.png")), hover));

    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_mainButton);
    m_layout->addWidget(m_menuButton);

    auto *option = new QAction(tr("发送一键开机指令"), m_menu);
    option->setCheckable(true);
    option->setChecked(m_oneClickPowerOn);
    connect(option, &QAction::triggered, this, [this](bool checked) {
        m_oneClickPowerOn = checked;
        m_mainButton->update();
    });
    m_menu->setStyle(QApplication::style());
    m_menu->setStyleSheet(QStringLiteral(
        "QMenu {border: 1px solid rgb(0, 255, 255);background-color: rgb(34, 40, 49);}QMenu::item {color: "
        "white;background-color: transparent;padding: 4px 4px 4px 20px;}QMenu::item:selected {color: rgb(0, 255, "
        "255);}QMenu::indicator {width: 16px;height: 16px;subcontrol-position: left center;left: "
        "5px;}QMenu::indicator:unchecked {image: url(:/imgs/dialog/checkbox_icon.png);}QMenu::indicator:checked "
        "{image: url(:/imgs/dialog/checkbox_checked_icon.png);}"));

    connect(m_mainButton, &QPushButton::clicked, this, [this](bool checked) {
        updateToolTip(checked);
        emit startOrStopDetect(checked, m_oneClickPowerOn);
    });
    if (CKolFunction::getEdition() == CKolFunction::PhoneEdition) {
        m_menu->addAction(option);
        connect(m_menuButton, &QPushButton::clicked, this, &ToolButton::showMenu);
    }
}

void ToolButton::click()
{
    m_mainButton->click();
}

bool ToolButton::isChecked() const
{
    return m_mainButton->isChecked();
}

void ToolButton::setChecked(bool checked)
{
    const QSignalBlocker blocker(m_mainButton);
    m_mainButton->setChecked(checked);
    updateToolTip(checked);
}

void ToolButton::updateToolTip(bool checked)
{
    m_mainButton->setToolTip(checked ? tr("停止检测") : tr("开始检测"));
}

void ToolButton::showMenu()
{
    m_menu->exec(mapToGlobal(rect().bottomLeft()));
}
