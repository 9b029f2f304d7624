/*
 * Checks the deciphering of documents with AES-256 in CBC mode: how the key is derived, that the
 * bytes come back unchanged, and what is left after a failure. The test enciphers its own data
 * with the cipher class, so both sides must agree on mode, padding and initial vector.
 */
#include "schematic/pdf/AesFileDecryptor.h"

#include "core/cipher/AesCipher.h"
#include "support/DebugOutput.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray encipher(const QByteArray &plain, const QByteArray &key)
{
    return AesCipher::encryptData(
        AesCipher::Aes256, AesCipher::Cbc, plain, key, QByteArray(16, '\0'), AesCipher::Pkcs7Padding);
}

} // namespace

TEST(AesFileDecryptor, KeyIsTheSha256DigestOfThePassphrase)
{
    // The published SHA-256 test value for "abc" ties the derivation to the standard digest.
    EXPECT_EQ(
        AesFileDecryptor::deriveKey("abc").toHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(AesFileDecryptor::deriveKey("TRWK#PLX%HAE*CUY"), AesFileDecryptor::documentKey());
    // A key size of 128 gives an empty key and not a shortened digest.
    EXPECT_TRUE(AesFileDecryptor::deriveKey("abc", 128).isEmpty());
}

TEST(AesFileDecryptor, DeciphersToExactlyTheBytesEnciphered)
{
    const QByteArray key = AesFileDecryptor::documentKey();
    // The lengths lie around the 16-byte block. Padding is always added, so 15 bytes give 16,
    // while 16 bytes give 32 and an empty document still gives 16.
    for (int length : {0, 1, 15, 16, 17, 32, 1000}) {
        QByteArray document(length, Qt::Uninitialized);
        for (int i = 0; i < length; ++i)
            document[i] = char(i * 7);
        // Old contents show that the output is replaced, which matters most for length 0, where
        // the result must be empty and not merely untouched.
        QByteArray plain("stale");
        ASSERT_TRUE(AesFileDecryptor::decrypt(encipher(document, key), plain, key)) << length;
        EXPECT_EQ(plain, document) << length;
    }
}

TEST(AesFileDecryptor, RefusesWrongKeysAndDamagedFiles)
{
    const QByteArray key = AesFileDecryptor::documentKey();
    const QByteArray cipher = encipher("%PDF-1.7 a manual", key);
    // A whole block whose last byte says five bytes of padding, over bytes that are not.
    const QByteArray wrongPadding = encipher(QByteArray(15, 'a') + '\x05', key).first(16);
    struct Row
    {
        const char *what;
        QByteArray cipher;
        QByteArray key;
        bool warns;
    };
    // Keys of the wrong size are refused without a message, while the other rows must log one.
    const Row rows[] = {
        {"16-byte key", cipher, key.first(16), false},
        {"24-byte key", cipher, key.first(24), false},
        {"another key", cipher, AesFileDecryptor::deriveKey("other"), true},
        {"truncated", cipher.first(cipher.size() - 1), key, true},
        {"empty", {}, key, true},
        {"padding that does not check", wrongPadding, key, true},
    };
    for (const Row &row : rows) {
        DebugOutput output;
        QByteArray plain("stale");
        EXPECT_FALSE(AesFileDecryptor::decrypt(row.cipher, plain, row.key)) << row.what;
        EXPECT_TRUE(plain.isEmpty()) << row.what;
        EXPECT_EQ(output.lines().contains("Decryption failed"), row.warns) << row.what;
    }
}

TEST(AesFileDecryptor, FilesGiveTheirDocumentOrNothing)
{
    const QByteArray key = AesFileDecryptor::documentKey();
    const QString path = QDir(TestEnvironment::applicationFolder()).filePath("manual.pdfx");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encipher("%PDF-1.4 manual", key));
    // Closing writes out what is buffered before the file is read by its path.
    file.close();
    EXPECT_EQ(AesFileDecryptor::decryptFile(path, key), "%PDF-1.4 manual");
    // A null array marks the failure, which an empty but valid document need not be.
    EXPECT_TRUE(AesFileDecryptor::decryptFile(path, AesFileDecryptor::deriveKey("x")).isNull());

    DebugOutput output;
    EXPECT_TRUE(AesFileDecryptor::decryptFile(path + ".missing", key).isNull());
    EXPECT_TRUE(output.lines().join('\n').contains("Failed to open input file:"));
}
