#include "core/cipher/AesCipher.h"

#include "core/cipher/AesBlocks.h"

#include <cstring>

namespace {

const quint8 *bytes(const QByteArray &array)
{
    return reinterpret_cast<const quint8 *>(array.constData());
}

quint8 *bytes(QByteArray &array)
{
    return reinterpret_cast<quint8 *>(array.data());
}

// Output-feedback and cipher-feedback streams: the key stream is the forward cipher of the IV and
// then, block by block, of the previous key block (OFB) or of the previous cipher block (CFB).
enum class Feedback { Output, CipherOnEncrypt, CipherOnDecrypt };

QByteArray feedbackStream(
    const AesBlocks::Schedule &schedule, const QByteArray &iv, const QByteArray &in, Feedback kind)
{
    if (in.isEmpty())
        return {};
    QByteArray out(in.size(), Qt::Uninitialized);
    const qsizetype blocks = (in.size() + AesCipher::BlockSize - 1) / AesCipher::BlockSize;
    if (kind == Feedback::CipherOnDecrypt) {
        // Each key block depends on cipher text only, so all of them are computed in one run.
        QByteArray chain = iv + in.first((blocks - 1) * AesCipher::BlockSize);
        QByteArray stream(chain.size(), Qt::Uninitialized);
        AesBlocks::encryptEcb(schedule, bytes(chain), bytes(stream), std::size_t(blocks));
        for (qsizetype i = 0; i < in.size(); ++i)
            out[i] = char(in[i] ^ stream[i]);
        return out;
    }
    quint8 register_[AesCipher::BlockSize];
    std::memcpy(register_, iv.constData(), AesCipher::BlockSize);
    for (qsizetype b = 0; b < blocks; ++b) {
        quint8 stream[AesCipher::BlockSize];
        AesBlocks::encryptEcb(schedule, register_, stream, 1);
        const qsizetype start = b * AesCipher::BlockSize;
        const qsizetype length = std::min<qsizetype>(AesCipher::BlockSize, in.size() - start);
        for (qsizetype i = 0; i < length; ++i)
            out[start + i] = char(in[start + i] ^ stream[i]);
        if (kind == Feedback::Output)
            std::memcpy(register_, stream, AesCipher::BlockSize);
        else
            std::memcpy(register_, out.constData() + start, std::size_t(length));
    }
    return out;
}

} // namespace

AesCipher::AesCipher(int level, int mode, int padding)
    : m_keyLength(level == Aes192 ? 24
            : level == Aes256     ? 32
                                  : 16)
    , m_mode(mode)
    , m_padding(padding == Pkcs7Padding || padding == IsoPadding ? padding : ZeroPadding)
{ }

bool AesCipher::valid(const QByteArray &key, const QByteArray &iv) const
{
    if (m_mode < Ecb || m_mode > Ofb)
        return false;
    if (m_mode != Ecb && iv.size() != BlockSize)
        return false;
    return key.size() == m_keyLength;
}

QByteArray AesCipher::pad(const QByteArray &plain) const
{
    int k = (BlockSize - plain.size() % BlockSize) % BlockSize;
    switch (m_padding) {
    case Pkcs7Padding:
        if (k == 0)
            k = BlockSize;
        return plain + QByteArray(k, char(k));
    case IsoPadding:
        return k == 0 ? plain : plain + char(0x80) + QByteArray(k - 1, '\0');
    default:
        return plain + QByteArray(k, '\0');
    }
}

QByteArray AesCipher::encrypt(const QByteArray &plain, const QByteArray &key, const QByteArray &iv) const
{
    AesBlocks::Schedule schedule;
    if (!valid(key, iv) || !AesBlocks::expand(bytes(key), key.size(), schedule))
        return {};
    QByteArray padded = pad(plain);
    const auto blocks = std::size_t(padded.size() / BlockSize);
    switch (m_mode) {
    case Ecb:
        AesBlocks::encryptEcb(schedule, bytes(padded), bytes(padded), blocks);
        return padded;
    case Cbc:
        AesBlocks::encryptCbc(schedule, bytes(iv), bytes(padded), bytes(padded), blocks);
        return padded;
    case Cfb:
        return feedbackStream(schedule, iv, padded, Feedback::CipherOnEncrypt);
    default:
        return feedbackStream(schedule, iv, padded, Feedback::Output);
    }
}

QByteArray AesCipher::decrypt(const QByteArray &cipher, const QByteArray &key, const QByteArray &iv) const
{
    AesBlocks::Schedule schedule;
    if (!valid(key, iv) || !AesBlocks::expand(bytes(key), key.size(), schedule))
        return {};
    if (m_mode == Cfb)
        return feedbackStream(schedule, iv, cipher, Feedback::CipherOnDecrypt);
    if (m_mode == Ofb)
        return feedbackStream(schedule, iv, cipher, Feedback::Output);
    // A final piece shorter than a block cannot come from this cipher; it is dropped.
    const auto blocks = std::size_t(cipher.size() / BlockSize);
    QByteArray plain(qsizetype(blocks) * BlockSize, Qt::Uninitialized);
    if (m_mode == Ecb)
        AesBlocks::decryptEcb(schedule, bytes(cipher), bytes(plain), blocks);
    else
        AesBlocks::decryptCbc(schedule, bytes(iv), bytes(cipher), bytes(plain), blocks);
    return plain;
}

QByteArray AesCipher::encryptData(
    int level, int mode, const QByteArray &plain, const QByteArray &key, const QByteArray &iv, int padding)
{
    return AesCipher(level, mode, padding).encrypt(plain, key, iv);
}

QByteArray AesCipher::decryptData(
    int level, int mode, const QByteArray &cipher, const QByteArray &key, const QByteArray &iv, int padding)
{
    return AesCipher(level, mode, padding).decrypt(cipher, key, iv);
}
