/*
 * Runs xdotool and ImageMagick's import as child processes to send input to the screen and to read
 * windows and pictures back. Every action and query goes through run, which blocks until the child
 * ends or its time is up. Above these stand polling waits that compare successive screen grabs,
 * and on the waits the sequences that search for a board and open it. The sequences rely on fixed
 * pixel places, so they work only with the window laid out as those places expect.
 */
#include "Driver.h"

#include "ProgramHome.h"

#include <QDeadlineTimer>
#include <QMap>
#include <QProcess>
#include <QThread>

namespace Driver {

namespace {

constexpr int PollMs = 100;

// Sets ok only for a normal exit with code 0. The time limit applies to the start and to the
// finish separately, so a call may take up to twice timeoutMs. A child that overruns is killed,
// and whatever it had printed is still returned, so callers look at ok before the output.
QByteArray run(const QString &program, const QStringList &arguments, int timeoutMs, bool *ok)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForStarted(timeoutMs) && process.waitForFinished(timeoutMs);
    *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!finished)
        process.kill();
    return process.readAllStandardOutput();
}

} // namespace

bool xdotool(const QStringList &arguments, int timeoutMs)
{
    bool ok = false;
    run(QStringLiteral("xdotool"), arguments, timeoutMs, &ok);
    return ok;
}

bool click(QPoint at, int count)
{
    // Move and click go in one xdotool call, so no other call of this driver can come between
    // them. With count 2, the clicks follow each other after 80 ms and make a double click.
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
        QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count), QStringLiteral("--delay"),
        QStringLiteral("80"), QStringLiteral("1")});
}

bool typeText(const QString &text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

bool pressKeys(const QString &keys)
{
    return xdotool({QStringLiteral("key"), keys});
}

bool parkPointer()
{
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("1900"), QStringLiteral("1070")});
}

QString waitForWindow(const QString &title, int timeoutMs)
{
    // The deadline is looked at only before a search, so a search begun in time may run on past
    // it, and a timeout of 0 returns empty without searching.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        bool ok = false;
        // The anchors demand the whole class name: without them "KLV Drawing" would also match a
        // window of "KLV Drawing Update".
        const QByteArray found = run(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                QStringLiteral("^%1$").arg(title)},
            5000, &ok);
        // xdotool prints one window id per line; when several match, the first is taken.
        if (ok && !found.trimmed().isEmpty())
            return QString::fromLatin1(found.trimmed().split('\n').first());
        QThread::msleep(PollMs);
    }
    return {};
}

bool windowExists(const QString &title)
{
    bool ok = false;
    const QByteArray found = run(QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
            QStringLiteral("^%1$").arg(title)},
        5000, &ok);
    return ok && !found.trimmed().isEmpty();
}

QRect windowGeometry(const QString &window)
{
    bool ok = false;
    const QByteArray shell = run(
        QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}, 5000, &ok);
    if (!ok)
        return {};
    QMap<QByteArray, int> values;
    // Each line has the form KEY=number: "WIDTH=1920" has its sign at 5 and is stored as WIDTH
    // with 1920. Lines without a sign are skipped, and a key that never came reads as 0.
    for (const QByteArray &line : shell.split('\n')) {
        const qsizetype at = line.indexOf('=');
        if (at > 0)
            values.insert(line.left(at), line.mid(at + 1).toInt());
    }
    return QRect(values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT"));
}

QString windowName(const QString &window)
{
    bool ok = false;
    const QByteArray name = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window}, 5000, &ok);
    return ok ? QString::fromUtf8(name).trimmed() : QString();
}

