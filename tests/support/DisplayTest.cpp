#include "support/DisplayTest.h"

#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QComboBox>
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

QString DisplayTest::mainWindowPageRules()
{
    return QStringLiteral("QPushButton{border:none;padding:3px 6px;} QComboBox{border:1px solid #00a0e9;"
                          "border-radius:2px;background:transparent;font-size:14px;padding-left:6px;} "
                          "QComboBox QAbstractItemView{font-size:14px;} QLabel{font-size:14px;}");
}

QMap<QString, QRect> DisplayTest::controlPlaces(QWidget *window)
{
    QMap<QString, QRect> places;
    places.insert(QStringLiteral("least width"), QRect(0, 0, window->minimumSizeHint().width(), 0));
    int nameless = 0;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window)
            || (!qobject_cast<QAbstractButton *>(widget) && !qobject_cast<QComboBox *>(widget)))
            continue;
        const QString name = widget->objectName().isEmpty()
            ? QStringLiteral("%1 %2").arg(QLatin1String(widget->metaObject()->className())).arg(++nameless)
            : widget->objectName();
        places.insert(name, QRect(widget->mapTo(window, QPoint()), widget->size()));
    }
    return places;
}

QMap<QString, QRect> DisplayTest::settledPlaces(QWidget *window)
{
    QMap<QString, QRect> places = controlPlaces(window);
    // Places that go on changing are what they are at the end.
    (void)QTest::qWaitFor(
        [&] {
            QTest::qWait(30);
            const QMap<QString, QRect> now = controlPlaces(window);
            const bool settled = now == places;
            places = now;
            return settled;
        },
        5000);
    return places;
}

std::string DisplayTest::movedControls(const QMap<QString, QRect> &before, const QMap<QString, QRect> &after)
{
    const auto text = [](const QMap<QString, QRect> &places, const QString &name) {
        if (!places.contains(name))
            return QStringLiteral("hidden");
        const QRect r = places.value(name);
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList names = before.keys() + after.keys();
    names.removeDuplicates();
    QString moved;
    for (const QString &name : std::as_const(names)) {
        if (before.value(name, QRect(-1, -1, -1, -1)) != after.value(name, QRect(-1, -1, -1, -1)))
            moved += QStringLiteral("%1: %2 -> %3\n").arg(name, text(before, name), text(after, name));
    }
    return moved.toStdString();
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
