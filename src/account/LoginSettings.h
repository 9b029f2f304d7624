#pragma once

#include <QString>

// What the log-in dialog remembers in the settings store and the automatic log-in reads back: the account
// as typed, the password enciphered (only while "记住密码" is chosen) and the automatic log-in choice. The
// vehicle edition keeps its own copies under the same keys with "Car" appended.
struct LoginSettings
{
    QString account;
    bool passwordStored = false;
    QString password; // deciphered; empty when none is stored or it does not decipher
    bool autoLogin = false;

    static LoginSettings read();
    // Written once the server has accepted a log-in.
    static void write(const QString &account, const QString &password, bool rememberPassword, bool autoLogin);
    // At every log-in attempt, whatever the server answers: a choice the user took back forgets what it kept.
    static void forgetUnchosen(bool rememberPassword, bool autoLogin);

    static QString accountKey();
    static QString passwordKey();
    static QString autoLoginKey();
};
