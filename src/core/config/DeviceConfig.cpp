#include "core/config/DeviceConfig.h"

#include "core/base/Deployment.h"
#include "core/cipher/CipherServices.h"
#include "core/config/UserConfig.h"
#include "platform/AppFolder.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>

QList<Device_info> g_deviceInfoList;

namespace {

const char *const DeviceConfigRoot = "deviceConfig";

// A version name that is no XML name would make the whole file unreadable; the reader ignores
// the element's name, so such a model is written under a neutral one.
bool isXmlName(const QString &name)
{
    if (name.isEmpty() || !(name[0].isLetter() || name[0] == u'_'))
        return false;
    return std::all_of(name.cbegin(), name.cend(),
        [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.'; });
}

QString flagText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

QString dataDirPath()
{
    const QString folder = Platform::applicationFolder();
    const QString instruments = folder + QStringLiteral("/ORVELL");
    return QDir(instruments).exists() ? instruments : folder;
}

QString deviceConfigPath()
{
    return dataDirPath() + QStringLiteral("/temporary/device_temporary_config.xml");
}

QByteArray deviceConfigXml(const QList<Device_info> &models)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = document.createElement(QLatin1String(DeviceConfigRoot));
    document.appendChild(root);
    for (const Device_info &model : models) {
        if (model.Ver_Name.isEmpty())
            continue;
        QDomElement element
            = document.createElement(isXmlName(model.Ver_Name) ? model.Ver_Name : QStringLiteral("model"));
        const std::pair<const char *, QString> fields[] = {
            {"Ver_Name", model.Ver_Name},
            {"USB_Name", model.USB_Name},
            {"Bin_Name", model.Bin_Name},
            {"version", model.version},
            {"Cust_Screen", model.Cust_Screen},
            {"Device_Speed", model.Device_Speed},
            {"Assist_Wifi", flagText(model.Assist_Wifi)},
        };
        for (const auto &[name, text] : fields) {
            QDomElement field = document.createElement(QLatin1String(name));
            if (!text.isEmpty())
                field.appendChild(document.createTextNode(text));
            element.appendChild(field);
        }
        root.appendChild(element);
    }
    return document.toByteArray(4);
}

std::optional<QList<Device_info>> parseDeviceConfigXml(const QByteArray &xml)
{
    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(xml, false, &error, &line, &column)) {
        qDebug().noquote() << QStringLiteral("parse file failed at line row and column%1,%2").arg(line).arg(column);
        return std::nullopt;
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String(DeviceConfigRoot))
        return std::nullopt;
    QList<Device_info> models;
    for (QDomElement node = root.firstChildElement(); !node.isNull(); node = node.nextSiblingElement()) {
        Device_info model;
        for (QDomElement field = node.firstChildElement(); !field.isNull(); field = field.nextSiblingElement()) {
            const QString name = field.tagName();
            const QString text = field.text();
            const std::pair<const char *, QString *> texts[] = {
                {"Ver_Name", &model.Ver_Name},
                {"USB_Name", &model.USB_Name},
                {"Bin_Name", &model.Bin_Name},
                {"version", &model.version},
                {"Cust_Screen", &model.Cust_Screen},
                {"Device_Speed", &model.Device_Speed},
            };
            for (const auto &[fieldName, target] : texts) {
                if (name == QLatin1String(fieldName))
                    *target = text;
            }
            if (name == QLatin1String("Assist_Wifi"))
                model.Assist_Wifi = text == QLatin1String("true");
        }
        models.append(model);
    }
    return models;
}

void UserConfigStore::saveDeviceConfig()
{
    if (g_deviceInfoList.isEmpty())
        return;
    const QByteArray cipherText = AesUtil::instance()->encryptToBase64(
        deviceConfigXml(g_deviceInfoList), Deployment::text(Deployment::Keys::InstrumentConfig));
    QSaveFile file(deviceConfigPath());
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(cipherText);
    file.commit();
}

void UserConfigStore::loadDeviceConfig()
{
    QFile file(deviceConfigPath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray xml = AesUtil::instance()->decryptBase64(
        QString::fromUtf8(file.readAll()), Deployment::text(Deployment::Keys::InstrumentConfig));
    // The padding follows the document's last ">".
    xml.truncate(xml.lastIndexOf('>') + 1);
    if (const auto models = parseDeviceConfigXml(xml))
        g_deviceInfoList.append(*models);
}
