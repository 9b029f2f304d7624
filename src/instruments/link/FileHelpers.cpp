#include "instruments/link/FileHelpers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

void clearDirectory(const QString &path)
{
    if (path.isEmpty())
        return;
    QDirIterator files(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext())
        QFile::remove(files.next());
    // Deepest first, so that a parent is empty when its turn comes.
    QStringList folders;
    QDirIterator dirs(path, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (dirs.hasNext())
        folders.append(dirs.next());
    std::sort(folders.begin(), folders.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &folder : folders)
        QDir().rmdir(folder);
}

bool dirExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString sha256HexUpper(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toLatin1(), QCryptographicHash::Sha256).toHex().toUpper());
}
