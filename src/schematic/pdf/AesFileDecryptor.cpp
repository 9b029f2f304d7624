#include "schematic/pdf/AesFileDecryptor.h"

#include "core/base/Deployment.h"
#include "core/cipher/AesCipher.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>

namespace {

// The length of the PKCS #7 padding at the end of plain, or 0 when it does not check.
int paddingLength(const QByteArray &plain)
{
    if (plain.isEmpty() || plain.size() % AesCipher::BlockSize != 0)
        return 0;
    const int n = quint8(plain.back());
    if (n < 1 || n > AesCipher::BlockSize)
        return 0;
    for (qsizetype i = plain.size() - n; i < plain.size(); ++i) {
        if (quint8(plain[i]) != n)
            return 0;
    }
    return n;
}

} // namespace

QByteArray AesFileDecryptor::deriveKey(const QString &passphrase, int bits)
{
    const QByteArray digest = QCryptographicHash::hash(passphrase.toUtf8(), QCryptographicHash::Sha256);
    if (bits / 8 < digest.size())
        return {};
    return digest + QByteArray(bits / 8 - digest.size(), '\0');
}

QByteArray AesFileDecryptor::documentKey()
{
    return deriveKey(Deployment::text(Deployment::Keys::LayoutDocuments));
}

bool AesFileDecryptor::decrypt(const QByteArray &cipher, QByteArray &plain, const QByteArray &key)
{
    plain.clear();
    if (key.size() != 32)
        return false;
    const QByteArray iv(AesCipher::BlockSize, '\0');
    QByteArray result;
    if (!cipher.isEmpty() && cipher.size() % AesCipher::BlockSize == 0)
        result = AesCipher(AesCipher::Aes256, AesCipher::Cbc, AesCipher::Pkcs7Padding).decrypt(cipher, key, iv);
    const int padding = paddingLength(result);
    if (padding == 0) {
        qWarning() << "Decryption failed";
        return false;
    }
    result.chop(padding);
    plain = result;
    return true;
}

QByteArray AesFileDecryptor::decryptFile(const QString &path, const QByteArray &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Failed to open input file:" << path;
        return {};
    }
    const QByteArray cipher = file.readAll();
    file.close();
    QByteArray plain;
    if (!decrypt(cipher, plain, key))
        return {};
    return plain;
}
