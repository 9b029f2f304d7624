#pragma once

#include <QBasicTimer>
#include <QObject>

#include <functional>

class QPushButton;

// The verification-code button of the sign-up and the password reset: while a code is being asked for, and
// for 200 seconds after one was sent, it stays disabled, its caption counting the seconds down ("200s" to
// "1s"); then it reads "获取验证码" again. A refused request enables it at once.
class CodeCountdown : public QObject
{
    Q_OBJECT

public:
    static constexpr int Seconds = 200;

    explicit CodeCountdown(QPushButton *button);

    // Runs the request with the button disabled; true starts the countdown.
    void ask(const std::function<bool()> &request);
    bool isRunning() const { return m_timer.isActive(); }

    // The length of one second of the countdown, so that tests need not wait 200 seconds.
    static void setTickInterval(int milliseconds);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void show();

    QPushButton *m_button;
    QBasicTimer m_timer;
    int m_remaining = 0;
};
