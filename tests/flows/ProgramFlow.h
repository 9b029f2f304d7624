#pragma once

#include "Standin.h"
#include "support/DisplayTest.h"

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

// The main program in a private home below the test's own: its programs and sample data, a settings store
// that remembers the stand-in's sample account, and the stand-in running in the test.
class ProgramFlow : public DisplayTest
{
public:
    // The commonest colour of the area, and whether the area shows more than that bare background.
    static bool showsSomething(const QImage &screen, const QRect &area, QRgb *background = nullptr);
    // The lines of text in an area of the screen, a table's or tree's lines left out.
    static int textLines(const QImage &screen, const QRect &area);

protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the home; remember says whether the settings keep the account for the automatic log-in.
    void prepare(bool vehicle = false, bool remember = true);
    // Starts the stand-in anew on the home's sample data, its configuration adjusted, and writes its addresses
    // into the program folder's deployment settings; prepare starts it unadjusted.
    void startStandin(const std::function<void(Standin::Config &)> &adjust = {});
    // Starts the program with the arguments; it runs until the test ends or stops it.
    QProcess *start(const QStringList &arguments = {});

    // Every function button shown, the 3D harness's too: the stored choice lists them all, and the vehicle
    // edition keeps those it offers. Before the program starts.
    void showEveryFunctionButton();
    // Starts the program, waits for its window and its log-in, and opens the first sample board beside its
    // schematic, the first page.
    void startAndOpenFirstBoard();
    // Starts the simulated instruments before the program: they add their ports to its deployment settings and
    // then say so.
    void startInstruments();
    // Whether the instruments' log comes to hold the text in that time.
    bool instrumentsSay(const QByteArray &text, int timeoutMs);

    qsizetype requestCount(const QString &path) const;
    // The visible windows of a process.
    static QStringList windowsOf(qint64 pid);
    // Waits for a window of the process with that name that is not among those known; its X id, or empty.
    static QString waitForNewWindow(qint64 pid, const QStringList &known, const QString &name, int timeoutMs);
    // Whether the process shows one of the program's message boxes of that type and text: a window of its
    // carries the box's title, and its message on the screen reads as in a box made here with the text.
    static bool showsMessageBox(qint64 pid, int type, const QString &text);
    // The copies of the program that a restart started on their own, by process id.
    QList<qint64> restartedCopies() const;

    // How long a stalled reply of the stand-in waits before it goes on by itself; tests release it sooner.
    std::chrono::milliseconds stallBound {30000};
    // The stand-in serves a copy of the sample data folder, so that a test may take files from the program's own.
    bool separateContent = false;
    QString home;
    QString programs;
    bool vehicle = false;
    std::unique_ptr<Standin::Server> server;
    std::vector<std::unique_ptr<QProcess>> processes;
    QProcess *instruments = nullptr;
    QByteArray instrumentsLog;
};
