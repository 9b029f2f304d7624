#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// The options of one instrument model, as the service's option query gives them.
struct Device_info
{
    QString spareText; // not filled by this system
    QString Ver_Name; // version name; the text after its last "_" names the model's configuration file
    QString USB_Name; // identifies a connected instrument
    QString Bin_Name; // firmware file name, ending in ".bin"
    QString version;
    QString Cust_Screen;
    QString Device_Speed; // "keyHeartbeat" also sets keyHeartbeat
    QString spareText2; // not filled by this system
    QString meterLabel; // not filled by this system; the device page shows it for the QUARDEL meter
    bool Assist_Wifi = false;
    bool closeCurveUpload = false;
    bool hasLivePage = false;
    QString KOL_Drawing_Card;
    int keyHeartbeat = 0;
};
Q_DECLARE_METATYPE(Device_info)

// One record per instrument model, in the order the service gave them. Every reader and writer
// holds the request lock of the instrument code while it touches the list.
extern QList<Device_info> g_deviceInfoList;

// The instrument data folder: "ORVELL" beside the programs when it exists, else the programs' folder.
QString dataDirPath();

// The instrument configuration file keeps the model options between runs, enciphered.
QString deviceConfigPath();

// The XML that the instrument configuration file enciphers: one element per model with a version
// name, holding seven of its fields.
QByteArray deviceConfigXml(const QList<Device_info> &models);
// The models of that XML; nothing when it is no such document.
std::optional<QList<Device_info>> parseDeviceConfigXml(const QByteArray &xml);
