/*
 * Loads the lists of languages, regions and scripts from JSON resources and turns each item into a
 * typed entry. Load calls Parse for each resource; Parse gets the raw items from ReadItems and
 * passes those that are objects to the matching ReadItem. Fields that are absent or unreadable
 * become None or an empty name, so one bad field does not discard its entry.
 */
#include "content/localisation/locales/ReferenceData.h"

#include "base/Text.h"
#include "data/json/VeltoJson.h"
#include "engine/assets/Resources.h"

namespace plumette {
namespace {

/// By its enumerator's name in any letter case, or by its number; None for anything else.
template <class Code>
Code ReadCode(const ValueTable& item, std::string_view field) {
    const Value* value = item.Find(field);
    if (!value)
        return Code{};
    if (const auto* name = value->TryGet<std::string>())
        return ParseEnum<Code>(ToUpper(*name)).value_or(Code{});
    if (const auto number = value->ToDouble()) {
        // Searching the enumerators instead of casting keeps out numbers that have no enumerator,
        // and comparing as doubles keeps a fraction such as 4.5 from being cut to 4.
        for (const auto& entry : Enumerators<Code>()) {
            if (static_cast<double>(entry.value) == *number)
                return entry.value;
        }
    }
    return Code{};
}

std::string ReadName(const ValueTable& item) {
    const Value* name = item.Find("Name");
    const auto* text = name ? name->TryGet<std::string>() : nullptr;
    return text ? *text : std::string();
}

} // namespace

// Each list is assigned afresh, so loading again does not pile up entries. The countries must be
// in place before the UN areas are compared with them. IsLoaded does not notice a missing UN
// resource, since the countries alone fill the list.
void ReferenceData::Load() {
    m_Languages = Parse<LanguageCollection>(kLanguagesPath).value_or(std::vector<Language>{});
    m_Regions = Parse<RegionCollection>(kRegionsPath).value_or(std::vector<Region>{});
    m_Scripts = Parse<ScriptCollection>(kScriptsPath).value_or(std::vector<Script>{});
    // An area that shares its number with a country is that country.
    for (Region& area : Parse<UNRegionCollection>(kUNRegionsPath).value_or(std::vector<Region>{})) {
        // Any shared code makes two regions equal. The search also covers areas added earlier in
        // this loop, so a repeated area is added once.
        if (std::ranges::none_of(m_Regions, [&](const Region& region) { return region == area; }))
            m_Regions.push_back(std::move(area));
    }
}

std::optional<ValueList> ReferenceData::ReadItems(std::string_view resourcePath, std::string_view key) {
    const auto text = Resources::LoadText(resourcePath);
    if (!text)
        return std::nullopt;
    const Value document = VeltoJson::jsonDecode(*text);
    const auto* table = document.TryGet<ValueTable>();
    if (!table)
        return std::nullopt;
    const Value* items = table->Find(key);
    const auto* list = items ? items->TryGet<ValueList>() : nullptr;
    // An object without the key, or with something other than a list under it, gives an empty
    // list, unlike the earlier failures, which give nothing. The list is copied because it lives
    // inside the local document.
    return list ? std::optional(*list) : ValueList{};
}

// The unnamed parameter only selects the overload: Parse passes an empty T, and its type decides
// which ReadItem runs.
Language ReferenceData::ReadItem(const ValueTable& item, const Language&) {
    Language language;
    language.Name = ReadName(item);
    language.Alpha2 = ReadCode<LanguageCodes::ISO6391::Alpha2>(item, "Alpha2");
    language.Alpha3B = ReadCode<LanguageCodes::ISO6392::Alpha3B>(item, "Alpha3B");
    language.Alpha3T = ReadCode<LanguageCodes::ISO6392::Alpha3T>(item, "Alpha3T");
    return language;
}

Region ReferenceData::ReadItem(const ValueTable& item, const Region&) {
    Region region;
    region.Name = ReadName(item);
    region.Alpha2 = ReadCode<RegionCodes::ISO31662::Alpha2>(item, "Alpha2");
    region.Alpha3 = ReadCode<RegionCodes::ISO31662::Alpha3>(item, "Alpha3");
    region.Numeric = ReadCode<RegionCodes::UNM49::Numeric>(item, "Numeric");
    return region;
}

Script ReferenceData::ReadItem(const ValueTable& item, const Script&) {
    Script script;
    script.Name = ReadName(item);
    // Scripts are equal by this code alone, so each item in the data needs a readable one: an
    // entry left at None would match a locale that has no script.
    script.Alpha4 = ReadCode<ScriptCodes::ISO15924::Alpha4>(item, "Alpha4");
    return script;
}

} // namespace plumette
