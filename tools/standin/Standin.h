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

// What a route does instead of its normal answer. One per path; set with Server::setFault.
struct Fault
{
    enum class Kind { Status, Envelope, Stall, Cut, Redirect, Flood };
    Kind kind = Kind::Status;
    int status = 0; // Status: the HTTP status, with an empty body; Redirect: 301 or 302
    QString code; // Envelope: "errorCode" on the accounts host, "code" (a number) on the business host
    QString message;
    qint64 afterBytes = -1; // Stall: -1 holds the whole reply, N holds after N body bytes. Cut: bytes sent
    // Flood: the body repeats the route's own without end, in chunks and with no size (-1), or until the size it
    // announces
    qint64 announced = -1;
    QString location; // Redirect: the address the reply sends the client to
    int times = -1; // how many requests it strikes; -1 every one

    static Fault httpStatus(int status);
    static Fault envelope(const QString &code, const QString &message = {});
    static Fault stall(qint64 afterBytes = -1);
    static Fault cut(qint64 afterBytes);
    static Fault redirect(const QString &location, int status = 302);
    static Fault flood(qint64 announced = -1);
    Fault once() const;
};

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

    // path as in RecordedRequest::path: percent-decoded, without the query.
    void setFault(const QString &path, const Fault &fault);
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
