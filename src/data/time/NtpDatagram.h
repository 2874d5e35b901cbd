/*
 * Wraps a time packet's bytes and decodes each field when it is asked for. A packet is either
 * built from its header values, to be sent, or copied from a reply by FromBytes. The private
 * constructor checks no length, so FromBytes must do it before the accessors read at their fixed
 * offsets.
 */
#pragma once

#include "base/DateTime.h"

namespace plumette {

/// The 48-byte packet of the Network Time Protocol (RFC 5905).
class NtpDatagram {
public:
    static constexpr std::size_t kSize = 48;

    // The position of a name is its number in the packet: CLIENT is 3 and SERVER is 4. A name put
    // in between would change what is sent.
    enum class eMode {
        RESERVED,
        SYMMETRIC_ACTIVE,
        SYMMETRIC_PASSIVE,
        CLIENT,
        SERVER,
        BROADCAST,
        NTP_CONTROL_MESSAGE,
        RESERVED_FOR_PRIVATE_USE
    };
    enum class eVersion { UNSPECIFIED, V1, V2, V3, V4 };
    enum class eLeapIndicator { NO_WARNING, PLUS_ONE_SECOND, MINUS_ONE_SECOND, ALARM };

    NtpDatagram(eMode mode, eVersion version, eLeapIndicator leapIndicator);
    /// Nothing when there are too few bytes. Extension fields after the packet are ignored.
    static std::optional<NtpDatagram> FromBytes(std::string_view bytes);

    const std::string& Bytes() const { return m_Bytes; }

    // The first byte holds the leap indicator in its top two bits, then three bits of version and
    // three of mode. 0x24 reads as NO_WARNING, V4 and SERVER.
    eLeapIndicator LeapIndicator() const { return static_cast<eLeapIndicator>(Byte(0) >> 6); }
    // Three bits also hold 5 to 7, which come out as values without a name.
    eVersion VersionNumber() const { return static_cast<eVersion>(Byte(0) >> 3 & 7); }
    eMode Mode() const { return static_cast<eMode>(Byte(0) & 7); }
    int Stratum() const { return Byte(1); }
    // Poll and precision are signed exponents of two, in seconds: the byte 0xEC reads as -20,
    // about a microsecond.
    int Poll() const { return static_cast<std::int8_t>(Byte(2)); }
    int Precision() const { return static_cast<std::int8_t>(Byte(3)); }
    // Fixed point with 16 bits after the point: the word 0x00018000 is 1.5 seconds.
    TimeSpan RootDelay() const { return TimeSpan::FromSeconds(Word(4) / 65536.0); }
    TimeSpan RootDispersion() const { return TimeSpan::FromSeconds(Word(8) / 65536.0); }
    std::uint32_t ReferenceId() const { return Word(12); }

    // In UTC, to the millisecond; nothing for a timestamp of zero.
    std::optional<DateTime> ReferenceTime() const { return ToTimestamp(16); }
    std::optional<DateTime> OriginTime() const { return ToTimestamp(24); }
    std::optional<DateTime> ReceiveTime() const { return ToTimestamp(32); }
    // When the server sent its reply; NtpClientRequest takes this as its result.
    std::optional<DateTime> TransmitTime() const { return ToTimestamp(40); }

private:
    explicit NtpDatagram(std::string_view bytes) : m_Bytes(bytes) {}
    // The unsigned return type keeps a byte above 127 from turning negative where char is signed.
    std::uint8_t Byte(std::size_t offset) const { return m_Bytes[offset]; }
    std::uint32_t Word(std::size_t offset) const;
    std::optional<DateTime> ToTimestamp(std::size_t offset) const;

    std::string m_Bytes;
};

} // namespace plumette
