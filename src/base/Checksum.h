#pragma once

// A short checksum that tells a copy of a file that was damaged on the disk from a whole one. It is no
// defence against anyone who means to change a file: the saves are signed for that.

#include <cstdint>
#include <string>
#include <string_view>

namespace plumette {

/// CRC-32 as zip and PNG compute it, which catches every change of up to three bits and every run of up to
/// 32 changed bits.
std::uint32_t Crc32(std::string_view bytes);
/// Its eight lower-case hexadecimal digits.
std::string Checksum(std::string_view bytes);

} // namespace plumette
