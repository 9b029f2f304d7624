#pragma once

#include <QByteArray>
#include <QString>

// The program's uses of the AES cipher, each with its fixed key size, mode, padding and text form.
// Their keys come from the deployment settings; the servers and the stored files expect them.

// Base64 text of AES-128 ECB with PKCS #7 padding under a key given as text: the form of the
// instrument configuration file.
class AesUtil
{
public:
    static AesUtil *instance();

    QByteArray encryptToBase64(const QByteArray &data, const QString &key) const;
    // The padding stays on the result.
    QByteArray decryptBase64(const QString &base64, const QString &key) const;

private:
    AesUtil() = default;
};

namespace CKolFunction {

// The "token" request header: the UTF-8 bytes of the text under the user record's token key,
// AES-128 ECB with PKCS #7 padding, Base64 twice. Empty while the token key is empty.
QByteArray AesTo2Base64(const QString &text);

// The remembered password as the settings store keeps it: UTF-8, AES-128 ECB with zero padding,
// Base64 twice. Deciphering cuts the text at its first zero character.
QString encryptLocalString(const QString &text);
QString decryptLocalString(const QString &text);

// The plain bytes of an enciphered introduction document (the whole file): AES-256 CBC with PKCS #7
// padding left on, the IV being the file's first 16 bytes and the cipher text the file Base64-decoded
// twice. Empty for a file shorter than 16 bytes.
QByteArray decryptIntroPdf(const QByteArray &data);

} // namespace CKolFunction
