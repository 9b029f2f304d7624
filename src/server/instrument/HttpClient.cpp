#include "server/instrument/HttpClient.h"

#include "core/base/Deployment.h"
#include "instruments/link/LivePages.h"
#include "server/instrument/FileUpdateMgr.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int TimeoutSeconds = 60;

QString serviceUrl(const QString &path)
{
    return Deployment::url(Deployment::Hosts::Business, path).toString();
}

QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// The reply object of a query with code 1000; errorMsg only when the service refused.
std::optional<QJsonObject> query(HttpCurl &curl, const QString &path, const QString &body, QString &errorMsg)
{
    QByteArray bytes;
    if (curl.post(bytes, serviceUrl(path), QStringLiteral("token"), QString(), body, TimeoutSeconds) != 0)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject reply = document.object();
    if (reply.value(QLatin1String("code")).toInt() != 1000) {
        errorMsg = text(reply, "errorMsg");
        return std::nullopt;
    }
    return reply;
}

ConfigFileInfo configFileFromJson(const QJsonObject &object)
{
    ConfigFileInfo file {text(object, "fileName"), text(object, "url"), text(object, "version"), text(object, "descCn"),
        text(object, "descEn"), text(object, "descRu"), text(object, "updateTime"), {}};
    for (const QJsonValue &entry : object.value(QLatin1String("list")).toArray()) {
        const QJsonObject v = entry.toObject();
        ConfigFileVersion version {text(v, "fileName"), text(v, "version"), text(v, "url"), text(v, "descCn"),
            text(v, "descEn"), text(v, "descRu"), text(v, "updateTime"), text(v, "updateTime")};
        if (version.version == file.version) {
            version.url = file.url;
            version.stampTime = file.updateTime;
        }
        file.versions.append(version);
    }
    if (!file.versions.isEmpty()) {
        // Text order: "9" ranks above "10".
        std::stable_sort(file.versions.begin(), file.versions.end(),
            [](const ConfigFileVersion &a, const ConfigFileVersion &b) { return a.version > b.version; });
        const ConfigFileVersion &newest = file.versions.first();
        file.url = newest.url;
        file.version = newest.version;
        file.descCn = newest.descCn;
        file.descEn = newest.descEn;
        file.descRu = newest.descRu;
        file.updateTime = newest.stampTime;
    }
    return file;
}

Device_info deviceFromJson(const QJsonObject &object)
{
    Device_info device;
    device.Ver_Name = text(object, "Ver_Name");
    device.USB_Name = text(object, "USB_Name");
    device.Bin_Name = text(object, "Bin_Name");
    device.version = text(object, "version");
    device.Cust_Screen = text(object, "Cust_screen");
    device.Device_Speed = text(object, "Device_Speed");
    device.keyHeartbeat = device.Device_Speed == QLatin1String("keyHeartbeat") ? 1 : 0;
    device.Assist_Wifi = text(object, "Assist_WIFI") == QLatin1String("true");
    device.KOL_Drawing_Card = text(object, "KOL_Drawing_Card");
    device.hasLivePage = isTransferPageSupported(device.USB_Name, device.Ver_Name, false);
    return device;
}

} // namespace

bool HttpClient::queryConfigFiles(
    const QStringList &names, QList<std::shared_ptr<const ConfigFileInfo>> &out, QString &errorMsg)
{
    QString body;
    if (!names.isEmpty())
        body = QString::fromUtf8(
            QJsonDocument(QJsonObject {{QStringLiteral("fileName"), QJsonArray::fromStringList(names)}})
                .toJson(QJsonDocument::Compact));
    const auto reply = query(m_curl, QStringLiteral("/api/v1/orvell_config_file_new_controller/query"), body, errorMsg);
    if (!reply)
        return false;
    for (const QJsonValue &entry : reply->value(QLatin1String("data")).toArray()) {
        auto file = std::make_shared<const ConfigFileInfo>(configFileFromJson(entry.toObject()));
        out.append(file);
        FileUpdateMgr::instance()->setFileInfo(file->fileName, file);
    }
    return true;
}

bool HttpClient::queryDeviceOptions(QList<Device_info> &out, QString &errorMsg)
{
    const auto reply = query(m_curl, QStringLiteral("/api/v1/orvell_option_controller/query"), QString(), errorMsg);
    if (!reply)
        return false;
    for (const QJsonValue &entry : reply->value(QLatin1String("data")).toArray()) {
        const QJsonObject object = entry.toObject();
        if (!text(object, "Ver_Name").contains(QLatin1String("AS_")))
            out.append(deviceFromJson(object));
    }
    Device_info meterLink;
    meterLink.USB_Name = QStringLiteral("KOLV_BLUE");
    out.append(meterLink);
    return true;
}

bool HttpClient::download(const QString &url, const QString &fileName, const QString &path)
{
    return m_curl.download(url, fileName, path);
}

bool HttpClient::downloadAndUnzip(
    const QString &url, const QString &zipName, const QString &subDir, const QString &clearDir)
{
    return m_curl.downloadAndUnzip(url, zipName, subDir, clearDir);
}
