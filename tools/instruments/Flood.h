#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

// An instrument that sends readings far faster than its usual one a second: so many of them, at so many a
// second, as long as the line takes them. While the program has not read what came before, the flood waits
// rather than losing readings or holding up the other instruments, and then catches up.
class Flood : public QObject
{
    Q_OBJECT

public:
    struct Settings
    {
        int count = 1000;
        int perSecond = 200;
        std::function<void()> sendOne;
        std::function<bool()> lineFree; // none: always free
    };

    explicit Flood(QObject *parent = nullptr);

    void start(Settings settings);
    void stop();
    bool running() const { return m_timer.isActive(); }
    int sent() const { return m_sent; }

signals:
    void finished(int sent);

private:
    void tick();

    Settings m_settings;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_sent = 0;
};
