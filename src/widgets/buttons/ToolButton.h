#pragma once

#include <QWidget>

class QHBoxLayout;
class QMenu;
class QPushButton;

// A start/stop split button: a checkable main button beside a narrow button that opens a menu with one
// option, sending the one-key power-on command (phone edition only).
class ToolButton : public QWidget
{
    Q_OBJECT

public:
    explicit ToolButton(QWidget *parent = nullptr);

    // iconPath: the start icon, theme suffix applied.
    void init(const QString &iconPath);

    void click();
    bool isChecked() const;
    // Sets the state without reporting it.
    void setChecked(bool checked);

    QPushButton *mainButton() const { return m_mainButton; }
    QPushButton *menuButton() const { return m_menuButton; }
    QMenu *menu() const { return m_menu; }

signals:
    void startOrStopDetect(bool startDetect, bool oneClickPowerOn);

public slots:
    void showMenu();

private:
    void updateToolTip(bool checked);

    QHBoxLayout *m_layout;
    QPushButton *m_mainButton;
    QPushButton *m_menuButton;
    QMenu *m_menu;
    bool m_oneClickPowerOn = false;
};
