#include "core/cipher/AesBlocks.h"

#include <array>
#include <atomic>
#include <cstring>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define KLV_AES_NI 1
#endif

namespace AesBlocks {

namespace {

constexpr quint8 xtime(quint8 b)
{
    return quint8((b << 1) ^ ((b & 0x80) ? 0x1b : 0));
}

constexpr quint8 gmul(quint8 a, quint8 b)
{
    quint8 product = 0;
    for (; b; b >>= 1) {
        if (b & 1)
            product ^= a;
        a = xtime(a);
    }
    return product;
}

// The S-box from its definition: the multiplicative inverse in GF(2^8) followed by the affine map.
constexpr std::array<quint8, 256> makeSbox()
{
    std::array<quint8, 256> box {};
    for (int x = 0; x < 256; ++x) {
        quint8 inverse = 0;
        for (int y = 1; y < 256 && x; ++y) {
            if (gmul(quint8(x), quint8(y)) == 1) {
                inverse = quint8(y);
                break;
            }
        }
        quint8 s = inverse;
        for (int shift = 1; shift <= 4; ++shift)
            s ^= quint8((inverse << shift) | (inverse >> (8 - shift)));
        box[x] = quint8(s ^ 0x63);
    }
    return box;
}

constexpr std::array<quint8, 256> makeInverse(const std::array<quint8, 256> &box)
{
    std::array<quint8, 256> inverse {};
    for (int x = 0; x < 256; ++x)
        inverse[box[x]] = quint8(x);
    return inverse;
}

constexpr auto Sbox = makeSbox();
constexpr auto InvSbox = makeInverse(Sbox);
static_assert(Sbox[0x00] == 0x63 && Sbox[0x53] == 0xed && InvSbox[0x63] == 0x00);

constexpr quint32 word(quint8 a, quint8 b, quint8 c, quint8 d)
{
    return quint32(a) << 24 | quint32(b) << 16 | quint32(c) << 8 | d;
}

constexpr quint32 ror8(quint32 w)
{
    return (w >> 8) | (w << 24);
}

// Table t[k] is table 0 rotated right by 8k bits: one look-up per state byte and round.
using Tables = std::array<std::array<quint32, 256>, 4>;

constexpr Tables makeTables(bool inverse)
{
    Tables t {};
    for (int x = 0; x < 256; ++x) {
        const quint8 s = inverse ? InvSbox[x] : Sbox[x];
        t[0][x]
            = inverse ? word(gmul(s, 14), gmul(s, 9), gmul(s, 13), gmul(s, 11)) : word(gmul(s, 2), s, s, gmul(s, 3));
        for (int k = 1; k < 4; ++k)
            t[k][x] = ror8(t[k - 1][x]);
    }
    return t;
}

constexpr Tables Te = makeTables(false);
constexpr Tables Td = makeTables(true);

quint32 load(const quint8 *p)
{
    return word(p[0], p[1], p[2], p[3]);
}

void store(quint8 *p, quint32 w)
{
    p[0] = quint8(w >> 24);
    p[1] = quint8(w >> 16);
    p[2] = quint8(w >> 8);
    p[3] = quint8(w);
}

quint8 byteOf(quint32 w, int index)
{
    return quint8(w >> (24 - 8 * index));
}

// The rounds of either direction: the forward tables read the columns to the left (step 1), the inverse ones
// those to the right (step 3).
template<int Step>
void tableRounds(const quint32 *rk, int rounds, const Tables &tables, const std::array<quint8, 256> &box,
    const quint8 *in, quint8 *out)
{
    const auto column = [](int c, int k) { return (c + Step * k) & 3; };
    quint32 s[4];
    for (int c = 0; c < 4; ++c)
        s[c] = load(in + 4 * c) ^ rk[c];
    for (int round = 1; round < rounds; ++round) {
        rk += 4;
        quint32 t[4];
        for (int c = 0; c < 4; ++c) {
            t[c] = tables[0][byteOf(s[c], 0)] ^ tables[1][byteOf(s[column(c, 1)], 1)]
                ^ tables[2][byteOf(s[column(c, 2)], 2)] ^ tables[3][byteOf(s[column(c, 3)], 3)] ^ rk[c];
        }
        std::memcpy(s, t, sizeof s);
    }
    rk += 4;
    for (int c = 0; c < 4; ++c) {
        store(out + 4 * c,
            word(box[byteOf(s[c], 0)], box[byteOf(s[column(c, 1)], 1)], box[byteOf(s[column(c, 2)], 2)],
                box[byteOf(s[column(c, 3)], 3)])
                ^ rk[c]);
    }
}

void tableEncrypt(const Schedule &schedule, const quint8 *in, quint8 *out)
{
    tableRounds<1>(schedule.encryptWords, schedule.rounds, Te, Sbox, in, out);
}

void tableDecrypt(const Schedule &schedule, const quint8 *in, quint8 *out)
{
    tableRounds<3>(schedule.decryptWords, schedule.rounds, Td, InvSbox, in, out);
}

void invMixColumn(quint8 *column)
{
    const quint8 a0 = column[0], a1 = column[1], a2 = column[2], a3 = column[3];
    column[0] = gmul(a0, 14) ^ gmul(a1, 11) ^ gmul(a2, 13) ^ gmul(a3, 9);
    column[1] = gmul(a0, 9) ^ gmul(a1, 14) ^ gmul(a2, 11) ^ gmul(a3, 13);
    column[2] = gmul(a0, 13) ^ gmul(a1, 9) ^ gmul(a2, 14) ^ gmul(a3, 11);
    column[3] = gmul(a0, 11) ^ gmul(a1, 13) ^ gmul(a2, 9) ^ gmul(a3, 14);
}

void xorBlock(quint8 *out, const quint8 *a, const quint8 *b)
{
    for (int i = 0; i < BlockSize; ++i)
        out[i] = a[i] ^ b[i];
}

#ifdef KLV_AES_NI

#define KLV_AES_TARGET __attribute__((target("aes,sse2")))

KLV_AES_TARGET inline __m128i loadKey(const quint8 *keys, int round)
{
    return _mm_load_si128(reinterpret_cast<const __m128i *>(keys + BlockSize * round));
}

KLV_AES_TARGET inline __m128i loadBlock(const quint8 *p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
}

KLV_AES_TARGET inline void storeBlock(quint8 *p, __m128i v)
{
    _mm_storeu_si128(reinterpret_cast<__m128i *>(p), v);
}

// Eight blocks at a time keep the pipelined AES unit busy; the rest go one by one.
constexpr std::size_t Lanes = 8;

template<bool Decrypt>
KLV_AES_TARGET void niEcb(const Schedule &schedule, const quint8 *in, quint8 *out, std::size_t blocks)
{
    const quint8 *keys = Decrypt ? schedule.decrypt : schedule.encrypt;
    const int rounds = schedule.rounds;
    std::size_t i = 0;
    for (; i + Lanes <= blocks; i += Lanes) {
        __m128i b[Lanes];
        const __m128i first = loadKey(keys, 0);
        for (std::size_t l = 0; l < Lanes; ++l)
            b[l] = _mm_xor_si128(loadBlock(in + BlockSize * (i + l)), first);
        for (int r = 1; r < rounds; ++r) {
            const __m128i k = loadKey(keys, r);
            for (std::size_t l = 0; l < Lanes; ++l)
                b[l] = Decrypt ? _mm_aesdec_si128(b[l], k) : _mm_aesenc_si128(b[l], k);
        }
        const __m128i last = loadKey(keys, rounds);
        for (std::size_t l = 0; l < Lanes; ++l)
            storeBlock(out + BlockSize * (i + l),
                Decrypt ? _mm_aesdeclast_si128(b[l], last) : _mm_aesenclast_si128(b[l], last));
    }
    for (; i < blocks; ++i) {
        __m128i b = _mm_xor_si128(loadBlock(in + BlockSize * i), loadKey(keys, 0));
        for (int r = 1; r < rounds; ++r)
            b = Decrypt ? _mm_aesdec_si128(b, loadKey(keys, r)) : _mm_aesenc_si128(b, loadKey(keys, r));
        storeBlock(out + BlockSize * i,
            Decrypt ? _mm_aesdeclast_si128(b, loadKey(keys, rounds)) : _mm_aesenclast_si128(b, loadKey(keys, rounds)));
    }
}

KLV_AES_TARGET void niEncryptCbc(
    const Schedule &schedule, const quint8 *iv, const quint8 *in, quint8 *out, std::size_t blocks)
{
    __m128i chain = loadBlock(iv);
    for (std::size_t i = 0; i < blocks; ++i) {
        __m128i b = _mm_xor_si128(_mm_xor_si128(loadBlock(in + BlockSize * i), chain), loadKey(schedule.encrypt, 0));
        for (int r = 1; r < schedule.rounds; ++r)
            b = _mm_aesenc_si128(b, loadKey(schedule.encrypt, r));
        chain = _mm_aesenclast_si128(b, loadKey(schedule.encrypt, schedule.rounds));
        storeBlock(out + BlockSize * i, chain);
    }
}

KLV_AES_TARGET void niDecryptCbc(
    const Schedule &schedule, const quint8 *iv, const quint8 *in, quint8 *out, std::size_t blocks)
{
    // Deciphering in place needs the cipher blocks of a run before they are overwritten.
    __m128i previous = loadBlock(iv);
    std::size_t i = 0;
    const quint8 *keys = schedule.decrypt;
    for (; i + Lanes <= blocks; i += Lanes) {
        __m128i c[Lanes];
        __m128i b[Lanes];
        const __m128i first = loadKey(keys, 0);
        for (std::size_t l = 0; l < Lanes; ++l) {
            c[l] = loadBlock(in + BlockSize * (i + l));
            b[l] = _mm_xor_si128(c[l], first);
        }
        for (int r = 1; r < schedule.rounds; ++r) {
            const __m128i k = loadKey(keys, r);
            for (std::size_t l = 0; l < Lanes; ++l)
                b[l] = _mm_aesdec_si128(b[l], k);
        }
        const __m128i last = loadKey(keys, schedule.rounds);
        for (std::size_t l = 0; l < Lanes; ++l) {
            storeBlock(out + BlockSize * (i + l), _mm_xor_si128(_mm_aesdeclast_si128(b[l], last), previous));
            previous = c[l];
        }
    }
    for (; i < blocks; ++i) {
        const __m128i c = loadBlock(in + BlockSize * i);
        __m128i b = _mm_xor_si128(c, loadKey(keys, 0));
        for (int r = 1; r < schedule.rounds; ++r)
            b = _mm_aesdec_si128(b, loadKey(keys, r));
        storeBlock(
            out + BlockSize * i, _mm_xor_si128(_mm_aesdeclast_si128(b, loadKey(keys, schedule.rounds)), previous));
        previous = c;
    }
}

bool processorHasAes()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse2");
}

#else

bool processorHasAes()
{
    return false;
}

#endif

std::atomic<bool> g_processorAllowed {true};

bool useNi()
{
    static const bool available = processorHasAes();
    return available && g_processorAllowed.load(std::memory_order_relaxed);
}

} // namespace

