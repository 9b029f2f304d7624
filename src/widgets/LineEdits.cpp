#include "widgets/LineEdits.h"

#include "platform/gui/CapsLock.h"

#include <QAbstractButton>
#include <QDebug>
#include <QToolTip>

MyJustifyLabelStyle *g_justifyLabelStyle = nullptr;

void searchOnReturn(QLineEdit *field, QAbstractButton *button)
{
    // Queued: a search may wait for a server in an event loop of its own, which the key press must not hold.
    QObject::connect(field, &QLineEdit::returnPressed, button, &QAbstractButton::click, Qt::QueuedConnection);
}

FocusLineEdit::FocusLineEdit(const QString &text, QWidget *parent) : QLineEdit(text, parent)
{ }

void FocusLineEdit::focusInEvent(QFocusEvent *event)
{
    qDebug() << "focus in event";
    QLineEdit::focusInEvent(event);
}

void FocusLineEdit::focusOutEvent(QFocusEvent *event)
{
    emit focusOut();
    QLineEdit::focusOutEvent(event);
}

PasswordLineEdit::PasswordLineEdit(QWidget *parent) : QLineEdit(parent)
{ }

void PasswordLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (Platform::isCapsLockOn()) {
        QToolTip::showText(mapToGlobal(rect().bottomLeft()),
            tr("大写锁定打开\n保持大写锁定可能导致密码输入错误\n按 Caps Lock 关闭"), this, rect());
    } else {
        QToolTip::hideText();
    }
    QLineEdit::keyPressEvent(event);
}

MyJustifyLabelStyle::MyJustifyLabelStyle(QStyle *style) : QProxyStyle(style)
{ }

void MyJustifyLabelStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
    bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    QProxyStyle::drawItemText(
        painter, rect, flags | Qt::AlignJustify | Qt::TextJustificationForced, palette, enabled, text, textRole);
}
