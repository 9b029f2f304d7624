#include "core/config/UserConfig.h"

#include "core/config/ServerAddress.h"

#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>

UserConfigStore *g_userConfigStore = nullptr;

namespace {

QString flagText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

// The text of an element, or the value of a text node.
QString nodeText(const QDomNode &node)
{
    return node.isElement() ? node.toElement().text() : node.nodeValue();
}

void readItems(const QDomElement &element, const std::function<void(const QDomNode &, const QDomNode &)> &take)
{
    for (QDomNode item = element.firstChild(); !item.isNull(); item = item.nextSibling())
        take(item.firstChild(), item.firstChild().nextSibling());
}

// The file gives the servers in the order to use them; a server it does not name keeps its priority.
void readServerOrder(const QDomElement &element)
{
    QMutexLocker lock(&g_serverAddrMutex);
    qint32 matched = 0;
    readItems(element, [&matched](const QDomNode &key, const QDomNode &ping) {
        const QString name = nodeText(key);
        for (ST_SERVER_ADDR_INFO &server : g_serverAddrList) {
            if (server.name == name) {
                bool ok = false;
                const quint32 ms = nodeText(ping).toUInt(&ok);
                server.pingMs = ok ? qint32(ms) : 0;
                server.priority = matched++;
                break;
            }
        }
    });
    sortServerAddrList(g_serverAddrList);
}

void readElement(UserConfig &config, const QDomElement &element)
{
    const QString name = element.tagName();
    const QString text = element.text();
    const struct
    {
        const char *name;
        bool *flag;
    } flags[] = {
        {"rememberPwd", &config.rememberPwd},
        {"autoLogin", &config.autoLogin},
        {"FirstReplaceLink", &config.FirstReplaceLink},
        {"SecondReplaceLink", &config.SecondReplaceLink},
        {"AdDontPopup", &config.AdDontPopup},
    };
    for (const auto &flag : flags) {
        if (name == QLatin1String(flag.name)) {
            *flag.flag = text == QLatin1String("true");
            return;
        }
    }
    if (name == QLatin1String("userName"))
        config.userName = text;
    else if (name == QLatin1String("userPwd"))
        config.userPwd = QString::fromUtf8(QByteArray::fromBase64(text.toUtf8()));
    else if (name == QLatin1String("skin"))
        config.skin = text;
    else if (name == QLatin1String("language"))
        config.language = text;
    else if (name == QLatin1String("file")) {
        readItems(element, [&config](const QDomNode &fileName, const QDomNode &version) {
            config.fileVersions.insert(nodeText(fileName), nodeText(version));
        });
    } else if (name == QLatin1String("server"))
        readServerOrder(element);
}

QDomElement textElement(QDomDocument &document, const QString &name, const QString &text)
{
    QDomElement element = document.createElement(name);
    if (!text.isEmpty())
        element.appendChild(document.createTextNode(text));
    return element;
}

QDomElement item(
    QDomDocument &document, const char *first, const QString &firstText, const char *second, const QString &secondText)
{
    QDomElement element = document.createElement(QStringLiteral("item"));
    element.appendChild(textElement(document, QLatin1String(first), firstText));
    element.appendChild(textElement(document, QLatin1String(second), secondText));
    return element;
}

} // namespace

QString XmlConfigure::filePath()
{
    return QStringLiteral("./user.xml");
}

UserConfig *XmlConfigure::read()
{
    auto config = std::make_unique<UserConfig>();
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return config.release();
    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(&file, false, &error, &line, &column)) {
        qDebug().noquote() << QStringLiteral("parse file failed at line row and column%1,%2").arg(line).arg(column);
        return config.release();
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("config"))
        return config.release();
    for (QDomElement element = root.firstChildElement(); !element.isNull(); element = element.nextSiblingElement())
        readElement(*config, element);
    return config.release();
}

void XmlConfigure::write(const UserConfig *config)
{
    if (!config)
        return;
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = document.createElement(QStringLiteral("config"));
    document.appendChild(root);

    const QString password = config->rememberPwd ? QString::fromLatin1(config->userPwd.toUtf8().toBase64()) : QString();
    const std::pair<const char *, QString> texts[] = {
        {"userName", config->userName},
        {"userPwd", password},
        {"AdDontPopup", flagText(config->AdDontPopup)},
        {"FirstReplaceLink", flagText(config->FirstReplaceLink)},
        {"SecondReplaceLink", flagText(config->SecondReplaceLink)},
        {"rememberPwd", flagText(config->rememberPwd)},
        {"autoLogin", flagText(config->autoLogin)},
        {"skin", config->skin},
        {"language", config->language},
    };
    for (const auto &[name, text] : texts)
        root.appendChild(textElement(document, QLatin1String(name), text));

    QDomElement files = document.createElement(QStringLiteral("file"));
    for (auto it = config->fileVersions.cbegin(); it != config->fileVersions.cend(); ++it)
        files.appendChild(item(document, "name", it.key(), "ver", it.value()));
    root.appendChild(files);

    QDomElement servers = document.createElement(QStringLiteral("server"));
    {
        QMutexLocker lock(&g_serverAddrMutex);
        sortServerAddrList(g_serverAddrList);
        for (const ST_SERVER_ADDR_INFO &server : std::as_const(g_serverAddrList))
            servers.appendChild(item(document, "key", server.name, "pingMs", QString::number(quint32(server.pingMs))));
    }
    root.appendChild(servers);

    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    file.write(document.toByteArray(4));
    file.commit();
}

UserConfigStore::UserConfigStore(IConfigure *configure) : m_configure(configure), m_config(configure->read())
{ }

void UserConfigStore::setFileVersion(const QString &fileName, const QString &version)
{
    QMutexLocker lock(&m_mutex);
    m_config->fileVersions.insert(fileName, version);
}

QString UserConfigStore::fileVersion(const QString &fileName) const
{
    QMutexLocker lock(&m_mutex);
    return m_config->fileVersions.value(fileName);
}

void UserConfigStore::save()
{
    QMutexLocker lock(&m_mutex);
    m_configure->write(m_config.get());
}
