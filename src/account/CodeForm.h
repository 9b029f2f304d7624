#pragma once

#include <QString>

class CodeCountdown;
class PushButton;
class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The form of the sign-up and of the password reset in a rounded dialog body: a title over a grid of labelled
// fields ("bodyWidget" with "gridLayout"), the dialog's one button centred below it.
class CodeForm
{
public:
    // spacing: between the form and the button; rowSpacing: between the rows of the grid.
    CodeForm(QWidget *body, const QString &title, int spacing, int rowSpacing);

    QWidget *form() const { return m_form; }
    QLabel *title() const { return m_title; }

    // A row's name label, at least 55 x 24.
    QLabel *addLabel(int row, const char *name, const QString &text);
    // A field over the last two columns, at least 226 x 24.
    QLineEdit *addField(int row, const char *name, const QString &placeholder);

    // The verification-code row: its label, the code field and the button that asks for a code.
    struct CodeRow
    {
        QLabel *label;
        QLineEdit *field;
        CodeCountdown *countdown;
    };
    CodeRow addCodeRow(int row, const QString &caption);

    // A new password and its confirmation, in two rows from the given one; neither shows what was typed.
    struct PasswordRows
    {
        QLabel *label;
        QLineEdit *password;
        QLabel *confirmationLabel;
        QLineEdit *confirmation;
    };
    PasswordRows addPasswordRows(
        int row, const QString &caption, const QString &placeholder, const QString &confirmationCaption);

    // The dialog's button below the form: the default button, taking no focus.
    void addButton(QPushButton *button);

private:
    QLineEdit *addPasswordField(int row, const char *name, const QString &placeholder);

    QWidget *m_body;
    QVBoxLayout *m_outer;
    QWidget *m_form;
    QGridLayout *m_grid;
    QLabel *m_title;
};

// The "返回" link at the top left of a rounded dialog body.
PushButton *addBackLink(QWidget *body);

// A dialog whose form needs more room than its design width takes the form's width and keeps its height.
void widenToSizeHint(QDialog *dialog);
