#pragma once

#include <string>

// Passwords as the local service keeps them: PBKDF2 with HMAC-SHA-256 (OpenSSL), a
// random salt of its own for each password and kIterations rounds, written as
// "pbkdf2-sha256$<rounds>$<salt>$<key>" (salt and key in base64). No password is kept
// or compared in the clear.
namespace passwordhash {

constexpr int kIterations = 100000;

// A new salted hash of the password.
std::string make(const std::string &password);
// Whether the password is the one of the stored hash, compared in constant time; an
// empty or malformed hash matches no password (the hashing is done all the same, so
// that the answer takes as long).
bool matches(const std::string &stored, const std::string &password);

} // namespace passwordhash
