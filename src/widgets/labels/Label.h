#pragma once

#include <QLabel>

// A label with preset layouts: the register and log-in prompts of the account dialogs, the line that tells
// where a verification code goes, and the title of the frameless dialogs.
class Label : public QLabel
{
    Q_OBJECT

public:
    enum Type : int { RegisterPrompt = 0, LoginPrompt = 1, CodeDestination = 2, DialogTitle = 3 };

    explicit Label(QWidget *parent = nullptr);

    // Builds the preset of the type; text serves the code destination and the title. Other numbers are
    // only stored. Called once per label.
    void setType(int type, const QString &text = {});
    int type() const { return m_type; }

signals:
    void gotoLogin(); // the "登录" link of the log-in prompt
    void gotoRegister(); // the "立即注册" link of the register prompt

private:
    QWidget *addPromptText(const QString &text, const QString &styleSheet);
    void buildRegisterPrompt();
    void buildLoginPrompt();
    void buildCodeDestination(const QString &destination);
    void buildTitle(const QString &title);

    int m_type = -1;
};
