#include "core/base/HandOver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace HandOver {

namespace {

const QLatin1String Prefix("klv-handover-");

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

} // namespace

std::optional<QString> write(const QString &text)
{
    const QString base = folder();
    if (base.isEmpty())
        return std::nullopt;
    const QString path = base + u'/' + Prefix + QString::number(QRandomGenerator::system()->generate64(), 16);
    QFile file(path);
    // Made new with the user's rights alone, so that nobody else can open it even for a moment.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return std::nullopt;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.remove();
        return std::nullopt;
    }
    return path;
}

QString read(const QString &argument)
{
    // Only a hand-over file of the runtime folder is read and deleted: the argument is not to name any other.
    const QFileInfo named(argument);
    const QString base = folder();
    if (base.isEmpty() || !named.fileName().startsWith(Prefix) || !named.isFile()
        || QDir(named.absolutePath()).canonicalPath() != QDir(base).canonicalPath())
        return argument;
    QFile file(named.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return argument;
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    file.remove();
    return text;
}

} // namespace HandOver
