#include "account/LoginSettings.h"

#include "core/Edition.h"
#include "core/cipher/CipherServices.h"

#include <QSettings>

namespace {

QString editionKey(const char *key)
{
    const QString name = QLatin1String(key);
    return CKolFunction::getEdition() == CKolFunction::VehicleEdition ? name + QLatin1String("Car") : name;
}

} // namespace

QString LoginSettings::accountKey()
{
    return editionKey("loginAccount");
}

QString LoginSettings::passwordKey()
{
    return editionKey("loginPwd");
}

QString LoginSettings::autoLoginKey()
{
    return editionKey("autoLogin");
}

LoginSettings LoginSettings::read()
{
    const QSettings store;
    LoginSettings stored;
    stored.account = store.value(accountKey()).toString();
    stored.passwordStored = store.contains(passwordKey());
    if (stored.passwordStored)
        stored.password = CKolFunction::decryptLocalString(store.value(passwordKey()).toString());
    stored.autoLogin = store.value(autoLoginKey(), false).toBool();
    return stored;
}

void LoginSettings::write(const QString &account, const QString &password, bool rememberPassword, bool autoLogin)
{
    QSettings store;
    store.setValue(accountKey(), account);
    if (rememberPassword)
        store.setValue(passwordKey(), CKolFunction::encryptLocalString(password));
    if (autoLogin)
        store.setValue(autoLoginKey(), true);
    forgetUnchosen(rememberPassword, autoLogin);
}

void LoginSettings::forgetUnchosen(bool rememberPassword, bool autoLogin)
{
    QSettings store;
    if (!rememberPassword)
        store.remove(passwordKey());
    if (!autoLogin)
        store.remove(autoLoginKey());
}
