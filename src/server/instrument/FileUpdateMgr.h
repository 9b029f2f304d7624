#pragma once

#include "server/instrument/HttpClient.h"
#include "widgets/Singleton.h"

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>

// One downloadable instrument file as the service offers it.
struct ConfigFileRecord
{
    QString name; // the file's name as this manager forms it
    QString version;
    QString url;
    QString descCn;
    QString descEn;
    QString descRu;
    // SHA-256 of the version and its stamp time: what the user configuration records for a download,
    // so that a new stamp time makes a file due even when its version text stayed.
    QString stamp;
};

// Decides which instrument files must be downloaded: configuration packages, firmware of the
// models and voice files. It keeps what the service said and compares it with what the user
// configuration records of the last downloads. Used by the HTTP workers and the GUI thread.
class FileUpdateMgr : public Singleton<FileUpdateMgr>
{
public:
    // Asks the service for the named configuration files and refreshes the tables; deviceName
    // narrows the model to one connected instrument (empty: any).
    void checkUpdates(
        const QStringList &names, QList<std::shared_ptr<const ConfigFileInfo>> &out, const QString &deviceName);
    // Whether the file is due; when it is, url holds its address (empty for a file never offered).
    bool needUpdate(const QString &name, QString &url, const QString &localPath);
    // Records the downloaded file's stamp in the user configuration and saves it.
    void markUpdated(const QString &name);
    std::shared_ptr<const ConfigFileInfo> getFileInfo(const QString &name) const;
    void setFileInfo(const QString &name, std::shared_ptr<const ConfigFileInfo> info);

private:
    friend class Singleton<FileUpdateMgr>;
    FileUpdateMgr() = default;
    bool dueLocked(const ConfigFileRecord &record, QString &url, const QString &localPath) const;

    mutable QMutex m_lock;
    QHash<QString, ConfigFileRecord> m_records;
    QMap<QString, std::shared_ptr<const ConfigFileInfo>> m_infos;
};
