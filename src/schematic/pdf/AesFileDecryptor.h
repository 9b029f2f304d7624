#pragma once

#include <QByteArray>
#include <QString>

// The enciphered help and manual documents (".pdfx"): a whole PDF under AES-256 in CBC mode with a
// zero initialisation vector and PKCS #7 padding, keyed by the SHA-256 digest of a passphrase.
class AesFileDecryptor
{
public:
    static constexpr int KeyBits = 256;

    // The SHA-256 digest of the passphrase's UTF-8 bytes in bits / 8 bytes; empty when that is too
    // short to hold the digest.
    static QByteArray deriveKey(const QString &passphrase, int bits = KeyBits);
    // The key of the shipped documents, from the deployment settings.
    static QByteArray documentKey();

    // False, leaving plain empty, for a key that is not 32 bytes, a length that is no whole number of
    // blocks, or padding that does not check (another key, a truncated file).
    static bool decrypt(const QByteArray &cipher, QByteArray &plain, const QByteArray &key);
    // Null when the file cannot be read or deciphered.
    static QByteArray decryptFile(const QString &path, const QByteArray &key);
};
