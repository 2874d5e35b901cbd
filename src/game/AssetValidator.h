#pragma once

#include "engine/assets/SettingsAsset.h"
#include "game/GameEnums.h"

namespace plumette {

/// For a build that ships only some of the decorations: which ids it has, and what stands in for the rest.
/// An empty list means that it has them all. Where `PlumetteServices` holds none, every id is available.
class AssetValidator : public SettingsAsset {
public:
    static void Describe(Fields<AssetValidator>& fields);

    bool IsAvailablePattern(std::string_view id) const { return Allows(m_AvailablePatterns, id); }
    bool IsAvailableCharacter(std::string_view id) const { return Allows(m_AvailableCharacters, id); }
    bool IsAvailableSticker(std::string_view id) const { return Allows(m_AvailableStickers, id); }
    bool IsAvailable(std::string_view id) const {
        return IsAvailableCharacter(id) || IsAvailableSticker(id) || IsAvailablePattern(id);
    }

    std::string DefaultCharacter() const {
        return m_AvailableCharacters.empty() ? "" : m_AvailableCharacters.front();
    }
    std::string DefaultSticker() const {
        return m_AvailableStickers.empty() ? "" : m_AvailableStickers.front();
    }
    std::string GetDefaultPattern(ePatternType patternType) const;

    void UpdateLists(std::vector<std::string> patterns, std::vector<std::string> characters,
                     std::vector<std::string> stickers);

private:
    static bool Allows(const std::vector<std::string>& available, std::string_view id);

    /// Tips too.
    std::vector<std::string> m_AvailablePatterns;
    std::vector<std::string> m_AvailableCharacters;
    std::vector<std::string> m_AvailableStickers;
};

} // namespace plumette
