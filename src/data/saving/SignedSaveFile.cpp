/*
 * Holds a table of values in memory and keeps it on disk as JSON with a salted SHA-256 signature.
 * Loading parses the text, computes the signature afresh and takes the values over only when it
 * equals the embedded one, apart from some files of version 1, which are rewritten at once in the
 * current version. Changes by key touch memory only and reach the disk with the next Save().
 * Signing and verifying share ComputeSignature, so each value must be stored in the form in which
 * it will be read back.
 */
#include "data/saving/SignedSaveFile.h"

#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "data/json/VeltoJson.h"
#include "platform/PlatformSettings.h"

#include <fmt/format.h>

#include <cmath>

namespace plumette {
namespace {

constexpr int kUnsignedVersion = -1;

/// The value as it will be read back. Anything else would be signed as one thing and verified as another.
Value StoredForm(const Value& value) {
    // The round trip through code points makes now whatever replacements the conversion makes, so
    // the signature covers the text that ends up in the file.
    if (const auto* text = value.TryGet<std::string>())
        return ToUtf8(ToCodePoints(*text));
    if (!value.IsNumber())
        return value;
    // JSON has no NaN or infinity; as text they still read back as numbers.
    const double number = *value.ToDouble();
    // Each finite number becomes a double whatever its type was, so an integer 5 is signed as the
    // double 5.
    return std::isfinite(number) ? Value(number) : Value(FormatRoundTrip(number));
}

} // namespace

// The message is built before the members take over the strings, because the base class is
// initialized first. A missing expected signature shows as an empty text there, while
// ExpectedSignature stays unset.
InvalidSignatureException::InvalidSignatureException(std::string signature,
                                                     std::optional<std::string> expectedSignature,
                                                     std::optional<std::string> signedData)
    : runtime_error(fmt::format("Signature=\"{0}\", Expected=\"{1}\", SignedData=\"{2}\"",
                                ToBase64(signature), ToBase64(expectedSignature.value_or("")),
                                signedData.value_or(""))),
      Signature(std::move(signature)), ExpectedSignature(std::move(expectedSignature)),
      SignedData(std::move(signedData)) {}

SignedSaveFile::SignedSaveFile(std::filesystem::path filePath, std::vector<std::string> salts)
    : m_FilePath(std::move(filePath)), m_Salts(std::move(salts)) {}

void SignedSaveFile::LoadFrom(const std::filesystem::path& source) {
    if (!Files::Exists(source))
        return;
    std::string text;
    try {
        text = Files::ReadOrThrow(source);
    } catch (const std::system_error& cause) {
        // Rethrown so that the message names the path.
        throw std::runtime_error(
            fmt::format("Failed to read content from file (\"{0}\"): {1}", source.string(), cause.what()));
    }
    LoadFromText(text);
}

std::optional<SignedSaveFile::Document> SignedSaveFile::Parse(std::string_view text) {
    const Value document = VeltoJson::jsonDecode(WithoutByteOrderMark(text));
    if (!document.Is<ValueTable>())
        return std::nullopt;
    const Value& signedPart = document.Member("Signed");
    const Value& data = signedPart.Member("Data");
    const auto* embeddedText = document.Member("Signature").TryGet<std::string>();
    // A "Signed" object without a usable version counts as version 0, a document without that
    // object as -1. The data is kept twice: as a table to be signed, where anything but a table
    // becomes an empty one, and as it was read, so that an error report can tell missing data from
    // empty data.
    return Document{
        {signedPart.Is<ValueTable>() ? signedPart.Member("Version").ToInt().value_or(0) : kUnsignedVersion,
         data.GetOr(ValueTable())},
        data,
        embeddedText ? FromBase64(*embeddedText) : std::nullopt};
}

bool SignedSaveFile::Verifies(std::string_view text) const {
    const auto document = Parse(text);
    // A signature that is missing or is not Base64 is an empty optional, which equals no computed
    // signature.
    return document && document->embedded == ComputeSignature(document->content);
}

void SignedSaveFile::LoadFromText(std::string_view text) {
    auto document = Parse(text);
    if (!document)
        return;
    Content& content = document->content;
    const std::string signature = ComputeSignature(content);
    const auto& embedded = document->embedded;
    // Set before anything can throw: after a failed check the earlier values are still in memory
    // but no longer count as trusted.
    m_IsTrusted = embedded == signature;
    if (m_IsTrusted) {
        m_Content = std::move(content);
        FileLoaded(*this);
        return;
    }

    // Version 1 signed its numbers in a form that does not survive reading, so such a file cannot be checked.
    const auto holdsNumber = [](const auto& entry) { return entry.second.IsNumber(); };
    // Only the top level is searched for numbers. A version 1 file with {"a": 5} goes on to be
    // converted, while one with {"a": "x"} must match its signature and throws here.
    if (content.version != 1 || std::ranges::none_of(content.data, holdsNumber))
        throw InvalidSignatureException(signature, embedded,
                                        document->data.IsNull() ? std::nullopt
                                                                : VeltoJson::jsonEncode(document->data));
    // Written to m_FilePath even when the text came from another file. This path raises FileSaved,
    // not FileLoaded.
    m_Content = {kCurrentVersion, std::move(content.data)};
    Save();
}

void SignedSaveFile::Save() {
    // Stays false if any step below throws, and turns true only after the write.
    m_IsTrusted = false;
    const auto failure = [this](std::string_view cause) {
        return std::runtime_error(
            fmt::format("Failed to write content to file (\"{0}\"): {1}", m_FilePath.string(), cause));
    };
    const auto json = VeltoJson::jsonEncode(
        ValueTable{{"Signed", ValueTable{{"Data", m_Content.data}, {"Version", m_Content.version}}},
                   {"Signature", ToBase64(ComputeSignature(m_Content))}});
    if (m_FilePath.empty() || !json)
        throw failure(json ? "the path is empty" : "a value has no JSON form");
    try {
        Files::Write(m_FilePath, std::string(kByteOrderMark) + *json);
    } catch (const std::system_error& cause) {
        throw failure(cause.what());
    }
    m_IsTrusted = true;
    FileSaved(*this);
}

void SignedSaveFile::Save(std::string_view key, const Value& value) {
    // The key gets the same round trip as text values, for the same reason. The event carries the
    // key as the caller passed it.
    m_Content.data[ToUtf8(ToCodePoints(key))] = StoredForm(value);
    ValueSet(*this, key);
}

void SignedSaveFile::Remove(std::string_view key) {
    if (m_Content.data.erase(key))
        KeyRemoved(*this, key);
}

void SignedSaveFile::SetSignedData(const ValueTable& data) {
    // Built aside and then moved in, so `data` may be this object's own table. No event is raised.
    ValueTable stored;
    for (const auto& [key, value] : data)
        stored[key] = StoredForm(value);
    m_Content.data = std::move(stored);
}

std::string SignedSaveFile::ComputeSignature(const Content& content) const {
    std::string text = PlatformSettings::Text("saveFile.saltPrefix");
    // With version 2 and the keys b and a, the text is the prefix, "2", "a", a's value, "b", b's
    // value, the salts in their given order and the suffix. A document without a version adds
    // nothing in its place.
    if (content.version != kUnsignedVersion)
        text += std::to_string(content.version);

    std::vector<std::string> keys = content.data.Keys();
    // Makes the signature independent of the order in which the table holds its keys.
    std::ranges::sort(keys);
    for (const std::string& key : keys) {
        const Value& value = content.data.at(key);
        text += key + FormatValue(value, "R");
    }
    return Sha256(text + Join(m_Salts, "") + PlatformSettings::Text("saveFile.saltSuffix"));
}

} // namespace plumette
