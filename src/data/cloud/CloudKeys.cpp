/*
 * Finds entries in the tables of mirrored keys, matches names against star patterns and lists the
 * fields for conversion. Exact lookups compare names as plain text, so they find a pattern entry
 * only under the pattern itself; GetWildcardKeyValue does the matching.
 */
#include "data/cloud/CloudKeys.h"

#include "base/Format.h"
#include "base/Text.h"

namespace plumette {

// Value, ForceSend and Undeclared are left out of the list.
void TableKey::KeyValue::Describe(Fields<KeyValue>& fields) {
    fields.Add("KeyName", &KeyValue::KeyName);
    fields.Add("Type", &KeyValue::Type);
    fields.Add("IsEncrypted", &KeyValue::IsEncrypted);
    fields.Add("CancelRead", &KeyValue::CancelRead);
    fields.Add("IsWildcard", &KeyValue::IsWildcard);
}

std::string TableKey::KeyValue::ToString() const {
    return FormatText("['{0}' '{1}' '{2}' IsEncrypted: {3}]", KeyName, Type, Value, IsEncrypted);
}

void TableKey::Describe(Fields<TableKey>& fields) {
    AddRecordMembers(fields);
}

// "Level*" matches "Level7" and "*Score" matches "BestScore". With a star at both ends the text
// must still start or end the name, not just occur in it. A pattern without a star at either end
// matches nothing.
bool TableKey::IsKeyWildcardValid(std::string_view wildcard, std::string_view name) {
    const std::string_view ends = Trim(wildcard, "*");
    const auto matches = [&](std::string_view pattern) {
        return (wildcard.ends_with('*') && name.starts_with(pattern)) ||
               (wildcard.starts_with('*') && name.ends_with(pattern));
    };
    // Every save comes through here, so the usual pattern is matched without making a copy of it.
    return IsWildcard(ends) ? matches(Replace(ends, "*", "")) : matches(ends);
}

// The pointer leads into SaveKeys, so adding or removing entries can invalidate it.
TableKey::KeyValue* TableKey::GetKeyValue(std::string_view name) {
    const auto found = std::ranges::find(SaveKeys, name, &KeyValue::KeyName);
    return found == SaveKeys.end() ? nullptr : &*found;
}

// The first match in list order wins, which matters when patterns overlap.
const TableKey::KeyValue* TableKey::GetWildcardKeyValue(std::string_view name) const {
    const auto found = std::ranges::find_if(SaveKeys, [name](const KeyValue& entry) {
        return entry.IsWildcard && IsKeyWildcardValid(entry.KeyName, name);
    });
    return found == SaveKeys.end() ? nullptr : &*found;
}

bool TableKey::ContainsKey(std::string_view name) const {
    return std::ranges::count(SaveKeys, name, &KeyValue::KeyName) > 0;
}

void TableKey::Remove(const std::string& name) {
    // Captured by copy, because name may belong to an entry of this list, which erase_if
    // overwrites as it closes gaps.
    std::erase_if(SaveKeys, [name](const KeyValue& entry) { return entry.KeyName == name; });
}

std::string TableKey::ToString() const {
    std::string text = "Table '" + TableName + (SaveKeys.empty() ? "'" : "' Keys");
    for (const KeyValue& entry : SaveKeys)
        text += ' ' + entry.ToString();
    return text;
}

void CloudKeys::ICloudKey::Describe(Fields<ICloudKey>& fields) {
    fields.Add("m_KeyName", &ICloudKey::KeyName);
    fields.Add("m_IsEncrypted", &ICloudKey::IsEncrypted);
}

void CloudKeys::Describe(Fields<CloudKeys>& fields) {
    fields.Add("m_TableKeys", &CloudKeys::m_TableKeys);
    fields.Add("m_ICloudKeys", &CloudKeys::m_ICloudKeys);
}

bool CloudKeys::IsICloudKey(std::string_view name) const {
    return std::ranges::count(m_ICloudKeys, name, &ICloudKey::KeyName) > 0;
}

} // namespace plumette