QImage grabScreen()
{
    bool ok = false;
    // The "png:-" makes import write the picture to its standard output, so no temporary file is
    // needed.
    const QByteArray png = run(QStringLiteral("import"),
        {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")}, 30000, &ok);
    return ok ? QImage::fromData(png, "PNG") : QImage();
}

bool saveScreen(const QString &path)
{
    const QImage screen = grabScreen();
    return !screen.isNull() && screen.save(path);
}

bool differs(const QImage &before, const QImage &after, const QRect &area)
{
    if (before.size() != after.size())
        return true;
    // Clipped to the picture, because QImage::copy would fill the part outside with blank pixels.
    const QRect inside = area.intersected(before.rect());
    return before.copy(inside) != after.copy(inside);
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // The condition is tried before the deadline is looked at, so it runs at least once even with
    // a timeout of 0. Its own running time counts against the limit but is not cut short.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(PollMs);
    }
    return true;
}

bool waitUntilStill(int timeoutMs, const QRect &area)
{
    // Still for about a second: documents render their pages in steps.
    constexpr int StillGrabs = 4;
    const auto grab = [&area] {
        const QImage screen = grabScreen();
        return area.isNull() || screen.isNull() ? screen : screen.copy(area);
    };
    QImage last = grab();
    int still = 0;
    return waitUntil(
        [&] {
            QThread::msleep(300);
            const QImage now = grab();
            // A single changed or failed grab starts the count again. Four equal grabs in a row
            // are needed, with 300 ms before each and the 100 ms of waitUntil between them, so the
            // shortest success takes about 1.5 s.
            still = !now.isNull() && now == last ? still + 1 : 0;
            last = now;
            return still >= StillGrabs;
        },
        timeoutMs);
}

bool askForFirstBoard(bool vehicle, QString *error)
{
    const auto fail = [error](const char *reason) {
        if (error)
            *error = QString::fromLatin1(reason);
        return false;
    };
    const QRect results(20, 170, 280, 120);
    // Taken before the first key, as the picture that the results are compared with.
    const QImage before = grabScreen();
    if (!click(Places::CatalogueSearch) || !typeText(ProgramHome::firstBoard(vehicle).boardCode))
        return fail("cannot type into the catalogue search");
    // The hits change with every key that the program takes; they are the code's own once they have settled.
    if (!waitUntil([&] { return differs(before, grabScreen(), results); }, 20000) || !waitUntilStill(20000, results))
        return fail("the catalogue search shows no result");
    // Row 0 is the group of board-code hits, row 1 its first hit.
    if (!click(Places::treeRow(1), 2))
        return fail("cannot double-click the search result");
    return true;
}

bool openFirstBoard(bool vehicle, const std::function<bool()> &opened, QString *error)
{
    const auto fail = [error](const char *reason) {
        if (error)
            *error = QString::fromLatin1(reason);
        return false;
    };
    if (!askForFirstBoard(vehicle, error))
        return false;
    if (!waitUntil(opened, 60000))
        return fail("the board did not open");
    // Grabbed before the click, since the schematic is recognised only by the change that it makes
    // in the function area.
    const QImage board = grabScreen();
    if (!click(Places::functionButton(0)))
        return fail("cannot click the schematic button");
    if (!waitUntil([&] { return differs(board, grabScreen(), Places::FunctionArea); }, 20000))
        return fail("the schematic did not show");
    // The board and schematic are already open here, so neither result counts: these steps only
    // take the pointer off the button and let the drawing settle for a picture.
    parkPointer();
    waitUntilStill(20000);
    return true;
}

namespace Places {

QPoint treeRow(int row)
{
    // Rows are 23 pixels high: row 1 gives y 203.
    return QPoint(140, 180 + 23 * row);
}

QPoint functionButton(int place)
{
    return QPoint(1882, 175 + 65 * place);
}

QList<QRect> tabs(const QImage &screen)
{
    // A row through the lower part of the tabs, below their cut corners; the bar's own colour shows between
    // them and after the last.
    constexpr int Row = 102;
    constexpr int From = 330;
    constexpr int MinimumWidth = 30;
    QList<QRect> found;
    if (screen.width() < 1920 || screen.height() < Row)
        return found;
    // The bar's colour is read from the screen at x 1400, where the scan ends, so no colour is
    // fixed in the code. That point must lie on the bare bar.
    const QRgb bar = screen.pixel(1400, Row);
    int start = -1;
    for (int x = From; x < 1400; ++x) {
        const bool inTab = screen.pixel(x, Row) != bar;
        if (inTab && start < 0)
            start = x;
        if (!inTab && start >= 0) {
            // Runs narrower than 30 pixels are dropped as no tab.
            if (x - start >= MinimumWidth) {
                int top = Row;
                // Climbs two pixels inside the left edge until the bar's colour shows, at most to
                // y 60. A top of 80 gives a height of 102 - 80 + 1 = 23.
                while (top > 60 && screen.pixel(start + 2, top - 1) != bar)
                    --top;
                found.append(QRect(start, top, x - start, Row - top + 1));
            }
            start = -1;
        }
    }
    return found;
}

QPoint tabCloseButton(const QRect &tab)
{
    // A 16-pixel button 10 pixels in from the right edge, 2 below the top.
    return QPoint(tab.right() - 17, tab.top() + 10);
}

} // namespace Places

} // namespace Driver
