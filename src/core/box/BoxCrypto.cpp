#include "BoxCrypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <zlib.h>

namespace {
BoxCrypto::RandomSource &source()
{
    static BoxCrypto::RandomSource s;
    return s;
}
} // namespace

bool BoxCrypto::randomBytes(unsigned char *data, int size)
{
    if (source())
        return source()(data, size);
    return RAND_bytes(data, size) == 1;
}

void BoxCrypto::setRandomSource(RandomSource s)
{
    source() = std::move(s);
}

QByteArray BoxCrypto::sha256(const QByteArray &data)
{
    QByteArray digest(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    SHA256(reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()),
           reinterpret_cast<unsigned char *>(digest.data()));
    return digest;
}

quint32 BoxCrypto::crc32(quint32 seed, const char *data, qsizetype size)
{
    // zlib's crc32 is exactly the continuation of a running CRC-32 from the seed.
    uLong crc = seed;
    const auto *p = reinterpret_cast<const Bytef *>(data);
    while (size > 0) {
        const uInt chunk = size > 0x40000000 ? 0x40000000u : uInt(size);
        crc = ::crc32(crc, p, chunk);
        p += chunk;
        size -= chunk;
    }
    return quint32(crc);
}

quint32 BoxCrypto::keyCrc(const QByteArray &key)
{
    const QByteArray digest = sha256(key);
    return crc32(0, digest.constData(), digest.size());
}

BoxCipher::BoxCipher(const QByteArray &key) : m_key(key)
{
    m_enc = EVP_CIPHER_CTX_new();
    m_dec = EVP_CIPHER_CTX_new();
}

BoxCipher::~BoxCipher()
{
    EVP_CIPHER_CTX_free(m_enc);
    EVP_CIPHER_CTX_free(m_dec);
}

bool BoxCipher::encrypt(const QByteArray &plain, const unsigned char iv[16], QByteArray &out)
{
    if (m_key.size() != 32 || !m_enc)
        return false;
    const auto *key = reinterpret_cast<const unsigned char *>(m_key.constData());
    // The key schedule is set up once; later calls only load the new vector.
    const int init = m_encReady ? EVP_EncryptInit_ex(m_enc, nullptr, nullptr, nullptr, iv)
                                : EVP_EncryptInit_ex(m_enc, EVP_aes_256_cbc(), nullptr, key, iv);
    if (init != 1)
        return false;
    m_encReady = true;
    const qsizetype start = out.size();
    const qsizetype cipherSize = 16 * (plain.size() / 16 + 1);
    out.resize(start + cipherSize);
    auto *dst = reinterpret_cast<unsigned char *>(out.data() + start);
    int n1 = 0, n2 = 0;
    if (EVP_EncryptUpdate(m_enc, dst, &n1, reinterpret_cast<const unsigned char *>(plain.constData()),
                          int(plain.size()))
            != 1
        || EVP_EncryptFinal_ex(m_enc, dst + n1, &n2) != 1 || n1 + n2 != cipherSize) {
        out.resize(start);
        m_encReady = false;
        return false;
    }
    return true;
}

bool BoxCipher::decrypt(const char *cipher, qsizetype size, const unsigned char iv[16], QByteArray &out)
{
    if (m_key.size() != 32 || !m_dec || size < 16 || size % 16 != 0 || size > 0x7fffff00) {
        out.clear();
        return false;
    }
    const auto *key = reinterpret_cast<const unsigned char *>(m_key.constData());
    const int init = m_decReady ? EVP_DecryptInit_ex(m_dec, nullptr, nullptr, nullptr, iv)
                                : EVP_DecryptInit_ex(m_dec, EVP_aes_256_cbc(), nullptr, key, iv);
    if (init != 1)
        return false;
    m_decReady = true;
    out.resize(size);
    auto *dst = reinterpret_cast<unsigned char *>(out.data());
    int n1 = 0, n2 = 0;
    if (EVP_DecryptUpdate(m_dec, dst, &n1, reinterpret_cast<const unsigned char *>(cipher), int(size)) != 1
        || EVP_DecryptFinal_ex(m_dec, dst + n1, &n2) != 1) {
        out.clear();
        m_decReady = false; // start the next call from a clean context
        return false;
    }
    out.resize(n1 + n2);
    return true;
}
