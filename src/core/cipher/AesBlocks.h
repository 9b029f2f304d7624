#pragma once

#include <QtGlobal>

#include <cstddef>

// The AES block transform of FIPS-197 over runs of 16-byte blocks. On x86 processors with the AES
// instructions they do the rounds; elsewhere four look-up tables do.
namespace AesBlocks {

constexpr int BlockSize = 16;

struct Schedule
{
    int rounds = 0;
    alignas(16) quint8 encrypt[15 * BlockSize];
    // The round keys of the equivalent inverse cipher: InvMixColumns applied to the inner ones,
    // last round key first.
    alignas(16) quint8 decrypt[15 * BlockSize];
    quint32 encryptWords[15 * 4];
    quint32 decryptWords[15 * 4];
};

// Expands a key of 16, 24 or 32 bytes; false for any other length.
bool expand(const quint8 *key, qsizetype length, Schedule &schedule);

void encryptEcb(const Schedule &schedule, const quint8 *in, quint8 *out, std::size_t blocks);
void decryptEcb(const Schedule &schedule, const quint8 *in, quint8 *out, std::size_t blocks);
void encryptCbc(const Schedule &schedule, const quint8 *iv, const quint8 *in, quint8 *out, std::size_t blocks);
void decryptCbc(const Schedule &schedule, const quint8 *iv, const quint8 *in, quint8 *out, std::size_t blocks);

// Whether the processor's AES instructions are in use; the tests run both paths where they can.
bool usesProcessorInstructions();
void setProcessorInstructionsAllowed(bool allowed);

} // namespace AesBlocks
