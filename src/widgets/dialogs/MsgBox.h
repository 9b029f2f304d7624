#pragma once

#include "widgets/dialogs/FramelessDialog.h"

class QLabel;
class QPushButton;

// The program's message box: a frameless 501 x 282 dialog with a title, an icon, a word-wrapped message and
// one or two buttons. The four static functions show one modally and return 1 when the user confirmed, 0
// when the box was closed in any other way.
class MsgBox : public FramelessDialog
{
    Q_OBJECT

public:
    enum Type : int { Success = 0, Information = 1, Question = 2, Warning = 3 };

    MsgBox(int type, const QString &text, QWidget *parent = nullptr);

    static int success(const QString &text);
    static int information(const QString &text);
    static int question(const QString &text);
    static int warning(const QString &text);

    int type() const { return m_type; }
    QLabel *iconLabel() const { return m_icon; }
    QLabel *messageLabel() const { return m_message; }
    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *cancelButton() const { return m_cancel; }

private slots:
    void on_btn_confirm_clicked();
    void on_btn_cancel_clicked();

private:
    static int run(int type, const QString &text);
    void buildForm();

    int m_type;
    QLabel *m_icon = nullptr;
    QLabel *m_message = nullptr;
    QPushButton *m_confirm = nullptr;
    QPushButton *m_cancel = nullptr;
};
