#pragma once

#include "data/json/JsonConvert.h"
#include "engine/assets/SettingsAsset.h"

namespace plumette {

/// A named set of saved values. It declares what is mirrored, holds changes that wait, and is what travels.
struct TableKey {
    struct KeyValue {
        static void Describe(Fields<KeyValue>& fields);

        /// A number never equals its text.
        bool IsDifferent(const plumette::Value& value) const {
            return ForceSend || Undeclared || Value != value;
        }
        std::string ToString() const;

        std::string KeyName;
        /// "INT", "FLOAT" or "STRING". The server may answer "UNKNOWN".
        std::string Type = "INT";
        /// Text, whatever the type.
        plumette::Value Value{};
        bool IsEncrypted = false;
        bool ForceSend = false;
        /// Changing the key before the account was first read lets this device's values win.
        bool CancelRead = true;
        /// No value has been stored or synchronised yet.
        bool Undeclared = true;
        /// The name is a pattern.
        bool IsWildcard = false;
    };

    static void Describe(Fields<TableKey>& fields);

    static bool IsWildcard(std::string_view name) { return name.find('*') != name.npos; }
    /// A star at one end of the pattern stands for anything; a star inside it, for nothing.
    static bool IsKeyWildcardValid(std::string_view wildcard, std::string_view name);

    // Null when there is none.
    KeyValue* GetKeyValue(std::string_view name);
    const KeyValue* GetWildcardKeyValue(std::string_view name) const;

    bool ContainsKey(std::string_view name) const;
    void Remove(const std::string& name);
    std::string ToString() const;

    std::string TableName;
    std::vector<KeyValue> SaveKeys{};
};

BOOST_DESCRIBE_STRUCT(TableKey::KeyValue, (),
                      (KeyName, Type, Value, IsEncrypted, ForceSend, CancelRead, Undeclared, IsWildcard))
BOOST_DESCRIBE_STRUCT(TableKey, (), (TableName, SaveKeys))

/// Which saved keys are mirrored to the player's account.
class CloudKeys : public SettingsAsset {
public:
    /// A key for the platform's own cloud storage.
    struct ICloudKey {
        static void Describe(Fields<ICloudKey>& fields);

        std::string KeyName;
        bool IsEncrypted = false;
    };

    static void Describe(Fields<CloudKeys>& fields);

    const std::vector<TableKey>& Keys() const { return m_TableKeys; }
    const std::vector<ICloudKey>& ICloudKeys() const { return m_ICloudKeys; }
    bool IsICloudKey(std::string_view name) const;

private:
    std::vector<TableKey> m_TableKeys;
    std::vector<ICloudKey> m_ICloudKeys;
};

} // namespace plumette
