#pragma once

#include <QByteArray>
#include <functional>

struct evp_cipher_ctx_st;

namespace BoxCrypto {
// Fills the buffer with cryptographically secure random bytes (initialisation vectors
// and new box keys). Tests may install a fixed source; an empty function restores the
// system's generator.
using RandomSource = std::function<bool(unsigned char *data, int size)>;
bool randomBytes(unsigned char *data, int size);
void setRandomSource(RandomSource source);

QByteArray sha256(const QByteArray &data);
// CRC-32 (reflected 0xEDB88320) continued from the given seed; seed 0 is the plain CRC-32.
quint32 crc32(quint32 seed, const char *data, qsizetype size);
// The seed of every frame checksum: the CRC-32 of the key's SHA-256 digest.
quint32 keyCrc(const QByteArray &key);
} // namespace BoxCrypto

// AES-256-CBC with PKCS#7 padding under one 32-byte key; one cipher context reused.
class BoxCipher
{
public:
    explicit BoxCipher(const QByteArray &key);
    ~BoxCipher();
    BoxCipher(const BoxCipher &) = delete;
    BoxCipher &operator=(const BoxCipher &) = delete;

    // Appends the ciphertext of plain (16 x (floor(n/16) + 1) bytes) to out.
    bool encrypt(const QByteArray &plain, const unsigned char iv[16], QByteArray &out);
    // Decrypts the ciphertext and strips the padding; false on a bad length or pad block.
    bool decrypt(const char *cipher, qsizetype size, const unsigned char iv[16], QByteArray &out);

private:
    QByteArray m_key;
    evp_cipher_ctx_st *m_enc = nullptr;
    evp_cipher_ctx_st *m_dec = nullptr;
    bool m_encReady = false;
    bool m_decReady = false;
};
