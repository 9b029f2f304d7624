#include "core/base/Deployment.h"

#include "platform/AppFolder.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSettings>

namespace Deployment {

namespace {

struct Loaded
{
    QHash<QString, QVariant> values;
    QList<SerialPortEntry> serialPorts;
    QList<QSslCertificate> caCertificates;
};

QMutex g_mutex;
std::optional<Loaded> g_loaded;

QList<QSslCertificate> readCertificates(const QString &name)
{
    if (name.isEmpty())
        return {};
    const QString path = QDir(Platform::applicationFolder()).absoluteFilePath(name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QSslCertificate::fromData(file.readAll(), QSsl::Pem);
}

Loaded load()
{
    Loaded loaded;
    QSettings file(filePath(), QSettings::IniFormat);
    for (const QString &key : file.allKeys())
        loaded.values.insert(key, file.value(key));
    const int count = file.beginReadArray(QStringLiteral("serialPorts"));
    for (int i = 0; i < count; ++i) {
        file.setArrayIndex(i);
        SerialPortEntry entry {file.value(QStringLiteral("path")).toString().trimmed(),
            file.value(QStringLiteral("serialNumber")).toString().trimmed()};
        if (!entry.path.isEmpty())
            loaded.serialPorts.append(entry);
    }
    file.endArray();
    const QVariant ca = loaded.values.value(QLatin1String(ExtraCaCertificate.key));
    loaded.caCertificates = readCertificates(ca.toString().trimmed());
    return loaded;
}

template<typename Read> auto withLoaded(Read read)
{
    QMutexLocker lock(&g_mutex);
    if (!g_loaded)
        g_loaded = load();
    return read(*g_loaded);
}

// QSettings hands back a value that held a comma as a list of its parts.
QString joined(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

QVariant raw(const Setting &setting)
{
    return withLoaded([&](const Loaded &loaded) { return loaded.values.value(QLatin1String(setting.key)); });
}

} // namespace

QString filePath()
{
    return Platform::applicationFolder() + QStringLiteral("/deployment.ini");
}

void reload()
{
    QMutexLocker lock(&g_mutex);
    g_loaded.reset();
}

QString text(const Setting &setting)
{
    const QVariant value = raw(setting);
    return value.isValid() ? joined(value).trimmed() : QString::fromUtf8(setting.fallback);
}

QUrl url(const Setting &setting)
{
    QString value = text(setting);
    if (!value.contains(QLatin1String("://")))
        value.prepend(QLatin1String("https://"));
    QUrl base(value, QUrl::StrictMode);
    base.setPath(QString());
    base.setQuery(QString());
    base.setFragment(QString());
    return base;
}

QUrl url(const Setting &setting, const QString &path)
{
    return QUrl(url(setting).toString() + path);
}

QStringList list(const Setting &setting)
{
    const QVariant value = raw(setting);
    const QStringList parts = value.isValid()
        ? (value.typeId() == QMetaType::QStringList ? value.toStringList() : value.toString().split(u','))
        : QString::fromUtf8(setting.fallback).split(u',');
    QStringList entries;
    for (const QString &part : parts) {
        if (!part.trimmed().isEmpty())
            entries.append(part.trimmed());
    }
    return entries;
}

bool listed(const Setting &setting, const QString &value)
{
    return !value.isEmpty() && list(setting).contains(value);
}

ProxyAddress proxy(const Setting &setting)
{
    const auto split = [](const QString &entry) {
        // "host:port", "[v6]:port" or "host"
        const qsizetype colon = entry.lastIndexOf(u':');
        const bool hasPort = colon >= 0 && !entry.sliced(colon).contains(u']');
        QString host = hasPort ? entry.first(colon) : entry;
        if (host.startsWith(u'[') && host.endsWith(u']'))
            host = host.sliced(1, host.size() - 2);
        return std::pair {host.trimmed(), hasPort ? entry.sliced(colon + 1).trimmed().toUShort() : quint16(0)};
    };
    const auto [host, port] = split(text(setting));
    const quint16 fallbackPort = split(QString::fromUtf8(setting.fallback)).second;
    return {host, port ? port : fallbackPort};
}

QList<QSslCertificate> extraCaCertificates()
{
    return withLoaded([](const Loaded &loaded) { return loaded.caCertificates; });
}

QSslConfiguration tlsConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const QList<QSslCertificate> extra = extraCaCertificates();
    if (!extra.isEmpty())
        configuration.setCaCertificates(configuration.caCertificates() + extra);
    return configuration;
}

QList<SerialPortEntry> extraSerialPorts()
{
    return withLoaded([](const Loaded &loaded) { return loaded.serialPorts; });
}

} // namespace Deployment
