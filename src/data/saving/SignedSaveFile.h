#pragma once

#include "base/Event.h"
#include "data/saving/ISaveFile.h"

namespace plumette {

/// A save file that was edited, damaged or brought from another device. The signatures are raw bytes.
class InvalidSignatureException : public std::runtime_error {
public:
    InvalidSignatureException(std::string signature, std::optional<std::string> expectedSignature,
                              std::optional<std::string> signedData);

    /// Computed from the file as it was read.
    std::string Signature;
    /// Embedded in the file.
    std::optional<std::string> ExpectedSignature;
    std::optional<std::string> SignedData;
};

/// The secure values as JSON with a salted SHA-256 signature:
/// {"Signed":{"Data":{...}, "Version":2}, "Signature":"Base64"}
class SignedSaveFile final : public ISaveFile {
public:
    static constexpr int kCurrentVersion = 2;

    /// `salts` are signed along with the app's own two. Starts empty and untrusted.
    SignedSaveFile(std::filesystem::path filePath, std::vector<std::string> salts);

    std::filesystem::path FilePath() const override { return m_FilePath; }
    /// What is in memory came from a file that verified, or has been written.
    bool IsTrusted() const { return m_IsTrusted; }
    int GetVersion() const { return m_Content.version; }

    /// A file that is missing or holds no JSON object changes nothing. Throws InvalidSignatureException
    /// for one that does not verify, and std::runtime_error for one that cannot be read.
    void Load() override { LoadFrom(m_FilePath); }
    /// Like Load, from a copy of the file.
    void LoadFrom(const std::filesystem::path& source);
    void LoadFromText(std::string_view text);
    /// Whether the text is a signed file that these salts sign, as Load would find; it loads nothing.
    bool Verifies(std::string_view text) const;
    void Save() override;

    const ValueTable& Data() const override { return m_Content.data; }
    void Save(std::string_view key, const Value& value) override;
    void Remove(std::string_view key) override;
    void Clear() { m_Content.data.clear(); }
    void SetSignedData(const ValueTable& data);

    Event<SignedSaveFile&> FileLoaded;
    Event<SignedSaveFile&> FileSaved;
    Event<SignedSaveFile&, std::string_view> KeyRemoved;
    Event<SignedSaveFile&, std::string_view> ValueSet;

private:
    struct Content {
        /// -1 for a document without a "Signed" object.
        int version = kCurrentVersion;
        ValueTable data;
    };

    /// A document as read: what it holds and the signature that it carries. Nothing for one that is no JSON
    /// object.
    struct Document {
        Content content;
        Value data;
        std::optional<std::string> embedded;
    };
    static std::optional<Document> Parse(std::string_view text);
    std::string ComputeSignature(const Content& content) const;

    std::filesystem::path m_FilePath;
    std::vector<std::string> m_Salts;
    Content m_Content;
    bool m_IsTrusted = false;
};

} // namespace plumette
