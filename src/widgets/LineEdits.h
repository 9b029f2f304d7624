#pragma once

#include <QLineEdit>
#include <QProxyStyle>

class QAbstractButton;

// Return or Enter in a search field presses the field's search button, as a click would, whether the button is in
// view or has scrolled out of it. The press comes once the key has been handled; a disabled button does nothing.
void searchOnReturn(QLineEdit *field, QAbstractButton *button);

// A line edit that tells its owner when it loses the focus.
class FocusLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit FocusLineEdit(const QString &text = {}, QWidget *parent = nullptr);

signals:
    void focusOut();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

// A password field that warns, below itself, while Caps Lock is on.
class PasswordLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit PasswordLineEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// A proxy style that spreads label text over the label's width; the program's one instance is
// g_justifyLabelStyle.
class MyJustifyLabelStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit MyJustifyLabelStyle(QStyle *style = nullptr);

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
        const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

// The one instance, made by the start-up initialiser; null before that.
extern MyJustifyLabelStyle *g_justifyLabelStyle;
