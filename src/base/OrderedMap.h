#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plumette {

/// A map that iterates in insertion order, with the standard containers' spelling. Keys need only `==`.
/// As with a vector, adding or erasing an entry invalidates references to the others.
template <class K, class V>
class OrderedMap {
    static constexpr bool kTextKeys = std::is_same_v<K, std::string>;
    using KeyView = std::conditional_t<kTextKeys, std::string_view, const K&>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            insert_or_assign(key, value);
    }
    /// From a map of the values that these are optional of, such as texts to optional texts.
    template <class U>
    requires std::is_same_v<V, std::optional<U>> OrderedMap(const OrderedMap<K, U>& other) {
        for (const auto& [key, value] : other)
            try_emplace(key, value);
    }

    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }
    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }

    bool contains(KeyView key) const { return IndexOf(key) != size(); }
    iterator find(KeyView key) { return begin() + IndexOf(key); }
    const_iterator find(KeyView key) const { return begin() + IndexOf(key); }

    /// The value under `key`, or null.
    const V* Find(KeyView key) const {
        const auto entry = find(key);
        return entry == end() ? nullptr : &entry->second;
    }
    V* Find(KeyView key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    const V& at(KeyView key) const {
        if (const V* value = Find(key))
            return *value;
        if constexpr (kTextKeys)
            throw std::out_of_range("The map has no key \"" + std::string(key) + '"');
        else
            throw std::out_of_range("The map has no such key");
    }
    V& at(KeyView key) { return const_cast<V&>(std::as_const(*this).at(key)); }
    V& operator[](KeyView key) { return try_emplace(key).first->second; }

    /// Adds an entry unless the key is there already.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(KeyView key, Args&&... args) {
        if (const auto entry = find(key); entry != end())
            return {entry, false};
        m_Entries.emplace_back(K(key), V(std::forward<Args>(args)...));
        if (size() * 2 > m_Slots.size())
            Reindex();
        else
            Index(size() - 1);
        return {end() - 1, true};
    }

    /// A key that is there already keeps its place.
    void insert_or_assign(KeyView key, V value) {
        if (V* existing = Find(key))
            *existing = std::move(value);
        else
            try_emplace(key, std::move(value));
    }

    bool erase(KeyView key) {
        const auto entry = find(key);
        if (entry == end())
            return false;
        erase(entry);
        return true;
    }
    iterator erase(const_iterator entry) {
        const auto next = m_Entries.erase(entry);
        Reindex();
        return next;
    }
    void clear() {
        m_Entries.clear();
        m_Slots.clear();
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& entry : m_Entries)
            keys.push_back(entry.first);
        return keys;
    }

    /// Order plays no part.
    bool operator==(const OrderedMap& other) const {
        return size() == other.size() && std::all_of(begin(), end(), [&](const value_type& entry) {
                   const V* value = other.Find(entry.first);
                   return value && *value == entry.second;
               });
    }

private:
    static constexpr std::size_t kLargestUnindexed = 16;
    static constexpr std::uint32_t kFree = UINT32_MAX;

    /// The slot that holds `key`, or the free one where it would go.
    std::size_t SlotOf(std::string_view key) const {
        const std::size_t mask = m_Slots.size() - 1;
        std::size_t slot = std::hash<std::string_view>{}(key)&mask;
        while (m_Slots[slot] != kFree && m_Entries[m_Slots[slot]].first != key)
            slot = (slot + 1) & mask;
        return slot;
    }

    std::size_t IndexOf(KeyView key) const {
        if constexpr (kTextKeys) {
            if (!m_Slots.empty())
                return std::min<std::size_t>(m_Slots[SlotOf(key)], size());
        }
        std::size_t index = 0;
        while (index < size() && !(m_Entries[index].first == key))
            ++index;
        return index;
    }

    void Index([[maybe_unused]] std::size_t index) {
        if constexpr (kTextKeys)
            m_Slots[SlotOf(m_Entries[index].first)] = static_cast<std::uint32_t>(index);
    }

    void Reindex() {
        m_Slots.clear();
        if (!kTextKeys || size() <= kLargestUnindexed)
            return;
        m_Slots.resize(std::bit_ceil(size() * 3), kFree);
        for (std::size_t index = 0; index < size(); ++index)
            Index(index);
    }

    std::vector<value_type> m_Entries;
    /// A hash index into the entries, kept only for large maps with text keys. The rest are searched.
    std::vector<std::uint32_t> m_Slots;
};

} // namespace plumette
