#pragma once

#include "Standin.h"
#include "support/DebugOutput.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <memory>

class UdpSender;

// The log viewer's side of the log stream while it lives: every datagram of the test lands here.
class LogLines
{
public:
    LogLines();
    ~LogLines();

    QStringList lines();

private:
    QUdpSocket m_viewer;
    std::unique_ptr<UdpSender> m_sender;
    QStringList m_lines;
};

// The stand-in services on loopback, trusted by the program through its deployment settings, and
// the program's log and debug output captured.
class StandinFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void startServer(Standin::Config config = {});
    // The deployment settings of this run, followed by further lines; trusted says whether the
    // stand-in's authority is among them.
    void writeDeployment(const QByteArray &further = {}, bool trusted = true);
    void writeContent(const QString &name, const QByteArray &bytes);

    // Logs in with the stand-in's sample account.
    bool logIn();
    // Texts that must appear in no log line and no debug line.
    void expectNoSecretIn(const QStringList &secrets);

    QTemporaryDir content;
    std::unique_ptr<Standin::Server> server;
    std::unique_ptr<LogLines> log;
    std::unique_ptr<DebugOutput> debug;
};

// Waits for a condition while the event loop runs.
bool eventually(const std::function<bool()> &condition, int ms = 20000);
