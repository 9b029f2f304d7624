#pragma once

#include <QString>
#include <QUrl>

// Addresses that come from a server, a data file or an answer are opened only when they are web addresses: any
// other scheme (a share, a local file, a script) would make the system's opener run or read what the sender chose.
namespace CKolFunction {

// An http or https address with a host.
bool isWebAddress(const QUrl &address);
bool isWebAddress(const QString &address);

// Hands a web address to the system's opener; any other is refused with a log line. True when it was handed on.
bool openWebAddress(const QUrl &address);

} // namespace CKolFunction
