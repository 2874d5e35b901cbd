/*
 * Walks a zip archive by index through libzip: NextEntry opens an entry and Read then takes its
 * bytes piece by piece, so NextEntry must have given a name before the first Read.
 */
#include "base/ZipReader.h"

#include <zip.h>

namespace plumette {

ZipReader::ZipReader(const std::filesystem::path& archive)
    : m_Path(archive), m_Archive(zip_open(archive.c_str(), ZIP_RDONLY, nullptr), zip_discard),
      m_Entry(nullptr, zip_fclose) {
    if (!m_Archive)
        Fail("not a readable zip archive");
}

std::optional<std::string> ZipReader::NextEntry() {
    if (m_NextIndex >= zip_get_num_entries(m_Archive.get(), 0))
        return std::nullopt;
    const char* name = zip_get_name(m_Archive.get(), m_NextIndex, 0);
    // Opening the next entry closes the one before it.
    m_Entry.reset(zip_fopen_index(m_Archive.get(), m_NextIndex++, 0));
    if (!name || !m_Entry)
        Fail(zip_strerror(m_Archive.get()));
    return name;
}

std::string ZipReader::Read(std::size_t atMost) {
    std::string bytes(atMost, '\0');
    const auto count = zip_fread(m_Entry.get(), bytes.data(), atMost);
    if (count < 0)
        Fail(zip_file_strerror(m_Entry.get()));
    // Fewer bytes than asked for may arrive, so the string shrinks to the real count.
    bytes.resize(count);
    return bytes;
}

void ZipReader::Fail(const char* problem) const {
    throw std::runtime_error(m_Path.string() + ": " + problem);
}

} // namespace plumette
