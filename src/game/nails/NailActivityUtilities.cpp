/*
 * Answers questions about nail items from their ids alone, and reads the design steps' default ids
 * from the configuration.
 */
#include "game/nails/NailActivityUtilities.h"

#include "data/config/ConfigurationManager.h"
#include "game/nails/ColorUtilities.h"

namespace plumette::NailActivityUtilities {

// The configured id counts only if ColorUtilities lists it as a colour; an unknown id gives
// kDefaultColor, so a caller cannot receive a polish colour that does not exist.
std::string DefaultPolishColor() {
    const std::string id =
        ConfigurationManager::Instance().GetStringValue("DefaultNailPolishColorID", kDefaultColor);
    return std::ranges::count(ColorUtilities::AllColors(), id) > 0 ? id : std::string(kDefaultColor);
}

std::string DefaultPattern() {
    return ConfigurationManager::Instance().GetStringValue("DefaultNailPatternID", kEmptyNailPatternId);
}

std::string DefaultPatternColor() {
    return ConfigurationManager::Instance().GetStringValue("DefaultNailPatternColorID", kDefaultColor);
}

bool IsEmptyPattern(std::string_view itemId) {
    return itemId.empty() || itemId == kEmptyNailPatternId;
}

bool IsTip(std::string_view itemId) {
    return itemId.starts_with(kTipPrefix);
}

// Gems share no prefix, so each one has to be listed here by its exact id.
bool IsGem(std::string_view itemId) {
    static constexpr std::string_view kGems[]{"Gems1",      "Gems3",      "Gems7",      "Gems8",
                                              "Gems10",     "HeartFacet", "ZQ_Item_04", "ZQ_Item_05",
                                              "ZQ_Item_14", "ZQ_Item_18"};
    return std::ranges::count(kGems, itemId) > 0;
}

// With 5, a turn of 360 / 5 = 72 degrees gives the same picture again; with 8, 45 degrees do.
int StickerLinesOfSymmetry(std::string_view itemId) {
    if (itemId == "Sun")
        return 8;
    return itemId == "YellowStar" || itemId == "RedFlower" || itemId == "Daisy" ? 5 : 1;
}

} // namespace plumette::NailActivityUtilities
