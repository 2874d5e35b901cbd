#pragma once

#include "base/Value.h"

#include <filesystem>

namespace plumette {

/// A file of secure values, held in memory and written whole.
class ISaveFile {
public:
    virtual ~ISaveFile() = default;

    virtual std::filesystem::path FilePath() const = 0;
    /// Reads the file into memory.
    virtual void Load() = 0;
    /// Writes the file, or throws.
    virtual void Save() = 0;

    virtual const ValueTable& Data() const = 0;
    /// Sets an int, a float or a text, in memory.
    virtual void Save(std::string_view key, const Value& value) = 0;
    virtual void Remove(std::string_view key) = 0;

    bool ContainsKey(std::string_view key) const { return Data().contains(key); }
};

} // namespace plumette
