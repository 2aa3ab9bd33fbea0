#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Util {

// The MD5 message digest (RFC 1321) and the "$1$" MD5-crypt password hash.
// Every call works on its own context, so the GUI thread and scheduler
// threads may hash at the same time.

using Md5Digest = std::array<std::uint8_t, 16>;

// The running state of one digest, laid out as in the RFC's reference code.
struct CMd5Context {
    std::uint32_t state[4]; // chaining words A, B, C, D
    std::uint32_t count[2]; // bits hashed so far, modulo 2^64, low word first
    std::uint8_t buffer[64]; // input not yet hashed (fewer than 64 bytes)
};

void MD5Init(CMd5Context& context);
// Adds length bytes to the message. A null input is only accepted with length 0.
void MD5Update(CMd5Context& context, const void* input, std::size_t length);
// Pads the message, writes the digest (state words least significant byte
// first) and wipes the whole context to zeros.
void MD5Final(Md5Digest& digest, CMd5Context& context);

// The 64 characters of the crypt alphabet, indexed 0 to 63.
inline constexpr char kCryptAlphabet[] = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Writes n alphabet characters for value, low 6 bits first, and no
// terminator: buffer must have room for n characters. n <= 0 writes nothing.
void to64(char* buffer, unsigned long value, int n);

// The MD5-crypt text "$1$<salt>$<22 characters>" of a zero-ended password.
// salt null: a fixed default salt. Otherwise a leading "$1$" is skipped and
// the salt ends at the first "$", the end of the text or 8 characters, so a
// stored hash can be passed as the salt: a password is right when
// md5Crypt(password, stored) == stored. A null password is an error.
std::string md5Crypt(const char* password, const char* salt = nullptr);

} // namespace Util
