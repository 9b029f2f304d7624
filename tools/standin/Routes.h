#pragma once

#include "Faults.h"
#include "State.h"

#include <QHash>
#include <QJsonDocument>

#include <functional>

namespace httplib {
struct Request;
}

namespace Standin {

// What every handler can reach. The urls are fixed once the servers are bound.
struct Context
{
    Config config;
    State state;
    Faults faults;
    QHash<Role, QUrl> urls;
    qint64 startedAt = 0; // seconds since the epoch
    std::function<void(const RecordedRequest &)> requestListener;
    std::function<void(const QString &, const QString &)> codeListener;

    // An address on one role; relative addresses from the fixture go to the object storage.
    QString url(Role role, const QString &path) const;
    QString resolve(const QString &address) const;
    // The file of the content folder at a relative path whose every part is a plain name.
    std::optional<QString> contentFile(const QString &relativePath) const;
    // Upper-case hexadecimal MD5 of a content file; empty when there is none.
    QString digestOf(const QString &name) const;
    // The version the services announce for a file name. Never empty: the program keeps asking
    // while a version list comes back empty.
    QString versionOf(const QString &name) const;
    // The newest program version of an edition as announced now (see Config::installedVersion); the state lock
    // is held.
    QString programVersion(bool vehicle) const;

    // A data file of that name grown to size bytes (see Fault::oversize); none when the program does not check
    // files of its kind.
    std::optional<QByteArray> oversized(const QString &name, qint64 size) const;
    // The oversized copy that a download of the file by its name brings while an oversize fault stands there.
    std::optional<QByteArray> oversizedDownload(const QString &name) const;

    mutable std::mutex digestMutex;
    mutable QHash<QString, std::pair<QString, QString>> digests; // path -> (size and time, MD5)
    mutable QHash<QString, QByteArray> oversizedFiles; // "size name" -> bytes
};

std::optional<QByteArray> oversizedDataFile(const QString &name, qint64 size);

// The messages that the services put in "errorMsg" or "msg", in Chinese or English as the
// request's "languageType" asks.
enum class Text {
    Done,
    WrongLogin,
    LoginInvalid,
    LoggedInElsewhere,
    ContactMissing,
    CodeSent,
    WrongCode,
    AlreadyRegistered,
    NoSuchAccount,
    PasswordMissing,
    PasswordsDiffer,
    WrongCurrentPassword,
    NicknameInvalid,
    NoData,
    NotLoggedIn,
    NotAllowed,
    Duplicate,
    AdminOnly,
    NoSuchRecord,
    PictureDamaged,
    BadRequest,
    UnknownCode,
};

struct Reply
{
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QString filePath; // streamed from disk when set
    bool paced = false; // sent in small pieces with pauses, as the AI services stream

    static Reply json(const QJsonObject &object);
    static Reply bytes(const QByteArray &body, const QByteArray &contentType);
    static Reply html(const QString &page);
    static Reply file(const QString &path);
    static Reply events(const QByteArray &stream);
    static Reply httpStatus(int status);
};

struct Call
{
    const httplib::Request &request;
    Role role;
    Context &ctx;

    QByteArray header(const char *name) const;
    // A value of the query, of an url-encoded body (percent-decoded) or a field of a multipart body.
    QByteArray param(const char *name) const;
    QString text(const char *name) const { return QString::fromUtf8(param(name)); }
    QJsonDocument json() const;
    bool english() const;
    QString say(Text text) const;
};

// The envelope in which a route's refusals travel.
enum class Envelope { None, Accounts, Business, Instrument };

struct Route
{
    Role role;
    QByteArray method;
    QString path; // exact, or a prefix when it ends in "/"
    Envelope envelope;
    std::function<Reply(Call &)> handler;
};

// {"errorCode": text, "errorMsg", "data"}: the accounts host compares the code as text.
QJsonObject accountsReply(const QString &code, const QString &message, const QJsonValue &data = {});
// {"code": number, "msg", "data"}: the business host sends a number.
QJsonObject businessReply(int code, const QString &message, const QJsonValue &data = {});
// The instrument configuration calls read "errorMsg" beside a numeric "code".
QJsonObject instrumentReply(int code, const QString &message, const QJsonValue &data = {});
QJsonObject refusal(Envelope envelope, const QString &code, const QString &message);

// Replies of the accounts host, and the user of an accounts call's session: a call without a
// valid session is refused with "1007", one whose login was replaced by a newer one with "1008".
Reply accountsOk(Call &call, const QJsonValue &data);
Reply accountsFail(Call &call, const QString &code, Text text);
Reply withSessionUser(Call &call, const std::function<Reply(User &)> &body);

QString currentTimeText();
QJsonArray toArray(const QList<QJsonObject> &objects);

QList<Route> accountRoutes();
QList<Route> accountDataRoutes(); // feedback, word bank, pin values, the manual
QList<Route> businessRoutes(); // fault notes
QList<Route> businessDataRoutes(); // curves, annotations, part search, usage, authenticity, instruments

// Replies of the business host, and the user that its "token" header names (null: none).
Reply businessOk(Call &call, const QJsonValue &data);
Reply businessFail(Call &call, int code, Text text);
User *tokenUser(Call &call); // the state lock is held
// A list of the fixture; the state lock is held.
QJsonArray fixtureList(const State &state, const char *key);
QList<Route> fileRoutes();
QList<Route> aiRoutes();

} // namespace Standin
