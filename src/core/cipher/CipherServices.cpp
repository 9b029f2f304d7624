#include "core/cipher/CipherServices.h"

#include "core/LocalText.h"
#include "core/LoginInfo.h"
#include "core/base/Deployment.h"
#include "core/base/Log.h"
#include "core/cipher/AesCipher.h"

#include <QCryptographicHash>

namespace {

QByteArray ecbEncrypt(const QByteArray &data, const QByteArray &key, int padding)
{
    return AesCipher::encryptData(AesCipher::Aes128, AesCipher::Ecb, data, key, {}, padding);
}

QByteArray ecbDecrypt(const QByteArray &data, const QByteArray &key, int padding)
{
    return AesCipher::decryptData(AesCipher::Aes128, AesCipher::Ecb, data, key, {}, padding);
}

QByteArray localStringKey()
{
    return Deployment::text(Deployment::Keys::LocalStrings).toUtf8();
}

} // namespace

AesUtil *AesUtil::instance()
{
    static AesUtil util;
    return &util;
}

QByteArray AesUtil::encryptToBase64(const QByteArray &data, const QString &key) const
{
    return ecbEncrypt(data, key.toUtf8(), AesCipher::Pkcs7Padding).toBase64();
}

QByteArray AesUtil::decryptBase64(const QString &base64, const QString &key) const
{
    return ecbDecrypt(QByteArray::fromBase64(base64.toUtf8()), key.toUtf8(), AesCipher::Pkcs7Padding);
}

namespace CKolFunction {

QByteArray AesTo2Base64(const QString &text)
{
    FunctionTrace trace(QStringLiteral("CKolFunction::AesTo2Base64"));
    const QByteArray cipher = ecbEncrypt(text.toUtf8(), loginInfo.tokenKey.toUtf8(), AesCipher::Pkcs7Padding);
    if (cipher.isEmpty())
        return {};
    return cipher.toBase64().toBase64();
}

QString encryptLocalString(const QString &text)
{
    const QByteArray cipher = ecbEncrypt(text.toUtf8(), localStringKey(), AesCipher::ZeroPadding);
    return QString::fromLatin1(cipher.toBase64().toBase64());
}

QString decryptLocalString(const QString &text)
{
    const QByteArray cipher = QByteArray::fromBase64(QByteArray::fromBase64(text.toUtf8()));
    const QString plain = QString::fromUtf8(ecbDecrypt(cipher, localStringKey(), AesCipher::ZeroPadding));
    const qsizetype zero = plain.indexOf(QChar(0));
    return zero < 0 ? plain : plain.first(zero);
}

QByteArray decryptIntroPdf(const QByteArray &data)
{
    if (data.size() < AesCipher::BlockSize)
        return {};
    // The key is the 32 hexadecimal digits of the digest of a document name, as text.
    const QByteArray name = LocalText::encode(Deployment::text(Deployment::Keys::IntroDocuments));
    const QByteArray key = QCryptographicHash::hash(name, QCryptographicHash::Md5).toHex();
    const QByteArray iv = data.first(AesCipher::BlockSize);
    const QByteArray cipher = QByteArray::fromBase64(QByteArray::fromBase64(data));
    return AesCipher::decryptData(AesCipher::Aes256, AesCipher::Cbc, cipher, key, iv, AesCipher::Pkcs7Padding);
}

} // namespace CKolFunction