bool expand(const quint8 *key, qsizetype length, Schedule &schedule)
{
    if (length != 16 && length != 24 && length != 32)
        return false;
    const int nk = int(length / 4);
    schedule.rounds = nk + 6;
    const int words = 4 * (schedule.rounds + 1);
    quint32 w[15 * 4];
    for (int i = 0; i < nk; ++i)
        w[i] = load(key + 4 * i);
    quint8 rcon = 1;
    for (int i = nk; i < words; ++i) {
        quint32 t = w[i - 1];
        const auto subWord = [](quint32 v) {
            return word(Sbox[byteOf(v, 0)], Sbox[byteOf(v, 1)], Sbox[byteOf(v, 2)], Sbox[byteOf(v, 3)]);
        };
        if (i % nk == 0) {
            t = subWord((t << 8) | (t >> 24)) ^ (quint32(rcon) << 24);
            rcon = xtime(rcon);
        } else if (nk > 6 && i % nk == 4) {
            t = subWord(t);
        }
        w[i] = w[i - nk] ^ t;
    }
    for (int i = 0; i < words; ++i)
        store(schedule.encrypt + 4 * i, w[i]);
    for (int round = 0; round <= schedule.rounds; ++round) {
        quint8 *target = schedule.decrypt + BlockSize * round;
        std::memcpy(target, schedule.encrypt + BlockSize * (schedule.rounds - round), BlockSize);
        if (round > 0 && round < schedule.rounds) {
            for (int c = 0; c < 4; ++c)
                invMixColumn(target + 4 * c);
        }
    }
    for (int i = 0; i < words; ++i) {
        schedule.encryptWords[i] = load(schedule.encrypt + 4 * i);
        schedule.decryptWords[i] = load(schedule.decrypt + 4 * i);
    }
    return true;
}

