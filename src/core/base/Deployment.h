#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QUrl>

// What belongs to one installation rather than to the program: "deployment.ini" beside the programs.
// Every setting is one row below, with the value that holds when the file does not give it; a folder
// that needs another adds a row here and a line to deployment.ini.example. The file is read once, on
// first use, from any thread.
namespace Deployment {

struct Setting
{
    const char *key; // group/name in the file
    const char *fallback;
};

// Base addresses of the services: scheme, host and port, no path. Nothing here is a real host.
namespace Hosts {
inline constexpr Setting Accounts {"hosts/accounts", "https://accounts.klv.invalid"};
inline constexpr Setting Business {"hosts/business", "https://api.klv.invalid"};
inline constexpr Setting Files {"hosts/files", "https://files.klv.invalid"};
inline constexpr Setting UpdatesCdn {"hosts/updatesCdn", "https://cdn.klv.invalid"};
inline constexpr Setting ObjectStorage {"hosts/objectStorage", "https://storage.klv.invalid"};
inline constexpr Setting LinksUploads {"hosts/linksUploads", "https://links.klv.invalid"};
inline constexpr Setting ForumPhone {"hosts/forumPhone", "https://forum.klv.invalid"};
inline constexpr Setting ForumVehicle {"hosts/forumVehicle", "https://forum-car.klv.invalid"};
inline constexpr Setting LanAi {"hosts/lanAi", "http://ai.lan.invalid:8083"};
inline constexpr Setting OutsideAi {"hosts/outsideAi", "https://chat.ai.invalid"};
// Serves the formula script of the AI answer pages.
inline constexpr Setting ScriptCdn {"hosts/scriptCdn", "https://scripts.cdn.invalid"};
// A site that always answers; the network monitor asks it whether the Internet is reachable.
inline constexpr Setting NetworkProbe {"hosts/networkProbe", "https://probe.klv.invalid"};
} // namespace Hosts

// SOCKS5 proxies of the server choice, "host:port". An empty host means a direct connection; a host
// without a port takes the port given after the colon of the fallback.
namespace Proxies {
inline constexpr Setting First {"proxies/first", ":1080"};
inline constexpr Setting Second {"proxies/second", ":1080"};
inline constexpr Setting Address {"proxies/address", ":8080"};
} // namespace Proxies

// Cipher keys and key texts, used as their bytes. The peers and the stored files expect these values.
namespace Keys {
// The remembered password; the login also makes it the user record's token key.
inline constexpr Setting LocalStrings {"keys/localStrings", "KRWTHPLEXAQMUC48"};
inline constexpr Setting InstrumentConfig {"keys/instrumentConfig", "qwrotenvh58kdamu"};
// The six-character text whose MD5 digest keys the introduction documents.
inline constexpr Setting IntroDocuments {"keys/introDocuments", "kvintr"};
inline constexpr Setting LayoutDocuments {"keys/layoutDocuments", "TRWK#PLX%HAE*CUY"};
// The bearer key of the outside AI service; no installation has one unless it is given here.
inline constexpr Setting OutsideAi {"keys/outsideAi", ""};
// The key of the "token" request header, which the services check.
inline constexpr Setting Token {"keys/token", "KRWTHPLEXAQMUC48"};
} // namespace Keys

// Account lists of the account classes, and the names that mark drawings of one customer or group.
// Comma-separated; empty entries are dropped, so an empty account or marker matches nothing.
namespace Lists {
inline constexpr Setting SingleAccount {"accounts/single", ""};
inline constexpr Setting SpecialAccounts {"accounts/special", ""};
inline constexpr Setting FirstCustomerAccounts {"accounts/firstCustomer", ""};
inline constexpr Setting SecondCustomerAccounts {"accounts/secondCustomer", ""};
inline constexpr Setting PrivilegedAccounts {"accounts/privileged", ""};
inline constexpr Setting Administrators {"accounts/administrators", ""};
// Accounts that are never sent into an upgrade: the testers, the inner testers (only while the
// program's version is an inner-test one), and the developer's account on the developer's machine.
inline constexpr Setting Testers {"accounts/testers", ""};
inline constexpr Setting InnerTesters {"accounts/innerTesters", ""};
inline constexpr Setting Developer {"accounts/developer", ""};
// The account whose AI analysis of a crash report, with no report shown, sends the built-in sample report.
inline constexpr Setting CrashSampleAccount {"accounts/crashSample", ""};
inline constexpr Setting DeveloperMachine {"accounts/developerMachine", "a93c0e1f-2d84-47b6-9e5a-c0f1d8e3a427"};
inline constexpr Setting FirstCustomerDrawings {"drawings/firstCustomer", ""};
inline constexpr Setting SecondCustomerDrawings {"drawings/secondCustomer", ""};
inline constexpr Setting ContributorMarkers {"drawings/contributorMarkers", ""};
// Drawings kept for one customer: a name key that holds the marker opens only for the accounts listed with it
// (account names, phone numbers or e-mail addresses, as typed at the log-in).
inline constexpr Setting FirstExclusiveMarker {"exclusive/firstMarker", ""};
inline constexpr Setting FirstExclusiveAccounts {"exclusive/firstAccounts", ""};
inline constexpr Setting SecondExclusiveMarker {"exclusive/secondMarker", ""};
inline constexpr Setting SecondExclusiveAccounts {"exclusive/secondAccounts", ""};
} // namespace Lists

// Where the instrument browser asks for Wi-Fi instruments: the multicast DNS group and port, "address:port".
// An address that is no multicast group (a simulated responder on loopback) is asked directly.
namespace Instruments {
inline constexpr Setting MdnsAddress {"instruments/mdnsAddress", "224.0.0.251:5353"};
// The TCP port on which a found Wi-Fi meter or bus box is reached.
inline constexpr Setting WifiPort {"instruments/wifiPort", "6666"};
} // namespace Instruments

// A PEM file of further certificate authorities to trust, relative to the programs' folder or absolute.
inline constexpr Setting ExtraCaCertificate {"tls/extraCaCertificate", ""};

QString text(const Setting &setting);
QUrl url(const Setting &setting);
// The base address of a host role followed by a path (and query) that begins with "/".
QUrl url(const Setting &setting, const QString &path);
QStringList list(const Setting &setting);
bool listed(const Setting &setting, const QString &value);

struct ProxyAddress
{
    QString host;
    quint16 port = 0;
    bool isDirect() const { return host.isEmpty(); }
};
ProxyAddress proxy(const Setting &setting);

// The system's certificate authorities and the extra one: every TLS peer is verified against these.
QList<QSslCertificate> extraCaCertificates();
QSslConfiguration tlsConfiguration();

// Serial ports to list besides those the system reports, each with the serial number to show for it.
struct SerialPortEntry
{
    QString path;
    QString serialNumber;
};
QList<SerialPortEntry> extraSerialPorts();

QString filePath();
// Reads the file again (after a test has written it).
void reload();

} // namespace Deployment
