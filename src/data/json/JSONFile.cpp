#include "data/json/JSONFile.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"
#include "data/json/VeltoJson.h"
#include "engine/assets/Resources.h"
#include "framework/core/Veltolog.h"
#include "framework/metadata/ProjectMetadata.h"

#include <climits>

namespace plumette {
namespace {

constexpr std::string_view kLogTag = "JSONFile";
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool EqualByValue(const Value& a, const Value& b);

bool EqualByValue(const ValueTable& a, const ValueTable& b) {
    const auto countWithoutHash = [](const ValueTable& t) {
        return t.size() - t.contains(JSONFile::kHashKey);
    };
    return countWithoutHash(a) == countWithoutHash(b) && std::ranges::all_of(a, [&](const auto& member) {
               const Value* other = b.Find(member.first);
               return member.first == JSONFile::kHashKey || (other && EqualByValue(member.second, *other));
           });
}

bool EqualByValue(const Value& a, const Value& b) {
    if (a.Is<ValueTable>() && b.Is<ValueTable>())
        return EqualByValue(a.As<ValueTable>(), b.As<ValueTable>());
    if (a.Is<ValueList>() && b.Is<ValueList>())
        return std::ranges::equal(a.As<ValueList>(), b.As<ValueList>(),
                                  [](const Value& x, const Value& y) { return EqualByValue(x, y); });
    return a == b;
}

/// The member that a path segment names: "name", or "name[2]" for an element of a list.
Value* FindSegment(ValueTable& table, std::string_view segment) {
    if (Value* member = table.Find(segment))
        return member;
    const auto [name, suffix] = SplitOnce(segment, "[");
    const auto index =
        suffix.ends_with(']') ? ParseDigits(suffix.substr(0, suffix.size() - 1)) : std::nullopt;
    Value* member = table.Find(name);
    ValueList* list = member ? member->TryGet<ValueList>() : nullptr;
    return index && list && *index < list->size() ? &(*list)[*index] : nullptr;
}

/// Null when there is no conversion.
Value ConvertToKind(const Value& value, Value::Kind kind) {
    switch (kind) {
    case Value::Kind::Bool: return value.ToBool();
    case Value::Kind::Int: return value.ToInt();
    case Value::Kind::Int64: return value.ToInt64();
    case Value::Kind::Float: return value.ToFloat();
    case Value::Kind::Double: return value.ToDouble();
    default: return value.GetKind() <= Value::Kind::Text ? Value(value.ToString()) : Value();
    }
}

/// "ArrayList[3]" is how an editor shows a list that it has left alone.
bool IsListPlaceholder(std::string_view text) {
    const std::string_view afterName = SplitOnce(text, "ArrayList[").second;
    return Contains(afterName, "]") && ParseDigits(SplitOnce(afterName, "]").first);
}

void Assign(Value& target, const Value& value) {
    if (target.Is<ValueList>()) {
        if (const auto* text = value.TryGet<std::string>(); text && !IsListPlaceholder(*text)) {
            const auto pieces = Split(*text, ",");
            target = ValueList(pieces.begin(), pieces.end());
        }
    } else if (target.IsNull() || target.GetKind() > Value::Kind::Text) {
        Veltolog::LogWarningFormat(
            kLogTag, "Type \"{0}\" is unsupported. Supported types: ArrayList, String, ValueType.",
            target.KindName());
    } else if (Value converted = ConvertToKind(value, target.GetKind()); !converted.IsNull()) {
        target = std::move(converted);
    } else {
        Veltolog::LogWarningFormat(kLogTag, "Unable to convert \"{0}\" to \"{1}\". {2}", value.ToString(),
                                   target.KindName(), "The value has another form.");
    }
}

} // namespace

std::optional<std::string> JSONFile::DefaultPathWithKey(std::string_view key, bool appendPlatform) {
    const std::string path = std::string(kResourcesFilePath).append(key);
    const std::string project = UniqueProjectIdentifier::GlobalIdentifier();
    const std::string variant = path + "_GooglePlay" + (project.empty() ? "" : '_' + project);
    if (appendPlatform && CheckResourcesFileExists(variant))
        return variant;
    return CheckResourcesFileExists(path) ? std::optional(path) : std::nullopt;
}

bool JSONFile::CheckResourcesFileExists(std::string_view path) {
    return Resources::LoadText(path).has_value();
}

void JSONFile::Initialize(std::string_view path) {
    if (path.empty())
        return;
    m_FileKey = SplitOnce(std::filesystem::path(path).stem().string(), "_").first;
    const bool isResource = path.starts_with(kResourcesFilePath);
    if (const auto text = isResource ? Resources::LoadText(path) : Files::Read(path))
        ParseData(WithoutByteOrderMark(*text));
    else if (isResource)
        Veltolog::LogFormat(kLogTag, "Could Load json Data File From Resources: {0}", path);
    else
        Log::Message("Could not Load json Data File: {}", path);
}

void JSONFile::ParseFromString(std::string_view json) {
    if (!json.empty())
        ParseData(json);
}

void JSONFile::ParseData(std::string_view json) {
    m_Values = VeltoJson::hashtableFromJson(DecodeChars(json));
}

std::optional<std::string> JSONFile::GetStringValue(std::string_view key,
                                                    std::string_view defaultValue) const {
    const Value value = GetObjectValue(key, defaultValue);
    if (value.IsNull())
        return std::nullopt;
    return value.As<std::string>();
}

int JSONFile::GetIntValue(std::string_view key, int defaultValue) const {
    return static_cast<int>(std::clamp<double>(GetDoubleValue(key, defaultValue), INT_MIN, INT_MAX));
}

float JSONFile::GetFloatValue(std::string_view key, float defaultValue) const {
    return static_cast<float>(GetDoubleValue(key, defaultValue));
}

double JSONFile::GetDoubleValue(std::string_view key, double defaultValue) const {
    return GetObjectValue(key, defaultValue).As<double>();
}

bool JSONFile::GetBoolValue(std::string_view key, bool defaultValue) const {
    return GetObjectValue(key, defaultValue).As<bool>();
}

Value JSONFile::GetObjectValue(std::string_view key, Value defaultValue) const {
    const Value* value = m_Values.Find(key);
    return value ? *value : defaultValue;
}

std::string JSONFile::GetHash() const {
    return GetObjectValue(kHashKey).GetOr<std::string>("");
}

std::string JSONFile::ToJson(bool sortKeysAlphabetically) const {
    return VeltoJson::toJson(m_Values, sortKeysAlphabetically);
}

bool JSONFile::IsEqualByValue(const JSONFile& other) const {
    return EqualByValue(m_Values, other.m_Values);
}

void JSONFile::WriteFile(const std::filesystem::path& file) const {
    if (!file.empty())
        Files::Write(file, VeltoJson::jsonEncode(m_Values, true).value());
}

void JSONFile::SetNestedValue(std::string_view path, ValueTable& table, const Value& value) {
    const auto [segment, rest] = SplitOnce(path, ".");
    Value* target = path.empty() ? nullptr : FindSegment(table, segment);
    if (!target)
        return;
    if (segment == path)
        return Assign(*target, value);

    auto* list = target->TryGet<ValueList>();
    for (Value& entered : list ? std::span(*list) : std::span(target, 1)) {
        if (auto* inner = entered.TryGet<ValueTable>())
            SetNestedValue(rest, *inner, value);
    }
}

std::string JSONFile::DecodeHtmlChars(std::string_view text, bool hexadecimal) {
    const std::string_view prefix = hexadecimal ? "&#x" : "&#";
    const std::vector<std::string> pieces = Split(text, prefix);
    std::string decoded = pieces.front();
    for (const std::string& piece : std::span(pieces).subspan(1)) {
        const auto [digits, rest] = SplitOnce(piece, ";");
        const auto code = digits != piece ? ParseDigits(digits, hexadecimal ? 16 : 10) : std::nullopt;
        if (!code) {
            decoded += piece;
            continue;
        }
        // A number past the last character names none, and is taken as a 16-bit unit, as in UTF-16 text.
        const auto unit = *code > kLastCodePoint ? *code & 0xFFFF : *code;
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            // UTF-8 has no form for half of a surrogate pair, but the JSON reader joins two such escapes.
            decoded.append(fmt::format("\\u{:04x}", unit)).append(rest);
        } else {
            AppendUtf8(decoded, static_cast<char32_t>(unit));
            decoded += rest;
        }
    }
    return decoded;
}

std::string JSONFile::DecodeChars(std::string_view text) {
    return DecodeHtmlChars(DecodeHtmlChars(text, true), false);
}

} // namespace plumette
