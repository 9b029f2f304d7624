#include "server/instrument/FileUpdateMgr.h"

#include "core/base/DataPath.h"
#include "core/config/UserConfig.h"
#include "instruments/link/FileHelpers.h"
#include "instruments/link/RequestLock.h"

namespace {

const QLatin1String VoicePrefix("ORVELL_KESTON_");

bool isVoiceFile(const QString &fileName)
{
    return fileName.contains(QLatin1String("CI1303")) || fileName.contains(QLatin1String("ORVELL_KESTON"));
}

// The firmware base name of the model whose configuration file this is: its Bin_Name without ".bin".
std::optional<QString> firmwareBase(const QString &configFileName, const QString &deviceName)
{
    QMutexLocker lock(&g_requestLock.mutex1);
    for (const Device_info &device : std::as_const(g_deviceInfoList)) {
        const qsizetype underscore = device.Ver_Name.lastIndexOf(u'_');
        if (underscore < 0 || device.Ver_Name.sliced(underscore) != QLatin1Char('_') + configFileName)
            continue;
        if (!deviceName.isEmpty() && device.USB_Name != deviceName)
            continue;
        return device.Bin_Name.chopped(qMin<qsizetype>(4, device.Bin_Name.size()));
    }
    return std::nullopt;
}

} // namespace

void FileUpdateMgr::checkUpdates(
    const QStringList &names, QList<std::shared_ptr<const ConfigFileInfo>> &out, const QString &deviceName)
{
    HttpClient client;
    QString errorMsg;
    QList<std::shared_ptr<const ConfigFileInfo>> files;
    if (!client.queryConfigFiles(names, files, errorMsg))
        return;
    out += files;
    for (const auto &file : std::as_const(files)) {
        const std::optional<QString> base = firmwareBase(file->fileName, deviceName);
        QMutexLocker lock(&m_lock);
        for (const ConfigFileVersion &entry : file->versions) {
            const QString name = base ? QStringLiteral("%1_%2.bin").arg(*base, entry.version) : entry.fileName;
            ConfigFileRecord record {name, entry.version, entry.url, entry.descCn, entry.descEn, entry.descRu,
                sha256HexUpper(entry.version + QLatin1Char('_') + entry.stampTime)};
            if (isVoiceFile(entry.fileName)) {
                record.name = VoicePrefix + entry.version + QStringLiteral(".bin");
                if (isPlainFileName(record.name))
                    m_records.insert(record.name, record);
                continue;
            }
            // The name becomes a file name of the instrument data folder.
            if (isPlainFileName(name))
                m_records.insert(name, record);
            if (!base)
                break; // a package: only its newest version
        }
        m_infos.insert(file->fileName, file);
    }
}

bool FileUpdateMgr::dueLocked(const ConfigFileRecord &record, QString &url, const QString &localPath) const
{
    const QString recorded = g_userConfigStore ? g_userConfigStore->fileVersion(record.name) : QString();
    if (dirExists(localPath) && record.stamp == recorded)
        return false;
    url = record.url;
    return true;
}

bool FileUpdateMgr::needUpdate(const QString &name, QString &url, const QString &localPath)
{
    QMutexLocker lock(&m_lock);
    const auto found = m_records.constFind(name);
    if (!name.contains(QLatin1String("ORVELL_KESTON"))) {
        if (found == m_records.cend())
            return true;
        return dueLocked(*found, url, localPath);
    }
    QString version = name.sliced(name.lastIndexOf(u'_') + 1);
    version.remove(QStringLiteral(".bin"));
    if (found == m_records.cend() || found->version != version
        || found->name != VoicePrefix + version + QStringLiteral(".bin"))
        return false;
    return dueLocked(*found, url, localPath);
}

void FileUpdateMgr::markUpdated(const QString &name)
{
    QMutexLocker lock(&m_lock);
    if (!g_userConfigStore)
        return;
    g_userConfigStore->setFileVersion(name, m_records.value(name).stamp);
    g_userConfigStore->save();
}

std::shared_ptr<const ConfigFileInfo> FileUpdateMgr::getFileInfo(const QString &name) const
{
    QMutexLocker lock(&m_lock);
    return m_infos.value(name);
}

void FileUpdateMgr::setFileInfo(const QString &name, std::shared_ptr<const ConfigFileInfo> info)
{
    QMutexLocker lock(&m_lock);
    m_infos.insert(name, std::move(info));
}
