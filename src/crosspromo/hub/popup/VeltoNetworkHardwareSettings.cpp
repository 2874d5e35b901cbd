/*
 * Classifies a screen by the ratio of its sides, for choosing a template folder and for naming the
 * ratio. The overloads without arguments read the current screen size and pass it to those that
 * take one. PlayerAspect sorts by thresholds and so finds an aspect for each size, whereas
 * GetAspectRatio needs an exact match in the table.
 */
#include "crosspromo/hub/popup/VeltoNetworkHardwareSettings.h"

#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plumette {
namespace {

constexpr std::pair<float, const char*> kAspectRatioList[] = {
    {VeltoNetworkHardwareSettings::RATIO_19_9, "19:9"},
    {VeltoNetworkHardwareSettings::RATIO_2_1, "2:1"},
    {VeltoNetworkHardwareSettings::RATIO_16_9, "16:9"},
    {VeltoNetworkHardwareSettings::RATIO_160_93, "160:93"},
    {VeltoNetworkHardwareSettings::RATIO_16_10, "16:10"},
    {VeltoNetworkHardwareSettings::RATIO_4_3, "4:3"},
};

} // namespace

bool VeltoNetworkHardwareSettings::IsPortrait() {
    return IsPortrait(Screen::Width(), Screen::Height());
}

VeltoNetworkHardwareSettings::ePlayerAspect VeltoNetworkHardwareSettings::PlayerAspect() {
    m_PlayerAspect = PlayerAspect(Screen::Width(), Screen::Height());
    return m_PlayerAspect;
}

std::string VeltoNetworkHardwareSettings::GetAspectRatio() {
    return GetAspectRatio(Screen::Width(), Screen::Height());
}

// A 1080 by 1920 screen gives 1.777, which is below 2.0 but not below 1.77, so it is _9x16. A
// square screen is not portrait and ends as _4x3.
VeltoNetworkHardwareSettings::ePlayerAspect VeltoNetworkHardwareSettings::PlayerAspect(int width,
                                                                                       int height) {
    using enum ePlayerAspect;
    if (IsPortrait(width, height)) {
        const float ratio = static_cast<float>(height) / static_cast<float>(width);
        return ratio >= RATIO_2_1 ? _1x2 : ratio >= RATIO_16_9 ? _9x16 : _3x4;
    }
    const float ratio = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    return ratio >= RATIO_2_1 ? _2x1 : ratio >= RATIO_16_9 ? _16x9 : _4x3;
}

// 1920 by 1080 gives 1.777, cut to 1.77, which is "16:9"; 2400 by 1080 gives 2.22 and is "Others".
// The shorter side counts as at least 1, so a zero size does not divide by zero.
std::string VeltoNetworkHardwareSettings::GetAspectRatio(int width, int height) {
    const auto longer = static_cast<float>(std::max(width, height));
    const auto shorter = static_cast<float>(std::max(std::min(width, height), 1));
    const float ratio = std::trunc(100 * (longer / shorter)) / 100;
    for (const auto& [key, name] : kAspectRatioList) {
        // The keys are two-decimal numbers too, so they compare in hundredths.
        if (std::lround(key * 100) == std::lround(ratio * 100))
            return name;
    }
    return OTHERS;
}

} // namespace plumette
