/*
 * Assembles a titled grid form with a button below it inside a body widget. The constructor puts
 * the title in grid row 0; the add methods then place captions in column 0 and inputs in columns 1
 * and 2 of the row that the caller names. Qt's parent tree owns the widgets, so the CodeForm
 * object is only a builder and may go away once the dialog is filled.
 */
#include "account/CodeForm.h"

#include "account/CodeCountdown.h"
#include "widgets/buttons/PushButton.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int RowHeight = 24;

void limitHeight(QWidget *widget)
{
    widget->setMinimumHeight(RowHeight);
    widget->setMaximumHeight(RowHeight);
}

} // namespace

// Initializers run in the order of the member declarations, so m_form has to stay declared before
// m_grid and m_title, which use it.
CodeForm::CodeForm(QWidget *body, const QString &title, int spacing, int rowSpacing)
    : m_body(body)
    , m_outer(new QVBoxLayout(body))
    , m_form(new QWidget(body))
    , m_grid(new QGridLayout(m_form))
    , m_title(new QLabel(title, m_form))
{
    m_outer->setObjectName(QStringLiteral("verticalLayout_2"));
    m_outer->setSpacing(spacing);
    m_outer->setContentsMargins(9, 60, 9, 35);
    m_form->setObjectName(QStringLiteral("bodyWidget"));
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(rowSpacing);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    limitHeight(m_title);
    // The title spans all three columns, so the caller's rows start at 1.
    m_grid->addWidget(m_title, 0, 0, 1, 3);
    m_outer->addWidget(m_form, 0, Qt::AlignHCenter);
}

QLabel *CodeForm::addLabel(int row, const char *name, const QString &text)
{
    auto *label = new QLabel(text, m_form);
    label->setObjectName(QLatin1String(name));
    label->setMinimumWidth(55);
    limitHeight(label);
    m_grid->addWidget(label, row, 0);
    return label;
}

QLineEdit *CodeForm::addField(int row, const char *name, const QString &placeholder)
{
    auto *field = new QLineEdit(m_form);
    field->setObjectName(QLatin1String(name));
    field->setMinimumWidth(226);
    limitHeight(field);
    field->setPlaceholderText(placeholder);
    m_grid->addWidget(field, row, 1, 1, 2);
    return field;
}

QLineEdit *CodeForm::addPasswordField(int row, const char *name, const QString &placeholder)
{
    QLineEdit *field = addField(row, name, placeholder);
    field->setEchoMode(QLineEdit::Password);
    return field;
}

CodeForm::CodeRow CodeForm::addCodeRow(int row, const QString &caption)
{
    QLabel *label = addLabel(row, "captchaLabel", caption);
    auto *field = new QLineEdit(m_form);
    field->setObjectName(QStringLiteral("captchaLineEdit"));
    limitHeight(field);
    auto *button = new QPushButton(m_form);
    button->setObjectName(QStringLiteral("getCaptchaBtn"));
    button->setMinimumWidth(80);
    limitHeight(button);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    m_grid->addWidget(field, row, 1);
    m_grid->addWidget(button, row, 2);
    // The countdown is a child of the button and is deleted with it. It also sets the caption,
    // which is why the button is made without text.
    return {label, field, new CodeCountdown(button)};
}

CodeForm::PasswordRows CodeForm::addPasswordRows(
    int row, const QString &caption, const QString &placeholder, const QString &confirmationCaption)
{
    QLabel *label = addLabel(row, "pwdLabel", caption);
    QLineEdit *password = addPasswordField(row, "pwdLineEdit", placeholder);
    QLabel *confirmationLabel = addLabel(row + 1, "confirmPwdLabel", confirmationCaption);
    // The pair takes up two rows: called with row 3, it fills 3 and 4, and the next free row is 5.
    return {label, password, confirmationLabel, addPasswordField(row + 1, "confirmPwdLineEdit", QString())};
}

void CodeForm::addButton(QPushButton *button)
{
    button->setParent(m_body);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setDefault(true);
    m_outer->addWidget(button, 0, Qt::AlignHCenter);
}

PushButton *addBackLink(QWidget *body)
{
    auto *back = new PushButton(body);
    back->setObjectName(QStringLiteral("goBackBtn"));
    // The link lies outside the layout and ends at y 20 + 20 = 40, above the form, which starts
    // below the top margin of 60.
    back->setGeometry(20, 20, 40, 20);
    back->setType(PushButton::BackLink);
    back->setCursor(Qt::PointingHandCursor);
    back->setFocusPolicy(Qt::NoFocus);
    return back;
}

void widenToSizeHint(QDialog *dialog)
{
    // The dialog only ever grows: a hint of 520 against a width of 480 gives 520, while a hint of
    // 400 changes nothing. Call this after the form is filled, or the hint misses the later rows.
    if (dialog->sizeHint().width() > dialog->width())
        dialog->resize(dialog->sizeHint().width(), dialog->height());
}
