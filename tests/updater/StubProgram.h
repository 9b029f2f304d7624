#pragma once

#include <QFile>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The stand-in main program (stub/StubProgram.cpp) and what it records of each start.
namespace StubProgram {

struct Start
{
    qint64 size = 0; // of the executable that ran
    QString folder; // its working folder
    QStringList arguments;
};

inline QByteArray bytes()
{
    QFile file(QStringLiteral(KLV_STUB_PROGRAM));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The stub followed by zeros up to size bytes: it still runs, and its size tells it from the old one.
inline QByteArray padded(qint64 size)
{
    QByteArray program = bytes();
    program.append(QByteArray(size - program.size(), '\0'));
    return program;
}

inline bool install(const QString &path, const QByteArray &program)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(program) == program.size()
        && file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

// The environment under which the stub records its starts into recordPath.
inline QProcessEnvironment recording(const QString &recordPath, bool stay = false)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KLV_STUB_RECORD"), recordPath);
    if (stay)
        environment.insert(QStringLiteral("KLV_STUB_STAY"), QStringLiteral("1"));
    else
        environment.remove(QStringLiteral("KLV_STUB_STAY"));
    return environment;
}

inline QList<Start> starts(const QString &recordPath)
{
    QFile file(recordPath);
    QList<Start> found;
    if (!file.open(QIODevice::ReadOnly))
        return found;
    for (const QByteArray &line : file.readAll().split('\n')) {
        QStringList fields = QString::fromUtf8(line).split(u'\t');
        if (fields.size() < 2)
            continue;
        Start start {fields.takeFirst().toLongLong(), fields.takeFirst(), fields};
        found.append(start);
    }
    return found;
}

} // namespace StubProgram
