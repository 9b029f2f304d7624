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

    QTemporaryDir content;
    std::unique_ptr<Standin::Server> server;
    std::unique_ptr<LogLines> log;
    std::unique_ptr<DebugOutput> debug;
};
