#include "support/DisplayTest.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>

void DisplayTest::SetUp()
{
    if (!TestEnvironment::hasDisplay())
        GTEST_SKIP() << "no X display: DISPLAY is not set (scripts/test provides one)";
}

bool DisplayTest::showAndWait(QWidget *window, int timeoutMs)
{
    window->show();
    return QTest::qWaitForWindowExposed(window, timeoutMs);
}

bool DisplayTest::narrowToLeastWidth(QWidget *window, int timeoutMs)
{
    return QTest::qWaitFor(
        [window] {
            const int least = window->minimumSizeHint().width();
            if (window->width() != least)
                window->resize(least, window->height());
            return window->width() == least;
        },
        timeoutMs);
}

QString DisplayTest::screenshot(const QString &name, QWidget *window)
{
    const QString folder = qEnvironmentVariable("KLV_SCREENSHOT_DIR");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString testName = test ? QStringLiteral("%1.%2").arg(test->test_suite_name(), test->name()) : QString();
    const QString path = QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(testName, name).replace('/', '_'));
    const QPixmap picture = window ? window->grab() : QGuiApplication::primaryScreen()->grabWindow(0);
    return picture.save(path) ? path : QString();
}

DisplayTest::Contrast DisplayTest::contrast(QWidget *window, QWidget *widget)
{
    const QImage image = window->grab(QRect(widget->mapTo(window, QPoint()), widget->size())).toImage();
    Contrast out;
    out.ground = image.pixelColor(image.width() - 3, 2).lightness();
    for (int x = 2; x < image.width() - 2; ++x) {
        for (int y = 3; y < image.height() - 3; ++y)
            out.farthest = std::max(out.farthest, std::abs(image.pixelColor(x, y).lightness() - out.ground));
    }
    return out;
}

bool DisplayTest::xdotool(const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool DisplayTest::activate(QWidget *window)
{
    return xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window->winId())});
}

bool DisplayTest::typeText(const QString &text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--"), text});
}

bool DisplayTest::pressKeys(const QString &keys)
{
    return xdotool({QStringLiteral("key"), QStringLiteral("--"), keys});
}
