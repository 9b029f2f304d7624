#include "State.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <openssl/evp.h>

namespace Standin {

namespace {

QString randomHex(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(raw.data()), bytes / 4);
    return QString::fromLatin1(raw.toHex());
}

} // namespace

void State::useFixture(const QJsonObject &data)
{
    fixture = data;
    for (const QJsonValue &value : data.value(QLatin1String("faultNotes")).toArray()) {
        QJsonObject note = value.toObject();
        note.insert(QStringLiteral("remarkId"), nextNoteId++);
        notes.append(note);
    }
}

void State::loadPinValues(const QString &contentFolder)
{
    if (contentFolder.isEmpty())
        return;
    const char *const names[2] = {"pinRFile.json", "pinVFile.json"};
    for (int kind = 0; kind < 2; ++kind) {
        QFile file(QDir(contentFolder).filePath(QLatin1String(names[kind])));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QJsonValue &value : QJsonDocument::fromJson(file.readAll()).array()) {
            if (value.isObject())
                pinValues[kind].append(value.toObject());
        }
    }
}

QJsonObject User::profile() const
{
    return {{"phoneNumber", phoneNumber},
        {"currentTime", QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}, {"email", email},
        {"id", QString::number(id)}, {"name", contact}, {"nickname", nickname}, {"platformCode", QStringLiteral("KLV")},
        {"uid", uid}};
}

User *State::userByContact(const QString &contact)
{
    for (User &user : users) {
        if (user.contact == contact)
            return &user;
    }
    return nullptr;
}

User *State::userById(int id)
{
    for (User &user : users) {
        if (user.id == id)
            return &user;
    }
    return nullptr;
}

User *State::userBySession(const QString &authorization, bool *superseded)
{
    *superseded = supersededSessions.contains(authorization);
    const auto found = sessions.constFind(authorization);
    return found == sessions.cend() ? nullptr : userById(*found);
}

User *State::userByToken(const QByteArray &token, const QString &tokenKey)
{
    if (token.isEmpty())
        return nullptr;
    for (User &user : users) {
        if (tokenOf(user.account(), tokenKey) == token)
            return &user;
    }
    return nullptr;
}

User &State::addUser(const Account &account)
{
    if (User *existing = userByContact(account.user)) {
        existing->password = account.password;
        existing->accountType = account.accountType;
        return *existing;
    }
    User user;
    user.id = users.isEmpty() ? 1001 : users.last().id + 1;
    user.contact = account.user;
    (account.user.contains(u'@') ? user.email : user.phoneNumber) = account.user;
    user.password = account.password;
    user.nickname = account.user;
    user.uid = randomHex(8);
    user.accountType = account.accountType;
    users.append(user);
    return users.last();
}

QString State::openSession(int userId)
{
    for (auto it = sessions.begin(); it != sessions.end();) {
        if (*it == userId) {
            supersededSessions.insert(it.key());
            it = sessions.erase(it);
        } else {
            ++it;
        }
    }
    const QString authorization = QStringLiteral("standin.") + randomHex(24);
    sessions.insert(authorization, userId);
    return authorization;
}

QByteArray tokenOf(const QString &account, const QString &tokenKey)
{
    const QByteArray key = tokenKey.toUtf8();
    if (key.size() != 16)
        return {};
    const QByteArray plain = account.toUtf8();
    QByteArray cipher(plain.size() + 16, Qt::Uninitialized);
    int written = 0;
    int finalWritten = 0;
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    const bool ok = ctx
        && EVP_EncryptInit_ex(
               ctx, EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char *>(key.data()), nullptr)
            == 1
        && EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(cipher.data()), &written,
               reinterpret_cast<const unsigned char *>(plain.data()), int(plain.size()))
            == 1
        && EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(cipher.data()) + written, &finalWritten) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok)
        return {};
    cipher.truncate(written + finalWritten);
    return cipher.toBase64().toBase64();
}

} // namespace Standin
