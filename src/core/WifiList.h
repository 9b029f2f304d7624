#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

#include <array>

// One Wi-Fi network as an instrument's radio module reported it, completed with the password.
struct WIFI_INFO
{
    QString name;
    QString password;
    // The six bytes after the name in a scan item, as text up to the first zero byte.
    QString scanExtra;
    int level = 0;
    qint32 spare = 0;
    // The name and password bytes as they are sent back to the module.
    std::array<char, 256> nameBytes {};
    std::array<char, 256> passwordBytes {};
    qint32 nameByteCount = 0;
    qint32 passwordByteCount = 0;
    bool saved = false;
};
Q_DECLARE_METATYPE(WIFI_INFO)

namespace CKolFunction {

// The module's saved networks: items of a tag byte, a length byte n and n bytes of text
// "name;password;...". Appends one record per item with a name; stops at the first item that
// does not fit in length.
void parseSavedWifiList(QByteArray data, int length, QList<WIFI_INFO> &list);

// The networks the module can see: items of a tag byte, a length byte (name length + 8), a name
// length byte k, k name bytes, six further bytes and a signal byte. Appends one record per
// complete item; stops at the first item that does not fit in length.
void parseAvailableWifiList(const char *data, int length, QList<WIFI_INFO> &list);

} // namespace CKolFunction
