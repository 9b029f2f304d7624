#pragma once

#include "core/config/DeviceConfig.h"
#include "server/instrument/HttpCurl.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

// One available version of a configuration file.
struct ConfigFileVersion
{
    QString fileName; // the downloadable file's own name
    QString version;
    QString url;
    QString descCn;
    QString descEn;
    QString descRu;
    // The version's own update time, or the file's when this is the file's current version; it
    // makes the stamp by which a download is recognised.
    QString stampTime;
    QString updateTime;
};

// One configuration file as the service describes it. Its versions are ordered by version text,
// highest first; when there are any, the file's own address, version, texts and update time are
// those of the first.
struct ConfigFileInfo
{
    QString fileName;
    QString url;
    QString version;
    QString descCn;
    QString descEn;
    QString descRu;
    QString updateTime;
    QList<ConfigFileVersion> versions;
};

// The instrument configuration service on the business host: the configuration files with their
// versions, the options of the instrument models, and the downloads.
class HttpClient : public QObject
{
    Q_OBJECT

public:
    // Every file returned is appended to out and stored in the update manager.
    bool queryConfigFiles(
        const QStringList &names, QList<std::shared_ptr<const ConfigFileInfo>> &out, QString &errorMsg);
    // One record per listed model, then the Bluetooth link of the meter that the service does not list.
    bool queryDeviceOptions(QList<Device_info> &out, QString &errorMsg);

    bool download(const QString &url, const QString &fileName, const QString &path);
    bool downloadAndUnzip(const QString &url, const QString &zipName, const QString &subDir, const QString &clearDir);

    HttpCurl &curl() { return m_curl; }

private:
    HttpCurl m_curl;
};
