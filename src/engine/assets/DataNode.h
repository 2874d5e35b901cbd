#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plumette {

/// A mistake in a data file. Its text starts with "file:line: ".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One node of a YAML document. It knows where it was written, and every reader throws a DataError
/// that says so when the node is not what was asked for.
class DataNode {
public:
    static DataNode Parse(std::string_view text, std::string fileName = "<text>");
    static DataNode ParseFile(const std::filesystem::path& file);

    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsScalar() const { return m_Kind == Kind::Scalar; }
    bool IsList() const { return m_Kind == Kind::List; }
    bool IsMap() const { return m_Kind == Kind::Map; }
    bool IsQuoted() const { return m_Quoted; }

    const std::string& Text() const;
    bool Bool() const;
    long long Integer() const;
    double Number() const;
    float Float() const { return static_cast<float>(Number()); }

    /// The items of a list. Null reads as an empty list.
    std::span<const DataNode> Items() const;
    /// The values of a map in written order; each knows its Key. Null reads as an empty map.
    std::span<const DataNode> Entries() const;
    const std::string& Key() const { return m_Key; }
    /// This entry's key as a node of its own, to read it as a number or an enumerator.
    DataNode KeyNode() const;

    const DataNode* Find(std::string_view key) const;
    const DataNode& operator[](std::string_view key) const;
    /// Refuses a map with any other key, so that a misspelling is never ignored.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    enum class Kind { Null, Scalar, List, Map };
    friend class DataNodeBuilder;

    Kind m_Kind = Kind::Null;
    bool m_Quoted = false;
    int m_Line = 0;
    std::shared_ptr<const std::string> m_File;
    std::string m_Key;
    std::string m_Text;
    std::vector<DataNode> m_Children;
};

} // namespace plumette
