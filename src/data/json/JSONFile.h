#pragma once

#include "base/Value.h"

#include <filesystem>

namespace plumette {

/// One JSON object, loaded from a resource, a file or a text: the form of every configuration document.
/// A copy is deep.
class JSONFile {
public:
    /// The member that carries a document's version hash.
    static constexpr std::string_view kHashKey = ":hash";
    static constexpr std::string_view kResourcesFilePath = "Configs/";

    /// The resource path of a key's shipped document, preferring its platform variant when asked.
    static std::optional<std::string> DefaultPathWithKey(std::string_view key, bool appendPlatform = true);
    static bool CheckResourcesFileExists(std::string_view path);

    /// Loads a resource ("Configs/...") or a file on disk, and takes the key from its name, up to any "_".
    void Initialize(std::string_view path);
    /// Like ParseData, except that an empty text changes nothing.
    void ParseFromString(std::string_view json);
    /// Text that is no JSON object empties the document.
    void ParseData(std::string_view json);

    ValueTable& Values() { return m_Values; }
    const ValueTable& Values() const { return m_Values; }
    void SetValues(ValueTable values) { m_Values = std::move(values); }
    const std::string& FileKey() const { return m_FileKey; }
    void SetFileKey(std::string key) { m_FileKey = std::move(key); }

    // These do not convert: a value of another kind throws InvalidCast.

    /// A stored null gives none, not the default.
    std::optional<std::string> GetStringValue(std::string_view key, std::string_view defaultValue = "") const;
    /// Truncates towards zero.
    int GetIntValue(std::string_view key, int defaultValue = 0) const;
    float GetFloatValue(std::string_view key, float defaultValue = 0) const;
    double GetDoubleValue(std::string_view key, double defaultValue = 0) const;
    bool GetBoolValue(std::string_view key, bool defaultValue = false) const;
    Value GetObjectValue(std::string_view key, Value defaultValue = {}) const;

    std::vector<std::string> GetAllKeys() const { return m_Values.Keys(); }
    bool ContainsKey(std::string_view key) const { return m_Values.contains(key); }
    std::string GetHash() const;
    std::string ToJson(bool sortKeysAlphabetically = false) const;
    /// The document as a remote configuration service takes it; every version reads the same.
    std::string JSONDataFromSwrve(std::string_view /*resourceVersion*/) const { return ToJson(false); }
    /// Such a service never changes a document.
    bool UpdateFromSwrve(std::string_view /*resourceVersion*/) { return false; }

    /// Deep equality that ignores ":hash" at every level.
    bool IsEqualByValue(const JSONFile& other) const;
    /// Writes indented JSON, and throws when it cannot. An empty path does nothing.
    void WriteFile(const std::filesystem::path& file) const;

    /// Replaces the value at a path such as "a.b[2].c", converted to the kind that is there. A list on the
    /// way is entered at every element. No key is ever created.
    static void SetNestedValue(std::string_view path, ValueTable& table, const Value& value);

    /// Replaces the character references of one base: "&#x41;" or "&#65;". Where no number follows, only
    /// the "&#" goes: "AT&#T" gives "ATT".
    static std::string DecodeHtmlChars(std::string_view text, bool hexadecimal);
    static std::string DecodeChars(std::string_view text);

private:
    std::string m_FileKey;
    ValueTable m_Values;
};

} // namespace plumette
