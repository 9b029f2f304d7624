#pragma once

#include <QByteArray>

// AES (FIPS-197) with 128, 192 or 256-bit keys in ECB, CBC, CFB-128 or OFB mode, over byte arrays.
// Keys and initialisation vectors are used as they are. Every failure (a key of the wrong length,
// a missing or wrong-sized IV outside ECB, an unknown mode) gives an empty array. Decryption leaves
// the padding on: each caller strips what it knows to be padding.
class AesCipher
{
public:
    enum Level { Aes128 = 0, Aes192 = 1, Aes256 = 2 }; // any other value is taken as Aes128
    enum Mode { Ecb = 0, Cbc = 1, Cfb = 2, Ofb = 3 }; // any other value fails every operation
    enum Padding { ZeroPadding = 0, Pkcs7Padding = 1, IsoPadding = 2 }; // any other is taken as zero

    static constexpr int BlockSize = 16;

    AesCipher(int level, int mode, int padding);

    QByteArray encrypt(const QByteArray &plain, const QByteArray &key, const QByteArray &iv = {}) const;
    QByteArray decrypt(const QByteArray &cipher, const QByteArray &key, const QByteArray &iv = {}) const;

    static QByteArray encryptData(
        int level, int mode, const QByteArray &plain, const QByteArray &key, const QByteArray &iv, int padding);
    static QByteArray decryptData(
        int level, int mode, const QByteArray &cipher, const QByteArray &key, const QByteArray &iv, int padding);

private:
    QByteArray pad(const QByteArray &plain) const;
    bool valid(const QByteArray &key, const QByteArray &iv) const;

    int m_keyLength;
    int m_mode;
    int m_padding;
};
