/*
 * Builds small records from parsed tables and lists, and picks one address from them, either by
 * key with a fallback or at random by weight. Elements of the wrong shape are left out of the URL
 * map and the creatives instead of failing the whole record.
 */
#include "data/config/ConfigurationRecords.h"

#include "content/localisation/ILocalizationService.h"
#include "engine/scene/Random.h"
#include "framework/extensions/Lookups.h"

namespace plumette {

void UrlMap::Load(const ValueTable& table) {
    m_UrlMap.clear();
    for (const auto& [key, value] : table) {
        if (const auto* url = value.TryGet<std::string>(); url && !url->empty() && !key.empty())
            m_UrlMap[key] = *url;
    }
}

std::string UrlMap::Url() const {
    // With "DEFAULT" and "fr" in the map, the key "fr" finds its own entry, while "fr-CA" gets the
    // default, as keys are not shortened.
    return GetValue(GetKey()).value_or(GetValue("DEFAULT").value_or(""));
}

std::optional<std::string> UrlMap::GetValue(std::string_view key) const {
    const std::string* url = m_UrlMap.Find(key);
    return url ? std::optional(*url) : std::nullopt;
}

std::string LocalizedUrl::GetKey() const {
    return CurrentLocale().value_or(Locale()).ID();
}

TitledList::TitledList(const ValueTable& table) {
    if (const auto* name = GetOrNull<std::string>(table, "Name"))
        Name = *name;
    if (const auto* entries = GetOrNull<ValueList>(table, "Entries"))
        Entries = *entries;
}

ConfigURIs ConfigURIs::FromArrayList(const ValueList& list) {
    constexpr int kDefaultWeight = 100;
    ConfigURIs uris;
    for (const Value& element : list) {
        if (const auto* table = element.TryGet<ValueTable>())
            uris.Creatives.push_back(
                {GetValueOrDefault(*table, "URI", ""),
                 static_cast<float>(GetValueOrDefault(*table, "Weight", kDefaultWeight))});
    }
    return uris;
}

void ConfigURIs::CalculateWeightedCreative() {
    float sum = 0;
    for (const CreativeInfo& creative : Creatives)
        sum += creative.Weight;
    // Weights of 100 and 300 sum to 400. A draw of 0.5 gives 200, which is beyond the first total
    // of 100 but within the second of 400, so the second creative is picked.
    const float drawn = Random::Unit() * sum;
    float total = 0;
    for (const CreativeInfo& creative : Creatives) {
        total += creative.Weight;
        // The weight test keeps a creative of weight 0 from being picked when the draw is exactly
        // 0. If no creative qualifies, an earlier pick stays in place.
        if (creative.Weight > 0 && drawn <= total) {
            WeightSelectedURI = creative.URI;
            return;
        }
    }
}

} // namespace plumette
