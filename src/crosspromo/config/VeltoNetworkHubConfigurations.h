#pragma once

#include "ads/config/AdWrapperConfiguration.h"

#include <map>

namespace plumette {

/// The document "VeltoNetworkHub": the hub's locations and rules, as for any ad network.
class VeltoNetworkHubConfiguration : public AdWrapperConfiguration {
public:
    static constexpr std::string_view kKey = "VeltoNetworkHub";

    std::string Key() const override { return std::string(kKey); }
};

/// The hub's three layouts, and which of them each kind of showing may use.
class VeltoNetworkHubLayoutConfiguration {
public:
    enum class eLayout { VideoPopup = 0, ImagePopup = 1, LargeIcons = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(eLayout, VideoPopup, ImagePopup, LargeIcons)

    struct Layout {
        eLayout Name = eLayout::VideoPopup;
        std::vector<std::string> Sections;
    };

    /// One of the layouts that the kind of showing may use, at random.
    const Layout& GetRandomLayout(const AdEntry& entry, AdType adType) const;
    bool IsValidLayout(eLayout layout, AdType adType) const;
    const Layout& GetLayout(eLayout layout) const;

    static const std::vector<eLayout>& AllowedLayouts(AdType adType);
};

} // namespace plumette
