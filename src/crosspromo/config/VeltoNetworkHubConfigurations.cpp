/*
 * Holds the fixed table of hub layouts and the rule for which of them a kind of showing may use.
 * AllowedLayouts is the single source of that rule: GetRandomLayout picks from it and
 * IsValidLayout checks against it, so a layout picked for one kind also passes the check for that
 * kind.
 */
#include "crosspromo/config/VeltoNetworkHubConfigurations.h"

#include "engine/scene/Random.h"

namespace plumette {
namespace {

using eLayout = VeltoNetworkHubLayoutConfiguration::eLayout;
using Layout = VeltoNetworkHubLayoutConfiguration::Layout;

const std::map<eLayout, Layout>& Layouts() {
    static const std::map<eLayout, Layout> layouts{
        {eLayout::VideoPopup, {eLayout::VideoPopup, {"VideoPopupTrigger"}}},
        {eLayout::ImagePopup, {eLayout::ImagePopup, {"ImagePopup"}}},
        {eLayout::LargeIcons, {eLayout::LargeIcons, {"LargeIcons"}}},
    };
    return layouts;
}

} // namespace

const std::vector<eLayout>& VeltoNetworkHubLayoutConfiguration::AllowedLayouts(AdType adType) {
    static const std::vector<eLayout> interstitial{eLayout::ImagePopup};
    static const std::vector<eLayout> hubButton{eLayout::LargeIcons};
    static const std::vector<eLayout> other{eLayout::VideoPopup};
    switch (adType) {
    case AdType::Interstitial: return interstitial;
    case AdType::HubButton: return hubButton;
    default: return other;
    }
}

const Layout& VeltoNetworkHubLayoutConfiguration::GetLayout(eLayout layout) const {
    // at() throws std::out_of_range for a layout missing from the table, so a new eLayout value
    // needs a row there too.
    return Layouts().at(layout);
}

const Layout& VeltoNetworkHubLayoutConfiguration::GetRandomLayout(const AdEntry&, AdType adType) const {
    const auto& allowed = AllowedLayouts(adType);
    if (allowed.empty())
        return GetLayout(eLayout::VideoPopup);
    return GetLayout(allowed[Random::Range(0, static_cast<int>(allowed.size()))]);
}

bool VeltoNetworkHubLayoutConfiguration::IsValidLayout(eLayout layout, AdType adType) const {
    // Both calls return the same static vector, so the iterators can be compared.
    return std::ranges::find(AllowedLayouts(adType), layout) != AllowedLayouts(adType).end();
}

} // namespace plumette
