#pragma once

#include "widgets/dialogs/FramelessDialog.h"

#include <QString>

#include <functional>
#include <initializer_list>

class CKolServer;
class QLabel;
class QWidget;

// The frameless dialogs of the account life cycle. Each server call runs with the dialog busy: its controls
// and its close button are disabled, keys are ignored and the dialog cannot be closed, so that a second
// request cannot start while the first one waits.
class AccountDialog : public FramelessDialog
{
    Q_OBJECT

public:
    using FramelessDialog::FramelessDialog;

    // Refused while a request runs.
    void reject() override;

protected:
    using Call = std::function<bool(CKolServer &server, QString &message)>;
    enum class Refusal { Shown, Silent };

    // Runs the call on a server client made for it. A refusal's message is shown in a warning box unless told
    // otherwise; message receives it in every case. False without a call while another request runs.
    bool request(const Call &call, QString *message = nullptr, Refusal refusal = Refusal::Shown);
    void setRequestRunning(bool running);
    // Shows a refusal's message in a warning box.
    static void showRefusal(const QString &message);

    void keyPressEvent(QKeyEvent *event) override;
};

// One input check of a form, in the order of the fields: whether it failed and what the user is told.
struct FieldCheck
{
    bool failed;
    QString message;
};

// Shows the message of the first failed check in a warning box; true when every check passed. Forms check
// only for empty fields and a confirmation that differs; the server judges formats.
bool passesChecks(std::initializer_list<FieldCheck> checks);

// Field labels spread their text over their width in Simplified Chinese (language number 1).
void justifyLabels(std::initializer_list<QLabel *> labels);

// The rules that the dialogs with a rounded dark body ("bgWidget") share; each adds its own.
QString roundedBodyStyle();

// A dialog body of that kind filling the dialog, with the given further rules.
QWidget *addRoundedBody(QWidget *dialog, const QString &extraRules);
