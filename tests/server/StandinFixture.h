#pragma once

#include "Standin.h"
#include "support/DebugOutput.h"

#include <QMutex>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class QUdpSocket;
class UdpSender;

// The log viewer's side of the log stream while it lives: every datagram of the test lands here.
// Like the real viewer, which is a program of its own, it reads on a thread of its own: a test that
// blocks its thread (waiting for the thread pool, a blocking request) while the program logs would
// otherwise leave the lines in the socket until its buffer is full, and the system drops the rest.
class LogLines
{
public:
    LogLines();
    ~LogLines();

    QStringList lines();

private:
    void read();

    QThread m_thread;
    QObject m_reader; // lives in m_thread
    QUdpSocket *m_viewer = nullptr;
    std::unique_ptr<UdpSender> m_sender;
    QMutex m_mutex;
    QStringList m_lines;
};

// The stand-in services on loopback, trusted by the program through its deployment settings, and
// the program's log and debug output captured.
class StandinFixture : public ::testing::Test
{
protected:
    // The sample account's password: every character that a form, a query or a log line could misread.
    static const QString SamplePassword;

    void SetUp() override;
    void TearDown() override;

    void startServer(Standin::Config config = {});
    // The deployment settings of this run, followed by further lines; trusted says whether the
    // stand-in's authority is among them.
    void writeDeployment(const QByteArray &further = {}, bool trusted = true);
    void writeContent(const QString &name, const QByteArray &bytes);

    // Logs in with the stand-in's sample account.
    bool logIn();
    // Texts that must appear in no log line and no debug line. Every test ends with this check for
    // the sample password and for the password, session and token of the last login.
    void expectNoSecretIn(const QStringList &secrets);
    // Runs act once from the event loop as soon as the stand-in holds a reply: what a user does while the program
    // waits for an answer.
    void whenHeld(std::function<void()> act);

    QTemporaryDir content;
    std::unique_ptr<Standin::Server> server;
    std::unique_ptr<LogLines> log;
    std::unique_ptr<DebugOutput> debug;

private:
    std::vector<std::unique_ptr<QTimer>> m_heldWatches;
};
