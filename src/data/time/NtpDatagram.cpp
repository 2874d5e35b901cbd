/*
 * Builds and decodes time packets held as raw bytes in network order. Both ways of making one
 * leave exactly 48 bytes, on which the fixed offsets rely.
 */
#include "data/time/NtpDatagram.h"

namespace plumette {

NtpDatagram::NtpDatagram(eMode mode, eVersion version, eLeapIndicator leapIndicator) : m_Bytes(kSize, 0) {
    // A version 4 client request without a warning gives 0 << 6 | 4 << 3 | 3, which is 0x23.
    m_Bytes[0] =
        static_cast<int>(leapIndicator) << 6 | static_cast<int>(version) << 3 | static_cast<int>(mode);
}

std::optional<NtpDatagram> NtpDatagram::FromBytes(std::string_view bytes) {
    if (bytes.size() < kSize)
        return std::nullopt;
    return NtpDatagram(bytes.substr(0, kSize));
}

std::uint32_t NtpDatagram::Word(std::size_t offset) const {
    std::uint32_t word = 0;
    for (const std::uint8_t byte : m_Bytes.substr(offset, sizeof word))
        word = word << 8 | byte;
    return word;
}

std::optional<DateTime> NtpDatagram::ToTimestamp(std::size_t offset) const {
    const std::uint64_t seconds = Word(offset), fraction = Word(offset + 4);
    // The fraction counts units of 2^-32 seconds, so 0x80000000 gives 500 milliseconds. The
    // products need 64 bits.
    const std::uint64_t milliseconds = seconds * 1000 + (fraction * 1000 >> 32);
    if (milliseconds == 0)
        return std::nullopt;
    // The count of seconds wraps in 2036. As RFC 4330 advises, its lower half stands for the years after
    // that.
    const DateTime epoch = DateTime(1900, 1, 1).AddSeconds(seconds < 0x8000'0000 ? 0x1p32 : 0);
    // A count of 1 second falls in the lower half and comes out as 7 February 2036, 06:28:17.
    return epoch.AddMilliseconds(static_cast<double>(milliseconds));
}

} // namespace plumette