void encryptEcb(const Schedule &schedule, const quint8 *in, quint8 *out, std::size_t blocks)
{
#ifdef KLV_AES_NI
    if (useNi())
        return niEcb<false>(schedule, in, out, blocks);
#endif
    for (std::size_t i = 0; i < blocks; ++i)
        tableEncrypt(schedule, in + BlockSize * i, out + BlockSize * i);
}

void decryptEcb(const Schedule &schedule, const quint8 *in, quint8 *out, std::size_t blocks)
{
#ifdef KLV_AES_NI
    if (useNi())
        return niEcb<true>(schedule, in, out, blocks);
#endif
    for (std::size_t i = 0; i < blocks; ++i)
        tableDecrypt(schedule, in + BlockSize * i, out + BlockSize * i);
}

void encryptCbc(const Schedule &schedule, const quint8 *iv, const quint8 *in, quint8 *out, std::size_t blocks)
{
#ifdef KLV_AES_NI
    if (useNi())
        return niEncryptCbc(schedule, iv, in, out, blocks);
#endif
    const quint8 *chain = iv;
    quint8 block[BlockSize];
    for (std::size_t i = 0; i < blocks; ++i) {
        xorBlock(block, in + BlockSize * i, chain);
        tableEncrypt(schedule, block, out + BlockSize * i);
        chain = out + BlockSize * i;
    }
}

void decryptCbc(const Schedule &schedule, const quint8 *iv, const quint8 *in, quint8 *out, std::size_t blocks)
{
#ifdef KLV_AES_NI
    if (useNi())
        return niDecryptCbc(schedule, iv, in, out, blocks);
#endif
    quint8 previous[BlockSize];
    quint8 current[BlockSize];
    std::memcpy(previous, iv, BlockSize);
    for (std::size_t i = 0; i < blocks; ++i) {
        std::memcpy(current, in + BlockSize * i, BlockSize);
        tableDecrypt(schedule, current, out + BlockSize * i);
        xorBlock(out + BlockSize * i, out + BlockSize * i, previous);
        std::memcpy(previous, current, BlockSize);
    }
}

bool usesProcessorInstructions()
{
    return useNi();
}

void setProcessorInstructionsAllowed(bool allowed)
{
    g_processorAllowed.store(allowed, std::memory_order_relaxed);
}

} // namespace AesBlocks
