#pragma once

#include "data/config/ConfigurationRecords.h"
#include "data/config/FilterableConfiguration.h"

#include <memory>

namespace plumette {

/// The document "VeltoNetworkCreatives": what the cross-promotion may show of each of the studio's apps.
/// Its state is shared by every instance and lasts for the run.
class VeltoNetworkCreativesConfiguration : public SwrveDynamicConfiguration {
public:
    static constexpr std::string_view kKey = "VeltoNetworkCreatives";

    /// The video quality that a group of countries gets.
    struct Tier {
        /// The quality token that replaces the one in video paths.
        std::string Resolution;
        std::vector<std::string> Countries;
    };

    /// One app. Creative lists are paths relative to the network's content address.
    struct AppMetadata {
        /// The app code.
        std::string Name;
        std::optional<std::string> Brand;
        std::optional<ConfigURIs> VideoURIInfo, IconURIInfo, ImageURIInfo, BannerURIInfo, LogoURIInfo,
            ScreenshotURIInfo;
        /// The app is an early concept: a tap asks the player whether they would like it.
        bool CheckUserInterest = false;
        std::optional<std::string> StoreKey;
        std::optional<std::string> EndCardText;
        bool HideVeltoBranding = false;
        std::string AppNameLine1, AppNameLine2;
        /// An address to open in place of the store page.
        std::string Url;

        /// A new weighted pick from `list`, which becomes its last pick; none when the list is absent, and
        /// the earlier pick when no creative has any weight.
        std::optional<std::string> SetWeightSelectedURI(std::optional<ConfigURIs>& list);

        // The last pick of each list; none before the first.
        std::optional<std::string> VideoURI() const { return Picked(VideoURIInfo); }
        std::optional<std::string> IconURI() const { return Picked(IconURIInfo); }
        std::optional<std::string> ImageURI() const { return Picked(ImageURIInfo); }
        std::optional<std::string> BannerURI() const { return Picked(BannerURIInfo); }
        std::optional<std::string> LogoURI() const { return Picked(LogoURIInfo); }
        std::optional<std::string> ScreenshotURI() const { return Picked(ScreenshotURIInfo); }

    private:
        static std::optional<std::string> Picked(const std::optional<ConfigURIs>& list) {
            return list ? list->WeightSelectedURI : std::nullopt;
        }
    };

    std::string Key() const override { return std::string(kKey); }

    /// Null before a document has loaded, or for a code that it does not list.
    static std::shared_ptr<AppMetadata> GetAppMetadata(std::string_view appName);
    static const std::string& HubUIAssetPath();
    /// Every app of the last document.
    static std::vector<std::shared_ptr<AppMetadata>> AppNames();

    /// Puts the tier's token in place of the quality token of a video path: the second-to-last of its parts
    /// split at "_" and ".", wherever it occurs. A path with fewer than two parts stays as it is.
    static std::string ApplyTier(std::string_view path, std::string_view resolution);
    /// The tier of a country, if one lists it.
    static const Tier* TierOfCountry(std::string_view countryCode);

protected:
    void LoadFromJsonFile(const JSONFile& document) override;
};

} // namespace plumette
