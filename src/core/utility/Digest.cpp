/*
 * Computes the MD5 and SHA-1 digests of a byte string and returns them as raw bytes, not as hex
 * text. EachBlock cuts the input into 64-byte blocks, adds the padding and hands the blocks in
 * order to a callback. Each digest's callback mixes a block into a state that carries over to the
 * next, so the order matters. MD5 reads and writes its words low byte first, SHA-1 high byte
 * first.
 */
#include "core/utility/Digest.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <span>

namespace Quorvel::Core::Digest {
namespace {

using Block = std::span<const std::uint8_t, 64>;

std::uint32_t LittleWord(const std::uint8_t* bytes)
{
    // Bytes 01 02 03 04 give 0x04030201. Each byte is widened before the shift, since shifting a
    // promoted int by 24 could reach its sign bit.
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

std::uint32_t BigWord(const std::uint8_t* bytes)
{
    // The same bytes give 0x01020304 here.
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

// Both digests pad alike: a one bit, zeros to 56 bytes of the last block, and the length in bits, in the digest's
// own byte order.
template <class Compress>
void EachBlock(std::string_view text, bool bigEndianLength, Compress compress)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // 130 bytes give 128 here, two blocks read straight from the text, and leave 2 bytes for the
    // tail.
    const std::size_t whole = text.size() / 64 * 64;
    for (std::size_t at = 0; at < whole; at += 64)
        compress(Block(bytes + at, 64));

    // Room for two blocks, zeroed so that the padding between the marker and the length needs no
    // writing. A text that fills its last block, or an empty one, still gets a tail block.
    std::array<std::uint8_t, 128> tail{};
    const std::size_t left = text.size() - whole;
    std::copy(bytes + whole, bytes + text.size(), tail.begin());
    tail[left] = 0x80;
    // With 55 bytes left the marker takes byte 55 and the length fits in 56 to 63. With 56 left
    // the marker would sit where the length begins, so a second block follows.
    const std::size_t length = left < 56 ? 64 : 128;
    const std::uint64_t bits = std::uint64_t{text.size()} * 8;
    // Byte i of the length counts from the lowest. It goes to the end of the block backwards for
    // big-endian order and forwards for little-endian.
    for (int i = 0; i < 8; ++i)
        tail[length - 8 + (bigEndianLength ? 7 - i : i)] = static_cast<std::uint8_t>(bits >> (8 * i));
    for (std::size_t at = 0; at < length; at += 64)
        compress(Block(tail.data() + at, 64));
}

} // namespace

std::array<std::uint8_t, 16> Md5(std::string_view bytes)
{
    // How far each step rotates. A row serves one round of 16 steps and repeats its four amounts.
    static constexpr std::array<int, 64> Shifts{7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                                5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                                4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                                6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    // The integer parts of 2^32 times the sines of 1 to 64 radians.
    static constexpr std::array<std::uint32_t, 64> Sines{
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

    std::array<std::uint32_t, 4> state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    // The state is captured by reference so that each block starts from the result of the one
    // before.
    EachBlock(bytes, false, [&](Block block) {
        std::array<std::uint32_t, 16> words;
        for (int i = 0; i < 16; ++i)
            words[i] = LittleWord(&block[4 * i]);
        // A copy: the steps change a to d, while the old state must stay whole for the additions
        // after the loop.
        auto [a, b, c, d] = state;
        for (int i = 0; i < 64; ++i) {
            std::uint32_t mixed = 0;
            int word = 0;
            if (i < 16) {
                mixed = (b & c) | (~b & d);
                word = i;
            } else if (i < 32) {
                mixed = (d & b) | (~d & c);
                // Each round uses all 16 words once, in its own order, because 5, 3 and 7 have no
                // factor in common with 16. This one begins with words 1, 6 and 11.
                word = (5 * i + 1) % 16;
            } else if (i < 48) {
                mixed = b ^ c ^ d;
                word = (3 * i + 5) % 16;
            } else {
                mixed = c ^ (b | ~d);
                word = 7 * i % 16;
            }
            // Computed before the variables move along, since it needs the old values of all four.
            // Unsigned sums wrap at 2^32, which the algorithm relies on.
            const std::uint32_t next = b + std::rotl(a + mixed + Sines[i] + words[word], Shifts[i]);
            a = d;
            d = c;
            c = b;
            b = next;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    });

    std::array<std::uint8_t, 16> digest;
    // Writes each word low byte first: byte 5 is bits 8 to 15 of state[1].
    for (int i = 0; i < 16; ++i)
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (8 * (i % 4)));
    return digest;
}

std::array<std::uint8_t, 20> Sha1(std::string_view bytes)
{
    std::array<std::uint32_t, 5> state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
    EachBlock(bytes, true, [&](Block block) {
        std::array<std::uint32_t, 80> words;
        for (int i = 0; i < 16; ++i)
            words[i] = BigWord(&block[4 * i]);
        // Stretches the block's 16 words to 80, one for each step. Each new word depends on
        // earlier ones, so the loop must run upwards.
        for (int i = 16; i < 80; ++i)
            words[i] = std::rotl(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);
        auto [a, b, c, d, e] = state;
        for (int i = 0; i < 80; ++i) {
            std::uint32_t mixed = 0;
            std::uint32_t constant = 0;
            // Four rounds of 20 steps, each with its own constant. The second and fourth mix alike
            // and differ by the constant alone.
            if (i < 20) {
                mixed = (b & c) | (~b & d);
                constant = 0x5a827999;
            } else if (i < 40) {
                mixed = b ^ c ^ d;
                constant = 0x6ed9eba1;
            } else if (i < 60) {
                mixed = (b & c) | (b & d) | (c & d);
                constant = 0x8f1bbcdc;
            } else {
                mixed = b ^ c ^ d;
                constant = 0xca62c1d6;
            }
            const std::uint32_t next = std::rotl(a, 5) + mixed + e + constant + words[i];
            // The values move along from the last to the first, so that each is read before it is
            // overwritten. b is rotated on its way into c.
            e = d;
            d = c;
            c = std::rotl(b, 30);
            b = a;
            a = next;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
        state[4] += e;
    });

    std::array<std::uint8_t, 20> digest;
    // Writes each word high byte first: byte 0 is the top 8 bits of state[0], shifted down by 24.
    for (int i = 0; i < 20; ++i)
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (8 * (3 - i % 4)));
    return digest;
}

} // namespace Quorvel::Core::Digest
