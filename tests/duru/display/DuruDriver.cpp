/*
 * Turns the tests' wishes into runs of xdotool and reads its output back. Input, window searches
 * and titles all go through run(), which tells a failed run from one with empty output. What takes
 * time on the screen is polled with waitFor(), which handles this program's own events between
 * checks. The functions keep no state of their own: windows are searched for afresh at each call,
 * and a caller waits for a window before aiming input at it.
 */
#include "DuruDriver.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

namespace DuruDriver {

namespace {

// Runs xdotool while this program goes on handling its events, so that its windows paint again at once when
// Duru's windows uncover them, as another program's would.
std::optional<QString> run(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // After ten seconds the process is killed and reaped, so a stuck xdotool costs one failed step
    // and not the whole run.
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 10000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// A copy already in the folder is used again, so a second start there finds what the first run
// left beside the program. This returns when the process runs, which may be before any window is
// up. The caller owns the process; destroying a QProcess that still runs kills it.
std::unique_ptr<QProcess> start(const QString &folder, const QStringList &arguments)
{
    QDir().mkpath(folder);
    const QString program = folder + QStringLiteral("/Duru");
    if (!QFile::exists(program))
        QFile::copy(TestEnvironment::binaryFolder() + QStringLiteral("/bin/Duru"), program);
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(program, arguments);
    process->waitForStarted();
    return process;
}

// Waits for the end too, so that the folder can be read or the program started again without the
// old process writing there.
void kill(QProcess &process)
{
    process.kill();
    process.waitForFinished();
}

bool waitForExit(QProcess &process, int timeoutMs)
{
    return waitFor([&process] { return process.state() == QProcess::NotRunning; }, timeoutMs);
}

// The search collects the windows and "%@" stands for all of them, so one run gives every geometry
// as lines of KEY=value. WINDOW=42, X=10, Y=20, WIDTH=365, HEIGHT=38 become one entry with id 42.
// If the run fails the list is empty.
QList<Window> windows()
{
    const QString output = run(
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"), QStringLiteral("Duru"),
            QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QStringLiteral("%@")})
                               .value_or(QString());
    QList<Window> found;
    Window current;
    static const QRegularExpression line(QStringLiteral("^(\\w+)=(\\S+)$"), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(output); it.hasNext();) {
        const auto match = it.next();
        const QString key = match.captured(1);
        const int value = match.captured(2).toInt();
        if (key == QLatin1String("WINDOW")) {
            // WINDOW opens a block and clears what the last one left; HEIGHT closes it and adds
            // the entry. The parsing depends on that order.
            current = {match.captured(2), {}};
        } else if (key == QLatin1String("X")) {
            // Moves the rectangle; setLeft would change its width instead.
            current.geometry.moveLeft(value);
        } else if (key == QLatin1String("Y")) {
            current.geometry.moveTop(value);
        } else if (key == QLatin1String("WIDTH")) {
            current.geometry.setWidth(value);
        } else if (key == QLatin1String("HEIGHT")) {
            current.geometry.setHeight(value);
            found.append(current);
        }
    }
    return found;
}

std::optional<Window> waitForWindow(QSize size, int timeoutMs)
{
    std::optional<Window> window;
    waitFor(
        [&] {
            for (const Window &w : windows()) {
                // If several windows have this size, the last one listed is returned.
                if (w.geometry.size() == size)
                    window = w;
            }
            return window.has_value();
        },
        timeoutMs);
    return window;
}

bool waitUntilGone(QSize size, int timeoutMs)
{
    return waitFor(
        [size] {
            const QList<Window> list = windows();
            // An empty list counts as gone.
            return std::none_of(
                list.begin(), list.end(), [size](const Window &w) { return w.geometry.size() == size; });
        },
        timeoutMs);
}

bool waitForTitle(const QString &title, int timeoutMs, bool activate)
{
    QString id;
    const bool shown = waitFor(
        [&] {
            // xdotool takes the name as a regular expression, so the title is escaped and anchored
            // to match as a whole. Only the first window found is kept.
            id = run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                         QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')})
                     .value_or(QString())
                     .section(QLatin1Char('\n'), 0, 0)
                     .trimmed();
            return !id.isEmpty();
        },
        timeoutMs);
    // The focus is asked for only once the window is there, and a failed activation makes the
    // whole call false.
    return shown && (!activate || xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id}));
}

// Empty when xdotool names no active window, so it can be polled while the focus moves.
QString activeTitle()
{
    return run({QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")}).value_or(QString()).trimmed();
}

bool xdotool(const QStringList &arguments)
{
    return run(arguments).has_value();
}

bool click(QPoint at, int button)
{
    // Move and click go in one run, so nothing of this program comes between them.
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
        QStringLiteral("click"), QString::number(button)});
}

// The path needs at least one point; a single one is a press and release in place. For (300, 200),
// (700, 450) the run is: move to the first, button down, move to the second, pause 0.05 s, button
// up. The pauses let the program see each point as a move of its own before the release.
bool drag(QList<QPoint> path, int button)
{
    QStringList arguments {QStringLiteral("mousemove"), QString::number(path.front().x()),
        QString::number(path.front().y()), QStringLiteral("mousedown"), QString::number(button)};
    for (const QPoint &p : path.mid(1))
        arguments << QStringLiteral("mousemove") << QString::number(p.x()) << QString::number(p.y())
                  << QStringLiteral("sleep") << QStringLiteral("0.05");
    arguments << QStringLiteral("mouseup") << QString::number(button);
    return xdotool(arguments);
}

bool keys(const QString &keys)
{
    // "Escape Escape" becomes two key arguments, pressed 80 ms apart. The "--" keeps a key or text
    // from being read as an option.
    return xdotool(
        QStringList {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("--")}
        + keys.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

bool type(const QString &text)
{
    return xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("--"), text});
}

QImage screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

bool hasColor(const QImage &image, const QRect &area, QColor color, int tolerance)
{
    // Clipped to the image, so an area partly outside is allowed and one wholly outside finds
    // nothing.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The tolerance is for the three channels together: at 40, (230, 10, 10) still passes
            // for (250, 0, 0), as 20 + 10 + 10 = 40.
            if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green())
                    + std::abs(c.blue() - color.blue())
                <= tolerance)
                return true;
        }
    }
    return false;
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

QPoint centreOf(QWidget &bar, QSize size, const char *objectName)
{
    // Set before show(), so that Qt lays the bar out without putting a window on the screen, where
    // windows() or a click could meet it.
    bar.setAttribute(Qt::WA_DontShowOnScreen);
    bar.setFixedSize(size);
    bar.show();
    const auto *child = bar.findChild<QWidget *>(QString::fromLatin1(objectName));
    // Relative to the bar: the caller adds the corner of the real window. A name that is not found
    // gives (0, 0).
    return child ? child->mapTo(&bar, child->rect().center()) : QPoint();
}

} // namespace DuruDriver
