/*
 * Locks an account dialog while a server call is under way and offers the helpers that account
 * forms share for input checks, label justification and the rounded body. request() is the centre:
 * it sets the busy state, runs the caller's function on a short-lived client, lifts the state and
 * only then reports a refusal. reject(), keyPressEvent() and the close button follow that same
 * state.
 */
#include "account/AccountDialog.h"

#include "core/LoginInfo.h"
#include "server/rest/CKolServer.h"
#include "widgets/LineEdits.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/dialogs/MsgBox.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

void AccountDialog::reject()
{
    if (!isBusy())
        FramelessDialog::reject();
}

void AccountDialog::setRequestRunning(bool running)
{
    setBusy(running);
    // Closed only once the answer is in; its picture has no disabled look of its own, so it fades as the rest.
    closeButton()->setEnabled(!running);
    if (!running) {
        // Setting a null effect deletes the installed one, so the next request makes a fresh fade.
        closeButton()->setGraphicsEffect(nullptr);
    } else if (!closeButton()->graphicsEffect()) {
        auto *fade = new QGraphicsOpacityEffect(closeButton());
        fade->setOpacity(0.45);
        closeButton()->setGraphicsEffect(fade);
    }
}

bool AccountDialog::request(const Call &call, QString *message, Refusal refusal)
{
    // This early return leaves *message untouched, unlike a refusal by the server.
    if (isBusy())
        return false;
    setRequestRunning(true);
    QString text;
    bool ok = false;
    {
        // The inner block destroys the client before the controls come back and before a warning
        // box can wait for the user.
        CKolServer server;
        ok = call(server, text);
    }
    setRequestRunning(false);
    if (!ok && refusal == Refusal::Shown)
        showRefusal(text);
    if (message)
        *message = text;
    return ok;
}

void AccountDialog::showRefusal(const QString &message)
{
    // A refusal that came without a message of its own still says what happened.
    MsgBox::warning(message.isEmpty() ? tr("服务器没有接受这个请求，请稍后再试。") : message);
}

void AccountDialog::keyPressEvent(QKeyEvent *event)
{
    if (isBusy()) {
        event->ignore();
        return;
    }
    FramelessDialog::keyPressEvent(event);
}

bool passesChecks(std::initializer_list<FieldCheck> checks)
{
    for (const FieldCheck &check : checks) {
        if (check.failed) {
            MsgBox::warning(check.message);
            return false;
        }
    }
    return true;
}

void justifyLabels(std::initializer_list<QLabel *> labels)
{
    if (CKolFunction::loginInfo.language != 1)
        return;
    // One style object serves all the labels. setStyle() takes no ownership, so the application
    // object is made its parent.
    if (!g_justifyLabelStyle) {
        g_justifyLabelStyle = new MyJustifyLabelStyle;
        g_justifyLabelStyle->setParent(qApp);
    }
    for (QLabel *label : labels)
        label->setStyle(g_justifyLabelStyle);
}

QString roundedBodyStyle()
{
    return QStringLiteral(
        "QWidget#bgWidget { background-color: rgb(13, 40, 67); border-radius: 12px; }\n"
        "QPushButton { border: none; }\n"
        "QLabel { color: white; font-size: 15px; }\n"
        "QLabel#titleLabel { font-size: 21px; }\n"
        "QLineEdit { border: 1px solid white; border-radius: 2px; background-color: rgb(13, 40, 67); color: white; "
        "font-size: 15px; }\n"
        "QPushButton#getCaptchaBtn { padding: 3px 6px; font-size: 15px; border-radius: 2px; "
        "background-color: rgb(255, 255, 255); color: black; }\n"
        "QPushButton#getCaptchaBtn:disabled { background-color: rgb(170, 178, 186); }\n");
}

QWidget *addRoundedBody(QWidget *dialog, const QString &extraRules)
{
    auto *layout = new QVBoxLayout(dialog);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *body = new QWidget(dialog);
    body->setObjectName(QStringLiteral("bgWidget"));
    body->setAttribute(Qt::WA_StyledBackground);
    // Of two equally specific rules the later one wins, so extraRules can override the shared
    // ones.
    body->setStyleSheet(roundedBodyStyle() + extraRules);
    layout->addWidget(body);
    return body;
}
