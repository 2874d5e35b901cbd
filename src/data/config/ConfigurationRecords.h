#pragma once

// Small records that configurations build from parts of their documents.

#include "base/Value.h"

namespace plumette {

/// Addresses by key, of which one applies at a time: {"DEFAULT": "...", "fr": "..."}.
class UrlMap {
public:
    UrlMap() = default;
    explicit UrlMap(const ValueTable& table) { Load(table); }
    virtual ~UrlMap() = default;

    /// Replaces the map with the entries whose key and value are texts that are not empty.
    void Load(const ValueTable& table);
    /// The entry that applies now, else the one under "DEFAULT", else the empty text.
    std::string Url() const;
    std::optional<std::string> GetValue(std::string_view key) const;

protected:
    virtual std::string GetKey() const = 0;

private:
    OrderedMap<std::string, std::string> m_UrlMap;
};

/// Keyed by the exact identifier of the current locale.
class LocalizedUrl : public UrlMap {
public:
    using UrlMap::UrlMap;

protected:
    std::string GetKey() const override;
};

/// Keyed by store: "AMAZON", "GOOGLEPLAY", "IOS", "TVOS" or "SAMSUNG".
class PlatformSpecificUrl : public UrlMap {
public:
    using UrlMap::UrlMap;

protected:
    std::string GetKey() const override { return "GOOGLEPLAY"; }
};

/// {"Name": text, "Entries": [...]}
struct TitledList {
    TitledList(std::string name, ValueList entries) : Name(std::move(name)), Entries(std::move(entries)) {}
    explicit TitledList(const ValueTable& table);

    std::string Name;
    /// Nothing when the table had no such list.
    std::optional<ValueList> Entries;
};

/// Addresses to pick from at random, by weight: [{"URI": text, "Weight": 100}, ...].
struct ConfigURIs {
    struct CreativeInfo {
        std::string URI;
        float Weight = 0;
    };

    /// Elements that are not tables are skipped.
    static ConfigURIs FromArrayList(const ValueList& list);
    /// Sets WeightSelectedURI, unless no creative has any weight.
    void CalculateWeightedCreative();

    std::vector<CreativeInfo> Creatives;
    /// None until a pick succeeds.
    std::optional<std::string> WeightSelectedURI;
};

} // namespace plumette
