#pragma once

#include "account/AccountDialog.h"

// The data-use disclaimer of the drawing materials. Agreeing records the agreement on the server, which sets
// the account's agreement state; the dialog closes whatever the answer, and its opener reads that state.
class DisclaimerDialog : public AccountDialog
{
    Q_OBJECT

public:
    explicit DisclaimerDialog(QWidget *parent = nullptr);

    // The statement's title and text, as the installation supplies them through the translations.
    static QString statementTitle();
    static QString statementText();

private slots:
    void on_agreepButton_clicked();
};
