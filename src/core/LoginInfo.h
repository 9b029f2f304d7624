#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The signed-in user: login state, interface language, account class, the values that
// authenticate requests, and the addresses, versions and checksums the login reply hands out.
// Only the GUI thread writes it; the update task and the board-view worker read it.
struct LoginInfo
{
    // The server's modification times of the pin-resistance data.
    struct PinRMTime
    {
        qint32 MTime = 0;
        qint32 MTime0 = 0;
        qint32 MTime1 = 0;
    };

    bool isLogin = false;
    // Interface language number: 0 English, 1 Simplified Chinese, 2 Traditional Chinese, ...
    qint32 language = 0;
    qint32 accountType = 0;
    QString tokenKey;
    // The account's phone number followed by its e-mail address; empty before login.
    QString userId;
    QByteArray token;
    // Sent as the "X-Authorization" header.
    QString authorization;
    QString platform;
    QString username;
    QString password;
    QString isCdn;
    QString ai_drawing_url;
    PinRMTime pinRMTime;
    QString lang2MM4Url;
    QString langCar2MM4Url;
    QString car2MM4Url;
    QString KLVDrawingUpdateExe;
    QString serverFile2MM4;
    QString KLVCARUpdateExe;
    // 0 until the user has accepted the user agreement.
    qint32 agreementStatus = 0;
    // The profile, as the login reply and the profile refresh give it.
    QString currentTime;
    QString nickname;
    QString phoneNumber;
    QString email;
    QString id;
    QString name;
    QString platformCode;
    QString uid;
    QString md5_serverFilekolvf2MM4;
    QString md5_langjar2MM4;
    QString md5_carjar2MM4;
    QString V3version;
    QString V3versionCar;
    // The announced updaters' MD5 digests (hexadecimal, any letter case); empty when none is announced.
    QString md5_KLVDrawingUpdateexe;
    QString md5_KLVCARUpdateexe;
    // The login reply's three parts, kept whole as they came: the values of each that no field above holds.
    QJsonObject sys_info;
    QJsonObject client_info;
    QJsonObject user_info;
};

namespace CKolFunction {

extern LoginInfo loginInfo;

} // namespace CKolFunction

// Set when a server reply says the account is now logged in on another computer; cleared by
// the next successful login.
extern bool g_loggedInElsewhere;
// Set by the login reply when it prepared an upgrade: the personal centre then starts the updater
// at g_updaterPath with g_upgradeParameter (handed over in a file, never in the argument itself) and quits.
extern bool g_upgradePending;
extern QString g_updaterPath;
extern QString g_upgradeParameter;
