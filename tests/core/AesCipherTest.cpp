/*
 * Checks the AES code against known answers, against itself and at its edges. Known-answer tests
 * run through onEveryPath, which repeats a check on the table implementation and on the
 * processor's AES instructions by flipping a process-wide switch in AesBlocks; a further test
 * compares the two paths on longer data. The remaining tests pin down padding, refused input and
 * output lengths. Errors show as an empty result, and deciphering leaves padding in place, which
 * many of the expected values rely on.
 */
#include "core/cipher/AesCipher.h"
#include "core/cipher/AesBlocks.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Drops the spaces that group the constants by block, then turns each pair of digits into a byte:
// 32 digits give 16 bytes.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Runs a check once on the table implementation and, where the processor has them, once on the AES
// instructions.
template<typename Check> void onEveryPath(Check check)
{
    // The tables come first. On the second pass the instructions are allowed and then asked for;
    // without them the pass is skipped, as it would repeat the tables under the wrong name.
    for (const bool processor : {false, true}) {
        AesBlocks::setProcessorInstructionsAllowed(processor);
        if (processor && !AesBlocks::usesProcessorInstructions())
            continue;
        // Adds the name of the path to each failure reported inside the check.
        SCOPED_TRACE(processor ? "processor instructions" : "tables");
        check();
    }
    // The switch outlives this call, so it is put back for the tests that follow.
    AesBlocks::setProcessorInstructionsAllowed(true);
}

// The three keys are 16, 24 and 32 bytes long, the lengths that AES-128, AES-192 and AES-256 need.
const char *const Key128 = "2b7e151628aed2a6abf7158809cf4f3c";
const char *const Key192 = "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b";
const char *const Key256 = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
const char *const Iv = "000102030405060708090a0b0c0d0e0f";
// Four whole blocks, so zero padding adds nothing and the cipher text has the same length. The
// later blocks show whether chaining works, which a single block could not.
const char *const Plain = "6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51"
                          "30c81c46a35ce411e5fbc1191a0a52ef f69f2445df4f9b17ad2b417be66c3710";

} // namespace

