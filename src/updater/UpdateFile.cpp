#include "updater/UpdateFile.h"

#include "core/base/Deployment.h"
#include "platform/AppFolder.h"

#include <QDir>
#include <QFileInfo>

namespace Updater {

namespace {

const QString Frameworks = QStringLiteral("Frameworks");
const QString MainProgram = QStringLiteral("KLV Drawing.exe");
const QString ProgramSuffix = QStringLiteral(".exe");

struct Listed
{
    const char *fileName;
    const char *storagePath; // null: fetched by name from the common files
};

// The libraries come from fixed folders of the object storage; the timestamps are part of the paths.
constexpr Listed PhoneEdition[] = {
    {"Qt6Multimedia.dll", "/drawingFile/20250703143711/Qt6Multimedia.dll"},
    {"Qt6MultimediaWidgets.dll", "/drawingFile/20250703143711/Qt6MultimediaWidgets.dll"},
    {"Qt6OpenGLWidgets.dll", "/drawingFile/20250919084522/Qt6OpenGLWidgets.dll"},
    {"Qt6Xml.dll", "/drawingFile/2025051409241111/Qt6Xml.dll"},
    {"serverFile2MM4.kolvf", nullptr},
    {"lang2MM4.jar", nullptr},
    {"KLV Drawing.exe", nullptr},
};

bool isLibrary(const UpdateFile &file)
{
    return file.fileName.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive);
}

} // namespace

QList<UpdateFile> phoneEditionFiles()
{
    QList<UpdateFile> files;
    for (const Listed &entry : PhoneEdition) {
        UpdateFile file {QString::fromUtf8(entry.fileName), {}, {}};
        if (entry.storagePath)
            file.url
                = Deployment::url(Deployment::Hosts::ObjectStorage, QString::fromUtf8(entry.storagePath)).toString();
        files.append(file);
    }
    return files;
}

QList<UpdateFile> downloadList(const QString &programFolder)
{
    QList<UpdateFile> files;
    for (const UpdateFile &file : phoneEditionFiles()) {
#ifdef Q_OS_WIN
        const bool skipped = isLibrary(file) && QFileInfo::exists(targetPath(file, programFolder));
#else
        // Qt's libraries are the system's here.
        const bool skipped = isLibrary(file);
        Q_UNUSED(programFolder)
#endif
        if (!skipped)
            files.append(file);
    }
    return files;
}

QUrl downloadUrl(const UpdateFile &file)
{
    // The name goes in unchanged; the tolerant parse encodes what needs it, such as the space.
    if (isProgram(file))
        return Deployment::url(Deployment::Hosts::UpdatesCdn,
            QStringLiteral("/api/v1/drawing_updates_cdn_controller/download?filename=") + file.fileName
                + QStringLiteral("&v=O4262175990096"));
    if (!file.url.isEmpty())
        return QUrl(file.url);
    return Deployment::url(
        Deployment::Hosts::Accounts, QStringLiteral("/api/v1/universal/file/common/") + file.fileName);
}

bool isProgram(const UpdateFile &file)
{
    return file.fileName.endsWith(ProgramSuffix, Qt::CaseInsensitive);
}

QString installedName(const QString &fileName)
{
    if (!fileName.endsWith(ProgramSuffix, Qt::CaseInsensitive))
        return fileName;
    return Platform::programFileName(fileName.chopped(ProgramSuffix.size()));
}

bool isMainProgram(const UpdateFile &file)
{
    return file.fileName == MainProgram || file.fileName == MainProgram.chopped(ProgramSuffix.size());
}

QString mainProgramFileName()
{
    return installedName(MainProgram);
}

QString relativePath(const UpdateFile &file)
{
    const QString name = installedName(file.fileName);
    if (file.folder.isEmpty())
        return name;
    if (file.folder == Frameworks)
        return QDir::cleanPath(QStringLiteral("../") + Frameworks + QLatin1Char('/') + name);
    return file.folder + QLatin1Char('/') + name;
}

QString targetPath(const UpdateFile &file, const QString &programFolder)
{
    const QString path = programFolder + QLatin1Char('/') + relativePath(file);
    return file.folder == Frameworks ? QDir::cleanPath(path) : path;
}

} // namespace Updater
