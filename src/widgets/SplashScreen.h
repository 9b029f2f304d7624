#pragma once

#include <QWidget>

class CustomProgressBar;
class QLabel;

// The small dark window with "正在启动程序..." and a progress bar that stays above everything while the main
// window is built; later loaders show their progress on it too. It is closed, never deleted.
class SplashScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SplashScreen(QWidget *parent = nullptr);

    void setRange(int minimum, int maximum);
    void setValue(int value);
    CustomProgressBar *progressBar() const { return m_progressBar; }

private:
    QLabel *m_label;
    CustomProgressBar *m_progressBar;
};

// The one start-up window, made by the start-up initialiser; null before that.
extern SplashScreen *g_splashScreen;
