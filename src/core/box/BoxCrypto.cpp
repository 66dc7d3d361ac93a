#include "BoxCrypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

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

namespace {
// CRC-32 (reflected 0xEDB88320), eight bytes per step ("slicing by 8"). The frames of a
// box are short (40 to 100 bytes), where zlib's crc32 mostly goes byte by byte.
struct CrcTables
{
    quint32 t[8][256];
    CrcTables()
    {
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        for (quint32 i = 0; i < 256; ++i)
            for (int s = 1; s < 8; ++s)
                t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xff];
    }
};
const CrcTables &crcTables()
{
    static const CrcTables tables;
    return tables;
}
} // namespace

quint32 BoxCrypto::crc32(quint32 seed, const char *data, qsizetype size)
{
    // The same value as zlib's crc32(seed, data, size): a running CRC-32 continued
    // from the seed.
    const auto &t = crcTables().t;
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    quint32 c = ~seed;
    while (size >= 8) {
        const quint32 lo = c ^ (quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24));
        const quint32 hi = quint32(p[4]) | (quint32(p[5]) << 8) | (quint32(p[6]) << 16) | (quint32(p[7]) << 24);
        c = t[7][lo & 0xff] ^ t[6][(lo >> 8) & 0xff] ^ t[5][(lo >> 16) & 0xff] ^ t[4][lo >> 24]
            ^ t[3][hi & 0xff] ^ t[2][(hi >> 8) & 0xff] ^ t[1][(hi >> 16) & 0xff] ^ t[0][hi >> 24];
        p += 8;
        size -= 8;
    }
    while (size-- > 0)
        c = t[0][(c ^ *p++) & 0xff] ^ (c >> 8);
    return ~c;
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
