/*
 * Relates the time to decipher 20 MB to the time to hash the same bytes, so the result is a ratio
 * of two measurements from one machine and not a duration.
 */
#include "bench/Bench.h"

#include "core/cipher/AesCipher.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {

// Deciphering 20 MB with AES-256-CBC against SHA-256 of the same bytes.
double decipherAgainstHash()
{
    QByteArray data(20 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(20);
    // The fixed seed gives the same bytes in every run. fillRange counts 32-bit words, hence the
    // division by 4: 20,971,520 bytes are 5,242,880 words.
    generator.fillRange(reinterpret_cast<quint32 *>(data.data()), data.size() / 4);
    const QByteArray key(32, 'k');
    const QByteArray iv(16, 'i');
    const QByteArray cipher
        = AesCipher::encryptData(AesCipher::Aes256, AesCipher::Cbc, data, key, iv, AesCipher::Pkcs7Padding);

    QByteArray sink;
    const qint64 aes = bestOf(5, [&] {
        sink = AesCipher::decryptData(AesCipher::Aes256, AesCipher::Cbc, cipher, key, iv, AesCipher::Pkcs7Padding);
    });
    const qint64 sha = bestOf(5, [&] { sink = QCryptographicHash::hash(data, QCryptographicHash::Sha256); });
    return double(aes) / double(sha);
}

} // namespace

KLV_BENCHMARK("AES-256-CBC decipher 20 MB / SHA-256", 3.0, decipherAgainstHash);
