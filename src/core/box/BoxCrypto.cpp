/*
 * Supplies the box's cryptographic pieces: random bytes from a replaceable source or OpenSSL's
 * RAND_bytes, SHA-256, a table-driven CRC-32 with a carry-less-multiply path on x86-64, and an
 * AES-256-CBC wrapper. crc32 picks its path by input length and CPU support, and keyCrc feeds
 * sha256 into crc32 to make a seed per key. BoxCipher keeps one encryption and one decryption
 * context, sets the key schedule on first use and afterwards loads only the new vector.
 */
#include "BoxCrypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace {
BoxCrypto::RandomSource &source()
{
    // A function-local static built on first use; an empty std::function means no override is
    // installed, which is what randomBytes tests.
    static BoxCrypto::RandomSource s;
    return s;
}
} // namespace

bool BoxCrypto::randomBytes(unsigned char *data, int size)
{
    // An installed source takes precedence; RAND_bytes returns 1 only on success, so any other
    // result gives false.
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
// CRC-32 (reflected 0xEDB88320), sixteen bytes per step ("slicing by 16"). The frames
// of a box are short (40 to 100 bytes), where zlib's crc32 mostly goes byte by byte.
struct CrcTables
{
    quint32 t[16][256];
    // Table 0 holds the CRC of each single byte; table s holds the CRC of that byte followed by s
    // zero bytes, made by pushing the entry of table s - 1 through one more zero byte. The 16-byte
    // step in crc32 looks each input byte up in the table for its distance from the block's end.
    CrcTables()
    {
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        for (quint32 i = 0; i < 256; ++i)
            for (int s = 1; s < 16; ++s)
                t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xff];
    }
};
const CrcTables &crcTables()
{
    static const CrcTables tables;
    return tables;
}

inline quint32 le32(const unsigned char *p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QUILLMERE_CRC_FOLD 1
// The running CRC (not inverted) over size bytes, size a multiple of 16 and at least
// 16, by carry-less multiplication: each 16-byte block is folded into the next, and
// the last 128 bits are reduced to the CRC (Barrett reduction).
__attribute__((target("pclmul,sse4.1"))) quint32 crcFold(quint32 c, const unsigned char *p, qsizetype size)
{
    alignas(16) static const quint64 k3k4[] = {0x01751997d0ull, 0x00ccaa009eull};
    alignas(16) static const quint64 k5k0[] = {0x0163cd6124ull, 0};
    alignas(16) static const quint64 poly[] = {0x01db710641ull, 0x01f7011641ull};
    // The running CRC enters as the low 32 bits of the first block, just as the table loop XORs it
    // into the first word.
    __m128i x1 = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), _mm_cvtsi32_si128(int(c)));
    __m128i x0 = _mm_load_si128(reinterpret_cast<const __m128i *>(k3k4));
    // Each step multiplies the accumulator's low and high halves by the folding constants and XORs
    // in the next 16 bytes, so 128 bits of state always stand for everything read so far.
    for (p += 16, size -= 16; size >= 16; p += 16, size -= 16) {
        const __m128i x5 = _mm_clmulepi64_si128(x1, x0, 0x00);
        x1 = _mm_clmulepi64_si128(x1, x0, 0x11);
        x1 = _mm_xor_si128(_mm_xor_si128(x1, _mm_loadu_si128(reinterpret_cast<const __m128i *>(p))), x5);
    }
    // 128 bits to 64.
    __m128i x2 = _mm_clmulepi64_si128(x1, x0, 0x10);
    const __m128i x3 = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2);
    x0 = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(k5k0));
    x2 = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, x3), x0, 0x00), x2);
    // 64 bits to the 32 of the CRC.
    x0 = _mm_load_si128(reinterpret_cast<const __m128i *>(poly));
    x2 = _mm_clmulepi64_si128(_mm_and_si128(x1, x3), x0, 0x10);
    x2 = _mm_clmulepi64_si128(_mm_and_si128(x2, x3), x0, 0x00);
    x1 = _mm_xor_si128(x1, x2);
    return quint32(_mm_extract_epi32(x1, 1));
}

