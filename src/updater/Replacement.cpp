#include "updater/Replacement.h"

#include "core/base/UpdateFailure.h"

#include <QFile>
#include <QProcess>
#include <QSaveFile>

namespace Updater {

namespace {

const QString CopySuffix = QStringLiteral(".new");

// Inside double quotes cmd still expands %NAME%; a doubled sign is one sign.
QString batchQuoted(QString text)
{
    return u'"' + text.replace(u'%', QLatin1String("%%")) + u'"';
}

QString shellQuoted(QString text)
{
    return u'\'' + text.replace(u'\'', QLatin1String("'\\''")) + u'\'';
}

} // namespace

ReplacementPlan replacementPlan(
    const QList<UpdateFile> &fetched, const QString &programFolder, const QString &startArgument)
{
    ReplacementPlan plan;
    plan.programFolder = programFolder;
    plan.mainProgram = mainProgramFileName();
    for (const UpdateFile &file : fetched)
        plan.entries.append({relativePath(file), isProgram(file)});
    plan.startArgument = startArgument;
#ifdef Q_OS_WIN
    plan.scriptName = QStringLiteral("upgrade_rename.bat");
#else
    plan.scriptName = QStringLiteral("upgrade_rename.sh");
#endif
    return plan;
}

QString batchScript(const ReplacementPlan &plan)
{
    const QString folder = plan.programFolder;
    QStringList lines {
        QStringLiteral("@echo off"),
        // The lines after this one are read as UTF-8, so that a Chinese folder name reaches cd intact.
        QStringLiteral("chcp 65001 >nul"),
        QStringLiteral("cd /d %1 || exit /b 1").arg(batchQuoted(folder)),
        QStringLiteral("taskkill /f /im %1 >nul 2>&1").arg(batchQuoted(plan.mainProgram)),
        QStringLiteral("ping -n 3 127.0.0.1 >nul"),
    };
    for (const ReplacementPlan::Entry &entry : plan.entries) {
        lines << QStringLiteral("attrib -r %1 >nul 2>&1").arg(batchQuoted(entry.path));
        lines
            << QStringLiteral("move /y %1 %2 2>nul").arg(batchQuoted(entry.path + CopySuffix), batchQuoted(entry.path));
    }
    lines << QStringLiteral("start \"\" %1 ").arg(batchQuoted(folder + u'/' + plan.mainProgram)) + plan.startArgument;
    lines << QStringLiteral("del /f /q %1").arg(batchQuoted(folder + u'/' + plan.scriptName));
    return lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}

QString shellScript(const ReplacementPlan &plan)
{
    const QString folder = plan.programFolder;
    QStringList lines {
        QStringLiteral("#!/bin/sh"),
        QStringLiteral("cd %1 || exit 1").arg(shellQuoted(folder)),
        QStringLiteral("program=%1").arg(shellQuoted(folder + u'/' + plan.mainProgram)),
        // The same file as the program, compared by the shell itself: a command per process would take seconds.
        QStringLiteral("running() {"),
        QStringLiteral("    for process in /proc/[0-9]*; do"),
        QStringLiteral("        [ \"$process/exe\" -ef \"$program\" ] && echo \"${process#/proc/}\""),
        QStringLiteral("    done"),
        QStringLiteral("}"),
        // The main program is asked to end and given two seconds before it is forced.
        QStringLiteral("pids=$(running)"),
        QStringLiteral("if [ -n \"$pids\" ]; then"),
        QStringLiteral("    kill $pids 2>/dev/null"),
        QStringLiteral("    tries=0"),
        QStringLiteral("    while [ -n \"$(running)\" ] && [ \"$tries\" -lt 20 ]; do sleep 0.1; tries=$((tries + 1)); "
                       "done"),
        QStringLiteral("    pids=$(running)"),
        QStringLiteral("    [ -n \"$pids\" ] && kill -KILL $pids 2>/dev/null"),
        QStringLiteral("fi"),
    };
    for (const ReplacementPlan::Entry &entry : plan.entries) {
        const QString copy = shellQuoted(entry.path + CopySuffix);
        if (entry.program)
            lines << QStringLiteral("chmod +x %1").arg(copy);
        // A rename: the old file stays until the new one takes its name.
        lines << QStringLiteral("mv -f %1 %2").arg(copy, shellQuoted(entry.path));
    }
    lines << QStringLiteral("\"$program\" %1 </dev/null >/dev/null 2>&1 &").arg(shellQuoted(plan.startArgument));
    lines << QStringLiteral("rm -f %1").arg(shellQuoted(folder + u'/' + plan.scriptName));
    return lines.join(u'\n') + u'\n';
}

bool startReplacement(const ReplacementPlan &plan)
{
    const QString path = plan.programFolder + u'/' + plan.scriptName;
#ifdef Q_OS_WIN
    const QByteArray text = batchScript(plan).toUtf8();
#else
    const QByteArray text = shellScript(plan).toUtf8();
#endif
    QSaveFile script(path);
    if (!script.open(QIODevice::WriteOnly) || script.write(text) != text.size() || !script.commit())
        return false;
#ifdef Q_OS_WIN
    // cmd expands "%" on its own command line and drops the quotes around a path holding "(" or "&", as in
    // "Program Files (x86)": the folder goes in as the working folder, the script by its name in it.
    const bool started = QProcess::startDetached(
        QStringLiteral("cmd.exe"), {QStringLiteral("/c"), QStringLiteral(".\\") + plan.scriptName}, plan.programFolder);
#else
    const bool started = QProcess::startDetached(QStringLiteral("/bin/sh"), {path});
#endif
    if (!started)
        QFile::remove(path);
    return started;
}

bool startMainProgram(const QString &programFolder, const QString &startArgument, const QString &failure)
{
    QStringList arguments {startArgument};
    if (!failure.isEmpty())
        arguments.append(UpdateFailure::argument(failure));
    return QProcess::startDetached(programFolder + u'/' + mainProgramFileName(), arguments);
}

} // namespace Updater