// Enciphers and deciphers one block under each key size. The plain text fills the block exactly,
// so no padding gets into the comparison in either direction.
TEST(AesCipher, MatchesTheKnownAnswersOfTheStandard)
{
    const struct
    {
        int level;
        const char *key;
        const char *cipher;
    } cases[] = {
        {AesCipher::Aes128, "000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {AesCipher::Aes192, "000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {AesCipher::Aes256, "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
            "8ea2b7ca516745bfeafc49904b496089"},
    };
    const QByteArray plain = hex("00112233445566778899aabbccddeeff");
    onEveryPath([&] {
        for (const auto &c : cases) {
            // The object holds level, mode and padding; key and IV come with each call, so one
            // const object serves both directions.
            const AesCipher cipher(c.level, AesCipher::Ecb, AesCipher::ZeroPadding);
            EXPECT_EQ(cipher.encrypt(plain, hex(c.key)).toHex(), QByteArray(c.cipher)) << c.level;
            EXPECT_EQ(cipher.decrypt(hex(c.cipher), hex(c.key)), plain) << c.level;
        }
    });
}

// Runs four blocks through each mode and key size in both directions. CFB and OFB share their
// first cipher block, because both start by XORing the plain text with the enciphered IV; they
// part from the second block on, so a mix-up of the two shows up only there.
TEST(AesCipher, MatchesTheModeExamplesOfTheStandard)
{
    const struct
    {
        int level;
        int mode;
        const char *key;
        const char *cipher;
    } cases[] = {
        {AesCipher::Aes128, AesCipher::Ecb, Key128,
            "3ad77bb40d7a3660a89ecaf32466ef97 f5d3d58503b9699de785895a96fdbaaf"
            "43b1cd7f598ece23881b00e3ed030688 7b0c785e27e8ad3f8223207104725dd4"},
        {AesCipher::Aes192, AesCipher::Ecb, Key192,
            "bd334f1d6e45f25ff712a214571fa5cc 974104846d0ad3ad7734ecb3ecee4eef"
            "ef7afd2270e2e60adce0ba2face6444e 9a4b41ba738d6c72fb16691603c18e0e"},
        {AesCipher::Aes256, AesCipher::Ecb, Key256,
            "f3eed1bdb5d2a03c064b5a7e3db181f8 591ccb10d410ed26dc5ba74a31362870"
            "b6ed21b99ca6f4f9f153e7b1beafed1d 23304b7a39f9f3ff067d8d8f9e24ecc7"},
        {AesCipher::Aes128, AesCipher::Cbc, Key128,
            "7649abac8119b246cee98e9b12e9197d 5086cb9b507219ee95db113a917678b2"
            "73bed6b8e3c1743b7116e69e22229516 3ff1caa1681fac09120eca307586e1a7"},
        {AesCipher::Aes192, AesCipher::Cbc, Key192,
            "4f021db243bc633d7178183a9fa071e8 b4d9ada9ad7dedf4e5e738763f69145a"
            "571b242012fb7ae07fa9baac3df102e0 08b0e27988598881d920a9e64f5615cd"},
        {AesCipher::Aes256, AesCipher::Cbc, Key256,
            "f58c4c04d6e5f1ba779eabfb5f7bfbd6 9cfc4e967edb808d679f777bc6702c7d"
            "39f23369a9d9bacfa530e26304231461 b2eb05e2c39be9fcda6c19078c6a9d1b"},
        {AesCipher::Aes128, AesCipher::Cfb, Key128,
            "3b3fd92eb72dad20333449f8e83cfb4a c8a64537a0b3a93fcde3cdad9f1ce58b"
            "26751f67a3cbb140b1808cf187a4f4df c04b05357c5d1c0eeac4c66f9ff7f2e6"},
        {AesCipher::Aes192, AesCipher::Cfb, Key192,
            "cdc80d6fddf18cab34c25909c99a4174 67ce7f7f81173621961a2b70171d3d7a"
            "2e1e8a1dd59b88b1c8e60fed1efac4c9 c05f9f9ca9834fa042ae8fba584b09ff"},
        {AesCipher::Aes256, AesCipher::Cfb, Key256,
            "dc7e84bfda79164b7ecd8486985d3860 39ffed143b28b1c832113c6331e5407b"
            "df10132415e54b92a13ed0a8267ae2f9 75a385741ab9cef82031623d55b1e471"},
        {AesCipher::Aes128, AesCipher::Ofb, Key128,
            "3b3fd92eb72dad20333449f8e83cfb4a 7789508d16918f03f53c52dac54ed825"
            "9740051e9c5fecf64344f7a82260edcc 304c6528f659c77866a510d9c1d6ae5e"},
        {AesCipher::Aes192, AesCipher::Ofb, Key192,
            "cdc80d6fddf18cab34c25909c99a4174 fcc28b8d4c63837c09e81700c1100401"
            "8d9a9aeac0f6596f559c6d4daf59a5f2 6d9f200857ca6c3e9cac524bd9acc92a"},
        {AesCipher::Aes256, AesCipher::Ofb, Key256,
            "dc7e84bfda79164b7ecd8486985d3860 4febdc6740d20b3ac88f6ad82a4fb08d"
            "71ab47a086e86eedf39d1c5bba97c408 0126141d67f37be8538f5a8be740e484"},
    };
    onEveryPath([&] {
        for (const auto &c : cases) {
            const QByteArray expected = hex(c.cipher);
            const QByteArray key = hex(c.key);
            // The IV is passed for ECB too, whose expected values hold because that mode does not
            // use it.
            EXPECT_EQ(
                AesCipher::encryptData(c.level, c.mode, hex(Plain), key, hex(Iv), AesCipher::ZeroPadding), expected)
                << c.level << " " << c.mode;
            EXPECT_EQ(
                AesCipher::decryptData(c.level, c.mode, expected, key, hex(Iv), AesCipher::ZeroPadding), hex(Plain))
                << c.level << " " << c.mode;
        }
    });
}

// Compares the two implementations on 592 bytes, which are four runs of eight blocks and five
// blocks over, so both the wide path and the remainder are covered. Without AES instructions there
// is nothing to compare, and the test is skipped.
TEST(AesCipher, BothPathsAgreeOnLongRunsAndInPlaceChains)
{
    if (!AesBlocks::usesProcessorInstructions())
        GTEST_SKIP() << "no AES instructions on this processor";
    QByteArray plain(37 * 16, Qt::Uninitialized); // several eight-block runs and a tail
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator generator(7);
    for (char &b : plain)
        b = char(generator.bounded(256));
    const QByteArray key = hex(Key256);
    for (const int mode : {AesCipher::Ecb, AesCipher::Cbc, AesCipher::Cfb, AesCipher::Ofb}) {
        const AesCipher cipher(AesCipher::Aes256, mode, AesCipher::Pkcs7Padding);
        // The instructions are allowed at this point on each pass, because the loop turns them on
        // again before it ends.
        const QByteArray fast = cipher.encrypt(plain, key, hex(Iv));
        AesBlocks::setProcessorInstructionsAllowed(false);
        EXPECT_EQ(cipher.encrypt(plain, key, hex(Iv)), fast) << mode;
        // The tables decipher what the instructions enciphered, so each path also has to read the
        // other's output.
        const QByteArray slowPlain = cipher.decrypt(fast, key, hex(Iv));
        AesBlocks::setProcessorInstructionsAllowed(true);
        EXPECT_EQ(cipher.decrypt(fast, key, hex(Iv)), slowPlain) << mode;
        // PKCS#7 adds a whole block to the 592 bytes and deciphering keeps it, giving 608, so only
        // the front is compared.
        EXPECT_EQ(slowPlain.first(plain.size()), plain) << mode;
    }
}

// Deciphering does not strip padding, so a round trip shows exactly which bytes each scheme
// appended.
TEST(AesCipher, PadsAsEachSchemeSays)
{
    const QByteArray key(16, 'k');
    const QByteArray iv(16, 'i');
    const auto padded = [&](int padding, const QByteArray &plain) {
        const AesCipher cipher(AesCipher::Aes128, AesCipher::Cbc, padding);
        return cipher.decrypt(cipher.encrypt(plain, key, iv), key, iv);
    };
    // PKCS#7 always adds between 1 and 16 bytes, each holding the number added. Empty input
    // therefore becomes a full block of 0x10, and three bytes get thirteen of 0x0d.
    EXPECT_EQ(padded(AesCipher::Pkcs7Padding, {}), QByteArray(16, '\x10'));
    EXPECT_EQ(padded(AesCipher::Pkcs7Padding, "abc"), "abc" + QByteArray(13, '\x0d'));
    EXPECT_EQ(padded(AesCipher::Pkcs7Padding, QByteArray(16, 'a')), QByteArray(16, 'a') + QByteArray(16, '\x10'));
    // This scheme adds nothing to a whole number of blocks. Otherwise it adds 0x80 and then zeros:
    // 20 + 1 + 11 = 32 bytes.
    EXPECT_EQ(padded(AesCipher::IsoPadding, QByteArray(32, 'a')), QByteArray(32, 'a'));
    EXPECT_EQ(padded(AesCipher::IsoPadding, QByteArray(20, 'a')), QByteArray(20, 'a') + '\x80' + QByteArray(11, '\0'));
    EXPECT_EQ(padded(AesCipher::ZeroPadding, "abc"), "abc" + QByteArray(13, '\0'));
    EXPECT_EQ(padded(7, "abc"), "abc" + QByteArray(13, '\0')); // unknown schemes pad with zeros

    // Zero is a whole number of blocks, so these two schemes leave empty input empty. PKCS#7 is
    // left out because it would give one block.
    for (const int mode : {AesCipher::Ecb, AesCipher::Cbc, AesCipher::Cfb, AesCipher::Ofb}) {
        for (const int padding : {AesCipher::ZeroPadding, AesCipher::IsoPadding})
            EXPECT_TRUE(AesCipher(AesCipher::Aes128, mode, padding).encrypt({}, key, iv).isEmpty()) << mode;
    }
}

// Encryption with PKCS#7 gives at least one block, so an empty result can only mean refusal. That
// makes emptiness a sure sign here.
TEST(AesCipher, RefusesWrongKeysIvsAndModesWithAnEmptyResult)
{
    const QByteArray data(32, 'd');
    // The key must have exactly the length of its level: 32 bytes are refused for AES-128 just as
    // 16 are for AES-256. The IV must have 16 bytes except under ECB, where its length does not
    // matter. An unknown level falls back, but an unknown mode is refused.
    const struct
    {
        int level;
        int mode;
        int keyLength;
        int ivLength;
        bool works;
    } cases[] = {
        {AesCipher::Aes128, AesCipher::Cbc, 32, 16, false},
        {AesCipher::Aes256, AesCipher::Cbc, 16, 16, false},
        {AesCipher::Aes256, AesCipher::Cbc, 32, 16, true},
        {9, AesCipher::Cbc, 16, 16, true}, // unknown levels are AES-128
        {AesCipher::Aes128, AesCipher::Cbc, 16, 15, false},
        {AesCipher::Aes128, AesCipher::Cfb, 16, 17, false},
        {AesCipher::Aes128, AesCipher::Ofb, 16, 0, false},
        {AesCipher::Aes128, AesCipher::Ecb, 16, 0, true},
        {AesCipher::Aes128, AesCipher::Ecb, 16, 5, true},
        {AesCipher::Aes128, 4, 16, 16, false},
        {AesCipher::Aes128, -1, 16, 16, false},
    };
    for (const auto &c : cases) {
        const AesCipher cipher(c.level, c.mode, AesCipher::Pkcs7Padding);
        const QByteArray key(c.keyLength, 'k');
        const QByteArray iv(c.ivLength, 'i');
        EXPECT_EQ(!cipher.encrypt(data, key, iv).isEmpty(), c.works) << c.level << " " << c.mode << " " << c.keyLength;
        // These bytes did not come from encrypt, yet deciphering has to return something for them:
        // it does not judge the padding.
        EXPECT_EQ(!cipher.decrypt(data, key, iv).isEmpty(), c.works) << c.level << " " << c.mode << " " << c.keyLength;
    }
}

// CFB and OFB XOR the data with a key stream, so 20 bytes stay 20. ECB and CBC handle whole
// blocks, so of 20 bytes the last 4 are dropped and 16 come back.
TEST(AesCipher, DecipheringKeepsStreamLengthsAndDropsAStrayPiece)
{
    const QByteArray key(16, 'k');
    const QByteArray iv(16, 'i');
    const QByteArray twenty(20, 'c');
    EXPECT_EQ(AesCipher(AesCipher::Aes128, AesCipher::Cfb, 0).decrypt(twenty, key, iv).size(), 20);
    EXPECT_EQ(AesCipher(AesCipher::Aes128, AesCipher::Ofb, 0).decrypt(twenty, key, iv).size(), 20);
    EXPECT_EQ(AesCipher(AesCipher::Aes128, AesCipher::Ecb, 0).decrypt(twenty, key).size(), 16);
    EXPECT_EQ(AesCipher(AesCipher::Aes128, AesCipher::Cbc, 0).decrypt(twenty, key, iv).size(), 16);
    EXPECT_TRUE(AesCipher(AesCipher::Aes128, AesCipher::Cfb, 0).decrypt({}, key, iv).isEmpty());

    // A stream cut short deciphers to the same bytes as the front of the whole.
    const QByteArray plain = "a text that is not a whole number of blocks long";
    for (const int mode : {AesCipher::Cfb, AesCipher::Ofb}) {
        const AesCipher cipher(AesCipher::Aes128, mode, AesCipher::ZeroPadding);
        const QByteArray whole = cipher.encrypt(plain, key, iv);
        EXPECT_EQ(cipher.decrypt(whole.first(plain.size()), key, iv), plain) << mode;
    }
}
