#pragma once

// Containers that data files give as lists. They are used like an OrderedMap or a vector.

#include "base/OrderedMap.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace plumette {

/// The live entries of the dictionaries below. Loading and copying go through their stored lists.
template <class K, class V>
class StoredDictionary : public OrderedMap<K, V> {
public:
    /// Throws when the key is there already.
    void Add(const K& key, V value) {
        if (!this->try_emplace(key, std::move(value)).second)
            throw std::invalid_argument("An entry with the same key has already been added.");
    }

protected:
    /// Replaces the entries with the stored lists, which must be as long as each other.
    void FillFrom(const std::vector<K>& keys, const std::vector<V>& values) {
        this->clear();
        if (keys.size() != values.size())
            throw std::runtime_error(
                fmt::format("There are {} keys and {} values after deserialization. Make "
                            "sure that both key and value types are serializable.",
                            keys.size(), values.size()));
        for (size_t i = 0; i < keys.size(); ++i)
            this->Add(keys[i], values[i]);
    }

private:
    // Keeps Codec from taking a derived class for a plain map.
    using mapped_type = void;
};

/// Stored as `{keys: [...], values: [...]}`.
template <class K, class V>
class SerializableDictionary : public StoredDictionary<K, V> {
public:
    static void Describe(Fields<SerializableDictionary>& fields) {
        using Self = SerializableDictionary;
        fields.Property("keys", &Self::Keys, [](Self& self, std::vector<K> keys) { self.m_Keys = keys; });
        fields.Property("values", &Self::Values, [](Self& self, std::vector<V> all) { self.m_Values = all; });
    }

    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& entry : *this)
            values.push_back(entry.second);
        return values;
    }

    void OnLoaded() { this->FillFrom(std::exchange(m_Keys, {}), std::exchange(m_Values, {})); }

private:
    std::vector<K> m_Keys;
    std::vector<V> m_Values;
};

/// Stored as `{m_Keys: [...], m_Values: [...]}`, which are filled from the live entries before it is written.
/// `Keys` and `Values` give those lists as they were at the last save or load.
template <class K, class V>
class VeltoSpriteDictionary : public StoredDictionary<K, V> {
public:
    static void Describe(Fields<VeltoSpriteDictionary>& fields) {
        fields.Add("m_Keys", &VeltoSpriteDictionary::m_Keys)
            .Add("m_Values", &VeltoSpriteDictionary::m_Values);
    }

    const std::vector<K>& Keys() const { return m_Keys; }
    const std::vector<V>& Values() const { return m_Values; }
    const OrderedMap<K, V>& VeltoSpriteDictionaryData() const { return *this; }
    void Clear() { this->clear(); }

    void OnBeforeSave() {
        m_Keys.clear();
        m_Values.clear();
        for (const auto& [key, value] : *this) {
            m_Keys.push_back(key);
            m_Values.push_back(value);
        }
    }

    void OnLoaded() { this->FillFrom(m_Keys, m_Values); }

private:
    std::vector<K> m_Keys;
    std::vector<V> m_Values;
};

template <class K, class V>
struct SerializableKeyValuePair {
    static void Describe(Fields<SerializableKeyValuePair>& fields) {
        fields.Add("Key", &SerializableKeyValuePair::Key).Add("Value", &SerializableKeyValuePair::Value);
    }

    K Key{};
    V Value{};
};

/// Stored as `{m_KeyValuePairList: [{Key: ..., Value: ...}, ...]}`. The first record of a key wins.
template <class K, class V, class Pair = SerializableKeyValuePair<K, V>>
class EditableSerializableDictionary : public StoredDictionary<K, V> {
public:
    static void Describe(Fields<EditableSerializableDictionary>& fields) {
        using Self = EditableSerializableDictionary;
        fields.Property("m_KeyValuePairList", &Self::Pairs,
                        [](Self& self, std::vector<Pair> pairs) { self.m_KeyValuePairList = pairs; });
    }

    std::vector<Pair> Pairs() const {
        std::vector<Pair> pairs;
        for (const auto& [key, value] : *this)
            pairs.push_back({key, value});
        return pairs;
    }

    void OnLoaded() {
        this->clear();
        for (const Pair& pair : std::exchange(m_KeyValuePairList, {}))
            this->try_emplace(pair.Key, pair.Value);
    }

protected:
    std::vector<Pair> m_KeyValuePairList;
};

using StringSceneObjectPair = SerializableKeyValuePair<std::string, Ref<SceneObject>>;

/// Drops no record: an empty or repeated key has the record's position appended.
class StringSceneObjectDictionary : public EditableSerializableDictionary<std::string, Ref<SceneObject>> {
public:
    void OnLoaded() {
        clear();
        for (const auto& [key, object] : std::exchange(m_KeyValuePairList, {}))
            Add(key.empty() || contains(key) ? key + std::to_string(size()) : key, object);
    }
};

/// Stored as `{elements: [...]}`.
template <class T>
class SerializableList : public std::vector<T> {
public:
    static void Describe(Fields<SerializableList>& fields) {
        fields.Property(
            "elements", [](const std::vector<T>& self) { return self; },
            [](std::vector<T>& self, const std::vector<T>& elements) { self = elements; });
    }
};

} // namespace plumette
