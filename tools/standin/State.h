#pragma once

#include "Standin.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <mutex>

namespace Standin {

struct User
{
    int id = 0;
    QString contact;
    QString phoneNumber;
    QString email;
    QByteArray password;
    QString nickname;
    QString uid;
    int accountType = 2;
    int agreementStatus = 0;
    // The edition of the newest login, as the calls that name it send it: "1" the vehicle edition, "0" the
    // phone edition; empty before the first login.
    QString platform;

    // What the program calls the account: the phone number followed by the e-mail address.
    QString account() const { return phoneNumber + email; }
    QJsonObject profile() const;
};

struct Upload
{
    QByteArray content;
    QByteArray contentType;
};

struct Feedback
{
    QJsonObject entry; // as the lists send it
    int userId = 0;
    QString platform;
    QString content;
};

// Everything a user can change, behind one mutex. Handlers lock it for the whole of their work.
struct State
{
    mutable std::mutex mutex;

    QList<User> users;
    QHash<QString, int> sessions; // authorisation value -> user id, the newest login of each user
    QSet<QString> supersededSessions; // replaced by a later login of the same account
    QHash<QString, QString> signupCodes; // contact -> code
    QHash<QString, QString> resetCodes;
    QHash<QString, QString> lastCodes; // either kind, for tests and the command's output

    QList<QJsonObject> notes;
    int nextNoteId = 1;
    QList<QJsonObject> noteFeedback;
    QList<Feedback> feedback;
    int nextFeedbackId = 1;
    QList<QJsonObject> curves; // uploaded; official ones come from the fixture
    int nextCurveId = 1;
    QList<QJsonObject> pinValues[2]; // resistances, voltages
    int pinRevisions[2] = {0, 0};
    QList<QJsonObject> functionNotes;
    QHash<QString, std::pair<QString, int>> authenticityQueries; // code -> first time, count
    QSet<QString> fetchedPrograms; // the program files the CDN has handed out, "KLV Drawing.exe"
    QHash<QString, Upload> uploads; // served at this path
    QJsonObject fixture;
    QList<RecordedRequest> requests;

    // Takes the catalogue data; the fault notes it holds join those the users add, each with its own id.
    void useFixture(const QJsonObject &data);
    User *userByContact(const QString &contact);
    User *userById(int id);
    // The user of an "X-Authorization" value; superseded tells a login replaced by a newer one.
    User *userBySession(const QString &authorization, bool *superseded);
    // The user of a "token" header, which the program derives from the account with the token key.
    User *userByToken(const QByteArray &token, const QString &tokenKey);
    User &addUser(const Account &account);
    // The pin values that the content folder's pin files hold, the ones the service starts with.
    void loadPinValues(const QString &contentFolder);
    QString openSession(int userId);
};

// The program's "token" header value of an account: AES-128-ECB with PKCS #7 padding, Base64 twice.
QByteArray tokenOf(const QString &account, const QString &tokenKey);

} // namespace Standin
