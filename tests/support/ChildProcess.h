#pragma once

#include <QProcess>
#include <QStringList>

#include <memory>
#include <optional>

// A test's peer in another process is a copy of the test executable started in a role: a function registered
// with KLV_CHILD_ROLE that runs in place of the tests, with an application folder and home of its own, and whose
// result is the process's exit code. Roles talk to the test through their standard input and output.
namespace ChildProcess {

using Role = int (*)(const QStringList &arguments);

struct RoleRegistration
{
    RoleRegistration(const char *name, Role role);
};

// Names the folder in which a child makes its application folder and home.
inline constexpr char ParentFolderVariable[] = "KLV_TEST_PARENT_FOLDER";

// Starts the role and waits until the process runs; check state() for a failed start.
std::unique_ptr<QProcess> start(const QString &role, const QStringList &arguments = {});

// Starts this test executable with the given arguments (a gtest filter, say) and environment.
std::unique_ptr<QProcess> startSelf(
    const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// The next line of the child's standard output without its line end; nullopt when the child ends or the time
// runs out first.
std::optional<QString> readLine(QProcess &process, int timeoutMs = 30000);

// For roles: one line to the test, sent at once.
void tell(const QString &line);

// For roles: blocks until the test sends a line or closes the child's standard input.
void waitForTest();

// For the test main: runs the role that the command line names, if it names one.
std::optional<int> runRequestedRole(int argc, char **argv);

} // namespace ChildProcess

#define KLV_CHILD_ROLE(name)                                                                                           \
    static int klvChildRole_##name(const QStringList &arguments);                                                      \
    static const ChildProcess::RoleRegistration klvChildRoleRegistration_##name(#name, klvChildRole_##name);           \
    static int klvChildRole_##name([[maybe_unused]] const QStringList &arguments)
