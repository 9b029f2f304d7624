#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// A stand-in for the maker's services, on loopback only: the accounts host, the business host, the
// file, CDN and object-storage hosts, the forum, and the three AI answer services. Tests drive it
// in-process; the klv_standin command runs it for the program.
namespace Standin {

// Each role listens on its own port, so that a request sent to the wrong host fails as it would
// against the real services. Forum and LanAi speak plain HTTP, the others HTTPS.
enum class Role { Accounts, Business, Files, Cdn, Storage, Forum, Ai, LanAi, OutsideAi };

const QList<Role> &allRoles();
QString roleName(Role role);

struct Account
{
    QString user; // the contact: an e-mail address when it holds "@", else a phone number
    QByteArray password; // the bytes the program sends (its Latin-1 form)
    int accountType = 2; // 0 administrator, 2 an ordinary account
};

struct Config
{
    // Files offered for download: data files, packages, firmware images, help documents (a
    // document's folders are sub-folders here). May be empty.
    QString contentFolder;
    Account sampleAccount {QStringLiteral("13800138000"), QByteArrayLiteral("standin"), 2};
    // Announced as the newest program versions; any other value sends the program into its updater.
    QString programVersion = QStringLiteral("V3.260514");
    QString programVersionCar = QStringLiteral("V1.260514");
    // Announced instead once the edition's program file ("KLV Drawing.exe", "KLV CAR.exe") has been downloaded
    // from the CDN, as the newer program is then installed; empty: the versions above stay.
    QString installedVersion;
    QString installedVersionCar;
    QString useCdn = QStringLiteral("true"); // the login reply's "isCdn"
    QString tokenKey = QStringLiteral("KRWTHPLEXAQMUC48"); // the key of the program's "token" header
    // Streamed answers go out in pieces of this many bytes, each after this pause.
    int streamChunkBytes = 7;
    std::chrono::milliseconds streamChunkDelay {10};
    // A stalled reply goes on by itself after this long.
    std::chrono::milliseconds stallBound {30000};
    // The maker's catalogue data, as JSON; see README.md beside this header.
    QJsonObject fixture;
};

struct Part
{
    QByteArray name;
    QByteArray fileName;
    QByteArray contentType;
    QByteArray content;
};

struct RecordedRequest
{
    Role role = Role::Accounts;
    QByteArray method;
    QString path; // percent-decoded, without the query
    QByteArray target; // path and query as they were sent
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QList<Part> parts; // of a multipart body

    QByteArray header(const QByteArray &name) const; // the first of that name, any letter case
    QUrlQuery query() const;
    // The url-encoded body (or query), percent-decoded to the bytes the program meant.
    QMap<QString, QByteArray> form() const;
    QJsonDocument json() const;
};

// What a route does instead of its normal answer. One per path, per path of one role, or per role; set
// with Server::setFault.
struct Fault
{
    enum class Kind { Status, Envelope, Stall, Cut, Redirect, Refuse, Flood, Oversize };
    Kind kind = Kind::Status;
    int status = 0; // Status: the HTTP status, with an empty body (200: an empty answer); Redirect: 301 or 302
    QString code; // Envelope: "errorCode" on the accounts host, "code" (a number) on the business host
    QString message;
    qint64 afterBytes = -1; // Stall: -1 holds the whole reply, N holds after N body bytes. Cut: bytes sent
    // Stall: how long it holds at most (release() lets it go sooner); negative: Config::stallBound.
    std::chrono::milliseconds bound {-1};
    // Flood: the body repeats the route's own without end, in chunks and with no size (-1), or until the size it
    // announces. Oversize: the size the body grows to, or that a data file inflates to
    qint64 announced = -1;
    QString location; // Redirect: the address the reply sends the client to
    int times = -1; // how many requests it strikes; -1 every one

    static Fault httpStatus(int status);
    static Fault envelope(const QString &code, const QString &message = {});
    static Fault stall(qint64 afterBytes = -1);
    // Holds the whole reply for this long, then answers as usual.
    static Fault delay(std::chrono::milliseconds time);
    static Fault emptyBody(); // status 200 with no body
    static Fault cut(qint64 afterBytes);
    static Fault redirect(const QString &location, int status = 302);
    // For a whole role its port is closed, so that connections are refused, until the fault is cleared
    // (closing it waits until the connections kept open there have ended, at most five idle seconds). For a
    // path the connection closes once the status line and headers are out, before any body byte.
    static Fault refuse();
    static Fault flood(qint64 announced = -1);
    // A body of that many bytes. A data file that the program checks before it keeps it (a package, the
    // drawing-update history) comes as one that descrambles and whose stream inflates to that many bytes, magic and
    // trailer in place, and the file's announced version and digest follow it, so that the program fetches it. Any
    // other body is its own bytes over and over; an event stream's closing "[DONE]" event is left out.
    static Fault oversize(qint64 bytes);
    Fault once() const;
};

// A fault given on the command line: "--delay storage=45s", "--cut cdn/api/v1/x=100", "--refuse accounts".
// The target is a role's name, with a path right after it for one path only.
struct FaultSwitch
{
    Role role = Role::Accounts;
    QString path; // empty: every path of the role
    Fault fault;
};
// kind is "delay" (value: a time in ms, or with "s"), "empty", "cut" (value: body bytes sent), "refuse" or
// "oversize" (value: bytes, or with "K", "M" or "G" for KiB, MiB or GiB).
std::optional<FaultSwitch> parseFaultSwitch(const QString &kind, const QString &argument, QString *error);

class Server
{
public:
    explicit Server(Config config = {});
    ~Server();
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;

    bool start(QString *error = nullptr);
    void stop();

    QUrl baseUrl(Role role) const; // scheme, 127.0.0.1 and the role's port
    QByteArray caCertificatePem() const;
    // What the program needs to reach this run: "standin-ca.pem" and "standin-deployment.ini", a
    // deployment.ini with the base URL of each role, direct connections and that CA as the extra
    // one; returns the settings' path.
    QString writeClientFiles(const QString &folder, QString *error = nullptr) const;
    QString deploymentSettings(const QString &caFile) const;

    QList<RecordedRequest> requests() const;
    QList<RecordedRequest> requests(const QString &path) const;
    void clearRequests();
    // Called on a server thread after each request has been recorded; set it before start().
    void setRequestListener(std::function<void(const RecordedRequest &)> listener);

    // path as in RecordedRequest::path: percent-decoded, without the query. A fault of a path on one role goes
    // before one of that path on every role, which goes before one of the whole role (path empty). A fault
    // whose times are 0 removes the one standing there.
    void setFault(const QString &path, const Fault &fault);
    void setFault(Role role, const QString &path, const Fault &fault);
    void clearFaults(); // releases held replies too
    void release(); // lets every held reply go on; the faults stay
    int heldReplies() const;

    void addAccount(const Account &account);
    // The last code sent to a contact for signing up or for resetting the password.
    QString verificationCode(const QString &contact) const;
    // Called on a server thread whenever a code is "sent"; set it before start().
    void setVerificationCodeListener(std::function<void(const QString &contact, const QString &code)> listener);
    // Marks a feedback report as solved with this reply; false when there is no such report.
    bool answerFeedback(const QString &id, const QString &reply);
    void setFixture(const QJsonObject &fixture);

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace Standin
