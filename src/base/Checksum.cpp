/*
 * Computes a CRC-32 one byte at a time from a table built at compile time, and writes it as text.
 */
#include "base/Checksum.h"

#include <fmt/format.h>

#include <array>

namespace plumette {
namespace {

constexpr std::uint32_t kPolynomial = 0xedb88320;

// Entry n is what eight shifts, lowest bit first, leave of the byte n.
constexpr std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t remainder = byte;
        for (int bit = 0; bit < 8; ++bit)
            remainder = remainder & 1 ? remainder >> 1 ^ kPolynomial : remainder >> 1;
        table[byte] = remainder;
    }
    return table;
}();

} // namespace

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffff;
    for (const unsigned char byte : bytes)
        crc = kTable[(crc ^ byte) & 0xff] ^ crc >> 8;
    // Empty input gives 0, as the all-ones start is inverted again.
    return ~crc;
}

std::string Checksum(std::string_view bytes) {
    return fmt::format("{:08x}", Crc32(bytes));
}

} // namespace plumette
