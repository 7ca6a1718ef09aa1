/*
 * Computes the MD5 digest of a text and spells it as 32 lower-case hex digits. md5_hex calls md5,
 * which has two builds: under Emscripten the digest is worked out here, elsewhere OpenSSL does it.
 * The hand-written one runs md5_block over the whole 64-byte blocks, then over a padded tail, with
 * four state words carrying the result from block to block.
 */
#include "engine/core/md5.h"

#include <array>
#include <cstdint>
#include <cstdio>

#ifdef __EMSCRIPTEN__
#include <cstring>
#else
#include <openssl/evp.h>
#endif

namespace eng {

namespace {

using Digest = std::array<unsigned char, 16>;

#ifdef __EMSCRIPTEN__
// The browser build has no libcrypto, so the digest is computed here, after
// the published algorithm (RFC 1321). Voice files are named by it, so it
// must agree with the desktop build byte for byte; the same tests run on both.
constexpr uint32_t SINES[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr int SHIFTS[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// n must be 1 to 31, as shifting a 32-bit value by 32 is undefined; SHIFTS stays within 4 to 23.
uint32_t rotl(uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}

void md5_block(uint32_t state[4], const unsigned char* block) {
    // Bytes are joined low byte first whatever the machine's own order: 01 02 03 04 becomes
    // 0x04030201.
    uint32_t m[16];
    for (int i = 0; i < 16; ++i)
        m[i] = uint32_t(block[i * 4]) | uint32_t(block[i * 4 + 1]) << 8 |
               uint32_t(block[i * 4 + 2]) << 16 | uint32_t(block[i * 4 + 3]) << 24;
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        // Each round of 16 steps reads all sixteen words once in its own order; round 1 takes
        // words 1, 6, 11, 0 and so on.
        int round = i / 16;
        uint32_t f;
        int g;
        if (round == 0) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (round == 1) {
            f = (d & b) | (~d & c);
            g = (5 * i + 1) % 16;
        } else if (round == 2) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        uint32_t next = b + rotl(a + f + SINES[i] + m[g], SHIFTS[round][i % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    // Adding to the old state, not replacing it, chains each block to the ones before.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

Digest md5(std::string_view text) {
    uint32_t state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    size_t whole = n - n % 64;
    for (size_t off = 0; off < whole; off += 64)
        md5_block(state, p + off);
    // The tail: the rest of the bytes, a 1 bit, zeros, and the length in bits
    // as a little-endian 64-bit number, filling one or two blocks.
    unsigned char tail[128] = {};
    size_t rest = n - whole;
    std::memcpy(tail, p + whole, rest);
    tail[rest] = 0x80;
    // The 0x80 byte and the 8 length bytes need 9 free places, so 55 leftover bytes still fit one
    // block and 56 need two. For a text of 100 bytes, whole is 64, rest is 36, and one tail block
    // ends with the length 800.
    size_t tail_len = rest < 56 ? 64 : 128;
    uint64_t bits = uint64_t(n) * 8;
    for (int i = 0; i < 8; ++i)
        tail[tail_len - 8 + i] = static_cast<unsigned char>(bits >> (8 * i));
    for (size_t off = 0; off < tail_len; off += 64)
        md5_block(state, tail + off);
    Digest out;
    for (int i = 0; i < 16; ++i)
        out[i] = static_cast<unsigned char>(state[i / 4] >> (8 * (i % 4)));
    return out;
}
#else
Digest md5(std::string_view text) {
    Digest out{};
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), out.data(), &len, EVP_md5(), nullptr);
    return out;
}
#endif

}  // namespace

std::string md5_hex(std::string_view text) {
    Digest digest = md5(text);
    std::string out;
    out.reserve(digest.size() * 2);
    char buf[3];
    for (unsigned char byte : digest) {
        // Two digits and the terminator fill buf; the zero padding keeps 0x0a as "0a", so the
        // length never varies.
        std::snprintf(buf, sizeof buf, "%02x", byte);
        out += buf;
    }
    return out;
}

}  // namespace eng
