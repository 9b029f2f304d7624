/*
 * Checks the services built on the AES cipher: remembered passwords, the token header, AesUtil and
 * enciphered introduction documents. Passwords and tokens are Base64 text made twice over from the
 * cipher bytes. Keys come from Deployment, from the shared loginInfo or straight from the caller,
 * so the token test sets loginInfo before each call that depends on it.
 */
#include "core/cipher/CipherServices.h"

#include "core/LoginInfo.h"
#include "core/base/Deployment.h"
#include "core/cipher/AesCipher.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <gtest/gtest.h>

TEST(CipherServices, RememberedPasswordsComeBackWhole)
{
    // The samples cover empty text, exactly one block, one byte more, and characters that take
    // several bytes in UTF-8. Zeros added as padding must be gone after the way back.
    for (const char *password : {"", "0123456789abcdef", "0123456789abcdefg", "密码 with ümlaut", "a\tb"}) {
        const QString text = QString::fromUtf8(password);
        const QString stored = CKolFunction::encryptLocalString(text);
        EXPECT_EQ(CKolFunction::decryptLocalString(stored), text) << password;
        EXPECT_EQ(stored.isEmpty(), text.isEmpty()) << password;
    }
    // Sixteen ASCII characters are one block; the seventeenth makes two (Base64 twice: 16 -> 24 -> 32).
    EXPECT_EQ(CKolFunction::encryptLocalString("0123456789abcdef").size(), 32);
    // Two blocks are 32 bytes, which Base64 turns into 44 characters and then into 60.
    EXPECT_EQ(CKolFunction::encryptLocalString("0123456789abcdefg").size(), 60);
    EXPECT_TRUE(CKolFunction::decryptLocalString(QString()).isEmpty());
}

// Builds the expected text directly with AesCipher. ECB takes no IV, so the result depends on
// password and key alone and can be compared whole.
TEST(CipherServices, StoredPasswordsFollowTheDeploymentKey)
{
    const QString stored = CKolFunction::encryptLocalString("secret");
    // The same bytes as the cipher under the built-in key gives: stored settings stay readable.
    const QByteArray expected = AesCipher::encryptData(
        AesCipher::Aes128, AesCipher::Ecb, "secret", "KRWTHPLEXAQMUC48", {}, AesCipher::ZeroPadding)
                                    .toBase64()
                                    .toBase64();
    EXPECT_EQ(stored.toLatin1(), expected);
}

TEST(CipherServices, TokenHeaderIsPlainAsciiAndEmptyWithoutKey)
{
    // loginInfo is shared by the whole process, so the missing key is set up explicitly.
    CKolFunction::loginInfo.tokenKey.clear();
    EXPECT_TRUE(CKolFunction::AesTo2Base64("13800000000").isEmpty());

    CKolFunction::loginInfo.tokenKey = Deployment::text(Deployment::Keys::LocalStrings);
    // Unlike encryptLocalString, this enciphers an empty text to a full block.
    const QByteArray empty = CKolFunction::AesTo2Base64(QString());
    EXPECT_EQ(empty, QByteArray::fromBase64(empty).toBase64()); // one block, Base64 twice
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromBase64(empty)).size(), 16);
    const QByteArray token = CKolFunction::AesTo2Base64("13800000000a@b.test");
    EXPECT_FALSE(token.isEmpty());
    // The bounds shut out spaces, line breaks and other control characters, which would spoil a
    // header value.
    for (const char c : token)
        EXPECT_TRUE(c > 0x20 && c < 0x7f) << int(c);
}

// The three bytes come back as sixteen, with thirteen padding bytes of 0x0d still attached. A key
// of five characters gives an empty result.
TEST(CipherServices, AesUtilKeepsPkcs7PaddingOnTheWayBack)
{
    const QByteArray base64 = AesUtil::instance()->encryptToBase64("abc", "qwrotenvh58kdamu");
    EXPECT_EQ(AesUtil::instance()->decryptBase64(QString::fromLatin1(base64), "qwrotenvh58kdamu"),
        "abc" + QByteArray(13, '\x0d'));
    EXPECT_TRUE(AesUtil::instance()->encryptToBase64("abc", "short").isEmpty());
}

// The key is the MD5 digest written as hex: 32 characters, used as the 32 key bytes of AES-256.
TEST(CipherServices, IntroDocumentsDecipherWithTheirDigestKeyAsAes256)
{
    // An enciphered document: its IV is the front of its own outer Base64 text, which depends only
    // on the first nine cipher bytes, so the first cipher block is chosen and the rest follow.
    const QByteArray key = QCryptographicHash::hash(
        Deployment::text(Deployment::Keys::IntroDocuments).toLatin1(), QCryptographicHash::Md5)
                               .toHex();
    const QByteArray document = "%PDF-1.4\n% an introduction\n%%EOF\n";
    QByteArray first(16, Qt::Uninitialized);
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32 *>(first.data()), 4);
    // Sixteen characters of the outer Base64 hold twelve of the inner, and those hold nine bytes,
    // so 16 chosen bytes are enough to fix the IV.
    const QByteArray iv = first.toBase64().toBase64().first(16);
    // CBC chains each block onto the cipher block before it. With the chosen block as IV, the
    // document's blocks come out just as if they followed it in one run.
    const QByteArray rest
        = AesCipher::encryptData(AesCipher::Aes256, AesCipher::Cbc, document, key, first, AesCipher::Pkcs7Padding);
    // The blocks are joined before encoding: 16 is no multiple of 3, so pieces encoded one by one
    // would not join up.
    const QByteArray file = (first + rest).toBase64().toBase64();
    ASSERT_EQ(file.first(16), iv);

    const QByteArray plain = CKolFunction::decryptIntroPdf(file);
    // The chosen block deciphers to 16 bytes of no meaning. The 33-byte document follows, padded
    // to 48, and the padding stays: 64 bytes in all.
    ASSERT_EQ(plain.size(), 16 + rest.size());
    EXPECT_EQ(plain.mid(16, document.size()), document);
    // Fifteen characters are too few for the IV.
    EXPECT_TRUE(CKolFunction::decryptIntroPdf(file.first(15)).isEmpty());
}
