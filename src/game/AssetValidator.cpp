/*
 * Decides which decoration ids may be used by searching one list for each kind, and picks a
 * replacement pattern. The lists come from the asset's data until UpdateLists replaces them.
 */
#include "game/AssetValidator.h"

#include "game/nails/NailActivityUtilities.h"

namespace plumette {

void AssetValidator::Describe(Fields<AssetValidator>& fields) {
    fields.Add("m_AvailablePatterns", &AssetValidator::m_AvailablePatterns)
        .Add("m_AvailableCharacters", &AssetValidator::m_AvailableCharacters)
        .Add("m_AvailableStickers", &AssetValidator::m_AvailableStickers);
}

std::string AssetValidator::GetDefaultPattern(ePatternType patternType) const {
    // Finds the first listed id of the right kind; every type other than TIP takes the first that
    // is not a tip. No match, or a blank id, leads to the general default.
    const auto match = std::ranges::find_if(m_AvailablePatterns, [patternType](const std::string& id) {
        return NailActivityUtilities::IsTip(id) == (patternType == ePatternType::TIP);
    });
    return match == m_AvailablePatterns.end() || match->empty() ? NailActivityUtilities::DefaultPattern()
                                                                : *match;
}

void AssetValidator::UpdateLists(std::vector<std::string> patterns, std::vector<std::string> characters,
                                 std::vector<std::string> stickers) {
    m_AvailablePatterns = std::move(patterns);
    m_AvailableCharacters = std::move(characters);
    m_AvailableStickers = std::move(stickers);
}

bool AssetValidator::Allows(const std::vector<std::string>& available, std::string_view id) {
    // Because an empty list admits any id, a single empty one makes IsAvailable true for
    // everything.
    return available.empty() || std::ranges::find(available, id) != available.end();
}

} // namespace plumette
