#pragma once
// Sorts the screen into the orientations and aspects that the hub's templates are made for.
#include "base/Enum.h"

#include <string>

namespace plumette {

class VeltoNetworkHardwareSettings {
public:
    /// The names are those of the template folders.
    enum class ePlayerAspect { None, _4x3, _2x1, _16x9, _3x4, _1x2, _9x16 };
    BOOST_DESCRIBE_NESTED_ENUM(ePlayerAspect, None, _4x3, _2x1, _16x9, _3x4, _1x2, _9x16)

    static constexpr float RATIO_19_9 = 2.11f;
    static constexpr float RATIO_2_1 = 2.0f;
    static constexpr float RATIO_16_9 = 1.77f;
    static constexpr float RATIO_160_93 = 1.72f;
    static constexpr float RATIO_16_10 = 1.6f;
    static constexpr float RATIO_4_3 = 1.33f;
    static constexpr const char* OTHERS = "Others";

    static bool IsPortrait();
    /// Worked out again at every call.
    static ePlayerAspect PlayerAspect();
    /// Where no template was made for the player's aspect.
    static ePlayerAspect DefaultAspect() { return IsPortrait() ? ePlayerAspect::_3x4 : ePlayerAspect::_4x3; }
    /// "16:9" and the like, from the longer side over the shorter cut to two decimals; "Others" for the rest.
    static std::string GetAspectRatio();

    // For a screen of this size.
    static bool IsPortrait(int width, int height) { return width < height; }
    static ePlayerAspect PlayerAspect(int width, int height);
    static std::string GetAspectRatio(int width, int height);

    /// The folder name of an aspect.
    static std::string AspectName(ePlayerAspect aspect) { return EnumName(aspect); }

private:
    static inline ePlayerAspect m_PlayerAspect = ePlayerAspect::None;
};

} // namespace plumette
