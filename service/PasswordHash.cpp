/*
 * Stores and checks passwords as PBKDF2-HMAC-SHA256 keys from OpenSSL. make draws a fresh 16-byte
 * salt and writes the rounds, salt and 32-byte key into one $-separated string. matches splits
 * that string back into its four fields and bounds the rounds and sizes. It always runs one
 * derivation before a constant-time compare.
 */
#include "PasswordHash.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace passwordhash {

namespace {
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
// The most rounds a stored hash may ask for: a hash from elsewhere cannot make one
// check take minutes.
constexpr int kMostIterations = 10 * kIterations;

// Returns the 32-byte key, or an empty array when OpenSSL reports failure; both callers treat an
// empty result as no key.
QByteArray derive(const std::string &password, const QByteArray &salt, int iterations)
{
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    const int ok = PKCS5_PBKDF2_HMAC(password.data(), int(password.size()),
                                     reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                                     iterations, EVP_sha256(), kKeyBytes, reinterpret_cast<unsigned char *>(key.data()));
    return ok == 1 ? key : QByteArray();
}
} // namespace

std::string make(const std::string &password)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray key = derive(password, salt, kIterations);
    // An empty string has one $-field, so matches rejects it.
    if (key.isEmpty())
        return {};
    return "pbkdf2-sha256$" + std::to_string(kIterations) + "$" + salt.toBase64().toStdString() + "$"
        + key.toBase64().toStdString();
}

bool matches(const std::string &stored, const std::string &password)
{
    const QList<QByteArray> parts = QByteArray::fromStdString(stored).split('$');
    bool ok = parts.size() == 4 && parts[0] == "pbkdf2-sha256";
    // For example, 100000 rounds passes, while 0 or 1000001 fails against kMostIterations
    // (1000000).
    int iterations = ok ? parts[1].toInt(&ok) : 0;
    const QByteArray salt = ok ? QByteArray::fromBase64(parts[2]) : QByteArray();
    const QByteArray key = ok ? QByteArray::fromBase64(parts[3]) : QByteArray();
    ok = ok && iterations > 0 && iterations <= kMostIterations && salt.size() == kSaltBytes && key.size() == kKeyBytes;
    if (!ok)
        iterations = kIterations; // no account, or no password: the same work, and no match
    // A malformed hash still costs kIterations rounds, run over an all-zero salt; ok is false, so
    // the result is discarded.
    const QByteArray derived = derive(password, ok ? salt : QByteArray(kSaltBytes, '\0'), iterations);
    return ok && derived.size() == kKeyBytes && CRYPTO_memcmp(derived.constData(), key.constData(), kKeyBytes) == 0;
}

} // namespace passwordhash
