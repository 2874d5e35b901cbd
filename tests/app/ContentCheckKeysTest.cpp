/*
 * Checks the keys that the shipped data uses to refer to texts and assets. The string keys are
 * read from the raw YAML rather than from built objects, and are compared with the English
 * strings. The catalogue test resolves each entry's target against the asset folders, while the
 * locale test looks at fallbacks and repeated keys.
 */
#include "app/ContentCheck.h"
#include "base/Text.h"
#include "content/localisation/LocalizationService.h"
#include "engine/assets/AssetBundle.h"
#include "engine/render/Sprite.h"

namespace plumette {
namespace {

/// Visits each value whose field is named like `m_LocalizedKey` or `m_TitleLocalizationKey`.
void ForEachStringKey(const DataNode& node, const std::function<void(const DataNode&)>& visit) {
    // Lower case makes the suffix test ignore case: `m_TitleLocalizationKey` becomes
    // `m_titlelocalizationkey`, which ends in `localizationkey`.
    const std::string field = ToLower(node.Key());
    if (node.IsList() || node.IsMap()) {
        for (const DataNode& child : node.IsList() ? node.Items() : node.Entries())
            ForEachStringKey(child, visit);
    } else if (node.IsScalar() && (field.ends_with("localizedkey") || field.ends_with("localizationkey"))) {
        visit(node);
    }
}

} // namespace

TEST_F(ContentCheck, EveryStringKeyHasAnEnglishText) {
    const LocalizedStrings english = JsonContentProvider().GetStrings(*Locale::Parse("en"));
    for (const char* kind : {"scenes", "templates", "settings"}) {
        ForEachFile(kind, ".yaml", [&](const std::string& path) {
            ForEachStringKey(DataNode::ParseFile(*Resources::FindFile(kind, path, {".yaml"})),
                             [&](const DataNode& key) {
                                 // An empty key passes, as the field then names no text.
                                 EXPECT_TRUE(key.Text().empty() || english.contains(key.Text()))
                                     << path << ": " << key.Text();
                             });
            return true;
        });
    }
}

TEST_F(ContentCheck, EveryLocaleFallsBackToEnglishAndGivesNoKeyTwice) {
    const LocalizationService service;
    ASSERT_FALSE(SupportedLocales(service).empty());
    for (const Locale& locale : SupportedLocales(service)) {
        // Counts by ID, so a missing English fallback gives 0 and a repeated one 2; both fail.
        EXPECT_EQ(std::ranges::count(service.GetFallbacks(locale), "en", &Locale::ID), 1) << locale.ID();
        // One set for all tables of a locale, so a key repeated in another table is found too. It
        // starts empty for each locale.
        std::set<std::string> keys;
        for (const std::string& table : Resources::LoadAllTexts("Configs/Localization/" + locale.ID())) {
            for (const auto& [key, text] : JsonContentProvider().Read(table))
                EXPECT_TRUE(keys.insert(key).second) << locale.ID() << " gives " << key << " twice";
        }
    }
}

TEST_F(ContentCheck, EveryCatalogueKeyLeadsToAnAsset) {
    // Tries each folder with each ending, where `/atlas.yaml` accepts a folder that holds an
    // atlas. Loading a sprite comes last, for paths that match no file directly.
    const auto exists = [](const std::string& path) {
        return std::ranges::any_of(
                   std::array{"templates", "settings", "art", "audio"},
                   [&](const char* kind) {
                       return Resources::FindFile(kind, path, {".yaml", ".ogg", "/atlas.yaml"}).has_value();
                   }) ||
               Resources::Load<Sprite>(path);
    };
    // Lives outside the walk, so a key repeated in another catalogue file counts as given twice.
    std::set<std::string> keys;
    ForEachFile("catalogue", ".yaml", [&](const std::string& path) {
        const DataNode list = DataNode::ParseFile(*Resources::FindFile("catalogue", path, {".yaml"}));
        for (const DataNode& node : list.Items()) {
            const AssetEntry entry = AssetEntry::Read(node);
            // A missing target ends the condition before `insert`, so only entries whose asset
            // exists claim their key.
            if (entry.kind == AssetEntry::Kind::Single &&
                (!exists(entry.target) || !keys.insert(entry.key).second))
                node.Fail("the asset is missing, or its key is given twice");
            if (entry.kind == AssetEntry::Kind::Bundle &&
                !Resources::FindFile("bundles", entry.target, {AssetBundle::kFileExtension}))
                node.Fail("the bundle is missing");
        }
        return true;
    });
}

} // namespace plumette
