#pragma once

#include "base/Value.h"
#include "content/localisation/locales/Locale.h"

#include <stdexcept>
#include <vector>

namespace plumette {

/// Every known language, region and script, with all of its codes and its English name, read from the four
/// reference resources that ship with the game. A missing resource leaves its list empty.
class ReferenceData {
public:
    /// A resource's one list, as the JSON reader fills it.
    template <class T>
    struct IDataCollection {
        using Item = T;
        std::vector<T> Items;
    };
    struct LanguageCollection : IDataCollection<Language> {
        static constexpr std::string_view kKey = "ISO-639";
    };
    struct RegionCollection : IDataCollection<Region> {
        static constexpr std::string_view kKey = "ISO-3166";
    };
    struct UNRegionCollection : IDataCollection<Region> {
        static constexpr std::string_view kKey = "UN-M.49";
    };
    struct ScriptCollection : IDataCollection<Script> {
        static constexpr std::string_view kKey = "ISO-15924";
    };

    static constexpr std::string_view kLanguagesPath = "Configs/Localization/ISO-639";
    static constexpr std::string_view kRegionsPath = "Configs/Localization/ISO-3166";
    static constexpr std::string_view kUNRegionsPath = "Configs/Localization/UN-M49";
    static constexpr std::string_view kScriptsPath = "Configs/Localization/ISO-15924";

    /// Each list holds at least one entry.
    bool IsLoaded() const { return !m_Languages.empty() && !m_Regions.empty() && !m_Scripts.empty(); }
    /// Reads the languages, the countries and the scripts, then adds the UN's areas that are no country.
    void Load();

    // The full entry for a value that is known in part; the value itself when there is none.
    Language GetLanguage(const Language& language) const { return Get(m_Languages, language); }
    Region GetRegion(const Region& region) const { return Get(m_Regions, region); }
    Script GetScript(const Script& script) const { return Get(m_Scripts, script); }

    /// The items of the resource; nothing when it is missing or holds no object. Throws for an empty path.
    template <class TCollection, class T = typename TCollection::Item>
    static std::optional<std::vector<T>> Parse(std::string_view resourcePath);
    /// The last entry that `value` equals, or `value` when none does.
    template <class T>
    static T Get(const std::vector<T>& values, const T& value);

private:
    static std::optional<ValueList> ReadItems(std::string_view resourcePath, std::string_view key);
    static Language ReadItem(const ValueTable& item, const Language&);
    static Region ReadItem(const ValueTable& item, const Region&);
    static Script ReadItem(const ValueTable& item, const Script&);

    std::vector<Language> m_Languages;
    std::vector<Region> m_Regions;
    std::vector<Script> m_Scripts;
};

template <class TCollection, class T>
std::optional<std::vector<T>> ReferenceData::Parse(std::string_view resourcePath) {
    if (resourcePath.empty())
        throw std::invalid_argument("resourcePath");
    const auto items = ReadItems(resourcePath, TCollection::kKey);
    if (!items)
        return std::nullopt;
    TCollection collection;
    for (const Value& item : *items) {
        if (const auto* table = item.TryGet<ValueTable>())
            collection.Items.push_back(ReadItem(*table, T{}));
    }
    return std::move(collection.Items);
}

template <class T>
T ReferenceData::Get(const std::vector<T>& values, const T& value) {
    const T* answer = &value;
    for (const T& entry : values) {
        if (value == entry)
            answer = &entry;
    }
    return *answer;
}

} // namespace plumette