bool canFold()
{
    // Checked once and cached; crcFold is compiled for these instruction sets and must not run
    // where this is false.
    static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return can;
}
#endif
} // namespace

quint32 BoxCrypto::crc32(quint32 seed, const char *data, qsizetype size)
{
    // The same value as zlib's crc32(seed, data, size): a running CRC-32 continued
    // from the seed.
    const auto &t = crcTables().t;
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    // Inverting the seed undoes the final inversion of an earlier call, which lets a CRC continue
    // from a previous result; seed 0 gives the usual start value of all ones.
    quint32 c = ~seed;
#ifdef QUILLMERE_CRC_FOLD
    // Folding takes only inputs of 32 bytes or more, in whole 16-byte blocks; for 45 bytes it
    // takes 32, and the tables handle the last 13 as one 8-byte step and five single bytes.
    if (size >= 32 && canFold()) {
        const qsizetype blocks = size & ~qsizetype(15);
        c = crcFold(c, p, blocks);
        p += blocks;
        size -= blocks;
    }
#endif
    while (size >= 16) {
        const quint32 a = c ^ le32(p);
        const quint32 b = le32(p + 4);
        const quint32 d = le32(p + 8);
        const quint32 e = le32(p + 12);
        c = t[15][a & 0xff] ^ t[14][(a >> 8) & 0xff] ^ t[13][(a >> 16) & 0xff] ^ t[12][a >> 24]
            ^ t[11][b & 0xff] ^ t[10][(b >> 8) & 0xff] ^ t[9][(b >> 16) & 0xff] ^ t[8][b >> 24]
            ^ t[7][d & 0xff] ^ t[6][(d >> 8) & 0xff] ^ t[5][(d >> 16) & 0xff] ^ t[4][d >> 24]
            ^ t[3][e & 0xff] ^ t[2][(e >> 8) & 0xff] ^ t[1][(e >> 16) & 0xff] ^ t[0][e >> 24];
        p += 16;
        size -= 16;
    }
    // Fewer than 16 bytes remain here, so at most one 8-byte step is needed, and the last 0 to 7
    // bytes go one at a time.
    if (size >= 8) {
        const quint32 lo = c ^ le32(p);
        const quint32 hi = le32(p + 4);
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
    // Each key gives its own seed, so a frame checksummed under one key fails the check under
    // another.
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
    // PKCS#7 always adds 1 to 16 pad bytes: 20 plain bytes give 32 bytes of ciphertext, 32 give
    // 48, and an empty input gives 16.
    const qsizetype cipherSize = 16 * (plain.size() / 16 + 1);
    out.resize(start + cipherSize);
    auto *dst = reinterpret_cast<unsigned char *>(out.data() + start);
    int n1 = 0, n2 = 0;
    if (EVP_EncryptUpdate(m_enc, dst, &n1, reinterpret_cast<const unsigned char *>(plain.constData()),
                          int(plain.size()))
            != 1
        || EVP_EncryptFinal_ex(m_enc, dst + n1, &n2) != 1 || n1 + n2 != cipherSize) {
        // The appended region is dropped so out is as it was before the call, and the next call
        // initialises the context with the key again.
        out.resize(start);
        m_encReady = false;
        return false;
    }
    return true;
}

bool BoxCipher::decrypt(const char *cipher, qsizetype size, const unsigned char iv[16], QByteArray &out)
{
    // Padded CBC ciphertext is at least one block and a whole number of blocks; the upper bound
    // keeps the size within the int that the OpenSSL update call takes.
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
    // Output can never exceed the ciphertext, so the buffer is sized to it and trimmed once the
    // pad is stripped: 32 ciphertext bytes of a 20-byte value end as 20.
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
